// The rules of a turn as tables: a move's rating, the critical roll's odds, the monster's step
// positions, the revive offers, the limit tablet's time and the labels' whole numbers.

#include <gtest/gtest.h>

#include <string>

#include "battle/GameEndPopup.hpp"
#include "battle/GameSystem_SpecialMode.hpp"
#include "battle/Monster.hpp"
#include "battle/NumberText.hpp"
#include "battle/PlayerAttack.hpp"
#include "battle/UIElements.hpp"
#include "tests/battle/BattleSceneFixture.hpp"

namespace {

// Pins the numbers behind a turn. Most cases call static or free functions with a table of inputs
// and need no scene; the step positions at the end need a running battle, since they depend on the
// spawn points and on the monster's own step counts. The tables lean on the edges of each range,
// where a changed comparison or rounding would show first.
TEST(TurnRules, AMoveIsRatedByTheBlocksItDestroyed) {
    struct Case {
        int blocks;
        const char* key;
        int bonus;
        float multiplier;
    };
    // Both ends of each band are listed: 16 to 25, 26 to 35, 36 to 50, and 51 upwards. Up to 15
    // blocks there is no text, no bonus and a multiplier of 1.
    const Case cases[] = {{1, nullptr, 0, 1.0f},
                          {15, nullptr, 0, 1.0f},
                          {16, "result_good", 100, 1.5f},
                          {25, "result_good", 100, 1.5f},
                          {26, "result_awesome", 300, 1.8f},
                          {35, "result_awesome", 300, 1.8f},
                          {36, "result_impressive", 500, 2.5f},
                          {50, "result_impressive", 500, 2.5f},
                          {51, "result_unbelievable", 1000, 3.0f}};
    for (const Case& c : cases) {
        const PlayerAttack::Rating rating = PlayerAttack::RateMove(c.blocks);
        // A null key becomes an empty string on both sides, as building a std::string from null is
        // undefined and comparing the raw pointers would not compare the text.
        EXPECT_EQ(rating.textKey == nullptr ? std::string() : std::string(rating.textKey),
                  c.key == nullptr ? std::string() : std::string(c.key))
            << c.blocks;
        EXPECT_EQ(rating.scoreBonus, c.bonus) << c.blocks;
        EXPECT_EQ(rating.multiplier, c.multiplier) << c.blocks;
    }
}

TEST(TurnRules, TheCriticalChanceGivesOneHitInN) {
    // The results fit 100 / crit with the fraction cut: 30 gives 3.33 and so 3, 40 gives 2.5 and
    // so 2, 101 gives 0. Zero and negative chances give 0 as well.
    const std::pair<float, int> cases[] = {{0.0f, 0},  {-5.0f, 0}, {25.0f, 4},  {30.0f, 3},
                                           {40.0f, 2}, {50.0f, 2}, {100.0f, 1}, {101.0f, 0}};
    for (const auto& [crit, n] : cases) {
        EXPECT_EQ(PlayerAttack::CriticalDraws(crit), n) << crit;
    }
}

TEST(TurnRules, WholeNumbersRoundHalvesToEvenAndPlainNumbersReadBack) {
    const std::pair<float, const char*> whole[] = {{212.9f, "213"}, {2.5f, "2"},   {3.5f, "4"},
                                                   {0.5f, "0"},     {-2.5f, "-2"}, {12.4f, "12"}};
    for (const auto& [value, text] : whole) {
        EXPECT_EQ(WholeNumberText(value), text) << value;
    }
    EXPECT_EQ(PlainNumberText(12.5f), "12.5");
    EXPECT_EQ(PlainNumberText(350.0f), "350");
}

TEST(TurnRules, TheTimeTabletShowsMinutesSecondsAndTenthsNeverBelowZero) {
    // Tenths are cut, not rounded: 89.37 shows 29.3 and 9.95 shows 09.9, so the tablet doesn't
    // show more time than is left.
    const std::pair<float, const char*> cases[] = {
        {90.0f, "01:30.0"}, {89.37f, "01:29.3"}, {9.95f, "00:09.9"}, {0.05f, "00:00.0"}, {-0.4f, "00:00.0"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(GameSystem_SpecialMode::TimeText(seconds), text) << seconds;
    }
}

TEST(TurnRules, CashRevivesCostMoreForMoreHealth) {
    // Offers outside 1 to 3 get a prohibitive price and no health.
    const std::tuple<int, int, int> cases[] = {
        {1, 10, 40}, {2, 20, 70}, {3, 35, 100}, {0, 9999999, 0}, {4, 9999999, 0}};
    for (const auto& [offer, price, health] : cases) {
        EXPECT_EQ(GameEndPopup::OfferFor(offer).price, price) << offer;
        EXPECT_EQ(GameEndPopup::OfferFor(offer).health, health) << offer;
    }
}

using StepPositionTest = battle_scene::BattleSceneFixture;

TEST_F(StepPositionTest, TheMonsterWalksFromItsSpawnPointToTheHeroInEvenSteps) {
    EncryptedPlayerPrefs::SetInt("lastLevelPointer", 2);
    MainGameSystem& mgs = startBattle(2);
    runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
    scenario->runFrames(2);
    Monster& monster = *mgs._monster;
    const engine::Vec3 h = ui()._heroSpawnPoint->transform().localPosition();
    const engine::Vec3 m = ui()._monsterSpawnPoint->transform().localPosition();
    mgs.zIndexMonster = -0.25f;
    const int t = monster._totalSteps;
    const int d = monster._meleeDistance;
    // Melee begins 40 units from the hero for each step of melee distance: with d = 2 that is h.x
    // + 80.
    const float meleeX = h.x + static_cast<float>(40 * d);
    // The length is measured in all three axes, though the steps move the monster along x only.
    const float distance =
        std::sqrt((m.x - meleeX) * (m.x - meleeX) + (m.y - h.y) * (m.y - h.y) + (m.z - h.z) * (m.z - h.z));
    // Step 0 is the spawn point itself, without the z offset that the later steps carry.
    EXPECT_EQ(mgs.GetStepPosition(0), m);
    EXPECT_EQ(mgs.GetStepPosition(1), engine::Vec3(m.x - distance / static_cast<float>(t), m.y, m.z - 0.25f));
    EXPECT_EQ(
        mgs.GetStepPosition(t - 1),
        engine::Vec3(m.x - static_cast<float>(t - 1) * distance / static_cast<float>(t), m.y, m.z - 0.25f));
    // From step t to t + d - 1 the monster holds the melee line; at t + d it takes the hero's x
    // but keeps its own y.
    EXPECT_EQ(mgs.GetStepPosition(t), engine::Vec3(meleeX, m.y, m.z - 0.25f));
    EXPECT_EQ(mgs.GetStepPosition(t + d - 1), engine::Vec3(meleeX, m.y, m.z - 0.25f));
    EXPECT_EQ(mgs.GetStepPosition(t + d), engine::Vec3(h.x, m.y, m.z - 0.25f));
}

}  // namespace
