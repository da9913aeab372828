/*
 * Makes OnFinish reachable by name for animation events and guards against an unset Finish.
 */
#include "battle/CharactersArea.hpp"

#include "engine/components/animation_methods.hpp"

void CharactersArea::awake() {
    engine::registerAnimationMethod(*this, "OnFinish", [this] { OnFinish(); });
}

void CharactersArea::OnFinish() {
    if (Finish) {
        Finish();
    }
}
