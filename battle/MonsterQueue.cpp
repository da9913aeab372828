#include "battle/MonsterQueue.hpp"

#include "battle/MainGameSystem.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"

void ApplyQueueIconLook(std::int32_t state, engine::Sprite* back, engine::Sprite* picture,
                        engine::Sprite* cross) {
    auto show = [](engine::Sprite* sprite, bool on) {
        if (sprite != nullptr) {
            sprite->setEnabled(on);
        }
    };
    switch (state) {
        case 0:
            show(back, false);
            show(picture, false);
            show(cross, false);
            break;
        case 1:
            show(back, true);
            show(picture, true);
            show(cross, false);
            if (picture != nullptr) {
                picture->setColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
            }
            break;
        case 2:
            show(back, true);
            show(picture, true);
            show(cross, true);
            if (picture != nullptr) {
                picture->setColor(engine::Color(0.5f, 0.5f, 0.5f, 0.5f));
            }
            break;
        default:
            break;
    }
}

void MonsterQueue::setState(State value) {
    _state = value;
    ApplyQueueIconLook(static_cast<std::int32_t>(value), back.get(), monster.get(), cross.get());
}

void MonsterQueue::awake() {
    setState(State::NONE);
}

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
