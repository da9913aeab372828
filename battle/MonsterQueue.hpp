#pragma once
// One wave icon of the battle screen: a frame, the wave's monster and a cross once it is beaten.
// Every icon starts hidden (NONE); the controller's level set-up shows the level's waves; in a
// survival run the icons stay hidden for the whole battle.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/ui/sprite.hpp"

// Look of a wave icon for a state: NONE hides all three sprites; NORMAL shows frame and picture
// at full colour; DEAD adds the cross over a half-transparent grey picture. Other values change
// nothing. Shared with the hero icons.
void ApplyQueueIconLook(std::int32_t state, engine::Sprite* back, engine::Sprite* picture,
                        engine::Sprite* cross);

class MonsterQueue : public engine::Component {
  public:
    enum class State : std::int32_t { NONE = 0, NORMAL = 1, DEAD = 2 };

    // The wave the icon stands for, counted from 1.
    std::int32_t order = 0;
    engine::ComponentRef<engine::Sprite> back;
    engine::ComponentRef<engine::Sprite> monster;
    engine::ComponentRef<engine::Sprite> cross;

    State state() const { return _state; }
    // Stores the state, then shows its look.
    void setState(State value);

  protected:
    void awake() override;
    void start() override;

  private:
    State _state = State::NONE;
};
