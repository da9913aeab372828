#pragma once
// Drives an engine with frames of one fixed length: 1/60 s by default; tests often choose 1/64 s,
// which floats hold exactly. Real-time pacing (the windowed game) feeds elapsed wall time to
// advance(), which runs the whole frames that fit.

#include <functional>

namespace engine {

class Engine;

class FixedStepRunner {
  public:
    static constexpr float kDefaultStepSeconds = 1.0f / 60.0f;

    explicit FixedStepRunner(Engine& engine, float stepSeconds = kDefaultStepSeconds);

    float stepSeconds() const { return stepSeconds_; }

    // Runs `count` frames, fewer when the application asks to quit. Returns the frames run.
    int runFrames(int count);
    // Runs frames until `condition` holds after a frame, at most `maxFrames`. Returns the frames run,
    // or -1 when the cap was reached without the condition holding.
    int runUntil(const std::function<bool()>& condition, int maxFrames);
    // Adds real time and runs the whole steps it covers, at most `maxFrames` per call (the rest of a
    // long stall is dropped so the game does not race to catch up). Returns the frames run.
    int advance(double elapsedSeconds, int maxFrames = 5);

  private:
    Engine& engine_;
    float stepSeconds_;
    double pendingSeconds_ = 0.0;
};

}  // namespace engine
