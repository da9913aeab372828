/*
 * Draws through the look function shared with the wave icons, starting at NONE.
 */
#include "battle/HeroQueue.hpp"

#include "battle/MonsterQueue.hpp"

void HeroQueue::setState(State value) {
    _state = value;
    ApplyQueueIconLook(static_cast<std::int32_t>(value), back.get(), hero.get(), cross.get());
}

void HeroQueue::awake() {
    setState(State::NONE);
}
