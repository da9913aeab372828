#pragma once
// The push of achievement progress to the game service: the stored markers and pending steps are
// the offline queue, kept across runs, and every push sends what they hold.
//
// One row per service id, in the catalogue's order and tier by tier: an id whose marker is 1 is
// reported 100 % (no steps) or incremented by its pending steps (MILLIONAIRE by its pending gold /
// 100). The push does not wait for answers. A success takes off what was sent (steps written
// meanwhile stay) and clears the marker once nothing sendable is left; a failure keeps everything
// for the next push and is logged once per id and run. An id whose call is still out is skipped,
// so overlapping pushes never send the same steps twice. Signed out, nothing is sent.

#include <cstdint>
#include <string>

class AchievementPush {
  public:
    AchievementPush() = delete;

    // Sends every marked id (nothing while signed out).
    static void Send();

    // Reads the settings' service ids and logs each fault once per run (the push skips those).
    static void CheckServiceIds();

    // Ids whose call has not been answered yet.
    static std::size_t CallsInFlight();
    // Forgets the calls in flight and the faults logged (end of run; tests). Answers of calls made
    // before are then ignored.
    static void Reset();
};
