#pragma once
// One icon of the battle screen's queues (the waves' monsters, the heroes): a frame, a picture and
// a cross once it is beaten. Every icon starts hidden (NONE).

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/ui/sprite.hpp"

class QueueIcon : public engine::Component {
  public:
    enum class State : std::int32_t { NONE = 0, NORMAL = 1, DEAD = 2 };

    // The place of the icon in its queue, counted from 1.
    std::int32_t order = 0;
    engine::ComponentRef<engine::Sprite> back;
    engine::ComponentRef<engine::Sprite> cross;

    State state() const { return _state; }
    // Stores the state, then shows its look: NONE hides all three sprites; NORMAL shows frame and
    // picture at full colour; DEAD adds the cross over a half-transparent grey picture. Other
    // values change nothing.
    void setState(State value);

  protected:
    void awake() override;
    // The icon's picture (the monster or the hero).
    virtual engine::Sprite* picture() const = 0;

  private:
    State _state = State::NONE;
};
