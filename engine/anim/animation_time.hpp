#pragma once
// Time rules shared by the animation models (skeletal clips, animator states, particle bursts).

namespace engine::animation_time {

// Float durations summed from frame steps land a hair short of their mark; this much is "reached".
inline constexpr double kEpsilon = 1e-6;

// A huge step over a short loop (after a stall) would otherwise fire millions of events; whole
// cycles beyond this many are skipped silently.
inline constexpr int kMaxCyclesPerAdvance = 1000;

inline bool reached(double time, double mark) {
    return time + kEpsilon >= mark;
}

}  // namespace engine::animation_time
