/*
 * Turns events of the battle, the board, the upgrade pages and the map into calls on
 * AchievementProgress, which does the counting; nothing is stored here between calls. Three
 * lookups choose the achievement for a monster, a weapon or a power strike, and an empty result
 * means the event counts for nothing. The last argument of Unlock and CountStep is true in the
 * helpers for the upgrade pages and the map, whose badge has to follow, and false for the battle
 * and the rewards popup.
 */
#include "achievements/AchievementSites.hpp"

#include <map>
#include <optional>

#include "achievements/AchievementProgress.hpp"
#include "core/EncryptedPlayerPrefs.hpp"

namespace {

using Achievement = GPGSIds::Achievement;
using AP = AchievementProgress;

constexpr std::int32_t kTopHeroRank = 50;
constexpr std::int32_t kTopRank = 5;
// Share of full health that has to be gone, so a hero with 4 of 100 left (0.96 lost) qualifies and
// one with 10 of 100 left (0.90 lost) does not.
constexpr float kOnTheEdgeLoss = 0.95f;

// Monsters without a story achievement fall to the default and give an empty result, which
// StoryMonsterKill takes as nothing to unlock.
std::optional<Achievement> storyKill(MonsterName monster) {
    switch (monster) {
        case MonsterName::FORESTER:
            return Achievement::ACHIEVEMENT_BYE_BYE_REDNECK;
        case MonsterName::BUTCHER:
            return Achievement::ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED;
        case MonsterName::SPITTLE:
            return Achievement::ACHIEVEMENT_YOURE_SO_WEIRD;
        case MonsterName::MARINE:
            return Achievement::ACHIEVEMENT_SLEEP_WELL_SERGANT;
        case MonsterName::COP:
            return Achievement::ACHIEVEMENT_IM_NOT_A_CRIMINAL;
        case MonsterName::PROFESSOR:
            return Achievement::ACHIEVEMENT_I_LOVE_SCIENCE;
        default:
            return std::nullopt;
    }
}

// Several weapons share one achievement, so their kills add up in a single count: a rifle kill and
// a shotgun kill are two steps of the same one. The lookup is exact and case-sensitive, which is
// why the name has to arrive in lower case.
std::optional<Achievement> weaponKill(const std::string& weapon) {
    static const std::map<std::string, Achievement> groups{
        {"rifle", Achievement::ACHIEVEMENT_SUPPORT_SPECIALIST},
        {"mossberg", Achievement::ACHIEVEMENT_SUPPORT_SPECIALIST},
        {"shotgun", Achievement::ACHIEVEMENT_SUPPORT_SPECIALIST},
        {"m16", Achievement::ACHIEVEMENT_STORM_TROOPER},
        {"ak74", Achievement::ACHIEVEMENT_STORM_TROOPER},
        {"bow", Achievement::ACHIEVEMENT_ARCHER},
        {"advanced_bow", Achievement::ACHIEVEMENT_ARCHER},
        {"crossbow", Achievement::ACHIEVEMENT_CRUSADER},
        {"advanced_crossbow", Achievement::ACHIEVEMENT_CRUSADER},
        {"autocrossbow", Achievement::ACHIEVEMENT_CRUSADER},
        {"knife_range", Achievement::ACHIEVEMENT_NINJA},
        {"shuriken", Achievement::ACHIEVEMENT_NINJA},
        {"axe", Achievement::ACHIEVEMENT_NINJA},
        {"chainsaw", Achievement::ACHIEVEMENT_BUTCHER},
        {"katana", Achievement::ACHIEVEMENT_SAMURAI},
    };
    const auto found = groups.find(weapon);
    // The value is wrapped in an optional explicitly because both branches of the conditional need
    // a common type with nullopt.
    return found == groups.end() ? std::nullopt : std::optional<Achievement>(found->second);
}

std::optional<Achievement> strikeUpgrade(PowerStrikeName strike) {
    switch (strike) {
        case PowerStrikeName::MINIGUN:
            return Achievement::ACHIEVEMENT_TERMINATOR;
        case PowerStrikeName::MEDKIT:
            return Achievement::ACHIEVEMENT_DOCTOR;
        case PowerStrikeName::FLAMETHROWER:
            return Achievement::ACHIEVEMENT_FIREMAN;
        case PowerStrikeName::ICETHROWER:
            return Achievement::ACHIEVEMENT_SUBZERO;
        case PowerStrikeName::LAUNCHER:
            return Achievement::ACHIEVEMENT_BOMBERMAN;
        default:
            return std::nullopt;
    }
}

// A cross counts like a row or column tile; MATCHED_5 is left out because it belongs to a
// different achievement.
bool isLineTile(SpecialBlock tile) {
    return tile == SpecialBlock::MATCHED_4_HOR || tile == SpecialBlock::MATCHED_4_VER ||
           tile == SpecialBlock::MATCHED_CROSS;
}

}  // namespace

void AchievementSites::MonsterKilled() {
    // Passes the total over the three heroes instead of a step, so the kill key has to be raised
    // before this call or the newest kill is left out. With 40, 30 and 5 kills the total is 75.
    // The sum goes through AddSaturating twice because plain addition of three large counters
    // could overflow.
    const std::int32_t kills =
        AP::AddSaturating(AP::AddSaturating(EncryptedPlayerPrefs::GetInt("bob_kills", 0),
                                            EncryptedPlayerPrefs::GetInt("hunter_kills", 0)),
                          EncryptedPlayerPrefs::GetInt("crashgirl_kills", 0));
    AP::TieredWrite(Achievement::ACHIEVEMENT_ZOMBIE_KILLER, kills);
}

void AchievementSites::SurvivalKill(std::int32_t runKills) {
    AP::TieredBestRun(Achievement::ACHIEVEMENT_SURVIVOR, runKills);
}

void AchievementSites::StoryMonsterKill(MonsterName monster, PlayMode mode) {
    if (mode != PlayMode::NORMAL) {
        return;
    }
    if (const auto achievement = storyKill(monster)) {
        AP::Unlock(*achievement, false);
    }
}

void AchievementSites::BlastMonsterKill(MonsterName monster) {
    if (monster == MonsterName::FISHERMAN || monster == MonsterName::KAMIKAZE) {
        AP::CountStep(Achievement::ACHIEVEMENT_SAPPER, 1, false);
    }
}

void AchievementSites::WeaponKill(const std::string& lastHitBy) {
    if (const auto achievement = weaponKill(lastHitBy)) {
        AP::TieredStep(*achievement, 1);
    }
}

void AchievementSites::HeroRankRaised(std::int32_t newRank) {
    // Tests for equality, so only the award that lands on rank 50 unlocks; a later award at a
    // higher rank does not repeat the call.
    if (newRank == kTopHeroRank) {
        AP::Unlock(Achievement::ACHIEVEMENT_UPGRADED, false);
    }
}

void AchievementSites::MissionEndHealth(float hp, float maxHp, bool heroDead) {
    // Written as a negated comparison so that a NaN maximum is refused together with zero and
    // negative ones, which also keeps the division below from dividing by zero.
    if (heroDead || !(maxHp > 0.0f)) {
        return;
    }
    // Health above the maximum gives a negative loss, which stays under the limit and unlocks
    // nothing.
    const float lost = 1.0f - hp / maxHp;
    if (lost >= kOnTheEdgeLoss) {
        AP::Unlock(Achievement::ACHIEVEMENT_ON_THE_EDGE, false);
    }
}

void AchievementSites::MissionGold(std::int32_t goldGained) {
    AP::CountStep(Achievement::ACHIEVEMENT_MILLIONAIRE, goldGained, false);
}

void AchievementSites::SpecialTileFired(SpecialBlock tile) {
    if (tile == SpecialBlock::MATCHED_5) {
        AP::TieredStep(Achievement::ACHIEVEMENT_BULLS_EYE, 1);
    } else if (isLineTile(tile)) {
        AP::TieredStep(Achievement::ACHIEVEMENT_ARROW_DESTROYER, 1);
    }
}

void AchievementSites::ColourBombCombined(SpecialBlock partner) {
    // Swapping two colour bombs uses up both, so both are counted in this one call.
    AP::TieredStep(Achievement::ACHIEVEMENT_BULLS_EYE, partner == SpecialBlock::MATCHED_5 ? 2 : 1);
}

void AchievementSites::ColourBombPartnerFired() {
    AP::TieredStep(Achievement::ACHIEVEMENT_ARROW_DESTROYER, 1);
}

void AchievementSites::LineTilesCombined() {
    AP::TieredStep(Achievement::ACHIEVEMENT_ARROW_DESTROYER, 2);
}

void AchievementSites::CombinationDone() {
    AP::TieredStep(Achievement::ACHIEVEMENT_COMBO_MASTER, 1);
}

void AchievementSites::WeaponBought() {
    AP::CountStep(Achievement::ACHIEVEMENT_COLLECTIONER, 1, true);
}

void AchievementSites::WeaponTopRank() {
    AP::Unlock(Achievement::ACHIEVEMENT_GUN_LOVER, true);
    // The same event feeds two achievements: the unlock above needs one weapon at top rank, while
    // this count goes on with each further weapon.
    AP::CountStep(Achievement::ACHIEVEMENT_GUN_EXPERT, 1, true);
}

void AchievementSites::HunterJoined() {
    AP::CountStep(Achievement::ACHIEVEMENT_COLLECTIONER, 1, true);
    AP::Unlock(Achievement::ACHIEVEMENT_HEY_HUNTER, true);
}

void AchievementSites::CrashgirlJoined() {
    // Adds two steps at once where HunterJoined adds one.
    AP::CountStep(Achievement::ACHIEVEMENT_COLLECTIONER, 2, true);
    AP::Unlock(Achievement::ACHIEVEMENT_MY_NAME_IS_JADE, true);
}

void AchievementSites::StrikeUpgradedWithGold(PowerStrikeName strike, std::int32_t newRank) {
    // Rank 1 is the unlocking, counted by StrikeUnlocked, and rank 5 is counted by StrikeTopRank,
    // so only 2, 3 and 4 pass. Going from 1 to 2 unlocks the strike's achievement; reaching 5 does
    // nothing here.
    if (newRank < 2 || newRank >= kTopRank) {
        return;
    }
    if (const auto achievement = strikeUpgrade(strike)) {
        AP::Unlock(*achievement, true);
    }
}

void AchievementSites::StrikeTopRank() {
    AP::CountStep(Achievement::ACHIEVEMENT_BUS_PERFECTIONIST, 1, true);
}

void AchievementSites::StrikeUnlocked() {
    AP::CountStep(Achievement::ACHIEVEMENT_KILL_MACHINE, 1, true);
}

void AchievementSites::WallRankBought(std::int32_t rankBefore) {
    // Takes the rank before the purchase, not the new one, so a caller that has already raised the
    // stored rank must have kept the old value.
    AP::WallRankStep(rankBefore);
}

void AchievementSites::SocialPageGold() {
    AP::CountStep(Achievement::ACHIEVEMENT_MILLIONAIRE, socialPageGold, false);
}

void AchievementSites::GoldVideo(std::int32_t gold) {
    AP::CountStep(Achievement::ACHIEVEMENT_MILLIONAIRE, gold, false);
}
