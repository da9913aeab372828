#pragma once
// The battle's and the board's achievement progress, written straight into the protected store at
// the moment something countable happens. Each achievement NAME keeps its count under NAME, its
// claim flag under NAME + "_taken" and push markers and pending steps for the game service:
// NAME + "_waiting" / "_incr" for a one-goal achievement, NAME + "i_waiting" ... "iii_incr" (no
// separator before the numeral) for a tiered one. "achievement_new" lights the map's reward badge.
// Every key is a protected integer read with default 0, so a tampered entry counts as 0. Main thread
// only, and only once the run-wide manager has installed the store.

#include <cstdint>
#include <string>

#include "achievements/GPGSIds.hpp"

class AchievementProgress {
  public:
    AchievementProgress() = delete;

    using Achievement = GPGSIds::Achievement;

    // The game-wide new-reward flag.
    static constexpr const char* newRewardKey = "achievement_new";

    // Tiered write: the count becomes pNew; reaching or passing any of the three goals from below
    // re-opens the claim (NAME + "_taken" = 0) and sets the badge; the three tier markers are set
    // and each tier's pending steps grow by `step`.
    static void TieredWrite(Achievement achievement, std::int32_t pNew, std::int32_t step);

    // The tiered write of a site that only names its step: pNew = the stored count + step.
    static void TieredStep(Achievement achievement, std::int32_t step);

    // The tiered write of a best-run record: the crossing test always runs against `runCount`, but
    // the count, markers and pending steps (+1) are written only when the run beats the stored
    // count, so a shorter run leaves them as they are.
    static void TieredBestRun(Achievement achievement, std::int32_t runCount);

    // Single count: the count grows by `step`; the badge is set while the goal is reached and the
    // reward not yet claimed; the push marker is set and the pending steps grow by `step`.
    static void SingleCount(Achievement achievement, std::int32_t step);

    // Unlock write: an achievement still below its goal becomes 1 with its push marker and the
    // badge set; one already reached is left untouched, so its marker stays as the push left it.
    static void UnlockWrite(Achievement achievement);

    // Key names (NAME + suffix), for the readers and the tests.
    static std::string ProgressKey(Achievement achievement);
    static std::string TakenKey(Achievement achievement);
    static std::string WaitingKey(Achievement achievement);
    static std::string IncrKey(Achievement achievement);
    // tier 0, 1, 2: NAME + "i_waiting", "ii_waiting", "iii_waiting".
    static std::string TierWaitingKey(Achievement achievement, int tier);
    // tier 0, 1, 2: NAME + "i_incr", "ii_incr", "iii_incr".
    static std::string TierIncrKey(Achievement achievement, int tier);

  private:
    static bool CrossesTierGoal(Achievement achievement, std::int32_t pOld, std::int32_t pNew);
    static void WriteTiers(Achievement achievement, std::int32_t pNew, std::int32_t step);
};
