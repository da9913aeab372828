/*
 * Forwards a component's requests to the world and engine it reaches through its game object,
 * adding the component's own reference or id where work is tied to an owner. Starting work is
 * guarded against a destroyed owner, while stop, cancel and query calls are passed straight on.
 * Calls that reach the engine without testing object_, invoke included, need an attached
 * component.
 */
#include "engine/core/component.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace engine {

Transform& Component::transform() const {
    return object_->transform();
}

World& Component::world() const {
    return object_->world();
}

Engine& Component::engine() const {
    return object_->world().engine();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before reconcile, which is handed the component itself and so can see the new state.
    // Before attachment only the flag changes.
    enabled_ = enabled;
    if (object_ != nullptr) {
        object_->world().reconcile(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ != nullptr && !object_->isDestroyed() &&
           object_->activeInHierarchy();
}

RoutineHandle Component::startRoutine(Routine routine) {
    return startRoutine(std::string(), std::move(routine));
}

RoutineHandle Component::startRoutine(std::string name, Routine routine) {
    // The null test must precede the other uses of object_. enabled_ is not tested, so a disabled
    // component on an active object can still start routines.
    if (destroyed_ || object_ == nullptr || object_->isDestroyed() || !object_->activeInHierarchy()) {
        logWarning() << "routine \"" << name << "\" not started: object \""
                     << (object_ ? object_->name() : std::string()) << "\" is inactive or destroyed";
        return {};
    }
    return engine().routines().start(ref(), std::move(name), std::move(routine));
}

RoutineHandle Component::startRoutineOf(const Component& subject, Routine routine) {
    return startRoutineOf(subject, std::string(), std::move(routine));
}

RoutineHandle Component::startRoutineOf(const Component& subject, std::string name, Routine routine) {
    // The subject only has to be undestroyed; whether its object is active does not matter here.
    if (destroyed_ || object_ == nullptr || object_->isDestroyed() || !object_->activeInHierarchy() ||
        subject.isDestroyed()) {
        logWarning() << "routine \"" << name << "\" not started: object \""
                     << (object_ ? object_->name() : std::string())
                     << "\" is inactive or destroyed, or the routine's component is gone";
        return {};
    }
    return engine().routines().start(ref(), subject.ref(), std::move(name), std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    engine().routines().stop(handle);
}

void Component::stopRoutines(std::string_view name) {
    engine().routines().stopNamed(id_, name);
}

void Component::stopAllRoutines() {
    engine().routines().stopAll(id_);
}

bool Component::isRoutineRunning(RoutineHandle handle) const {
    return engine().routines().isRunning(handle);
}

void Component::invoke(std::string name, float delaySeconds, std::function<void()> action) {
    // Unlike in startRoutine, an inactive object is no obstacle, and a destroyed component is
    // turned away without a log line.
    if (destroyed_) {
        return;
    }
    engine().delayedCalls().schedule(ref(), std::move(name), delaySeconds, std::move(action));
}

void Component::cancelInvoke(std::string_view name) {
    engine().delayedCalls().cancel(id_, name);
}

void Component::cancelAllInvokes() {
    engine().delayedCalls().cancelAll(id_);
}

bool Component::isInvoking(std::string_view name) const {
    return engine().delayedCalls().isPending(id_, name);
}

}  // namespace engine
