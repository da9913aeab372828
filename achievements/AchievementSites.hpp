#pragma once
// One helper per place in the game that counts achievement progress, with that place's amounts
// and order of writes. The battle, the board, the map, the upgrade pages and the rewards popup call
// these at the moment the event happens; the helpers on the map refresh its badge.

#include <cstdint>
#include <string>

#include "core/MainGameSystemEnums.hpp"
#include "core/MonsterEnums.hpp"
#include "core/PowerStrikeEnums.hpp"

class AchievementSites {
  public:
    AchievementSites() = delete;

    // --- the battle: a monster's death animation ended (after the hero's kill key rose) ---
    // ZOMBIE_KILLER to the sum of "bob_kills", "hunter_kills" and "crashgirl_kills".
    static void MonsterKilled();
    // SURVIVOR to the run's kill count when it beats the stored best.
    static void SurvivalKill(std::int32_t runKills);
    // The story kill of FORESTER, BUTCHER, SPITTLE, MARINE, COP or PROFESSOR, in a NORMAL mission only.
    static void StoryMonsterKill(MonsterName monster, PlayMode mode);
    // SAPPER + 1 for a FISHERMAN or a KAMIKAZE, in any mode.
    static void BlastMonsterKill(MonsterName monster);
    // The weapon achievement of the monster's last hit (lower-case weapon name) + 1; none for
    // "knife_melee", an unknown name or no hit.
    static void WeaponKill(const std::string& lastHitBy);

    // --- the battle: the mission award when the end popup is left ---
    // UPGRADED when an award raised the hero's rank to 50.
    static void HeroRankRaised(std::int32_t newRank);
    // ON_THE_EDGE when the hero is alive with 1 - hp / maxhp at least 0.95 (in float).
    static void MissionEndHealth(float hp, float maxHp, bool heroDead);
    // MILLIONAIRE + the gold this award added (0 included), after "cash" and "gold" are written.
    static void MissionGold(std::int32_t goldGained);

    // --- the board ---
    // A special tile fired by itself: BULLS_EYE + 1 for MATCHED_5, ARROW_DESTROYER + 1 for a row,
    // column or cross tile.
    static void SpecialTileFired(SpecialBlock tile);
    // A swap combination, written as each part of it happens: BULLS_EYE first, then
    // ARROW_DESTROYER, then COMBO_MASTER last.
    // A colour bomb swapped onto `partner`: BULLS_EYE + 2 when the partner is a colour bomb too,
    // else + 1.
    static void ColourBombCombined(SpecialBlock partner);
    // The row, column or cross tile beside a colour bomb fires: ARROW_DESTROYER + 1.
    static void ColourBombPartnerFired();
    // Two row, column or cross tiles fired together: ARROW_DESTROYER + 2.
    static void LineTilesCombined();
    // Every combination's last write: COMBO_MASTER + 1.
    static void CombinationDone();

    // --- the upgrade pages and the map (each refreshes the badge) ---
    // A weapon bought from rank 0, by upgrade or early access: COLLECTIONER + 1.
    static void WeaponBought();
    // A weapon reached rank 5: GUN_LOVER, then GUN_EXPERT + 1.
    static void WeaponTopRank();
    // Story dialog 70 finished at mission 70, after "hunter_order" = 2: COLLECTIONER + 1, then HEY_HUNTER.
    static void HunterJoined();
    // Story dialog 121 finished at mission 121, after "crashgirl_order" = 3: COLLECTIONER + 2, then
    // MY_NAME_IS_JADE.
    static void CrashgirlJoined();
    // A power strike upgraded with gold: its achievement when the new rank is 2, 3 or 4.
    static void StrikeUpgradedWithGold(PowerStrikeName strike, std::int32_t newRank);
    // A power strike upgraded with cash to rank 5: BUS_PERFECTIONIST + 1.
    static void StrikeTopRank();
    // A power strike unlocked (opened on the map or bought early): KILL_MACHINE + 1.
    static void StrikeUnlocked();
    // A wall rank bought (upgrade or early access) from `rankBefore`: the BUILDER wall-rank step.
    static void WallRankBought(std::int32_t rankBefore);

    // --- the map's rewards popup (no badge refresh) ---
    static constexpr std::int32_t socialPageGold = 300;
    // A social-page item paid its 300 gold: MILLIONAIRE + 300.
    static void SocialPageGold();
    // A rewarded gold video paid `gold`: MILLIONAIRE + gold.
    static void GoldVideo(std::int32_t gold);
};
