/*
 * Turns countable battle events into writes on stored integers: it reads the old count, compares
 * it with the achievement's goals, then stores the new count, the flags and the pending steps. The
 * tiered calls share CrossesTierGoal and WriteTiers, while SingleCount and UnlockWrite look at the
 * first goal alone. No count is kept in memory between calls, so the old value has to be read
 * before the write that replaces it.
 */
#include "battle/AchievementProgress.hpp"

#include <array>
#include <limits>

#include "core/EncryptedPlayerPrefs.hpp"

namespace {

constexpr std::array<const char*, 3> kTierNumerals{"i", "ii", "iii"};

std::int32_t stored(const std::string& key) {
    return EncryptedPlayerPrefs::GetInt(key, 0);
}

// Counts never wrap: a sum past the integer range stays at its end.
std::int32_t addSaturating(std::int32_t a, std::int32_t b) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the range test sees the true result:
    // 2147483647 + 1 gives 2147483648 and is cut back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (sum < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(sum);
}

}  // namespace

std::string AchievementProgress::ProgressKey(Achievement achievement) {
    return std::string(GPGSIds::Name(achievement));
}

std::string AchievementProgress::TakenKey(Achievement achievement) {
    return ProgressKey(achievement) + "_taken";
}

std::string AchievementProgress::WaitingKey(Achievement achievement) {
    return ProgressKey(achievement) + "_waiting";
}

std::string AchievementProgress::IncrKey(Achievement achievement) {
    return ProgressKey(achievement) + "_incr";
}

std::string AchievementProgress::TierWaitingKey(Achievement achievement, int tier) {
    // at() throws for a tier outside 0 to 2; a negative tier turns into a huge index through the
    // cast and is caught as well.
    return ProgressKey(achievement) + kTierNumerals.at(static_cast<std::size_t>(tier)) + "_waiting";
}

std::string AchievementProgress::TierIncrKey(Achievement achievement, int tier) {
    return ProgressKey(achievement) + kTierNumerals.at(static_cast<std::size_t>(tier)) + "_incr";
}

bool AchievementProgress::CrossesTierGoal(Achievement achievement, std::int32_t pOld, std::int32_t pNew) {
    for (std::int32_t goal : GPGSIds::GoalsOf(achievement)) {
        // Strictly below before, at or above after: with a goal of 10, going from 8 to 12 crosses
        // it, while 10 to 12 does not.
        if (pOld < goal && pNew >= goal) {
            return true;
        }
    }
    return false;
}

void AchievementProgress::WriteTiers(Achievement achievement, std::int32_t pNew, std::int32_t step) {
    EncryptedPlayerPrefs::SetInt(ProgressKey(achievement), pNew);
    for (int tier = 0; tier < 3; ++tier) {
        EncryptedPlayerPrefs::SetInt(TierWaitingKey(achievement, tier), 1);
    }
    for (int tier = 0; tier < 3; ++tier) {
        const std::string key = TierIncrKey(achievement, tier);
        EncryptedPlayerPrefs::SetInt(key, addSaturating(stored(key), step));
    }
}

void AchievementProgress::TieredWrite(Achievement achievement, std::int32_t pNew, std::int32_t step) {
    const std::int32_t pOld = stored(ProgressKey(achievement));
    if (CrossesTierGoal(achievement, pOld, pNew)) {
        EncryptedPlayerPrefs::SetInt(TakenKey(achievement), 0);
        EncryptedPlayerPrefs::SetInt(newRewardKey, 1);
    }
    WriteTiers(achievement, pNew, step);
}

void AchievementProgress::TieredStep(Achievement achievement, std::int32_t step) {
    // TieredWrite reads the stored count again as its old value, so nothing may be written between
    // the sum and that call.
    TieredWrite(achievement, addSaturating(stored(ProgressKey(achievement)), step), step);
}

void AchievementProgress::TieredBestRun(Achievement achievement, std::int32_t runCount) {
    const std::int32_t pOld = stored(ProgressKey(achievement));
    if (CrossesTierGoal(achievement, pOld, runCount)) {
        EncryptedPlayerPrefs::SetInt(TakenKey(achievement), 0);
        EncryptedPlayerPrefs::SetInt(newRewardKey, 1);
    }
    // A crossed goal implies pOld < runCount, so the claim is not reopened without this write. A
    // stored 5 and a run of 7 store 7, yet pending steps grow by 1, not 2.
    if (pOld < runCount) {
        WriteTiers(achievement, runCount, 1);
    }
}

void AchievementProgress::SingleCount(Achievement achievement, std::int32_t step) {
    const std::int32_t pNew = addSaturating(stored(ProgressKey(achievement)), step);
    const auto& goals = GPGSIds::GoalsOf(achievement);
    // This tests the level, not the crossing, so each further count lights the badge again until
    // the reward is taken. The empty check keeps goals[0] valid.
    if (!goals.empty() && pNew >= goals[0] && stored(TakenKey(achievement)) == 0) {
        EncryptedPlayerPrefs::SetInt(newRewardKey, 1);
    }
    EncryptedPlayerPrefs::SetInt(ProgressKey(achievement), pNew);
    EncryptedPlayerPrefs::SetInt(WaitingKey(achievement), 1);
    EncryptedPlayerPrefs::SetInt(IncrKey(achievement), addSaturating(stored(IncrKey(achievement)), step));
}

void AchievementProgress::UnlockWrite(Achievement achievement) {
    const auto& goals = GPGSIds::GoalsOf(achievement);
    // With a first goal of 1, the first call stores 1 and the next one returns here.
    if (goals.empty() || stored(ProgressKey(achievement)) >= goals[0]) {
        return;
    }
    EncryptedPlayerPrefs::SetInt(ProgressKey(achievement), 1);
    EncryptedPlayerPrefs::SetInt(WaitingKey(achievement), 1);
    EncryptedPlayerPrefs::SetInt(newRewardKey, 1);
}
