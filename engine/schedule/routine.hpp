#pragma once
// Timed routines on C++20 coroutines.
//
// A routine is a coroutine function returning Routine. Starting it (Component::startRoutine) runs its
// first step at once, inside the start call, up to its first co_await. Later steps resume at frame
// boundaries, in the routines phase of the frame, after the awaited wait:
//   co_await nextFrame();              // the next frame
//   co_await waitSeconds(1.5f);        // scaled game time; waitSeconds(0) still waits one frame
//   co_await waitSecondsUnscaled(1.0f);
//   co_await waitUntil([&] { return ready; });   // checked once per frame, from the next frame on
//   co_await otherRoutine();           // starts it for the same owner (first step at once), waits for its
//   end co_await handle;                   // waits until an already started routine has ended
// Every wait lasts at least until the next frame, except awaiting a routine that has already ended.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/core/handle.hpp"

namespace engine {

class RoutineRunner;

// Identity of a started routine; 0 is "none". Routines are stopped and queried through their runner
// (Component::stopRoutine, RoutineRunner::isRunning).
struct RoutineHandle {
    std::uint64_t id = 0;

    bool isNull() const { return id == 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, ScaledTime, UnscaledTime, Condition, Routine };
    Kind kind = Kind::NextFrame;
    double dueSeconds = 0.0;
    std::function<bool()> condition;
    std::uint64_t awaitedRoutine = 0;
    std::uint64_t suspendedFrame = 0;

    static RoutineWait of(Kind kind) {
        RoutineWait wait;
        wait.kind = kind;
        return wait;
    }
    static RoutineWait forRoutine(std::uint64_t routine, std::uint64_t frame) {
        RoutineWait wait = of(Kind::Routine);
        wait.awaitedRoutine = routine;
        wait.suspendedFrame = frame;
        return wait;
    }
};

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        RoutineRunner* runner = nullptr;
        std::uint64_t id = 0;
        RoutineWait wait;
        std::exception_ptr exception;
        // Set by endsWith: the routine also ends once this reads empty.
        ComponentRef<Component> subject;
        bool hasSubject = false;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is discarded without running.
    ~Routine();

    // Binds the routine to `subject` (usually the component whose member it is): whoever starts
    // it, it ends before any later step once `subject` is destroyed, so its body may use the
    // subject after every wait. A member routine returns Body(...).endsWith(*this).
    Routine endsWith(const Component& subject) &&;

    // Awaiting a routine from inside another starts it for the same owner and waits for its end.
    auto operator co_await() &&;

  private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    Handle handle_;
};

// Awaitable of the simple waits; see the header comment.
struct WaitAwaiter {
    RoutineWait wait;
    float seconds = 0.0f;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

WaitAwaiter nextFrame();
WaitAwaiter waitSeconds(float seconds);
WaitAwaiter waitSecondsUnscaled(float seconds);
WaitAwaiter waitUntil(std::function<bool()> condition);
WaitAwaiter waitWhile(std::function<bool()> condition);

// Waits until a started routine has ended (at once when it already has).
struct RoutineEndAwaiter {
    RoutineHandle awaited;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};
inline RoutineEndAwaiter operator co_await(RoutineHandle handle) {
    return RoutineEndAwaiter{handle};
}

// Starts a child routine for the awaiting routine's owner and waits for its end.
struct ChildRoutineAwaiter {
    Routine child;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

inline auto Routine::operator co_await() && {
    return ChildRoutineAwaiter{std::move(*this)};
}

}  // namespace engine
