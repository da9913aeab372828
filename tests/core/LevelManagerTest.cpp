// The run-wide manager: first-run values, one manager and one music player, language and tables,
// start-up faults, the delayed map release, the ending-dialog check, the back key, hero paths.

#include "core/LevelManager.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/AudioManager.hpp"
#include "core/GameManager.hpp"
#include "core/TableResource.hpp"
#include "engine/core/queries.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "tests/core/RunFixture.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using run_fixture::RunFixture;

// Adds nothing to RunFixture. The tests lean on one property of it: restartRun() begins a new run,
// while the preferences written so far stay in the store.
class LevelManagerTest : public RunFixture {};

// Compares the recorded writes row by row, so the order of the table counts as well as its values.
// "gameStarted" has to stay the last row, because it marks that every value before it was written.
TEST_F(LevelManagerTest, FirstRunWritesTheThirtyThreeValuesOnceWithGameStartedLast) {
    // A row with a text is compared as a string and its number is ignored; a null text selects the
    // integer comparison.
    struct Expected {
        const char* key;
        std::int32_t number;
        const char* text;
    };
    const Expected table[] = {
        {"bob_rank", 1, nullptr},
        {"bob_hp_rank", 1, nullptr},
        {"bob_hp", 500, nullptr},
        {"bob_order", 1, nullptr},
        {"bob_weapon", 0, "rifle"},
        {"rifle_rank", 1, nullptr},
        {"hunter_rank", 1, nullptr},
        {"hunter_hp_rank", 1, nullptr},
        {"hunter_hp", 1000, nullptr},
        {"hunter_order", 0, nullptr},
        {"hunter_weapon", 0, "bow"},
        {"bow_rank", 1, nullptr},
        {"crashgirl_rank", 1, nullptr},
        {"crashgirl_hp_rank", 1, nullptr},
        {"crashgirl_hp", 600, nullptr},
        {"crashgirl_order", 0, nullptr},
        {"crashgirl_melee_weapon", 0, "knife_melee"},
        {"crashgirl_range_weapon", 0, "knife_range"},
        {"knife_melee_rank", 1, nullptr},
        {"knife_range_rank", 1, nullptr},
        {"minigun_rank", 1, nullptr},
        {"medkit_rank", 0, nullptr},
        {"flamethrower_rank", 0, nullptr},
        {"icethrower_rank", 0, nullptr},
        {"launcher_rank", 0, nullptr},
        {"power_strike", 0, "minigun"},
        {"wall_rank", 0, nullptr},
        {"gold", 600, nullptr},
        {"cash", 0, nullptr},
        {"lastLevelComplete", 0, nullptr},
        {"lastLevelPointer", 1, nullptr},
        {"pointerMoved", 1, nullptr},
        {"gameStarted", 1, nullptr},
    };
    LevelManager::Instance();

    // Stops the test on a different count, because the loop below uses the table's index on the
    // recorded writes and would run past a shorter list.
    ASSERT_EQ(store->valueWrites.size(), std::size(table));
    for (std::size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(table[i].key);
        EXPECT_EQ(store->valueWrites[i], table[i].key);
        if (table[i].text != nullptr) {
            // The fallbacks "?" and -99 match no row, so a key that was never stored fails here.
            // With a fallback of 0, a missing "cash" would pass as its expected 0.
            EXPECT_EQ(EncryptedPlayerPrefs::GetString(table[i].key, "?"), table[i].text);
        } else {
            EXPECT_EQ(EncryptedPlayerPrefs::GetInt(table[i].key, -99), table[i].number);
        }
    }
}

TEST_F(LevelManagerTest, ALaterRunWritesNoneAndATornFirstRunWritesAllAgain) {
    LevelManager::Instance();
    // 1234 differs from the first-run 600, so a second run that wrote the defaults again would
    // show up in the gold.
    EncryptedPlayerPrefs::SetInt("gold", 1234);

    // A second run keeps the changed values.
    restartRun();
    // Drops the writes recorded so far, so that whatever the list holds afterwards comes from the
    // second run alone.
    store->valueWrites.clear();
    LevelManager::Instance();
    EXPECT_TRUE(store->valueWrites.empty());
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", 0), 1234);

    // A run that stopped before "gameStarted" was written starts over from the first value.
    store->live.erase("gameStarted");
    restartRun();
    store->valueWrites.clear();
    LevelManager::Instance();
    // The whole list is written again, not just the missing marker: gold goes from 1234 back to
    // 600, and "gameStarted" is once more the last write.
    EXPECT_EQ(store->valueWrites.size(), LevelManager::FirstRunValues().size());
    EXPECT_EQ(store->valueWrites.back(), "gameStarted");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("gold", 0), 600);
}

TEST_F(LevelManagerTest, OneManagerAndOneMusicPlayerWhicheverIsAskedFirst) {
    // Each accessor may be the one that builds the shared holder object, so both orders run, each
    // in a fresh run.
    for (bool audioFirst : {false, true}) {
        SCOPED_TRACE(audioFirst ? "music player first" : "manager first");
        restartRun();
        // Stays null in the manager-first pass. Asking for the music player here would build it
        // first and make both passes test the same order.
        AudioManager* music = audioFirst ? &AudioManager::Instance() : nullptr;
        LevelManager& manager = LevelManager::Instance();
        if (music == nullptr)
            music = &AudioManager::Instance();

        engine::GameObject& holder = *GameManager::Instance().main.get();
        EXPECT_EQ(holder.name(), "_GameManager");
        EXPECT_TRUE(holder.survivesSceneLoad());
        // Exactly one component of each kind on the holder shows that the second accessor found
        // the existing one instead of adding another.
        EXPECT_EQ(holder.getComponents<LevelManager>().size(), 1u);
        EXPECT_EQ(holder.getComponents<AudioManager>().size(), 1u);
        EXPECT_EQ(manager.AM.get(), music);
        EXPECT_EQ(music->LM.get(), &manager);
        EXPECT_EQ(&LevelManager::Instance(), &manager);
        // Searches the whole world, which also catches a second manager sitting on some object
        // other than the holder.
        EXPECT_EQ(engine::findComponents<LevelManager>(scenario->world()).size(), 1u);
    }
}

TEST_F(LevelManagerTest, TheManagerSurvivesSceneLoadsAndRefindsTheHolders) {
    LevelManager& manager = startOnMap();
    EXPECT_TRUE(manager.mapUiElms.valid());
    EXPECT_TRUE(manager.mapLevelData.valid());
    EXPECT_TRUE(manager.popupContainer.valid());
    // On the map the battle's levelData is not set, while the map holders are. After the scene
    // change below the two sides swap, which shows that stale references are dropped as well as
    // new ones found.
    EXPECT_FALSE(manager.levelData.valid());

    scenario->engine().loadScene("_zombies");
    scenario->runFrames(1);
    // Comparing addresses proves that the same manager lived through the load; a newly built one
    // could hold equally valid references.
    EXPECT_EQ(&LevelManager::Instance(), &manager);
    EXPECT_TRUE(manager.levelData.valid());
    EXPECT_FALSE(manager.mapLevelData.valid());
    EXPECT_FALSE(manager.popupContainer.valid());
}

TEST_F(LevelManagerTest, LanguageComesFromTheSystemAndPicksTheDialogTable) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // Ukrainian, Chinese and the plain "C" locale have no language of their own here and fall back
    // to English. The rows without ".UTF-8", such as "fr_CA", show that the encoding suffix is not
    // needed.
    const Case cases[] = {
        {"uk_UA.UTF-8", "English"}, {"zh_CN.UTF-8", "English"}, {"en_GB.UTF-8", "English"},
        {"de_DE.UTF-8", "German"},  {"fr_CA", "French"},        {"it_IT", "Italian"},
        {"pt_BR", "Portuguese"},    {"ru_RU.UTF-8", "Russian"}, {"es_ES", "Spanish"},
        {"C", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        restartRun();
        // Set after the restart and before the map starts, so the new manager finds this locale
        // when it picks its language.
        setSystemLocale(c.locale);
        LevelManager& manager = startOnMap();
        EXPECT_EQ(manager.language, c.language);
        ASSERT_TRUE(manager.LMLoaded);
        // Loads the table a second time, independently of the manager. For "de_DE.UTF-8" the name
        // becomes "DialogCollectionGerman".
        auto expected = LoadTableResource<DialogCollection>(std::string("DialogCollection") + c.language);
        ASSERT_TRUE(expected.hasValue());
        // The tables of two languages may well hold the same number of dialogs, so the count alone
        // proves little. The first spoken text is compared too, and the assertions before it keep
        // front() off an empty list.
        ASSERT_EQ(manager.dCollection.dialogs.size(), expected->dialogs.size());
        ASSERT_FALSE(expected->dialogs.empty());
        ASSERT_FALSE(expected->dialogs.front().Dialogs.empty());
        EXPECT_EQ(manager.dCollection.dialogs.front().Dialogs.front().Speach,
                  expected->dialogs.front().Dialogs.front().Speach);
    }
}

TEST_F(LevelManagerTest, StartSetsTheCountersLoadsTheTablesAndNeverLogsTheKeys) {
    // Has to exist before the manager starts, or messages logged during start-up would escape the
    // search for the keys below.
    engine::CapturingLogSink log;
    LevelManager& manager = startOnMap();
    EXPECT_TRUE(manager.LMLoaded);
    EXPECT_NE(manager.psCollection.GetPowerStrikeByName("MINIGUN"), nullptr);
    EXPECT_FALSE(manager.wCollection.weapons.empty());

    // Gives the two counters on the map time to take up the stored amounts: the first-run gold of
    // 600 and cash of 0.
    scenario->runFrames(2);
    EXPECT_EQ(manager.mapUiElms->_goldLabel->_number, 600);
    EXPECT_EQ(manager.mapUiElms->_cashLabel->_number, 0);

    EXPECT_FALSE(log.contains(run_fixture::kPrivateKey));
    for (const auto& key : run_fixture::kKeys) EXPECT_FALSE(log.contains(key));
    EXPECT_FALSE(LevelManager::StartupFault().has_value());
}

TEST_F(LevelManagerTest, AnUnreadableTableOrBadKeysStopStartUpWithTheFaultInTheLogAndOnScreen) {
    namespace fs = std::filesystem;
    // The cases damage tables, so they work on a temporary copy and leave the real data folder
    // alone for the other tests.
    const test_support::TempFolder folder("pd-lm-tables");
    const fs::path& data = folder.path();
    for (const auto& entry : fs::directory_iterator(PD_DATA_DIR)) {
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), data / entry.path().filename());
    }
    // Replaces the copied table with XML whose two elements are never closed. The unnamed stream
    // is destroyed at the end of the statement, which flushes the text to disk before any case
    // reads it.
    std::ofstream(data / "WeaponCollection.xml")
        << "<?xml version=\"1.0\"?>\n<WeaponCollection>\n<Weapons>\n";

    // Each of faultParts must occur in the stored fault and in the log. The first one must also be
    // on the screen, so it has to be the most telling part.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<std::string> faultParts;
    };
    const Case cases[] = {
        {"broken table", [&] { engine::Resources::setDataDir(data); }, {"WeaponCollection", "line "}},
        {"missing table",
         [&] {
             // WeaponCollection.xml is still broken in this folder, since the cases share it. The
             // fault must name the missing dialog table all the same.
             fs::remove(data / "DialogCollectionEnglish.xml");
             engine::Resources::setDataDir(data);
         },
         {"DialogCollectionEnglish"}},
        {"short keys",
         [&] {
             auto settings = engine::Settings::fromText(
                 R"({"secrets": {"privateKey": "short", "keys": ["a","b","c","d","e"]}})", "bad.json");
             engine::Settings::setCurrent(std::move(*settings));
         },
         {"private key"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restartRun();
        // Runs between the restart and the start on the map: the new run must begin with the
        // damaged data or settings already in place.
        c.arrange();
        engine::CapturingLogSink log;
        LevelManager& manager = startOnMap();
        // Three seconds is longer than the two after which a healthy start releases the map. A map
        // still busy after that was held back by the fault and is not merely waiting.
        scenario->runSeconds(3.0f);

        ASSERT_TRUE(LevelManager::StartupFault().has_value());
        for (const auto& part : c.faultParts) {
            EXPECT_NE(LevelManager::StartupFault()->find(part), std::string::npos)
                << *LevelManager::StartupFault();
            EXPECT_TRUE(log.contains(part));
        }
        EXPECT_FALSE(manager.LMLoaded);
        EXPECT_TRUE(manager.isMapBusy);
        engine::GameObject* screen = scenario->find("StartupFault");
        ASSERT_NE(screen, nullptr);
        EXPECT_NE(screen->getComponent<engine::Label>()->text().find(c.faultParts.front()),
                  std::string::npos);
        // Keeps the value of the bad private key out of the log. The search covers every logged
        // text in all three cases, so a message worded "too short" would fail here too.
        EXPECT_FALSE(log.contains("short"));
    }
}

TEST_F(LevelManagerTest, TheMapIsReleasedTwoSecondsAfterStartAndTheInvitationShowsOnlyInTheFirstRun) {
    LevelManager& manager = startOnMap();
    const float started = scenario->clock().time();
    scenario->runUntil([&] { return !manager.isMapBusy; }, 400, "map released");
    // The release can only happen on a frame, so the measured time may miss 2.0 by a little; two
    // steps either way are allowed.
    EXPECT_NEAR(scenario->clock().time() - started, 2.0f, 2 * scenario->stepSeconds());
    ASSERT_TRUE(manager.popupContainer.valid());
    EXPECT_TRUE(manager.popupContainer->fbConnectPopup->show());
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("fb_connect_shown", 0), 1);

    // The stored fb_connect_shown of 1 outlives the restart, and that is what keeps the invitation
    // hidden in the second run.
    restartRun();
    LevelManager& later = startOnMap();
    scenario->runUntil([&] { return !later.isMapBusy; }, 400, "map released");
    EXPECT_FALSE(later.popupContainer->fbConnectPopup->show());
}

TEST_F(LevelManagerTest, ASceneWithoutTheInvitationIsReleasedAndKeepsTheOfferForLater) {
    LevelManager& manager = LevelManager::Instance();
    scenario->startScene("_plain");
    // Half a second past the two-second release. The map must be freed even though this scene has
    // no invitation to show, and the flag must stay 0 so that a later map can still offer it.
    scenario->runSeconds(2.5f);
    EXPECT_FALSE(manager.isMapBusy);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("fb_connect_shown", 0), 0);
}

TEST_F(LevelManagerTest, TheEndingDialogIsDueOnlyAfterTheLastMissionUntilShown) {
    struct Case {
        std::int32_t lastLevelComplete;
        std::int32_t dialogShown;
        bool due;
    };
    // 260 is the last mission. One below it is not enough, and a stored dialogShown777 of 1
    // cancels the dialog even at 260.
    const Case cases[] = {{260, 0, true}, {259, 0, false}, {260, 1, false}, {0, 0, false}};
    // Lets the first-run values be written now. Written later, their lastLevelComplete of 0 would
    // overwrite the number a case has just set.
    LevelManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastLevelComplete);
        EncryptedPlayerPrefs::SetInt("lastLevelComplete", c.lastLevelComplete);
        EncryptedPlayerPrefs::SetInt("dialogShown777", c.dialogShown);
        EXPECT_EQ(LevelManager::EndingDialogDue(), c.due);
    }
}

TEST_F(LevelManagerTest, EveryMapLoadAfterTheLastMissionShowsTheEndingDialogUntilItIsRecorded) {
    struct Case {
        std::int32_t lastLevelComplete;
        bool shown;
    };
    for (const Case c : {Case{260, true}, Case{259, false}}) {
        SCOPED_TRACE(c.lastLevelComplete);
        restartRun();
        // The same order matters here: first-run values first, then the case's own
        // lastLevelComplete, then the map that reads it.
        LevelManager::Instance();
        EncryptedPlayerPrefs::SetInt("lastLevelComplete", c.lastLevelComplete);
        startOnMap();
        // Nothing records the dialog as shown between the visits, so the second map load must open
        // it again. Going through the battle makes each visit a real scene load.
        for (int visit = 0; visit < 2; ++visit) {
            scenario->engine().loadScene("_zombies");
            scenario->runFrames(1);
            scenario->engine().loadScene("_map");
            scenario->runSeconds(0.6f);
            // A popup that is not shown is inactive and an ordinary search would pass over it, so
            // inactive objects are included.
            DialogPopup* dialog = scenario->findComponent<DialogPopup>(engine::Inactive::Include);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->gameObject().activeSelf(), c.shown) << "visit " << visit;
            EXPECT_EQ(dialog->dialogId, c.shown ? LevelManager::endingDialogId : 0);
        }
    }
    // Once the dialog has recorded itself, the next map load shows nothing.
    EncryptedPlayerPrefs::SetInt("lastLevelComplete", 260);
    // With lastLevelComplete at 260 the dialog would be due, so only this record can keep it
    // closed on the load below.
    EncryptedPlayerPrefs::SetInt("dialogShown777", 1);
    scenario->engine().loadScene("_map");
    scenario->runSeconds(0.6f);
    EXPECT_FALSE(scenario->findComponent<DialogPopup>(engine::Inactive::Include)->gameObject().activeSelf());
}

TEST_F(LevelManagerTest, TheBackKeyQuitsOnTheMapAndDoesNothingInBattle) {
    // The battle is tried before the map. A quit request made on the map first could still be
    // standing and be mistaken for one made in battle.
    startOnMap();
    scenario->engine().loadScene("_zombies");
    scenario->runFrames(2);
    scenario->pressBack();
    scenario->runFrames(2);
    EXPECT_FALSE(scenario->engine().quitRequested());

    scenario->engine().loadScene("_map");
    scenario->runFrames(2);
    scenario->pressBack();
    scenario->runFrames(2);
    EXPECT_TRUE(scenario->engine().quitRequested());
}

TEST_F(LevelManagerTest, StartMissionLoadsTheBattleAfterItsDelay) {
    LevelManager& manager = startOnMap();
    engine::GameObject& caller = scenario->world().createObject("Caller");
    // An empty component, needed only because a routine is started on a component. StartMission
    // therefore runs on an object other than the manager.
    struct Starter : engine::Component {};
    auto& starter = caller.addComponent<Starter>();
    starter.startRoutine(manager.StartMission(1.0f));
    // Brackets the delay of 1.0 s: after 0.9 s the map is still active, and after 1.1 s in total
    // the battle has been loaded.
    scenario->runSeconds(0.9f);
    EXPECT_EQ(scenario->engine().activeSceneName(), "_map");
    scenario->runSeconds(0.2f);
    EXPECT_EQ(scenario->engine().activeSceneName(), "_zombies");
}

TEST(HeroTemplatePathTest, OnlyTheThreeHeroesNameATemplate) {
    struct Case {
        const char* stored;
        const char* path;
    };
    // A stored name counts only if it equals one of the three heroes exactly, including case;
    // anything else gives bob's template. "hunter/../x" begins with a real hero and still falls
    // back, so no part of an unknown name reaches the path.
    const Case cases[] = {
        {"bob", "Prefab/Heroes/bob"},
        {"hunter", "Prefab/Heroes/hunter"},
        {"crashgirl", "Prefab/Heroes/crashgirl"},
        {"", "Prefab/Heroes/bob"},
        {"../../secret", "Prefab/Heroes/bob"},
        {"BOB", "Prefab/Heroes/bob"},
        {"hunter/../x", "Prefab/Heroes/bob"},
        {"zombie", "Prefab/Heroes/bob"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelManager::HeroTemplatePath(c.stored), c.path) << c.stored;
    }
}

}  // namespace
