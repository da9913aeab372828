/*
 * Builds the store keys of an achievement and applies changes to its count. The writers read the
 * old count, decide from the goals whether the claim re-opens or the badge lights, and write the
 * count, the push markers and, for counted steps, the pending steps. The old count has to be read
 * before the new one is written, because both the goal crossing and the rise are worked out from
 * it. All state lives in the protected store.
 */
#include "achievements/AchievementProgress.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "achievements/GPGSAuthenticate.hpp"
#include "core/EncryptedPlayerPrefs.hpp"

namespace {

using Achievement = GPGSIds::Achievement;

constexpr std::array<const char*, 3> kTierNumerals{"i", "ii", "iii"};

std::int32_t stored(const std::string& key) {
    return EncryptedPlayerPrefs::GetInt(key, 0);
}

// With refresh false only the flag is stored; the button is not told to read it again.
void setBadge(bool refresh) {
    EncryptedPlayerPrefs::SetInt(AchievementProgress::newRewardKey, 1);
    if (refresh) {
        AchievementProgress::RefreshBadge();
    }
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
    // at() throws for a tier outside 0 to 2, a negative one included, since the cast turns it into
    // a huge index. Tier 1 gives NAME + ii_waiting.
    return ProgressKey(achievement) + kTierNumerals.at(static_cast<std::size_t>(tier)) + "_waiting";
}

std::string AchievementProgress::TierIncrKey(Achievement achievement, int tier) {
    return ProgressKey(achievement) + kTierNumerals.at(static_cast<std::size_t>(tier)) + "_incr";
}

std::string AchievementProgress::MarkerKey(Achievement achievement, int tier) {
    return GPGSIds::IsTiered(achievement) ? TierWaitingKey(achievement, tier) : WaitingKey(achievement);
}

std::string AchievementProgress::PendingKey(Achievement achievement, int tier) {
    return GPGSIds::IsTiered(achievement) ? TierIncrKey(achievement, tier) : IncrKey(achievement);
}

std::int32_t AchievementProgress::AddSaturating(std::int32_t a, std::int32_t b) {
    // Added in 64 bits, where two 32-bit values cannot overflow, then clamped: 2147483647 + 1
    // stays 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void AchievementProgress::RaisePending(const std::string& key, std::int32_t rise) {
    // A negative rise counts as 0, so a count that falls leaves the steps already queued as they
    // are.
    EncryptedPlayerPrefs::SetInt(key, AddSaturating(stored(key), std::max(rise, 0)));
}

std::int32_t AchievementProgress::Base(Achievement achievement) {
    return achievement == Achievement::ACHIEVEMENT_COLLECTIONER ||
                   achievement == Achievement::ACHIEVEMENT_KILL_MACHINE
               ? 1
               : 0;
}

bool AchievementProgress::IsAbsent(Achievement achievement) {
    // Two reads with different defaults differ only when the store has no sound value.
    const std::string key = ProgressKey(achievement);
    // A missing entry gives 0 and 1, which differ; a stored 5 gives 5 both times.
    return EncryptedPlayerPrefs::GetInt(key, 0) != EncryptedPlayerPrefs::GetInt(key, 1);
}

std::int32_t AchievementProgress::StoredProgress(Achievement achievement) {
    return IsAbsent(achievement) ? Base(achievement) : stored(ProgressKey(achievement));
}

bool AchievementProgress::CrossesGoal(Achievement achievement, std::int32_t before, std::int32_t after) {
    for (std::int32_t goal : GPGSIds::GoalsOf(achievement)) {
        // With a goal of 10, going from 9 to 10 crosses it and going from 10 to 11 does not, so a
        // climbing count crosses each goal once. A falling count crosses none.
        if (before < goal && after >= goal) {
            return true;
        }
    }
    return false;
}

void AchievementProgress::RefreshBadge() {
    GPGSAuthenticate::RefreshBadge();
}

void AchievementProgress::ReopenClaim(Achievement achievement) {
    EncryptedPlayerPrefs::SetInt(TakenKey(achievement), 0);
    EncryptedPlayerPrefs::SetInt(newRewardKey, 1);
}

void AchievementProgress::Unlock(Achievement achievement, bool refreshBadge) {
    const auto& goals = GPGSIds::GoalsOf(achievement);
    if (goals.empty() || stored(ProgressKey(achievement)) >= goals[0]) {
        return;
    }
    EncryptedPlayerPrefs::SetInt(ProgressKey(achievement), 1);
    EncryptedPlayerPrefs::SetInt(WaitingKey(achievement), 1);
    setBadge(refreshBadge);
}

void AchievementProgress::CountStep(Achievement achievement, std::int32_t amount, bool refreshBadge) {
    // This read and the absence test below must come before the count is written, after which it
    // is no longer absent. COLLECTIONER, absent, with an amount of 1: before is 1, after is 2 and
    // unsent is 1, so 2 steps are queued.
    const std::int32_t before = StoredProgress(achievement);
    // The service has not seen the base of a count that was never written: it goes with these steps.
    const std::int32_t unsent = IsAbsent(achievement) ? Base(achievement) : 0;
    const std::int32_t after = AddSaturating(before, amount);
    const auto& goals = GPGSIds::GoalsOf(achievement);
    // Tests whether the goal is reached, not whether this step crossed it, so later steps set the
    // badge again until the reward is claimed.
    if (!goals.empty() && after >= goals[0] && stored(TakenKey(achievement)) == 0) {
        setBadge(refreshBadge);
    }
    EncryptedPlayerPrefs::SetInt(ProgressKey(achievement), after);
    EncryptedPlayerPrefs::SetInt(WaitingKey(achievement), 1);
    RaisePending(IncrKey(achievement), AddSaturating(after - before, unsent));
}

void AchievementProgress::WriteTiers(Achievement achievement, std::int32_t count, std::int32_t rise) {
    EncryptedPlayerPrefs::SetInt(ProgressKey(achievement), count);
    for (int tier = 0; tier < 3; ++tier) {
        EncryptedPlayerPrefs::SetInt(TierWaitingKey(achievement, tier), 1);
    }
    for (int tier = 0; tier < 3; ++tier) {
        // Each tier is pushed under its own service id and so has its own queue; all three get the
        // same rise.
        RaisePending(TierIncrKey(achievement, tier), rise);
    }
}

void AchievementProgress::TieredWrite(Achievement achievement, std::int32_t count) {
    const std::int32_t before = stored(ProgressKey(achievement));
    if (CrossesGoal(achievement, before, count)) {
        ReopenClaim(achievement);
    }
    // Going from 8 to 12 queues 4 steps for each tier. A lower count is still written, but
    // RaisePending turns its negative rise into 0.
    WriteTiers(achievement, count, AddSaturating(count, -before));
}

void AchievementProgress::TieredStep(Achievement achievement, std::int32_t step) {
    TieredWrite(achievement, AddSaturating(stored(ProgressKey(achievement)), step));
}

void AchievementProgress::TieredBestRun(Achievement achievement, std::int32_t runCount) {
    if (runCount > stored(ProgressKey(achievement))) {
        TieredWrite(achievement, runCount);
    }
}

void AchievementProgress::WallRankStep(std::int32_t rankBefore) {
    const Achievement builder = Achievement::ACHIEVEMENT_BUILDER;
    const std::int32_t before = stored(ProgressKey(builder));
    // Goals are tested from the stored count and not from rankBefore, so goals between the two are
    // marked as well: a stored 3 with a rankBefore of 6 covers goals from 4 to 7.
    const std::int32_t after = AddSaturating(rankBefore, 1);
    if (CrossesGoal(builder, before, after)) {
        ReopenClaim(builder);
        const auto& goals = GPGSIds::GoalsOf(builder);
        for (std::size_t tier = 0; tier < goals.size(); ++tier) {
            // Unlike WriteTiers, this marks only the crossed tiers and queues no pending steps.
            if (before < goals[tier] && after >= goals[tier]) {
                EncryptedPlayerPrefs::SetInt(TierWaitingKey(builder, static_cast<int>(tier)), 1);
            }
        }
        RefreshBadge();
    }
    EncryptedPlayerPrefs::SetInt(ProgressKey(builder), after);
}
