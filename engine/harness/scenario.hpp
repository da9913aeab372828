#pragma once
// The scenario harness: a headless engine made current for the scenario's lifetime, run frame by
// frame with a fixed step, with input injection, button clicks and object lookups. Scenario tests
// read like the scenario:
//   Scenario s;
//   s.engine().scenes().registerScene("_map", buildMap);
//   s.startScene("_map");
//   s.runUntil([&] { return s.find("Pointer") != nullptr; }, 300, "pointer shown");
//   s.clickButton("PlayButton");
// The scenario routes touches and clicks to the scene's click areas with a PointerRouter of its own
// (hover off); a test that makes its own router (or a UiRuntime) takes routing over while it lives.
// A condition that does not hold within its frame cap, an unknown scene, or a click on a button
// that is not there is a scenario failure: reported through the failure handler, which by default
// throws ScenarioFailure (a test framework reports that as a failed test).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/schedule/fixed_step_runner.hpp"
#include "engine/ui/ui_input_router.hpp"

namespace engine {

class ScenarioFailure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Scenario {
  public:
    static constexpr float kDefaultStepSeconds = 1.0f / 64.0f;

    explicit Scenario(float stepSeconds = kDefaultStepSeconds);
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    InputState& input() { return engine_->input(); }
    const Clock& clock() const { return engine_->clock(); }
    float stepSeconds() const { return runner_.stepSeconds(); }
    int framesRun() const { return framesRun_; }

    // Replaces how failures are reported (default: throw ScenarioFailure).
    void setFailureHandler(std::function<void(const std::string& message)> handler);

    // Loads a registered scene before the next frame.
    void startScene(const std::string& name);

    void runFrames(int count);
    // Runs whole frames covering `seconds` of unscaled time (rounded up to a whole frame).
    void runSeconds(float seconds);
    // Runs frames until the condition holds after a frame; reaching `frameCap` first is a failure
    // naming `what`. Returns whether the condition held.
    bool runUntil(const std::function<bool()>& condition, int frameCap, std::string_view what = "condition");

    // Input, seen from the next frame on (see InputState).
    void touchDown(Vec2 position, int touchId = 0);
    void touchMove(Vec2 position, int touchId = 0);
    void touchUp(Vec2 position, int touchId = 0);
    // Down and up: Began in the next frame, Ended in the one after.
    void tap(Vec2 position, int touchId = 0);
    // A finger drag: down at `from` (one frame), `moveFrames` frames of moves along the line to `to`,
    // then up (one more frame). Runs those frames.
    void swipe(Vec2 from, Vec2 to, int moveFrames = 4, int touchId = 0);
    void pressKey(Key key);
    void pressBack();

    // Clicks the button named `name` through the engine's click handler (the routing router's, unless
    // a test installs its own); a failure when no such button can be clicked.
    void clickButton(const std::string& name);

    // Lookups in the loaded scene.
    GameObject* find(std::string_view name, Inactive inactive = Inactive::Exclude);
    // Like find, but a missing object is a failure (and returns nullptr if the handler does not throw).
    GameObject* require(std::string_view name, Inactive inactive = Inactive::Exclude);
    template <class T>
    T* findComponent(Inactive inactive = Inactive::Exclude) {
        return engine::findComponent<T>(world(), inactive);
    }

    // Reports a failure through the handler.
    void fail(const std::string& message);

  private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<CurrentEngineScope> current_;
    std::unique_ptr<PointerRouter> router_;
    FixedStepRunner runner_;
    std::function<void(const std::string&)> failureHandler_;
    int framesRun_ = 0;
};

}  // namespace engine
