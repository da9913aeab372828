/*
 * Drives a whole engine from a script: it loads scenes, steps frames at a fixed length, injects
 * input and looks up objects. Injected input goes to the engine's input state, and the frames run
 * afterwards let the scene respond. Problems go through fail, which throws unless a handler is
 * set.
 */
#include "engine/harness/scenario.hpp"

#include <cmath>

namespace engine {

Scenario::Scenario(float stepSeconds)
    : engine_(std::make_unique<Engine>()),
      current_(std::make_unique<CurrentEngineScope>(*engine_)),
      router_(std::make_unique<PointerRouter>(*engine_)),
      runner_(*engine_, stepSeconds) {
    router_->setHoverEnabled(false);  // no mouse moves in a scenario; spares a hit test a frame
}

Scenario::~Scenario() {
    // The router and the current-engine scope were built on the engine, so they are released
    // before it.
    router_.reset();
    current_.reset();
    engine_.reset();
}

void Scenario::setFailureHandler(std::function<void(const std::string&)> handler) {
    failureHandler_ = std::move(handler);
}

void Scenario::fail(const std::string& message) {
    if (failureHandler_) {
        // A handler may return normally, so code after a fail call must cope with carrying on.
        failureHandler_(message);
        return;
    }
    throw ScenarioFailure(message);
}

void Scenario::startScene(const std::string& name) {
    if (!engine_->loadSceneNow(name)) {
        fail("scenario: unknown scene \"" + name + "\"");
    }
}

void Scenario::runFrames(int count) {
    framesRun_ += runner_.runFrames(count);
}

void Scenario::runSeconds(float seconds) {
    // Rounds up, so a partial step costs a whole frame: with a step of 0.25, 1.1 seconds run 5
    // frames.
    const int frames = static_cast<int>(std::ceil(seconds / runner_.stepSeconds() - 1e-6f));
    runFrames(frames);
}

bool Scenario::runUntil(const std::function<bool()>& condition, int frameCap, std::string_view what) {
    const int run = runner_.runUntil(condition, frameCap);
    // A negative result means the cap was reached, so the full cap is added to the frame count.
    if (run < 0) {
        framesRun_ += frameCap;
        fail("scenario: \"" + std::string(what) + "\" did not hold within " + std::to_string(frameCap) +
             " frames");
        return false;
    }
    framesRun_ += run;
    return true;
}

void Scenario::touchDown(Vec2 position, int touchId) {
    input().injectTouchDown(touchId, position);
}
void Scenario::touchMove(Vec2 position, int touchId) {
    input().injectTouchMove(touchId, position);
}
void Scenario::touchUp(Vec2 position, int touchId) {
    input().injectTouchUp(touchId, position);
}

// Injects both ends without running a frame; the caller runs the frames that follow.
void Scenario::tap(Vec2 position, int touchId) {
    touchDown(position, touchId);
    touchUp(position, touchId);
}

void Scenario::swipe(Vec2 from, Vec2 to, int moveFrames, int touchId) {
    touchDown(from, touchId);
    runFrames(1);
    // At least one move, so the touch reaches the target before it lifts. From 0 to 100 in 4 moves
    // it visits 25, 50, 75 and 100, using 6 frames with the press and release.
    const int steps = moveFrames < 1 ? 1 : moveFrames;
    for (int i = 1; i <= steps; ++i) {
        touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)), touchId);
        runFrames(1);
    }
    touchUp(to, touchId);
    runFrames(1);
}

void Scenario::pressKey(Key key) {
    input().injectKeyDown(key);
    input().injectKeyUp(key);
}

void Scenario::pressBack() {
    input().injectBackPress();
}

void Scenario::clickButton(const std::string& name) {
    const auto& handler = engine_->buttonClickHandler();
    if (!handler) {
        fail("scenario: no button click handler installed (click on \"" + name + "\")");
        return;
    }
    // The handler returns false when it finds nothing to click.
    if (!handler(name)) {
        fail("scenario: no clickable button named \"" + name + "\"");
    }
}

GameObject* Scenario::find(std::string_view name, Inactive inactive) {
    return findObject(world(), name, inactive);
}

GameObject* Scenario::require(std::string_view name, Inactive inactive) {
    GameObject* found = find(name, inactive);
    if (found == nullptr) {
        fail("scenario: no object named \"" + std::string(name) + "\"");
    }
    // Null if a failure handler returned instead of throwing.
    return found;
}

}  // namespace engine
