/*
 * Derives achievement counts from other saved values, such as kills, levels, gold and ranks. Run
 * does nothing unless Due; otherwise it unlocks one-time achievements through AchievementProgress,
 * raises counted ones with rebuildCount, stores its flags, refreshes the badge and calls push and
 * upload. rebuildCount only ever raises a count, so a repeated run adds just what has grown since.
 * The flags come last because done() is read while the counts are being rebuilt.
 */
#include "achievements/AchievementRebuild.hpp"

#include <algorithm>
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "achievements/AchievementProgress.hpp"
#include "achievements/GPGSIds.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/HeroEnums.hpp"
#include "core/PowerStrikeEnums.hpp"
#include "core/WeaponCollection.hpp"
#include "engine/json/json_reader.hpp"

namespace {

using Achievement = GPGSIds::Achievement;
using AP = AchievementProgress;

constexpr std::int32_t kTopRank = 5;
constexpr std::int32_t kTopHeroRank = 50;

std::int32_t get(const std::string& key, std::int32_t fallback = 0) {
    return EncryptedPlayerPrefs::GetInt(key, fallback);
}

void set(const std::string& key, std::int32_t value) {
    EncryptedPlayerPrefs::SetInt(key, value);
}

// While this is false, rebuildCount also queues its rises for the push. Run sets the flag at its
// end when isFB is true.
bool done() {
    return get("achvmts_fb_initial_done") == 1;
}

void badge() {
    set(AP::newRewardKey, 1);
}

// The weapons every player owns from the start (ranks read as 1 when absent).
bool ownedFromStart(WeaponName weapon) {
    return weapon == WeaponName::RIFLE || weapon == WeaponName::BOW || weapon == WeaponName::KNIFE_MELEE ||
           weapon == WeaponName::KNIFE_RANGE;
}

std::int32_t weaponRank(WeaponName weapon) {
    return get(EnumLowerName(weapon) + "_rank", ownedFromStart(weapon) ? 1 : 0);
}

// BOB is with the player from the start; the others once their "_order" is above 0.
bool heroJoined(HeroName hero) {
    return get(EnumLowerName(hero) + "_order", hero == HeroName::BOB ? 1 : 0) > 0;
}

constexpr std::array<PowerStrikeName, 5> kStrikes{PowerStrikeName::MINIGUN, PowerStrikeName::FLAMETHROWER,
                                                  PowerStrikeName::ICETHROWER, PowerStrikeName::LAUNCHER,
                                                  PowerStrikeName::MEDKIT};

// An absent rank reads as 1, below the rank 2 that the strike unlocks in Run ask for.
std::int32_t strikeRank(PowerStrikeName strike) {
    return get(EnumLowerName(strike) + "_rank", 1);
}

void unlockWhen(Achievement achievement, bool condition) {
    if (condition) {
        // No badge refresh per unlock: Run refreshes once at its end.
        AP::Unlock(achievement, false);
    }
}

// A rebuilt count: raised to `value` when that is more than stored. A goal crossed re-opens the
// claim; a reached goal that is unclaimed shows the badge. Unless done, the push markers are set
// and the pending steps rise by the rise (with the base that the service has not seen yet).
void rebuildCount(Achievement achievement, std::int32_t value) {
    const std::int32_t before = AP::StoredProgress(achievement);
    const std::int32_t unsent = AP::IsAbsent(achievement) ? AP::Base(achievement) : 0;
    const std::int32_t after = std::max(before, value);
    // An absent count with a base goes on even when value adds nothing: KILL_MACHINE, absent, with
    // a value of 1 has before 1, after 1 and unsent 1, so its base is written and can be queued.
    if (after == before && unsent == 0) {
        return;
    }
    // Met only when the stored count is negative and value is below 1 as well; the entry then
    // stays as it is.
    if (after < 1) {
        return;
    }
    // The claim is re-opened first because the badge test below reads the same flag: a newly
    // crossed goal lights the badge, while a claimed one without a new crossing does not.
    if (AP::CrossesGoal(achievement, before, after)) {
        set(AP::TakenKey(achievement), 0);
    }
    const auto& goals = GPGSIds::GoalsOf(achievement);
    if (!goals.empty() && after >= goals[0] && get(AP::TakenKey(achievement)) == 0) {
        badge();
    }
    set(AP::ProgressKey(achievement), after);
    if (done()) {
        return;
    }
    // KILL_MACHINE, absent, with a value of 3: the rise of 2 plus the unsent base of 1 queues 3
    // steps.
    const std::int32_t rise = AP::AddSaturating(after - before, unsent);
    const int tiers = GPGSIds::IsTiered(achievement) ? 3 : 1;
    for (int tier = 0; tier < tiers; ++tier) {
        set(AP::MarkerKey(achievement, tier), 1);
    }
    for (int tier = 0; tier < tiers; ++tier) {
        AP::RaisePending(AP::PendingKey(achievement, tier), rise);
    }
}

void rebuildBuilder() {
    const Achievement builder = Achievement::ACHIEVEMENT_BUILDER;
    const std::int32_t before = get(AP::ProgressKey(builder));
    const std::int32_t rank = get("wall_rank");
    // Only a crossed goal writes anything. A rank that has grown without reaching the next goal
    // leaves the stored count behind it, and a later crossing is tested from that older count.
    if (!AP::CrossesGoal(builder, before, rank)) {
        return;
    }
    set(AP::TakenKey(builder), 0);
    badge();
    const auto& goals = GPGSIds::GoalsOf(builder);
    for (std::size_t tier = 0; tier < goals.size(); ++tier) {
        if (before < goals[tier] && rank >= goals[tier]) {
            set(AP::TierWaitingKey(builder, static_cast<int>(tier)), 1);
        }
    }
    set(AP::ProgressKey(builder), rank);
}

}  // namespace

bool AchievementRebuild::Due() {
    // Two separate reasons: the first rebuild is due until achvmts_initial is set, and another is
    // due while fbconnected is 1, until a run with isFB sets achvmts_fb_initial.
    return get("achvmts_initial") == 0 || (get("achvmts_fb_initial") == 0 && get("fbconnected") == 1);
}

void AchievementRebuild::Run(bool isFB, const WeaponCollection& weapons, const std::function<void()>& push,
                             const std::function<void()>& upload) {
    if (!Due()) {
        return;
    }
    const std::int32_t kills =
        AP::AddSaturating(AP::AddSaturating(get("bob_kills"), get("hunter_kills")), get("crashgirl_kills"));
    rebuildCount(Achievement::ACHIEVEMENT_ZOMBIE_KILLER, kills);

    const std::int32_t lastWon = get("lastLevelComplete");
    // The tests are independent of each other, so a lastWon of 160 unlocks the three with limits
    // of 50, 100 and 150.
    unlockWhen(Achievement::ACHIEVEMENT_BYE_BYE_REDNECK, lastWon >= 50);
    unlockWhen(Achievement::ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED, lastWon >= 100);
    unlockWhen(Achievement::ACHIEVEMENT_YOURE_SO_WEIRD, lastWon >= 150);
    unlockWhen(Achievement::ACHIEVEMENT_SLEEP_WELL_SERGANT, lastWon >= 210);
    unlockWhen(Achievement::ACHIEVEMENT_IM_NOT_A_CRIMINAL, lastWon >= 250);
    unlockWhen(Achievement::ACHIEVEMENT_I_LOVE_SCIENCE, lastWon >= 260);

    rebuildCount(Achievement::ACHIEVEMENT_SURVIVOR, get("recordSurvivalMonsters"));
    // The 600 gold of the first start were never earned.
    rebuildCount(Achievement::ACHIEVEMENT_MILLIONAIRE, AP::AddSaturating(get("gold"), -600));

    std::int32_t owned = 0;
    std::int32_t atTopRank = 0;
    // Casting each number back to a WeaponName relies on the enum values running from 0 without
    // gaps, in step with the names table.
    for (std::int32_t number = 0; number < static_cast<std::int32_t>(EnumNames<WeaponName>::names.size());
         ++number) {
        const auto weapon = static_cast<WeaponName>(number);
        const std::int32_t rank = weaponRank(weapon);
        const WeaponCollection::WeaponContainer* row = weapons.GetWeaponByName(EnumName(weapon));
        // A weapon counts as owned only if it has a row in the collection and its hero has joined;
        // the top-rank count below asks for neither.
        if (rank >= 1 && row != nullptr && heroJoined(row->Owner)) {
            ++owned;
        }
        atTopRank += rank == kTopRank ? 1 : 0;
    }
    unlockWhen(Achievement::ACHIEVEMENT_GUN_LOVER, atTopRank > 0);
    rebuildCount(Achievement::ACHIEVEMENT_COLLECTIONER, owned);
    rebuildCount(Achievement::ACHIEVEMENT_GUN_EXPERT, atTopRank);

    unlockWhen(Achievement::ACHIEVEMENT_HEY_HUNTER, lastWon >= 70);
    unlockWhen(Achievement::ACHIEVEMENT_MY_NAME_IS_JADE, lastWon >= 121);

    rebuildBuilder();

    unlockWhen(Achievement::ACHIEVEMENT_TERMINATOR, strikeRank(PowerStrikeName::MINIGUN) >= 2);
    unlockWhen(Achievement::ACHIEVEMENT_DOCTOR, strikeRank(PowerStrikeName::MEDKIT) >= 2);
    unlockWhen(Achievement::ACHIEVEMENT_FIREMAN, strikeRank(PowerStrikeName::FLAMETHROWER) >= 2);
    unlockWhen(Achievement::ACHIEVEMENT_SUBZERO, strikeRank(PowerStrikeName::ICETHROWER) >= 2);
    unlockWhen(Achievement::ACHIEVEMENT_BOMBERMAN, strikeRank(PowerStrikeName::LAUNCHER) >= 2);
    std::int32_t strikesOpen = 0;
    std::int32_t strikesAtTop = 0;
    for (PowerStrikeName strike : kStrikes) {
        strikesOpen += strikeRank(strike) >= 1 ? 1 : 0;
        strikesAtTop += strikeRank(strike) == kTopRank ? 1 : 0;
    }
    rebuildCount(Achievement::ACHIEVEMENT_KILL_MACHINE, strikesOpen);
    rebuildCount(Achievement::ACHIEVEMENT_BUS_PERFECTIONIST, strikesAtTop);

    // One hero at exactly the top rank is enough; an absent rank reads as 1 and does not match.
    unlockWhen(Achievement::ACHIEVEMENT_UPGRADED, get("bob_rank", 1) == kTopHeroRank ||
                                                      get("hunter_rank", 1) == kTopHeroRank ||
                                                      get("crashgirl_rank", 1) == kTopHeroRank);

    set("achvmts_initial", 1);
    // achvmts_fb_initial_done is what done() reads. Set before the rebuild, it would keep this
    // run's own rises out of the push queue.
    if (isFB) {
        set("achvmts_fb_initial", 1);
        set("achvmts_fb_initial_done", 1);
    }
    AP::RefreshBadge();
    // Either callback may be empty, and calling an empty std::function throws. The push comes
    // after the rebuild, when the markers and pending steps it sends are complete.
    if (push) {
        push();
    }
    if (isFB && upload) {
        upload();
    }
}

std::string AchievementRebuild::BackupOutcome(const std::string& reply) {
    if (reply == "error") {
        return "Backup after the achievement rebuild failed: error";
    }
    const nlohmann::json parsed = engine::JsonReader::parseOrDiscarded(reply);
    // Text that does not parse, a JSON value other than an object, and an empty object such as {}
    // all give data_error; an object with content counts as saved, whatever its fields say.
    if (parsed.is_discarded() || !parsed.is_object() || parsed.empty()) {
        return "Backup after the achievement rebuild failed: data_error";
    }
    return "Saved";
}
