// The bus's power strikes on the real battle scene: which strikes the bus has unlocked, a strike
// charged on the briefing, clicks refused while the battle is busy, and each strike's effect
// (burned and prehistoric monsters included) once the bus has driven in and out again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/Bus.hpp"
#include "battle/DamageLabel.hpp"
#include "battle/Hero.hpp"
#include "battle/PowerStrike.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/board/BoardFixture.hpp"

namespace {

// Plays the bus's strikes by button: a test starts a board, fills a strike's gauge, clicks it and
// runs the scene until the bus is idle again, then compares health, score and turn with the values
// taken before. The stored unlock and ranks are written in SetUp, ahead of the board, and a test
// that needs others overwrites them before it starts one. Damage labels are counted over the whole
// world, so they count only against an earlier reading.
class PowerStrikeTest : public board_test::BoardFixture {
  protected:
    // Makes the launcher, last in the unlock order, the strike reached, which opens all five, and
    // gives each one rank 2.
    void SetUp() override {
        BoardFixture::SetUp();
        EncryptedPlayerPrefs::SetString("power_strike", "launcher");
        for (const char* strike : {"minigun", "medkit", "flamethrower", "icethrower", "launcher"}) {
            EncryptedPlayerPrefs::SetInt(std::string(strike) + "_rank", 2);
        }
    }

    PowerStrike& strike(const char* name) {
        // Inactive objects are searched too. The results are dereferenced unchecked, so the name
        // must belong to an object with a PowerStrike.
        return *scenario->require(name, engine::Inactive::Include)->getComponent<PowerStrike>();
    }

    // Fills a strike's gauge and lets it start pulsing.
    void fill(PowerStrike& button) {
        button.currentPower = button.maxPower;
        scenario->runFrames(1);
    }

    // Clicks a strike and waits until the bus has driven off and the player has the board again;
    // returns the most damage labels seen on screen meanwhile.
    std::size_t fire(GameSystem_3Match& mgs, const char* name) {
        scenario->clickButton(name);
        scenario->runFrames(1);
        // Shows that the click was taken. Without this check a refused click would pass unnoticed,
        // since the wait below is already satisfied by an idle bus in GAME_PLAYING.
        EXPECT_EQ(mgs._gameState, GameState::GAME_BUS_ANIMATING);
        std::size_t most = labels();
        scenario->runUntil(
            [&] {
                // The peak is kept because labels may be gone again by the time the bus has left.
                most = std::max(most, labels());
                return !mgs._bus->isBusy && mgs._gameState == GameState::GAME_PLAYING;
            },
            900, "the strike ends and the bus drives off");
        return most;
    }

    std::size_t labels() { return engine::findComponents<DamageLabel>(scenario->world()).size(); }
};

TEST_F(PowerStrikeTest, TheBusUnlocksItsStrikesInTurnAndAChargedOneStartsFullAndSilent) {
    // Replaces the launcher from SetUp, so the order minigun, medkit, flamethrower, icethrower,
    // launcher is cut after the third.
    EncryptedPlayerPrefs::SetString("power_strike", "flamethrower");
    EncryptedPlayerPrefs::SetInt("medkit_charged", 1);
    EncryptedPlayerPrefs::SetInt("flamethrower_rank", 0);
    GameSystem_3Match& mgs = playableBoard();
    ASSERT_TRUE(mgs._bus.valid());
    struct Case {
        const char* button;
        bool available;
    };
    for (const Case c : {Case{"MinigunStrike", true}, Case{"MedkitStrike", true}, Case{"FireStrike", true},
                         Case{"IceStrike", false}, Case{"LauncherStrike", false}}) {
        SCOPED_TRACE(c.button);
        PowerStrike& button = strike(c.button);
        EXPECT_TRUE(button.init);
        EXPECT_EQ(button.available, c.available);
        if (!c.available) {
            EXPECT_EQ(button.emptyBar->spriteName(), "ps_locked");
            EXPECT_EQ(button.bar->fillAmount(), 0.0f);
            // A locked strike has its click area off, besides showing an empty bar.
            EXPECT_FALSE(button.gameObject().getComponent<engine::ClickArea>()->isOn());
        }
    }
    // The charge: full from the start, clickable, and the key is spent.
    PowerStrike& medkit = strike("MedkitStrike");
    // Nothing in this test fills the gauge; the full power comes from the stored charge alone.
    EXPECT_EQ(medkit.currentPower, medkit.maxPower);
    EXPECT_TRUE(medkit.isBlinking);
    EXPECT_TRUE(medkit.gameObject().getComponent<engine::ClickArea>()->isOn());
    // The default of -1 tells a key reset to 0 from one that was removed.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("medkit_charged", -1), 0);
    // A stored rank the table lacks plays at rank 1.
    EXPECT_EQ(strike("FireStrike").rank->text(), "1");
    // The fallback rank must also give the bus a working attack point, not just a text on the
    // button.
    EXPECT_GT(mgs._bus->_flamethrowerAttackPoint, 0.0f);
}

TEST_F(PowerStrikeTest, AFullStrikeIsRefusedWhileTheBattleIsBusyOrOver) {
    GameSystem_3Match& mgs = playableBoard();
    PowerStrike& minigun = strike("MinigunStrike");
    // With a full gauge, lack of power cannot be the reason for a refusal.
    fill(minigun);
    const float hp = mgs._monster->_hp;
    // The click handler looks at the state of the moment.
    for (const GameState state :
         {GameState::GAME_MONSTER_ANIMATING, GameState::GAME_BUSY, GameState::GAME_PLAYER_ANIMATING}) {
        mgs._gameState = state;
        scenario->clickButton("MinigunStrike");
        // An accepted click would have led to GAME_BUS_ANIMATING, as fire expects.
        EXPECT_EQ(mgs._gameState, state);
        EXPECT_FALSE(mgs._bus->isBusy);
    }
    mgs._gameState = GameState::GAME_PLAYING;
    // Two more reasons to refuse, each tried alone while the state itself would allow the strike:
    // first a busy bus, then an ended game. Each flag is put back before the next click so that
    // they don't mask each other.
    mgs._bus->isBusy = true;
    scenario->clickButton("MinigunStrike");
    mgs._bus->isBusy = false;
    mgs._gameEnd = true;
    scenario->clickButton("MinigunStrike");
    mgs._gameEnd = false;
    EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYING);
    // A refused click costs nothing: the gauge stays full and keeps pulsing.
    EXPECT_EQ(minigun.currentPower, minigun.maxPower);
    EXPECT_TRUE(minigun.isBlinking);
    EXPECT_EQ(mgs._monster->_hp, hp);
}

// One strike against one kind of monster. The damage is a factor, not an amount, so the table
// holds at whatever rank the bus plays; 0 stands for a monster that the strike doesn't hurt.
struct StrikeCase {
    const char* button;
    MonsterName kind;
    // Damage in multiples of the strike's point.
    float damage;
    bool frozen;
};

TEST_F(PowerStrikeTest, EachStrikeHitsByTheMonstersKind) {
    // Fire does nothing to a burned monster and half as much again to a prehistoric one. Ice does
    // double to a burned one, and neither hurts nor freezes a prehistoric one.
    const StrikeCase cases[] = {
        {"MinigunStrike", MonsterName::FARMER, 1.0f, false},
        {"FireStrike", MonsterName::FARMER, 1.0f, false},
        {"FireStrike", MonsterName::BURNED, 0.0f, false},
        {"FireStrike", MonsterName::PREHISTORIC, 1.5f, false},
        {"IceStrike", MonsterName::FARMER, 1.0f, true},
        {"IceStrike", MonsterName::BURNED, 2.0f, true},
        {"IceStrike", MonsterName::PREHISTORIC, 0.0f, false},
        {"LauncherStrike", MonsterName::FARMER, 1.0f, false},
    };
    for (const StrikeCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " on " + std::string(EnumName(c.kind)));
        GameSystem_3Match& mgs = playableBoard();
        Bus& bus = *mgs._bus;
        Monster& monster = *mgs._monster;
        // The kind is changed on the monster already in play, so its health and place stay as the
        // board set them.
        monster._name = c.kind;
        const std::string button = c.button;
        const float point = button == "MinigunStrike" ? bus._minigunAttackPoint
                            : button == "FireStrike"  ? bus._flamethrowerAttackPoint
                            : button == "IceStrike"   ? bus._icethrowerAttackPoint
                                                      : bus._launcherAttackPoint;
        // A point of 0 would make every factor in the table come out right.
        ASSERT_GT(point, 0.0f);
        const float hp = monster._hp;
        const int score = mgs.missionRecord;
        fill(strike(c.button));
        const std::size_t labelsBefore = labels();
        const std::size_t labelsSeen = fire(mgs, c.button);
        EXPECT_FLOAT_EQ(hp - monster._hp, c.damage * point);
        // The score grows by the damage with its fraction cut: a point of 33 at factor 1.5 takes
        // 49.5 health and adds 49.
        EXPECT_EQ(mgs.missionRecord - score, static_cast<int>(std::trunc(c.damage * point)));
        EXPECT_EQ(monster.isFrozen(), c.frozen);
        // A freeze pushes the monster's turn back by freezeMoves; with freezeMoves at 2 it would
        // read 3 instead of 1.
        EXPECT_EQ(monster._turn, c.frozen ? bus.freezeMoves + 1 : 1);
        EXPECT_EQ(labelsSeen > labelsBefore, c.damage > 0.0f);
        if (button == "LauncherStrike") {
            // Both missile counters have to be back at zero, or the next launch would start from a
            // leftover count.
            EXPECT_EQ(bus.missilesFired, 0);
            EXPECT_EQ(mgs.missilesToFire, 0);
        }
        // The strike's gauge starts again from empty.
        EXPECT_EQ(strike(c.button).currentPower, 0.0f);
    }
}

TEST_F(PowerStrikeTest, TheLaunchersLabelComesWithItsThirdMissile) {
    GameSystem_3Match& mgs = playableBoard();
    Bus& bus = *mgs._bus;
    fill(strike("LauncherStrike"));
    // Taken before the click, so that a label shown too early would be noticed at the next check.
    const std::size_t labelsBefore = labels();
    const float hp = mgs._monster->_hp;
    scenario->clickButton("LauncherStrike");
    // The damage is taken at the animation's end; the label waits for the last landing.
    scenario->runUntil([&] { return mgs._monster->_hp < hp; }, 900, "the launcher's animation ends");
    EXPECT_EQ(labels(), labelsBefore);
    scenario->runUntil([&] { return labels() > labelsBefore; }, 600, "the label shows");
    // By the time the label shows, the count is reset and no missile object is left in the scene.
    EXPECT_EQ(bus.missilesFired, 0);
    EXPECT_EQ(static_cast<int>(engine::findObjectsWithTag(scenario->world(), "Missile").size()), 0);
}

TEST_F(PowerStrikeTest, TheMedkitHealsToTheMaximumAndPutsOnTheAuraOnlyWhereItMayOrRestoresTheLimit) {
    struct Case {
        int level;
        bool aura;
    };
    // Mission 2 allows the aura; mission 19 is played against a move limit, and there the medkit
    // gives moves back instead.
    for (const Case c : {Case{2, true}, Case{19, false}}) {
        SCOPED_TRACE("mission " + std::to_string(c.level));
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 300);
        PlayerPrefs::SetInt("hint_special_moves_shown", 1);
        // A cast to a reference throws when the battle is of another type, so the test stops here
        // instead of using a wrong object.
        auto& mgs = dynamic_cast<GameSystem_3Match&>(startBattle(c.level));
        runUntilState(mgs, GameState::GAME_PLAYING, "the first wave ready for a move");
        scenario->runFrames(2);
        Bus& bus = *mgs._bus;
        // Switched on for both missions, so the missing aura in mission 19 comes from the mission
        // and not from this flag.
        bus.invulnarablityAllow = true;
        Hero& hero = *mgs._hero;
        // One point short of full: any heal that isn't capped would overshoot the maximum.
        hero._hp = hero._maxhp - 1.0f;
        if (c.level == 19) {
            scenario->runUntil([&] { return mgs.startCounter; }, 600, "the tablet is up");
            // Set only once the counter runs. From 10 the medkit has to bring it to 13, three
            // moves more.
            mgs.moveLimit = 10;
        }
        fill(strike("MedkitStrike"));
        fire(mgs, "MedkitStrike");
        EXPECT_EQ(hero._hp, hero._maxhp);
        EXPECT_EQ(hero.isInvulnerable, c.aura);
        EXPECT_EQ(hero.auraFX.valid(), c.aura);
        if (c.level == 19) {
            EXPECT_EQ(mgs.moveLimit, 13);
        } else {
            EXPECT_EQ(hero.auraStep, 0);
        }
    }
}

}  // namespace
