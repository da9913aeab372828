/*
 * Feeds an engine frames of one fixed length, by count, until a condition holds, or from elapsed
 * real time. Each loop checks for a quit request before a frame, so the frame that raises it still
 * counts.
 */
#include "engine/schedule/fixed_step_runner.hpp"

#include "engine/core/engine.hpp"

namespace engine {

// A step of zero or less falls back to the default, because advance() needs each frame to use up
// pending time.
FixedStepRunner::FixedStepRunner(Engine& engine, float stepSeconds)
    : engine_(engine), stepSeconds_(stepSeconds > 0.0f ? stepSeconds : kDefaultStepSeconds) {}

int FixedStepRunner::runFrames(int count) {
    int run = 0;
    while (run < count && !engine_.quitRequested()) {
        engine_.runFrame(stepSeconds_);
        ++run;
    }
    return run;
}

// A quit request also gives -1. The condition is not tested before the first frame.
int FixedStepRunner::runUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int run = 1; run <= maxFrames; ++run) {
        if (engine_.quitRequested()) {
            return -1;
        }
        engine_.runFrame(stepSeconds_);
        if (condition()) {
            return run;
        }
    }
    return -1;
}

int FixedStepRunner::advance(double elapsedSeconds, int maxFrames) {
    pendingSeconds_ += elapsedSeconds > 0.0 ? elapsedSeconds : 0.0;
    int run = 0;
    while (pendingSeconds_ >= stepSeconds_ && run < maxFrames && !engine_.quitRequested()) {
        engine_.runFrame(stepSeconds_);
        pendingSeconds_ -= stepSeconds_;
        ++run;
    }
    // With a 1/64 s step and 1 s elapsed, five frames run and the other 59 steps are dropped. A
    // remainder shorter than one step is kept for the next call.
    if (run == maxFrames && pendingSeconds_ >= stepSeconds_) {
        pendingSeconds_ = 0.0;
    }
    return run;
}

}  // namespace engine
