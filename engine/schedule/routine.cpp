/*
 * Implements ownership of coroutine frames and the awaiters that suspend them. An awaiter records
 * in the routine's promise what it waits for, and the runner later reads that record to decide
 * when to resume. Awaiters reach the clock through promise.runner, so a routine must have been
 * launched by a runner before its body executes.
 */
#include "engine/schedule/routine.hpp"

#include "engine/core/component.hpp"
#include "engine/schedule/routine_runner.hpp"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

// The subject is stored in the promise, so it stays with the coroutine frame when the Routine
// object is moved.
Routine Routine::endsWith(const Component& subject) && {
    if (handle_) {
        handle_.promise().subject = subject.ref();
        handle_.promise().hasSubject = true;
    }
    return std::move(*this);
}

// Due times count from the moment of suspension, not from the creation of the awaiter. The
// recorded frame number makes even waitSeconds(0) last until the next frame.
void WaitAwaiter::await_suspend(Routine::Handle routine) {
    Routine::promise_type& promise = routine.promise();
    const Clock& clock = promise.runner->clock();
    wait.suspendedFrame = clock.frameCount();
    if (wait.kind == RoutineWait::Kind::ScaledTime) {
        wait.dueSeconds = clock.timeExact() + static_cast<double>(seconds);
    } else if (wait.kind == RoutineWait::Kind::UnscaledTime) {
        wait.dueSeconds = clock.unscaledTimeExact() + static_cast<double>(seconds);
    }
    promise.wait = std::move(wait);
}

WaitAwaiter nextFrame() {
    return WaitAwaiter{RoutineWait::of(RoutineWait::Kind::NextFrame)};
}

WaitAwaiter waitSeconds(float seconds) {
    return WaitAwaiter{RoutineWait::of(RoutineWait::Kind::ScaledTime), seconds};
}

WaitAwaiter waitSecondsUnscaled(float seconds) {
    return WaitAwaiter{RoutineWait::of(RoutineWait::Kind::UnscaledTime), seconds};
}

WaitAwaiter waitUntil(std::function<bool()> condition) {
    RoutineWait wait = RoutineWait::of(RoutineWait::Kind::Condition);
    wait.condition = std::move(condition);
    return WaitAwaiter{std::move(wait)};
}

// The condition must not be empty, since the wrapper calls it without a check.
WaitAwaiter waitWhile(std::function<bool()> condition) {
    return waitUntil([condition = std::move(condition)] { return !condition(); });
}

// Returning false resumes the routine at once, so awaiting one that has already ended costs no
// frame.
bool RoutineEndAwaiter::await_suspend(Routine::Handle routine) {
    Routine::promise_type& promise = routine.promise();
    if (!promise.runner->isRunning(awaited)) {
        return false;
    }
    promise.wait = RoutineWait::forRoutine(awaited.id, promise.runner->clock().frameCount());
    return true;
}

bool ChildRoutineAwaiter::await_suspend(Routine::Handle routine) {
    Routine::promise_type& promise = routine.promise();
    return promise.runner->startChild(promise, std::move(child));
}

}  // namespace engine
