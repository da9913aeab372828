#pragma once
// One-line messages to the player about the run itself ("progress will not be saved", "texts fall
// back to English"): shown at the bottom of the screen over everything, for some seconds, across
// scene loads. Each text is shown once per run, however often it is reported.

#include <string>
#include <vector>

#include "engine/core/component.hpp"

namespace engine {

class Label;
class World;

class ScreenNotices : public Component {
  public:
    static constexpr float kDefaultSeconds = 10.0f;

    // Shows text for `seconds` (made on first use, on an object that survives scene loads). A text
    // already shown in this run is not shown again. Also logged as a warning.
    static void show(World& world, const std::string& text, float seconds = kDefaultSeconds);

    // What is on screen now, oldest first.
    std::vector<std::string> shownTexts() const;

    void update(float dtSeconds) override;

  private:
    struct Notice {
        std::string text;
        float secondsLeft = 0.0f;
    };
    void add(const std::string& text, float seconds);
    void refresh();

    std::vector<Notice> notices_;
    std::vector<std::string> everShown_;
    Label* label_ = nullptr;
};

}  // namespace engine
