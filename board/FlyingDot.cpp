/*
 * Flies a dot from its tile to a target point and then destroys it. Activation must come first,
 * while the dot is still under its tile, because onEnable() stores the tile that generate() needs
 * for the start position and colours. generate() then reparents the dot, shows a trail and starts
 * a tween that feeds PathPoint() and ends in MoveComplete().
 */
#include "board/FlyingDot.hpp"

#include "board/Block.hpp"
#include "board/GameSystem_3Match.hpp"
#include "engine/anim/material.hpp"
#include "engine/components/material_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/schedule/tween_runner.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/util/random.hpp"

void FlyingDot::onEnable() {
    for (engine::GameObject* up = gameObject().parent(); up != nullptr; up = up->parent()) {
        if (auto* block = up->getComponent<Block>()) {
            parentBlock = block;
            return;
        }
    }
}

// The weights a to d sum to 1, so u = 0 gives start and u = 1 gives end. From (0, 0) to (100, 0)
// with bend 80 and u = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, and the point is (68.75,
// -60).
engine::Vec2 FlyingDot::PathPoint(engine::Vec2 start, engine::Vec2 end, float bend, float u) {
    const engine::Vec2 mid{(start.x + end.x) / 2.0f, (start.y + end.y) / 2.0f};
    const engine::Vec2 c1{end.x, end.y - bend};
    const engine::Vec2 c2{mid.x, mid.y - bend};
    const float v = 1.0f - u;
    const float a = v * v * v;
    const float b = 3.0f * v * v * u;
    const float c = 3.0f * v * u * u;
    const float d = u * u * u;
    return {a * start.x + b * c1.x + c * c2.x + d * end.x, a * start.y + b * c1.y + c * c2.y + d * end.y};
}

void FlyingDot::generate(engine::GameObject& panel, engine::Vec2 end) {
    Block* tile = parentBlock.get();
    // Without a tile there is no start point, so the dot removes itself at once.
    if (tile == nullptr) {
        MoveComplete();
        return;
    }
    // Read in the space of the tile's parent and reused under panel, so both must share one
    // coordinate space.
    const engine::Vec2 start = tile->gameObject().transform().localPosition().xy();
    // Reparenting comes before the local position and scale, which are meant relative to the new
    // parent.
    gameObject().setParent(&panel);
    gameObject().transform().setLocalPosition({start.x, start.y, 0.0f});
    gameObject().transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* sprite = gameObject().getComponent<engine::Sprite>()) {
        sprite->setColor(tile->_particleColor);
    }
    SetTrail(*tile);
    // range(0, 400) - 200 gives whole bends from -200 to 199.
    const float bend = static_cast<float>(
        engine::RandomStreams::stream(GameSystem_3Match::kEffectsStream).range(0, 2 * kMaxBend) - kMaxBend);
    // The callbacks hold a ref instead of this, so a step or completion after the dot is gone does
    // nothing.
    auto self = refAs<FlyingDot>();
    engine()
        .tweens()
        .value(gameObject(), 0.0f, 1.0f, kFlightSeconds,
               [self, start, end, bend](float u) {
                   if (FlyingDot* dot = self.get()) {
                       const engine::Vec2 at = PathPoint(start, end, bend, u);
                       dot->gameObject().transform().setLocalPosition({at.x, at.y, 0.0f});
                   }
               })
        .setEase(engine::Ease::OutQuad)
        .onComplete([self] {
            if (FlyingDot* dot = self.get()) {
                dot->MoveComplete();
            }
        });
}

void FlyingDot::SetTrail(const Block& b) {
    engine::ObjectHandle trail;
    switch (b._type) {
        case CommonBlock::BLUE:
            trail = trailBlue;
            break;
        case CommonBlock::PURPLE:
            trail = trailPurple;
            break;
        case CommonBlock::ORANGE:
            trail = trailOrange;
            break;
        case CommonBlock::GREEN:
            trail = trailGreen;
            break;
        case CommonBlock::RED:
            trail = trailRed;
            break;
        default:
            return;
    }
    if (engine::GameObject* object = trail.get()) {
        object->setActive(true);
        if (auto* material = object->getComponent<engine::MaterialComponent>()) {
            material->material().setRenderQueue(kTrailRenderQueue);
        }
    }
}

void FlyingDot::MoveComplete() {
    world().destroy(gameObject());
}
