/*
 * Runs a layered state machine over clips. The constructor turns the definition into states with
 * sorted events and resolved links, pointing into the stored definition, so neither it nor the
 * state list may change afterwards. Parameter setters and play switch states at once, while
 * advance moves each layer through time and appends reached events to a shared queue. That queue
 * is emptied by deliverEvents, which the owner calls separately, so callbacks do not run in the
 * middle of a step. Property values are recomputed after each of these changes and persist between
 * them.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation_time.hpp"
#include "engine/anim/animation_warning.hpp"

namespace engine {

namespace {

using animation_time::kMaxCyclesPerAdvance;
using animation_time::reached;

// Value of a property at the clip's normalised time u (0..1).
float propertyValue(const AnimatedPropertyDef& property, double u) {
    const float t = static_cast<float>(std::clamp(u, 0.0, 1.0));
    const auto& keys = property.keys;
    // Without keys the value runs straight from one end to the other: from 1 to 0 at u = 0.25
    // gives 0.75.
    if (keys.empty())
        return property.from + (property.to - property.from) * t;
    if (t <= keys.front().at)
        return keys.front().value;
    // Keys are expected in ascending order; the first one at or after t closes the segment. With
    // keys 0 at 0.5 and 1 at 1.0, t = 0.75 gives f = 0.5 and the value 0.5. Two keys at one
    // position make a jump: the earlier value holds up to that point, the later one from just
    // after it.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].at) {
            const float span = keys[i].at - keys[i - 1].at;
            if (span <= 0.0f)
                return keys[i].value;
            const float f = (t - keys[i - 1].at) / span;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
        }
    }
    return keys.back().value;
}

const char* typeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator(AnimatorDef definition) : definition_(std::move(definition)) {
    states_.reserve(definition_.states.size());
    for (const auto& def : definition_.states) {
        // Names stay unique this way, the first definition winning, so a lookup by name is
        // unambiguous.
        if (findState(def.name) != nullptr) {
            animationWarning("animator " + definition_.name + ": duplicate state \"" + def.name +
                             "\" left out");
            continue;
        }
        State state;
        state.def = &def;
        // A missing, negative or non-finite length becomes 0; such a state reaches its end on the
        // first positive step.
        state.length = std::isfinite(def.lengthSeconds) && def.lengthSeconds > 0.0f ? def.lengthSeconds : 0.0;
        for (const auto& event : def.events) {
            // An event without a usable time belongs to the end of the clip. One timed past the
            // end is clamped to it but stays a timed event: at 5 s in a 2 s clip it moves to 2 s
            // and still precedes the end events.
            const bool atEnd = !event.timeSeconds || !std::isfinite(*event.timeSeconds);
            const double time =
                atEnd ? state.length : std::clamp(static_cast<double>(*event.timeSeconds), 0.0, state.length);
            state.events.push_back(TimedEvent{time, atEnd, event.method});
        }
        // Time order; at the same moment timed events before end events, then data order.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const TimedEvent& a, const TimedEvent& b) {
                             return a.time != b.time ? a.time < b.time : (!a.atEnd && b.atEnd);
                         });
        states_.push_back(std::move(state));
    }
    // Links are resolved once the list is full, because a next state may be defined later and the
    // stored pointers must not be moved by further insertions.
    for (auto& state : states_) {
        if (state.def->next.empty())
            continue;
        state.next = findState(state.def->next);
        if (state.next == nullptr) {
            animationWarning("animator " + definition_.name + ": state \"" + state.def->name +
                             "\" names an unknown next state \"" + state.def->next + "\"");
        }
    }
    for (const auto& def : definition_.transitions) {
        const State* to = findState(def.to);
        if (to == nullptr || (def.from != "*" && findState(def.from) == nullptr)) {
            animationWarning("animator " + definition_.name + ": transition " + def.from + " -> " + def.to +
                             " names an unknown state and is left out");
            continue;
        }
        transitions_.push_back(Transition{&def, to});
    }
    for (const auto& parameter : definition_.parameters) {
        values_[parameter.name] = parameter.defaultValue;
    }
    // Layers in ascending order, each in its default state (else its first one).
    for (const auto& state : states_) {
        if (findLayer(state.def->layer) == nullptr) {
            Layer layer;
            layer.index = state.def->layer;
            layers_.push_back(layer);
        }
    }
    std::sort(layers_.begin(), layers_.end(),
              [](const Layer& a, const Layer& b) { return a.index < b.index; });
    for (auto& layer : layers_) {
        const State* first = nullptr;
        const State* marked = nullptr;
        for (const auto& state : states_) {
            if (state.def->layer != layer.index)
                continue;
            if (first == nullptr)
                first = &state;
            if (state.def->isDefault && marked == nullptr)
                marked = &state;
        }
        layer.state = marked != nullptr ? marked : first;
    }
    // Gives the properties of the starting states a value before the first step.
    refreshProperties();
}

Animator::~Animator() {
    *alive_ = false;
}

const Animator::State* Animator::findState(const std::string& name) const {
    for (const auto& state : states_) {
        if (state.def->name == name)
            return &state;
    }
    return nullptr;
}

Animator::Layer* Animator::findLayer(int index) {
    for (auto& layer : layers_) {
        if (layer.index == index)
            return &layer;
    }
    return nullptr;
}

const Animator::Layer* Animator::findLayer(int index) const {
    for (const auto& layer : layers_) {
        if (layer.index == index)
            return &layer;
    }
    return nullptr;
}

const AnimatorParameterDef* Animator::findParameter(const std::string& name, AnimatorParameterType type,
                                                    const char* operation) const {
    // The first parameter with this name decides: if its type is wrong, the search stops there.
    for (const auto& parameter : definition_.parameters) {
        if (parameter.name != name)
            continue;
        if (parameter.type == type)
            return &parameter;
        animationWarning("animator " + definition_.name + ": " + operation + " on \"" + name +
                         "\", a parameter of type " + typeName(parameter.type) + ", ignored");
        return nullptr;
    }
    animationWarning("animator " + definition_.name + ": " + operation + " on unknown parameter \"" + name +
                     "\" ignored");
    return nullptr;
}

void Animator::setInteger(const std::string& parameter, int value) {
    if (findParameter(parameter, AnimatorParameterType::Int, "setInteger") == nullptr)
        return;
    // The new value is not compared with the old one, so setting the same value again evaluates
    // the transitions again and may move a layer further.
    values_[parameter] = value;
    evaluate(AnimatorConditionKind::IntEquals, parameter, value);
}

void Animator::setBool(const std::string& parameter, bool value) {
    if (findParameter(parameter, AnimatorParameterType::Bool, "setBool") == nullptr)
        return;
    values_[parameter] = value ? 1 : 0;
    evaluate(AnimatorConditionKind::BoolEquals, parameter, value ? 1 : 0);
}

void Animator::setTrigger(const std::string& parameter) {
    if (findParameter(parameter, AnimatorParameterType::Trigger, "setTrigger") == nullptr)
        return;
    // Nothing is stored for a trigger; it exists only during this evaluation.
    evaluate(AnimatorConditionKind::Trigger, parameter, 0);
}

int Animator::integer(const std::string& parameter) const {
    auto it = values_.find(parameter);
    return it == values_.end() ? 0 : it->second;
}

bool Animator::boolean(const std::string& parameter) const {
    return integer(parameter) != 0;
}

void Animator::evaluate(AnimatorConditionKind kind, const std::string& parameter, int value) {
    // Each layer takes at most one transition per call. With A to B and B to C both on value 1, a
    // layer in A stops in B, and setting 1 again moves it to C.
    for (auto& layer : layers_) {
        for (const auto& transition : transitions_) {
            const AnimatorTransitionDef& def = *transition.def;
            if (def.condition != kind || def.parameter != parameter)
                continue;
            if (kind != AnimatorConditionKind::Trigger && def.value != value)
                continue;
            // A transition acts on the layer of its target, so "*" means whatever state that layer
            // is in, not the states of other layers.
            if (transition.to->def->layer != layer.index)
                continue;
            if (def.from != "*" && (layer.state == nullptr || layer.state->def->name != def.from))
                continue;
            // The first matching transition decides; one into the playing state changes nothing.
            if (transition.to != layer.state)
                enter(layer, transition.to);
            break;
        }
    }
    refreshProperties();
}

bool Animator::play(const std::string& stateName) {
    const State* state = findState(stateName);
    if (state == nullptr) {
        animationWarning("animator " + definition_.name + ": play of unknown state \"" + stateName +
                         "\" ignored");
        return false;
    }
    // The constructor made a layer for each state's index, so this lookup finds one.
    Layer* layer = findLayer(state->def->layer);
    enter(*layer, state);
    refreshProperties();
    return true;
}

void Animator::enter(Layer& layer, const State* state) {
    // Resetting the event position discards events of the old state that were not reached yet;
    // those already queued are still delivered. Events at time 0 of the new state are not recorded
    // here but by the stepping code.
    layer.state = state;
    layer.time = 0.0;
    layer.nextEvent = 0;
    layer.ended = false;
}

void Animator::fireEventsReached(Layer& layer, bool all) {
    const auto& events = layer.state->events;
    // The position moves past each event as it is queued, so one cycle records it once. Stopping
    // at the first unreached event relies on the time order set up by the constructor.
    while (layer.nextEvent < events.size() && (all || reached(layer.time, events[layer.nextEvent].time))) {
        pending_.push_back(events[layer.nextEvent].method);
        ++layer.nextEvent;
    }
}

void Animator::advanceLayer(Layer& layer, double dt) {
    double remaining = dt;
    int cycles = 0;
    // Each pass uses up the time to the end of the current clip, then loops, moves on or stops. A
    // 1 s loop with an event at 0.25 s, stepped by 2.5 s from its start, records the event three
    // times and stops at 0.5 s.
    while (remaining > 0.0 && layer.state != nullptr && !layer.ended) {
        const double length = layer.state->length;
        const double toEnd = length - layer.time;
        if (!reached(remaining, toEnd)) {
            layer.time += remaining;
            fireEventsReached(layer, false);
            return;
        }
        // The end counts as reached within a small tolerance, so the time left can be slightly
        // less than the time to the end; the outer limit keeps that from going negative.
        remaining = std::max(0.0, remaining - std::max(0.0, toEnd));
        layer.time = length;
        fireEventsReached(layer, true);
        if (layer.state->def->loop) {
            // With a length of 0.5 s and a step of 600.25 s from the start, 1000 cycles use 500 s;
            // the other 100.25 s fold to 0.25 s, and events up to there are passed over. For zero
            // length the position ends behind all events, so they are recorded once per entry and
            // not on each step.
            if (length <= 0.0 || ++cycles >= kMaxCyclesPerAdvance) {
                // Nothing to cycle through, or a stall: skip whole cycles without their events.
                layer.time = length > 0.0 ? std::fmod(remaining, length) : 0.0;
                layer.nextEvent = 0;
                while (layer.nextEvent < layer.state->events.size() &&
                       layer.state->events[layer.nextEvent].time <= layer.time) {
                    ++layer.nextEvent;
                }
                return;
            }
            layer.time = 0.0;
            layer.nextEvent = 0;
            // Events at the very start of the new cycle are recorded now, even if no time is left
            // for another pass.
            fireEventsReached(layer, false);
            continue;
        }
        if (layer.state->next == nullptr) {
            // The time stays at the clip's length and later steps skip this layer until another
            // state is entered.
            layer.ended = true;
            return;
        }
        // The finished clip's last values stay for whatever the next state does not animate.
        for (const auto& property : layer.state->def->properties) {
            properties_[property.name] = propertyValue(property, 1.0);
        }
        // Time left over carries into the next state: a 1 s clip stepped by 1.2 s puts its
        // successor at 0.2 s. Its start events are recorded even when nothing is left.
        enter(layer, layer.state->next);
        fireEventsReached(layer, false);
        if (++cycles >= kMaxCyclesPerAdvance)
            return;  // a ring of zero-length states
    }
}

void Animator::advance(float dt) {
    // An infinite step would never run down, and folding it into a loop would make the layer's
    // time NaN.
    if (!std::isfinite(dt) || dt <= 0.0f)
        return;
    for (auto& layer : layers_) advanceLayer(layer, dt);
    refreshProperties();
}

void Animator::refreshProperties() {
    // Layers are in ascending order, so a higher one overwrites a property that a lower one also
    // animates. Properties no current state animates are not touched and keep their last value.
    for (const auto& layer : layers_) {
        if (layer.state == nullptr)
            continue;
        const double length = layer.state->length;
        // A zero-length clip has no position to divide by and shows its final values, as an ended
        // one does.
        const double u = layer.ended || length <= 0.0 ? 1.0 : layer.time / length;
        for (const auto& property : layer.state->def->properties) {
            properties_[property.name] = propertyValue(property, u);
        }
    }
}

void Animator::deliverEvents() {
    // A callback that calls this again returns here, which keeps the outer batch in order.
    if (pending_.empty() || delivering_)
        return;
    std::vector<std::string> batch;
    // Events recorded by a callback go to the emptied queue and wait for the next delivery.
    // Without a callback the batch is dropped.
    batch.swap(pending_);
    // This copy outlives the object, so the flag the destructor clears can still be read after a
    // callback has destroyed the animator.
    const std::shared_ptr<bool> alive = alive_;
    delivering_ = true;
    for (const auto& method : batch) {
        if (!callback_)
            continue;
        // Calling a copy keeps the running function alive if it replaces the callback or destroys
        // the animator.
        MethodCallback callback = callback_;
        callback(method);
        // No member may be touched once the object is gone, not even the delivering flag.
        if (!*alive)
            return;
    }
    delivering_ = false;
}

std::vector<int> Animator::layers() const {
    std::vector<int> indices;
    for (const auto& layer : layers_) indices.push_back(layer.index);
    return indices;
}

std::string Animator::currentState(int layer) const {
    const Layer* found = findLayer(layer);
    return found != nullptr && found->state != nullptr ? found->state->def->name : std::string();
}

float Animator::stateTime(int layer) const {
    const Layer* found = findLayer(layer);
    return found != nullptr ? static_cast<float>(found->time) : 0.0f;
}

bool Animator::stateHasEnded(int layer) const {
    const Layer* found = findLayer(layer);
    return found != nullptr && found->ended;
}

std::optional<float> Animator::property(const std::string& name) const {
    auto it = properties_.find(name);
    if (it == properties_.end())
        return std::nullopt;
    return it->second;
}

}  // namespace engine
