#pragma once
// The floating number of a hit or a heal, on the template "Prefab/UI/DamageLabel" (an object with a
// text label). go() puts it under the scene object "drawAfter", so that it is drawn over the
// actors; it rises 40 units while it fades in, holds, fades out and destroys its object 1.1 s later.

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"
#include "engine/ui/color.hpp"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class DamageLabel : public engine::Component {
  public:
    static constexpr const char* templatePath = "Prefab/UI/DamageLabel";
    static constexpr const char* drawAfterName = "drawAfter";
    static constexpr float riseUnits = 40.0f;
    static constexpr float fadeInSeconds = 0.5f;
    static constexpr float holdSeconds = 0.8f;
    static constexpr float fadeOutSeconds = 0.2f;
    static constexpr float fadeOutWaitSeconds = 0.3f;

    // Shows `damage` at local position lastPos (z 1) with scale 3 under "drawAfter", tinted `color`
    // (white when none), and starts the rise and fade. `panel` takes no part in the placement.
    void go(const std::string& damage, engine::GameObject* panel, engine::Vec2 lastPos,
            std::optional<engine::Color> color = std::nullopt);

  private:
    engine::Routine animStart();
    engine::Label* label() const;
};
