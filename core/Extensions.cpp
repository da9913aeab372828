#include "core/Extensions.hpp"

#include "engine/core/engine.hpp"

engine::GameObject* Extensions::Search(engine::GameObject* target, std::string_view name) {
    return target == nullptr ? nullptr : target->search(name);
}

engine::Vec3 Extensions::MovePosition(engine::Vec3 startPos, engine::Vec3 endPos, float t) {
    // At the end the target sits exactly on endPos: start + (end - start) can round off it.
    if (t >= 1.0f) {
        return endPos;
    }
    return startPos + (endPos - startPos) * t;
}

float Extensions::AdvanceProgress(float t, float deltaTime, float time) {
    // Dividing by a zero or negative time would give infinity or NaN (0 / 0 in a frame of no
    // duration); such a move is simply over on its first step.
    if (!(time > 0.0f)) {
        return 2.0f;
    }
    return t + deltaTime / time;
}

engine::Routine Extensions::SmoothMove(engine::GameObject* target, engine::Vec3 startPos, engine::Vec3 endPos,
                                       float time, float delay, OnMoveObjectFinished callback) {
    engine::Engine* owner = target != nullptr ? &target->engine() : engine::Engine::currentOrNull();
    engine::ObjectHandle handle = target != nullptr ? target->handle() : engine::ObjectHandle();
    return SmoothMoveSteps(handle, owner, startPos, endPos, time, delay, std::move(callback));
}

engine::Routine Extensions::SmoothMoveSteps(engine::ObjectHandle target, engine::Engine* engine,
                                            engine::Vec3 startPos, engine::Vec3 endPos, float time,
                                            float delay, OnMoveObjectFinished callback) {
    if (!target.valid() || engine == nullptr) {
        co_await engine::nextFrame();
        co_return;
    }
    co_await engine::waitSeconds(delay);
    float t = 0.0f;
    do {
        engine::GameObject* moved = target.get();
        if (moved == nullptr) {
            co_return;
        }
        t = AdvanceProgress(t, engine->clock().deltaTime(), time);
        moved->transform().setLocalPosition(MovePosition(startPos, endPos, t));
        co_await engine::nextFrame();
    } while (t <= 1.0f);
    co_await engine::nextFrame();
    engine::GameObject* moved = target.get();
    if (moved != nullptr && callback) {
        callback(*moved);
    }
}
