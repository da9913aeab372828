#pragma once
// The engine context: the world, the clock, input, delayed calls, routines, tweens, the scene and
// template registries, and the frame.
//
// The frame (runFrame), in this fixed order:
//   1. input sample        InputSample hooks inject device events, then the input state is sampled
//   2. start steps         of components (alive at the frame's start) that have not started,
//                          then Pointer hooks (pointer routing: clicks, drags)
//   3. updates
//   4. delayed calls       due ones, earliest first
//   5. timed routines      resumed when their wait is over
//   6. tweens and springs
//   7. animation notices   Animation hooks
//   8. late updates
//   9. end-of-frame destroys (destroy() and due destroyAfter())
//  10. pending scene load
//  11. drawing             Draw hooks, then FrameEnd hooks
// Components added during frame N get their first frame in N+1: start, update and late update all
// run in that frame. Tweens created during frame N first advance in N+1.
//
// Scene loads: loadScene() records a request; at step 10 every object not marked to survive is
// destroyed (with its delayed calls, routines and tweens), the active scene name changes, the new
// scene is built, its components awake and enable, and then onSceneLoaded(name) goes to the
// components that existed before the load and survived it. Components made by the load itself do
// not receive it (they set up in awake/onEnable/start). Their start steps run in the next frame.
//
// Current context: game singletons reach the engine through Engine::current(). Whoever runs an
// engine (the app, the harness, a test) makes it current with a CurrentEngineScope.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/frame_hooks.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_registry.hpp"
#include "engine/core/template_registry.hpp"
#include "engine/core/vec.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_state.hpp"
#include "engine/schedule/clock.hpp"
#include "engine/schedule/delayed_calls.hpp"
#include "engine/schedule/routine_runner.hpp"
#include "engine/schedule/tween_runner.hpp"

namespace engine {

class Engine {
  public:
    Engine();
    // Ends routines, calls and tweens, then frees every object without delivering lifecycle steps.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; aborts with a message when none is current.
    static Engine& current();
    static Engine* currentOrNull();

    World& world() { return world_; }
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    InputState& input() { return input_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    RoutineRunner& routines() { return routines_; }
    TweenRunner& tweens() { return tweens_; }
    SceneRegistry& scenes() { return scenes_; }
    TemplateRegistry& templates() { return templates_; }
    FrameHooks& hooks() { return hooks_; }

    // Runs one frame of `unscaledDtSeconds` real time (see the frame order above).
    void runFrame(float unscaledDtSeconds);
    bool inFrame() const { return inFrame_; }

    // Requests a scene load; it takes effect after the current frame has finished its other work.
    // A later request in the same frame replaces an earlier one. Unknown names are logged and ignored.
    void loadScene(std::string name);
    // Loads at once; only outside a frame (the first scene of a run). Returns false for an unknown name.
    bool loadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    const std::optional<std::string>& pendingScene() const { return pendingScene_; }

    // Instantiates a template from the registry (see TemplateRegistry::instantiate).
    ObjectHandle instantiate(const std::string& path, GameObject* parent = nullptr, Vec3 localPosition = {});

    // Clean exit: destroys every object, survivors included, delivering onDisable and onDestroy.
    // Only outside a frame.
    void shutdown();

    // The application asked to quit (the runner stops after the current frame).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Routing of "click the button named X" for the scenario harness; the widget layer installs it.
    // The handler returns false when no clickable button has that name.
    using ButtonClickHandler = std::function<bool(const std::string& buttonName)>;
    void setButtonClickHandler(ButtonClickHandler handler) { buttonClickHandler_ = std::move(handler); }
    const ButtonClickHandler& buttonClickHandler() const { return buttonClickHandler_; }

    // Per-engine services of the layers above the core (an audio system, the asset manifest, ...),
    // one per type, so they need no globals of their own. They outlive every object of the world.
    template <class T>
    void setService(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::move(service);
    }
    // The service of type T, or nullptr.
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // Called by the world when an object or component ends: its owned work ends with it.
    void objectEnded(HandleId object);
    void componentEnded(HandleId component);

  private:
    friend class CurrentEngineScope;
    void performSceneLoad(const std::string& name);

    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    Clock clock_;
    InputState input_;
    World world_{*this};
    DelayedCalls delayedCalls_{clock_};
    RoutineRunner routines_{clock_};
    TweenRunner tweens_{clock_};
    SceneRegistry scenes_;
    TemplateRegistry templates_;
    FrameHooks hooks_;
    ButtonClickHandler buttonClickHandler_;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
    bool inFrame_ = false;
    bool quitRequested_ = false;
};

// Makes an engine current for its lifetime and restores the previous one afterwards.
class CurrentEngineScope {
  public:
    explicit CurrentEngineScope(Engine& engine);
    ~CurrentEngineScope();
    CurrentEngineScope(const CurrentEngineScope&) = delete;
    CurrentEngineScope& operator=(const CurrentEngineScope&) = delete;

  private:
    Engine* previous_;
};

}  // namespace engine
