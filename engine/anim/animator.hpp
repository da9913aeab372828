#pragma once
// The animation controller of a UI element or a tile: integer, boolean and trigger parameters,
// named states with clip lengths on layers, transitions between them, events that call named
// methods of the owner's components, and animated property values (alpha, texture offset, scale)
// that the drawing reads each frame. Built from an AnimatorDef of the asset manifest.
//
// Rules (docs/animation.md):
//   - each layer starts in its default state (the one marked default, else its first state);
//   - setting a parameter evaluates the transitions at once, in call order: per layer, the first
//     transition of the definition that names this parameter, whose condition holds and whose
//     source is the layer's current state or "*", is taken;
//   - a transition never re-enters the state already current: a trigger whose target is playing is
//     used up and the state goes on undisturbed (no restart, its events fire once);
//   - triggers are not kept: one that no transition takes is dropped;
//   - play() enters a state directly and always starts it from its beginning;
//   - a state left before its end drops its pending events; a non-looping state that reaches its
//     end fires its end events and enters its `next` state, or holds its last frame;
//   - a looping state fires its events at every cycle;
//   - events are recorded by advance() and calls made by deliverEvents().

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

class Animator {
  public:
    using MethodCallback = std::function<void(const std::string& method)>;

    // Unknown states named by transitions or `next` are logged once here and left out.
    explicit Animator(AnimatorDef definition);
    ~Animator();

    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    const std::string& name() const { return definition_.name; }

    // Receives the method named by each event when deliverEvents() runs.
    void setMethodCallback(MethodCallback callback) { callback_ = std::move(callback); }

    // Unknown names, and names of a parameter of another type, are logged and ignored.
    void setInteger(const std::string& parameter, int value);
    void setBool(const std::string& parameter, bool value);
    void setTrigger(const std::string& parameter);
    // 0 / false for unknown parameters.
    int integer(const std::string& parameter) const;
    bool boolean(const std::string& parameter) const;

    // Enters the state on its own layer from its beginning, even when it is playing. An unknown
    // state is logged and ignored; returns whether it was entered.
    bool play(const std::string& state);

    // Advances every layer by dt seconds, recording the events reached. Nothing for dt <= 0.
    void advance(float dt);

    // Calls the method callback for every event recorded before this call, in order (layer 0's
    // events of a step before layer 1's). Safe against a callback that destroys this object.
    void deliverEvents();
    std::size_t pendingEventCount() const { return pending_.size(); }

    // The layers that have states, ascending.
    std::vector<int> layers() const;
    // Empty for a layer without states.
    std::string currentState(int layer = 0) const;
    // Seconds into the layer's state (into the running cycle of a looping one).
    float stateTime(int layer = 0) const;
    // A non-looping state that reached its end and has no next state.
    bool stateHasEnded(int layer = 0) const;

    // The property's value: set by the current state of the highest layer that animates it; once
    // no current state animates it, the last value it was given stays. None before any state did.
    std::optional<float> property(const std::string& name) const;
    float alpha() const { return property("alpha").value_or(1.0f); }
    float offsetX() const { return property("offsetX").value_or(0.0f); }
    float offsetY() const { return property("offsetY").value_or(0.0f); }
    float scale() const { return property("scale").value_or(1.0f); }

  private:
    struct TimedEvent {
        double time = 0.0;  // clamped to the state's length; end events sit at the length
        bool atEnd = false;
        std::string method;
    };
    struct State {
        const AnimatorStateDef* def = nullptr;
        double length = 0.0;
        const State* next = nullptr;
        std::vector<TimedEvent> events;  // in firing order
    };
    struct Transition {
        const AnimatorTransitionDef* def = nullptr;
        const State* to = nullptr;
    };
    struct Layer {
        int index = 0;
        const State* state = nullptr;
        double time = 0.0;
        std::size_t nextEvent = 0;
        bool ended = false;
    };

    const AnimatorParameterDef* findParameter(const std::string& name, AnimatorParameterType type,
                                              const char* operation) const;
    const State* findState(const std::string& name) const;
    Layer* findLayer(int index);
    const Layer* findLayer(int index) const;
    void evaluate(AnimatorConditionKind kind, const std::string& parameter, int value);
    void enter(Layer& layer, const State* state);
    void advanceLayer(Layer& layer, double dt);
    void fireEventsReached(Layer& layer, bool all);
    void refreshProperties();

    AnimatorDef definition_;
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<Layer> layers_;  // ascending by index
    std::map<std::string, int> values_;
    std::map<std::string, float> properties_;
    std::vector<std::string> pending_;
    MethodCallback callback_;
    bool delivering_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
