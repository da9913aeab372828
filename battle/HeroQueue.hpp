#pragma once
// The heroes' twin of the wave icons. Nothing sets it after the scene loads, so it stays hidden.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/ui/sprite.hpp"

class HeroQueue : public engine::Component {
  public:
    enum class State : std::int32_t { NONE = 0, NORMAL = 1, DEAD = 2 };

    std::int32_t order = 0;
    engine::ComponentRef<engine::Sprite> back;
    engine::ComponentRef<engine::Sprite> hero;
    engine::ComponentRef<engine::Sprite> cross;

    State state() const { return _state; }
    void setState(State value);

  protected:
    void awake() override;

  private:
    State _state = State::NONE;
};
