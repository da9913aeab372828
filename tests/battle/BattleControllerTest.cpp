// The battle controller in the game's own battle scene: a mission chosen on the map is set up from
// the level table with the stored loadout, waves follow each other through the battle states, a
// mission that is not open yet goes back to the map, and the back key opens the pause popup only
// while the battle runs and no popup is open.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/BattleScene.hpp"
#include "app/GameScenes.hpp"
#include "battle/Bus.hpp"
#include "battle/GameEndPopup.hpp"
#include "battle/Hatch.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "battle/MonsterQueue.hpp"
#include "battle/PausePopup.hpp"
#include "battle/UIElements.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/core/queries.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/click_area.hpp"
#include "tests/battle/BattleSceneFixture.hpp"

namespace {

using BattleControllerTest = battle_scene::BattleSceneFixture;

// One mission's set-up as the first frame leaves it.
struct SetupCase {
    const char* title;
    int level;
    PlayMode mode;
    int maxStage;
    const char* hatchText;
    bool nonTouched;
    bool limitSpawn;
    std::vector<std::string> iconSprites;  // icons 1.. in NORMAL with these pictures, the rest NONE
};

TEST_F(BattleControllerTest, MissionsSetUpFromTheLevelTableAndStartTheirFirstWave) {
    const SetupCase cases[] = {
        {"two-wave day", 2, PlayMode::NORMAL, 2, "Day\n2", true, false, {"farmer", "woman"}},
        {"time limit", 14, PlayMode::TIME_LIMIT, 1, "Day\n14", false, true, {"cook"}},
        {"move limit", 19, PlayMode::MOVE_LIMIT, 1, "Day\n19", false, true, {"basic"}},
        {"survival", 0, PlayMode::SURVIVAL, 1300, "Survival", true, false, {}},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.title);
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 30);
        MainGameSystem& mgs = startBattle(c.level);
        EXPECT_EQ(engine().activeSceneName(), "_zombies");
        EXPECT_EQ(mgs.playMode, c.mode);
        EXPECT_EQ(mgs._maxStage, c.maxStage);
        EXPECT_EQ(mgs.nonTouched, c.nonTouched);
        // Wave 1 starts within the first frame: entry, work and working follow each other.
        EXPECT_EQ(mgs._gameState, GameState::GAME_WORKING);
        EXPECT_EQ(mgs._currentStage, 1);
        EXPECT_EQ(stageText(), "stage 1/" + std::to_string(c.maxStage));
        Hatch* hatch = ui()._hatch->gameObject().getComponent<Hatch>();
        EXPECT_EQ(hatch->mission->text(), c.hatchText);
        EXPECT_EQ(hatch->hintLabel->text(), "The more blocks one move destroys, the harder your hero hits.");
        EXPECT_EQ(mgs.columns(), 7);
        EXPECT_EQ(mgs.rows(), 7);
        EXPECT_EQ(ui()._tabletLabel->gameObject().transform().localPosition(),
                  engine::Vec3(0.0f, 510.0f, 0.0f));
        EXPECT_EQ(mgs._shadeShowPos.x, mgs._shadeHidePos.x - 5000.0f);

        const auto waveIcons = icons();
        ASSERT_EQ(waveIcons.size(), static_cast<std::size_t>(app::kWaveIconCount));
        for (std::size_t i = 0; i < waveIcons.size(); ++i) {
            const bool used = i < c.iconSprites.size();
            EXPECT_EQ(waveIcons[i]->state(), used ? MonsterQueue::State::NORMAL : MonsterQueue::State::NONE)
                << i;
            if (used) {
                EXPECT_EQ(waveIcons[i]->monster->spriteName(), c.iconSprites[i]);
            }
            // Survival hides every icon's pictures for the whole battle.
            EXPECT_EQ(waveIcons[i]->back->gameObject().activeInHierarchy(), c.mode != PlayMode::SURVIVAL)
                << i;
        }
        EXPECT_EQ(mgs.survivalKills->gameObject().activeInHierarchy(), c.mode == PlayMode::SURVIVAL);
        EXPECT_EQ(mgs.monsterCollection.monsters.empty(), c.mode != PlayMode::SURVIVAL);

        if (c.mode == PlayMode::SURVIVAL) {
            continue;  // the survival monster comes from the limit layer
        }
        runUntilState(mgs, GameState::GAME_PLAYING, "the wave's field animation ends");
        ASSERT_TRUE(mgs._monster.valid());
        ASSERT_TRUE(mgs._hero.valid());
        ASSERT_TRUE(mgs._bus.valid());
        const engine::Vec3 heroSpawn = ui()._heroSpawnPoint->transform().localPosition();
        const engine::Vec3 monsterSpawn =
            (c.limitSpawn ? ui()._kamikazeSpawnPoint : ui()._monsterSpawnPoint)->transform().localPosition();
        EXPECT_EQ(mgs._monster->gameObject().transform().localPosition(), monsterSpawn);
        EXPECT_EQ(mgs._monster->queueOrder, 1);
        EXPECT_EQ(mgs._monster->gameObject().parent(), ui()._panelCharacters.get());
        if (c.limitSpawn) {
            EXPECT_GE(mgs._monster->_currentStep, 5);
        }
        EXPECT_EQ(mgs._bus->gameObject().transform().localPosition(),
                  heroSpawn + engine::Vec3(-700.0f, -72.0f, -3.0f));
        EXPECT_EQ(mgs._hero->gameObject().transform().localPosition(), heroSpawn + mgs._hero->posCorrection);
        EXPECT_TRUE(mgs.isLevelStarted);
        EXPECT_TRUE(ui()._hatch->animator().boolean("start"));
    }
}

TEST_F(BattleControllerTest, WavesFollowUntilTheLastIsBeatenThenTheBattleIsWon) {
    EncryptedPlayerPrefs::SetInt("lastLevelPointer", 3);
    MainGameSystem& mgs = startBattle(3);
    runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
    const engine::ComponentRef<Hero> hero = mgs._hero;
    const engine::ComponentRef<Bus> bus = mgs._bus;
    EXPECT_EQ(mgs._monster->enemy.Name, MonsterName::WOMAN);

    // The monster's die animation ends: the next wave is due and starts in the same frame's late update.
    mgs.OnFinishedMonsterAnim("die");
    EXPECT_FALSE(mgs._monster.valid());
    EXPECT_EQ(mgs._gameState, GameState::GAME_WORK);
    scenario->runFrames(1);
    EXPECT_EQ(mgs._gameState, GameState::GAME_WORKING);
    EXPECT_EQ(stageText(), "stage 2/2");
    runUntilState(mgs, GameState::GAME_PLAYING, "wave 2 in play");
    EXPECT_EQ(mgs._monster->enemy.Name, MonsterName::FARMER);
    EXPECT_EQ(mgs._monster->queueOrder, 2);
    // Bus and hero stay for the whole battle.
    EXPECT_TRUE(mgs._hero == hero);
    EXPECT_TRUE(mgs._bus == bus);

    mgs.OnFinishedMonsterAnim("die");
    scenario->runFrames(1);
    EXPECT_EQ(mgs._currentStage, 3);
    EXPECT_EQ(mgs._gameState, GameState::GAME_WORK);
    EXPECT_TRUE(mgs._gameEnd);
    EXPECT_TRUE(mgs.isLevelWon);
    // The bus drives off to the right.
    const float busStart = mgs._bus->gameObject().transform().localPosition().x;
    scenario->runSeconds(1.0f);
    EXPECT_GT(mgs._bus->gameObject().transform().localPosition().x, busStart);

    // The end stops the frame work: a due wave is no longer started, the back key does nothing.
    mgs._gameState = GameState::GAME_WORK;
    scenario->pressBack();
    scenario->runFrames(2);
    EXPECT_EQ(mgs._currentStage, 3);
    EXPECT_EQ(PopupsContainer::Current(scenario->world()), PopupsContainer::PopupType::NONE);
}

// Spare walls: what the briefing stored is read once and spent with the battle.
struct WallCase {
    int storedWalls;
    int wallRank;
    int expectedWalls;
    bool buttonOn;
};

TEST_F(BattleControllerTest, StoredSpareWallsAreCappedReadOnceAndReset) {
    const WallCase cases[] = {{5, 1, 3, true}, {2, 0, 2, false}, {0, 3, 0, false}, {1, 2, 1, true}};
    for (const WallCase& c : cases) {
        SCOPED_TRACE("walls " + std::to_string(c.storedWalls) + " rank " + std::to_string(c.wallRank));
        EncryptedPlayerPrefs::SetInt("walls", c.storedWalls);
        EncryptedPlayerPrefs::SetInt("wall_rank", c.wallRank);
        MainGameSystem& mgs = startBattle(1);
        EXPECT_EQ(mgs._wallNum, c.expectedWalls);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("walls", -1), 0);
        auto* area = ui()._SetWall->getComponent<engine::ClickArea>();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->isOn(), c.buttonOn);
        scenario->runFrames(40);
        EXPECT_EQ(ui()._wallNumLabel->_number, c.expectedWalls);
        // A pulsing button has grown on the way to 1.1; a switched-off one keeps its size.
        EXPECT_EQ(ui()._SetWall->transform().localScale().x > 1.0f, c.buttonOn);
    }
}

TEST_F(BattleControllerTest, TheChosenHeroAndItsRentedTopWeaponAreTakenForOneBattle) {
    struct Case {
        const char* storedHero;
        HeroName hero;
        const char* flag;
    };
    const Case cases[] = {{"hunter", HeroName::HUNTER, "hunter_top_range_weapon"},
                          {"bob", HeroName::BOB, "bob_top_range_weapon"},
                          {"../zombie", HeroName::BOB, "bob_top_range_weapon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedHero);
        EncryptedPlayerPrefs::SetString("active_hero", c.storedHero);
        EncryptedPlayerPrefs::SetInt(c.flag, 1);
        MainGameSystem& mgs = startBattle(1);
        runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
        scenario->runFrames(2);
        ASSERT_TRUE(mgs._hero.valid());
        EXPECT_EQ(mgs._hero->_name, c.hero);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt(c.flag, -1), 0);
    }
}

// Missions above the stored pointer are not played; survival never returns.
struct PointerCase {
    int level;
    int pointer;
    bool backToMap;
};

TEST_F(BattleControllerTest, AMissionNotYetOpenGoesBackToTheMapKeepingTheWalls) {
    const PointerCase cases[] = {{5, 3, true}, {3, 3, false}, {0, 1, false}, {2, 1, true}};
    for (const PointerCase& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.level) + " pointer " + std::to_string(c.pointer));
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", c.pointer);
        EncryptedPlayerPrefs::SetInt("walls", 2);
        loadBattle(c.level);
        EXPECT_EQ(engine().activeSceneName(), c.backToMap ? "_map" : "_zombies");
        // Walls bought for a mission that is refused stay for the next one.
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("walls", -1), c.backToMap ? 2 : 0);
        if (c.backToMap) {
            startOnMap();
        }
    }
}

TEST_F(BattleControllerTest, TheTutorialOpensOnceTheHatchOpensOnTheFirstMissionOnly) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 2);
        MainGameSystem& mgs = startBattle(level);
        runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
        scenario->runSeconds(2.0f);
        EXPECT_EQ(ui()._hatch->animator().currentState(), "opened");
        EXPECT_EQ(PopupsContainer::Current(scenario->world()),
                  level == 1 ? PopupsContainer::PopupType::TUTORIAL_POPUP : PopupsContainer::PopupType::NONE);
    }
}

// Objects moved by the battle end in one arrival dispatch keyed by their tag.
TEST_F(BattleControllerTest, MovedObjectsArriveWhereSentAndAreDispatchedByTheirTag) {
    MainGameSystem& mgs = startBattle(1);
    runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
    engine::GameObject* characters = ui()._panelCharacters.get();
    struct Case {
        const char* prefab;
        bool gone;  // a projectile is removed on arrival
    };
    const Case cases[] = {{"Prefab/Meatball", true},
                          {"Prefab/Missile", true},
                          {"Prefab/Smoke", true},
                          {"Prefab/Arrow", true},
                          {"Prefab/Particles/Spit", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        const engine::ObjectHandle object = engine().instantiate(c.prefab, characters, {0.0f, 0.0f, 0.0f});
        ASSERT_TRUE(object.valid());
        mgs.MoveGameobjectToPosition(*object.get(), {100.0f, 50.0f, 0.0f}, 0.2f, 0.1f);
        scenario->runSeconds(0.2f);
        ASSERT_TRUE(object.valid());
        EXPECT_NE(object->transform().localPosition(), engine::Vec3(100.0f, 50.0f, 0.0f));
        scenario->runSeconds(0.3f);
        EXPECT_EQ(object.valid(), !c.gone);
    }
    // An untagged object is only moved.
    engine::GameObject& plain = scenario->world().createObject("Plain", characters);
    mgs.MoveGameobjectToPosition(plain, {-10.0f, 20.0f, 0.0f}, 0.1f, 0.0f);
    scenario->runSeconds(0.5f);
    EXPECT_EQ(plain.transform().localPosition(), engine::Vec3(-10.0f, 20.0f, 0.0f));

    // The bus's drive ends a power strike's animation state.
    mgs._gameState = GameState::GAME_BUS_ANIMATING;
    engine::GameObject& bus = mgs._bus->gameObject();
    const engine::Vec3 target = bus.transform().localPosition() + engine::Vec3(700.0f, 0.0f, 0.0f);
    mgs.MoveGameobjectToPosition(bus, target, 0.3f, 0.0f);
    scenario->runSeconds(0.2f);
    EXPECT_EQ(mgs._gameState, GameState::GAME_BUS_ANIMATING);
    scenario->runSeconds(0.3f);
    EXPECT_EQ(bus.transform().localPosition(), target);
    EXPECT_EQ(mgs._gameState, GameState::GAME_PLAYING);
    EXPECT_EQ(MainGameSystem::ArrivalTagValue("BlockExplode"), 8);
    EXPECT_FALSE(MainGameSystem::ArrivalTagValue("Untagged").has_value());
}

// The end popup opens 3 s after the won routine starts and 0.5 s after the lost one.
TEST_F(BattleControllerTest, TheEndPopupOpensLaterForAWinThanForALoss) {
    struct Case {
        bool won;
        float opensAfter;
    };
    for (const Case c : {Case{true, 3.0f}, Case{false, 0.5f}}) {
        SCOPED_TRACE(c.won ? "won" : "lost");
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 2);
        MainGameSystem& mgs = startBattle(2);
        runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
        PopupsContainer* popups = PopupsContainer::OfScene(scenario->world());
        ASSERT_NE(popups, nullptr);
        popups->current = PopupsContainer::PopupType::NONE;
        ASSERT_TRUE(popups->gameEndPopup.valid());
        engine::GameObject& endObject = popups->gameEndPopup->gameObject();
        EXPECT_FALSE(endObject.activeSelf());

        if (c.won) {
            mgs.startRoutine("GameClear", mgs.GameClear());
        } else {
            mgs.startRoutine("GameOver", mgs.GameOver());
        }
        EXPECT_TRUE(mgs._gameEnd);
        EXPECT_EQ(mgs.isLevelWon, c.won);
        scenario->runSeconds(c.opensAfter - 0.1f);
        EXPECT_FALSE(endObject.activeSelf());
        scenario->runSeconds(0.2f);
        EXPECT_TRUE(endObject.activeSelf());
        EXPECT_EQ(popups->current, PopupsContainer::PopupType::GAME_END_POPUP);
    }
}

TEST_F(BattleControllerTest, TheBackKeyOpensThePauseOnlyWhileNoPopupIsOpenAndTheBattleRuns) {
    MainGameSystem& mgs = startBattle(1);
    runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
    scenario->runSeconds(2.0f);
    PopupsContainer* popups = PopupsContainer::OfScene(scenario->world());
    ASSERT_NE(popups, nullptr);
    ASSERT_EQ(popups->current, PopupsContainer::PopupType::TUTORIAL_POPUP);

    ASSERT_TRUE(popups->pausePopup.valid());
    engine::GameObject& pauseObject = popups->pausePopup->gameObject();
    EXPECT_FALSE(pauseObject.activeSelf());

    // The tutorial is open: nothing. (A press takes two frames: down, then up.)
    scenario->pressBack();
    scenario->runFrames(2);
    EXPECT_FALSE(pauseObject.activeSelf());

    popups->current = PopupsContainer::PopupType::NONE;
    scenario->pressBack();
    scenario->runFrames(2);
    EXPECT_TRUE(pauseObject.activeSelf());
    EXPECT_EQ(popups->current, PopupsContainer::PopupType::PAUSE_POPUP);

    // The lost routine closes an open pause popup and ends the battle.
    mgs.startRoutine("GameOver", mgs.GameOver());
    EXPECT_TRUE(mgs._gameEnd);
    EXPECT_FALSE(mgs.isLevelWon);
    EXPECT_FALSE(pauseObject.activeSelf());
    EXPECT_EQ(popups->current, PopupsContainer::PopupType::NONE);
    scenario->pressBack();
    scenario->runFrames(2);
    EXPECT_FALSE(pauseObject.activeSelf());
}

}  // namespace
