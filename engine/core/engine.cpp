#include "engine/core/engine.hpp"

#include <cstdlib>
#include "engine/log/log.hpp"

namespace engine {

namespace {

// The one process-wide pointer: set only through CurrentEngineScope.
Engine* currentEngine = nullptr;

}  // namespace

Engine::Engine() = default;

Engine::~Engine() {
    routines_.clear();
    delayedCalls_.clear();
    tweens_.clear();
    world_.clearSilently();
    if (currentEngine == this) {
        currentEngine = nullptr;
    }
}

Engine& Engine::current() {
    if (currentEngine == nullptr) {
        logError() << "no current engine (create one inside a CurrentEngineScope)";
        std::abort();
    }
    return *currentEngine;
}

Engine* Engine::currentOrNull() {
    return currentEngine;
}

CurrentEngineScope::CurrentEngineScope(Engine& engine) : previous_(currentEngine) {
    currentEngine = &engine;
}

CurrentEngineScope::~CurrentEngineScope() {
    currentEngine = previous_;
}

void Engine::runFrame(float unscaledDtSeconds) {
    // Leaves the engine usable when a step throws (a failing test, for example).
    struct FrameGuard {
        Engine& engine;
        ~FrameGuard() {
            if (engine.inFrame_) {
                engine.world_.endFrame();
                engine.inFrame_ = false;
            }
        }
    } guard{*this};
    inFrame_ = true;
    clock_.advance(unscaledDtSeconds);
    const float dt = clock_.deltaTime();
    world_.beginFrame();

    // 1. Input sample: devices inject, then this frame's input state is fixed.
    hooks_.run(FramePhase::InputSample, *this, dt);
    input_.sample(clock_.unscaledTimeExact());
    // 2. Start steps of components that have not started yet.
    world_.runStarts();
    // Pointer routing: clicks land on what the last frame drew, and this frame's updates see them.
    hooks_.run(FramePhase::Pointer, *this, dt);
    // 3. Per-frame updates.
    world_.runUpdates(dt);
    // 4. Delayed calls that are due.
    delayedCalls_.run();
    // 5. Timed routines whose wait is over.
    routines_.run();
    // 6. Tweens and springs.
    tweens_.step();
    // 7. Animation notifications.
    hooks_.run(FramePhase::Animation, *this, dt);
    // 8. Late per-frame updates.
    world_.runLateUpdates(dt);
    // 9. End-of-frame destroys.
    world_.runEndOfFrameDestroys();
    // 10. A pending scene load.
    if (pendingScene_) {
        const std::string name = *pendingScene_;
        pendingScene_.reset();
        performSceneLoad(name);
    }
    // 11. Drawing, then end-of-frame flushes.
    hooks_.run(FramePhase::Draw, *this, dt);
    hooks_.run(FramePhase::FrameEnd, *this, dt);

    world_.endFrame();
    inFrame_ = false;
}

void Engine::loadScene(std::string name) {
    if (!scenes_.has(name)) {
        logError() << "unknown scene \"" << name << "\"";
        return;
    }
    pendingScene_ = std::move(name);
}

bool Engine::loadSceneNow(const std::string& name) {
    if (!scenes_.has(name)) {
        logError() << "unknown scene \"" << name << "\"";
        return false;
    }
    if (inFrame_) {
        logWarning() << "loadSceneNow inside a frame; loading after the frame instead";
        pendingScene_ = name;
        return true;
    }
    pendingScene_.reset();
    performSceneLoad(name);
    return true;
}

void Engine::performSceneLoad(const std::string& name) {
    const SceneBuilder* builder = scenes_.find(name);
    if (builder == nullptr) {
        return;
    }
    const std::vector<ComponentRef<Component>> survivors = world_.unloadScene();
    activeScene_ = name;
    const SceneBuilder build = *builder;  // a builder may register scenes
    {
        World::BuildScope scope(world_);
        build(world_);
    }
    world_.deliverSceneLoaded(survivors, name);
}

void Engine::shutdown() {
    if (inFrame_) {
        logError() << "shutdown inside a frame ignored";
        return;
    }
    // A few passes: destroy steps may make objects of their own.
    for (int pass = 0; pass < 3 && world_.objectCount() > 0; ++pass) {
        for (GameObject* root : world_.roots()) {
            world_.destroyNow(*root);
        }
    }
    pendingScene_.reset();
    world_.endFrame();
}

ObjectHandle Engine::instantiate(const std::string& path, GameObject* parent, Vec3 localPosition) {
    return templates_.instantiate(world_, path, parent, localPosition);
}

void Engine::objectEnded(HandleId object) {
    tweens_.cancelAll(object);
}

void Engine::componentEnded(HandleId component) {
    routines_.stopAll(component);
    delayedCalls_.cancelAll(component);
}

}  // namespace engine
