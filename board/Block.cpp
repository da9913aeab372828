/*
 * Drives one board tile: its moves, its gradual reveal while falling, its landing sound, its
 * pressed outline and its removal. A move starts in moveTo, which raises _isAnimating and hands
 * over to either a bounce tween or a smooth-step routine; each lowers the flag when it ends.
 * Meanwhile update reads that flag every frame to choose the sprite's fill and to hold back a
 * pending destruction. The landing sound is shared between tiles through blockPlayedSound on the
 * game system reached via LevelManager, so awake must have set LM before a tile can sound.
 */
#include "board/Block.hpp"

#include <algorithm>
#include <cmath>

#include "battle/MainGameSystem.hpp"
#include "board/BlockStroke.hpp"
#include "core/AudioManager.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/components/animation_methods.hpp"
#include "engine/components/particle_system_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/schedule/easing.hpp"
#include "engine/schedule/tween_runner.hpp"
#include "engine/ui/sprite.hpp"

namespace {

constexpr int kBurstRenderQueue = 4000;

// Keeps the object's z, so a 2D move does not change its depth in the scene.
void placeAt(engine::GameObject& object, engine::Vec2 at) {
    const engine::Vec3 old = object.transform().localPosition();
    object.transform().setLocalPosition({at.x, at.y, old.z});
}

}  // namespace

void Block::awake() {
    LM = &LevelManager::Instance();
    AM = &AudioManager::Instance();
    engine::registerAnimationMethod(*this, "RemoveBlock", [this] { RemoveBlock(); });
}

void Block::start() {
    _sprite = gameObject().getComponent<engine::Sprite>();
    if (_sprite) {
        spriteName = _sprite->spriteName();
    }
    parsys = gameObject().getComponentInChildren<engine::ParticleSystemComponent>();
    if (parsys) {
        // The burst draws over the board's widgets.
        parsys->particles().material().setRenderQueue(kBurstRenderQueue);
    }
}

void Block::update(float) {
    engine::Sprite* sprite = _sprite.get();
    if (sprite != nullptr) {
        if (_isAnimating) {
            const float y = gameObject().transform().localPosition().y;
            if (y < kRevealTop) {
                // The fill grows as the tile sinks below kRevealTop: half of kRevealSpan below it
                // gives 0.5, a full span or more gives 1. Above the top the fill stays as it was.
                sprite->setFillAmount(std::clamp((kRevealTop - y) / kRevealSpan, 0.0f, 1.0f));
            }
        } else if (sprite->fillAmount() < 1.0f) {
            sprite->setFillAmount(1.0f);
        }
        sprite->setDepth(static_cast<int>(depth));
    }
    // A tile marked to die still finishes its move first.
    if (!_isAnimating && _dieAfterAnim) {
        world().destroy(gameObject());
    }
}

namespace {

void pressStroke(engine::GameObject& tile, bool pressed) {
    engine::GameObject* stroke = tile.childNamed("BlockStroke");
    if (stroke == nullptr) {
        return;
    }
    if (auto* outline = stroke->getComponent<BlockStroke>()) {
        outline->isPressed = pressed;
    }
    stroke->setActive(pressed);
}

}  // namespace

void Block::touchDown() {
    pressStroke(gameObject(), true);
}

void Block::touchUp() {
    pressStroke(gameObject(), false);
}

void Block::moveTo(engine::Vec2 vec, bool tween, float time, bool) {
    _moveTo = vec;
    _isAnimating = true;
    const engine::Vec2 from = gameObject().transform().localPosition().xy();
    if (tween) {
        MoveBounceTween(from, vec, time);
    } else {
        startRoutine(SmoothMove(from, vec, time, false));
    }
}

void Block::moveToY(float y) {
    moveTo({gameObject().transform().localPosition().x, y}, true, 0.5f, true);
}

void Block::moveToX(float x) {
    moveTo({x, gameObject().transform().localPosition().y}, true, 0.5f, true);
}

engine::Routine Block::SmoothMove(engine::Vec2 start, engine::Vec2 end, float sec, bool) {
    float t = 0.0f;
    while (t <= 1.0f) {
        // Progress is the share of sec that passed: with sec 0.5 and a 1/60 s frame, t grows by
        // about 0.033. A zero or negative sec adds 2 instead, which avoids the division and ends
        // the loop after one placement.
        t += sec > 0.0f ? engine().clock().deltaTime() / sec : 2.0f;
        const float s = engine::ease(engine::Ease::SmoothStep, t);
        placeAt(gameObject(), {start.x + (end.x - start.x) * s, start.y + (end.y - start.y) * s});
        co_await engine::nextFrame();
    }
    _isAnimating = false;
}

void Block::MoveBounceTween(engine::Vec2 start, engine::Vec2 end, float sec) {
    enpos = end;
    gameObject().transform().setLocalPosition({start.x, start.y, gameObject().transform().localPosition().z});
    // The tween first steps in the next frame and calls its end right after its last step, as the
    // fall always did; each step reports to the landing sound.
    auto self = refAs<Block>();
    // The callbacks hold a reference that is checked on use, not a bare this, because the tile may
    // be gone before the tween ends. The target z is 0, unlike SmoothMove, which keeps z.
    engine()
        .tweens()
        .moveLocal(gameObject(), {end.x, end.y, 0.0f}, sec)
        .setEase(engine::Ease::OutBounce)
        .onUpdate([self](engine::Vec3 at) {
            if (Block* tile = self.get()) {
                tile->TweenMoved(at.xy());
            }
        })
        .onComplete([self] {
            if (Block* tile = self.get()) {
                tile->OnFinishedMove();
            }
        });
}

void Block::TweenMoved(engine::Vec2 current) {
    // The cast drops the fraction, so 0.9 units from the end counts as landed and 1.2 does not. A
    // bounce reaches the end height more than once; hasPlayed limits the tile to one sound per
    // move.
    if (static_cast<int>(enpos.y - current.y) != 0 || hasPlayed) {
        return;
    }
    MainGameSystem* mgs = LM ? LM->mgs.get() : nullptr;
    const LevelData* data = LM ? LM->levelData.get() : nullptr;
    // When several tiles land together, the first one sounds and the flag silences the rest until
    // a tile finishes its move.
    if (mgs == nullptr || data == nullptr || mgs->blockPlayedSound || LM->isPlaying(data->blockFall)) {
        return;
    }
    LM->PlaySingleShot(data->blockFall);
    hasPlayed = true;
    mgs->blockPlayedSound = true;
}

void Block::OnFinishedMove() {
    hasPlayed = false;
    if (MainGameSystem* mgs = LM ? LM->mgs.get() : nullptr) {
        mgs->blockPlayedSound = false;
    }
    _isAnimating = false;
}

void Block::RemoveBlock() {
    // With a game system the removal is left to it; without one the tile marks itself and goes
    // after one second.
    if (MainGameSystem* mgs = LM ? LM->mgs.get() : nullptr) {
        mgs->RemoveBlock(*this);
    } else {
        isDestroying = true;
        world().destroyAfter(gameObject(), 1.0f);
    }
}
