#pragma once
// The one game clock. It never reads the wall clock: the runner advances it by each frame's
// duration, so tests drive time explicitly.

#include <cstdint>

namespace engine {

class Clock {
  public:
    // Starts a new frame lasting `unscaledSeconds` of real time; game time advances by that times the
    // time scale in force at the frame's start.
    void advance(float unscaledSeconds);

    // Scaled game time since the start of the run, in seconds.
    float time() const { return static_cast<float>(time_); }
    // The same in double precision, used for due times so that long runs do not drift.
    double timeExact() const { return time_; }
    // Scaled duration of the current (last started) frame.
    float deltaTime() const { return deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeExact() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }

    float timeScale() const { return timeScale_; }
    // Takes effect from the next frame on. Negative values count as 0.
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

    // Number of frames started so far; 0 before the first frame.
    std::uint64_t frameCount() const { return frameCount_; }

  private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    std::uint64_t frameCount_ = 0;
};

}  // namespace engine
