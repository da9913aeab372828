#pragma once
// The write operations of achievement progress, shared by every place in the game that counts
// something. Each achievement NAME keeps its count under NAME, its claim flag under NAME + "_taken"
// and push markers and pending steps for the game service: NAME + "_waiting" / "_incr" for a
// one-goal achievement, NAME + "i_waiting" ... "iii_incr" (no separator before the numeral) for a
// tiered one. "achievement_new" lights the map's reward badge. Every key is a protected integer;
// a missing or tampered entry reads as the achievement's base. Main thread only, and only once the
// run-wide manager has installed the store.
//
// Pending steps always grow by what the stored count rose, so that the service, once every step
// has been pushed, holds the same count as the store.

#include <cstdint>
#include <string>

#include "achievements/GPGSIds.hpp"

class AchievementProgress {
  public:
    AchievementProgress() = delete;

    using Achievement = GPGSIds::Achievement;

    // The game-wide new-reward flag.
    static constexpr const char* newRewardKey = "achievement_new";

    // The count an absent achievement starts from: 1 for COLLECTIONER and KILL_MACHINE (the weapon
    // and the power strike owned from the start), 0 for every other.
    static std::int32_t Base(Achievement achievement);
    // The stored count, or the base when absent. Every reader (writes, popup, backup) uses this.
    static std::int32_t StoredProgress(Achievement achievement);
    // Whether the count has never been written (or fails its check).
    static bool IsAbsent(Achievement achievement);

    // One-time unlock of a one-goal achievement: below its goal it becomes 1 with its push marker
    // and the badge set; one already reached is left untouched, so its marker stays as the push
    // left it.
    static void Unlock(Achievement achievement, bool refreshBadge);

    // Counting step of a one-goal counted achievement by `amount` (0 included): the count and the
    // pending steps grow by it (the first write of an absent count also sends its base), the push
    // marker is set, and the badge is set while the goal is reached and its reward unclaimed.
    static void CountStep(Achievement achievement, std::int32_t amount, bool refreshBadge);

    // Tiered step of a three-goal counted achievement to `count`: reaching or passing any goal from
    // below re-opens the claim (NAME + "_taken" = 0) and sets the badge, once however many goals
    // are passed; the count is written, the three tier markers set and each tier's pending steps
    // raised by the rise of the count (never lowered).
    static void TieredWrite(Achievement achievement, std::int32_t count);
    // The tiered write of a site that names its step: the stored count + `step`.
    static void TieredStep(Achievement achievement, std::int32_t step);
    // The tiered write of a best-run record: written only when `runCount` beats the stored count.
    static void TieredBestRun(Achievement achievement, std::int32_t runCount);

    // The wall's rank rose from `rankBefore` to rankBefore + 1: each BUILDER goal crossed marks its
    // own tier, re-opens the claim and sets and refreshes the badge; the count becomes the rank.
    static void WallRankStep(std::int32_t rankBefore);

    // Makes the map's achievements button read the badge flag again on its next frame.
    static void RefreshBadge();

    // Key names (NAME + suffix), for the readers and the tests.
    static std::string ProgressKey(Achievement achievement);
    static std::string TakenKey(Achievement achievement);
    static std::string WaitingKey(Achievement achievement);
    static std::string IncrKey(Achievement achievement);
    // tier 0, 1, 2: NAME + "i_waiting", "ii_waiting", "iii_waiting".
    static std::string TierWaitingKey(Achievement achievement, int tier);
    // tier 0, 1, 2: NAME + "i_incr", "ii_incr", "iii_incr".
    static std::string TierIncrKey(Achievement achievement, int tier);
    // The push marker / pending-step key of goal `tier` (0 for a one-goal achievement).
    static std::string MarkerKey(Achievement achievement, int tier);
    static std::string PendingKey(Achievement achievement, int tier);

    // Whether some goal lies in (before, after].
    static bool CrossesGoal(Achievement achievement, std::int32_t before, std::int32_t after);
    // Counts never wrap: a sum past the integer range stays at its end.
    static std::int32_t AddSaturating(std::int32_t a, std::int32_t b);
    // Reads a pending-step key and adds `rise` (0 or more) to it.
    static void RaisePending(const std::string& key, std::int32_t rise);

  private:
    static void WriteTiers(Achievement achievement, std::int32_t count, std::int32_t rise);
    static void ReopenClaim(Achievement achievement);
};
