/*
 * Steps scaled and unscaled time together, once per frame; a negative duration counts as zero yet
 * still starts a frame.
 */
#include "engine/schedule/clock.hpp"

namespace engine {

void Clock::advance(float unscaledSeconds) {
    if (unscaledSeconds < 0.0f) {
        unscaledSeconds = 0.0f;
    }
    ++frameCount_;
    unscaledDeltaTime_ = unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    unscaledTime_ += unscaledSeconds;
    time_ += deltaTime_;
}

}  // namespace engine
