/*
 * Hides the frame, monster and cross sprites when the battle starts in survival mode; in any other
 * mode, or without a controller, it leaves them as they are.
 */
#include "battle/MonsterQueue.hpp"

#include "battle/MainGameSystem.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"

void MonsterQueue::start() {
    auto* controller = engine::findComponent<MainGameSystem>(world(), engine::Inactive::Include);
    if (controller == nullptr || controller->playMode != PlayMode::SURVIVAL) {
        return;
    }
    for (engine::Sprite* sprite : {back.get(), monster.get(), cross.get()}) {
        if (sprite != nullptr) {
            sprite->gameObject().setActive(false);
        }
    }
}
