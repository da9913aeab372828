// The achievements on the world map of the game's own scenes: the badge on the achievements
// button, the popup's rows as each kind of achievement shows them, the claim that pays cash on the
// map's counter, and a whole stretch of play (first start, a battle with kills, the map) whose
// progress reaches the local game service exactly once, also across a stretch signed out.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "achievements/Achievement.hpp"
#include "achievements/AchievementsPopup.hpp"
#include "achievements/GPGSAuthenticate.hpp"
#include "achievements/GameServices.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "core/NumberLabel.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/queries.hpp"
#include "engine/core/transform.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "engine/platform/offline_game_services.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/screen_point.hpp"
#include "engine/ui/sprite.hpp"
#include "map/MapUIElements.hpp"
#include "tests/support/GameRunFixture.hpp"
#include "tests/support/ScriptedGameServices.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using Id = GPGSIds::Achievement;

// Runs the game's scenes with the real asset manifest and a local game service that keeps its file
// in a temporary folder. Tests write progress straight into the player's store, drive the popup or
// the badge, and compare the store, the widgets and the service's file.
class AchievementsMapTest : public test_support::GameRunFixture {
  protected:
    // The base set-up comes first because the scenario used below is inherited. Manifest and
    // service are in place before a test starts its first scene.
    void SetUp() override {
        GameRunFixture::SetUp();
        engine::ManifestLoadResult loaded =
            engine::loadAssetManifest(std::string(PD_DATA_DIR) + "/AssetManifest.xml");
        // Fatal, because the manifest is dereferenced and moved out of the result on the next
        // line.
        ASSERT_TRUE(loaded.ok()) << loaded.describeErrors();
        scenario.engine().setService(std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest)));
        installLocalService();
    }

    // Also called in the middle of a test to bring the service back. The new client works over the
    // same folder, so the steps saved by the earlier one still count.
    void installLocalService() {
        local = std::dynamic_pointer_cast<engine::LocalGameServices>(
            GameServices::MakeClient(engine::Settings::current(), folder.path()));
        ASSERT_TRUE(local);
        engine::installGameServicesClient(scenario.engine(), local);
    }

    // From the preloader to the map, with the run-wide manager loaded.
    void toMap() {
        // Goes through the preloader instead of opening the map directly, so the map is reached as
        // in a normal start. The numbers below are limits in frames, after which the wait gives
        // up.
        scenario.startScene("_preloader");
        scenario.runUntil([&] { return scenario.engine().activeSceneName() == "_map"; }, 600, "map");
        scenario.runUntil([] { return LevelManager::Instance().LMLoaded; }, 60, "manager loaded");
    }

    // Looked up anew on each call, because a scene change replaces the popup; a reference kept
    // across a battle would belong to the old scene.
    AchievementsPopup& popup() { return *AchievementsPopup::OfScene(scenario.world()); }
    GPGSAuthenticate& badge() { return *scenario.findComponent<GPGSAuthenticate>(engine::Inactive::Include); }
    // Searches the popup's rows by achievement. It returns a reference and so has no way to say
    // "none", which is why a missing row throws.
    Achievement& row(Id id) {
        for (const auto& ref : popup().achievements) {
            if (ref->name == id)
                return *ref.get();
        }
        throw std::runtime_error("no row");
    }
    engine::GameObject& badgeObject() { return *badge().achAvailable.get(); }

    static std::string text(const engine::ComponentRef<engine::Label>& label) { return label->text(); }
    static bool shown(const engine::ObjectHandle& object) { return object->activeSelf(); }
    // Turns the stars into one character each, '*' for the full sprite and '.' for another. Two of
    // three tiers reached reads "**..", while a reached single goal lights the fourth star and
    // reads "...*".
    static std::string starsOf(Achievement& r) {
        std::string look;
        for (const auto& star : r.stars) look += star->spriteName() == Achievement::fullStar ? '*' : '.';
        return look;
    }
    // Needs both halves of the offer: the button accepts clicks and the reward marker is visible.
    // One without the other counts as not claimable.
    static bool claimable(Achievement& r) {
        return r.claimButton->getComponent<engine::ClickArea>()->isOn() && shown(r.rewardAvailable);
    }

    // The steps the local service holds per id.
    nlohmann::json serviceFile() {
        // Read from disk on each call, so it shows what the service has really saved by then.
        // Parsing without exceptions turns a missing or broken file into a discarded value instead
        // of throwing here.
        std::ifstream in(folder / GameServices::localFileName);
        return nlohmann::json::parse(in, nullptr, false);
    }

    // A key that was not written reads as 0, so a check for 0 cannot tell it from a stored zero.
    static std::int32_t get(const std::string& key) { return EncryptedPlayerPrefs::GetInt(key, 0); }
    static void set(const std::string& key, std::int32_t value) { EncryptedPlayerPrefs::SetInt(key, value); }

    // Declared before local: members are destroyed in reverse order, so the fixture's hold on the
    // service ends before the folder goes.
    test_support::TempFolder folder{"achievements-map"};
    std::shared_ptr<engine::LocalGameServices> local;
};

// Stores one situation per row (tier reached, claimed, single goal, below the goal), opens the
// popup once and compares the look of ten rows with a table.
TEST_F(AchievementsMapTest, RowsShowEachKindOfProgress) {
    toMap();
    set("ACHIEVEMENT_ZOMBIE_KILLER", 600);
    set("ACHIEVEMENT_SURVIVOR", 60);
    set("ACHIEVEMENT_SURVIVOR_taken", 1);
    set("ACHIEVEMENT_SUPPORT_SPECIALIST", 60);
    set("ACHIEVEMENT_SUPPORT_SPECIALIST_taken", 1);
    set("ACHIEVEMENT_MILLIONAIRE", 1234567);
    set("ACHIEVEMENT_SAPPER", 12);
    set("ACHIEVEMENT_HEY_HUNTER", 1);
    set("ACHIEVEMENT_DOCTOR", 1);
    set("ACHIEVEMENT_DOCTOR_taken", 1);
    set("ACHIEVEMENT_BUILDER", 3);
    // A claim flag cleared by hand on a row below its goal offers nothing.
    set("ACHIEVEMENT_GUN_EXPERT", 3);
    // Opened after the progress is stored, since the rows take their look from the store.
    AchievementsPopup::Open(scenario.world());
    scenario.runFrames(3);

    struct Case {
        Id id;
        const char* title;  // "" keeps the scene's text
        const char* goal;   // "" for rows without one
        const char* stars;
        const char* reward;
        // One expectation for several signs: the button, hasReward() and the reward background
        // have to agree.
        bool claim;
        bool check;
        bool normalBg;
    };
    // With 600 kills, goals 100 and 500 are reached: two stars, the title and goal of tier III,
    // and the 35 of tier II to claim. Support has 60 and is claimed, so it shows one star and
    // looks ahead to 100 and its 35. Survivor is past its last goal, and the count is not clipped:
    // 60/50.
    const Case cases[] = {
        {Id::ACHIEVEMENT_ZOMBIE_KILLER, "Zombie Killer III", "600/2500", "**..", "35", true, false, true},
        {Id::ACHIEVEMENT_SURVIVOR, "", "60/50", "***.", "50", false, true, true},
        {Id::ACHIEVEMENT_SUPPORT_SPECIALIST, "", "60/100", "*...", "35", false, false, true},
        {Id::ACHIEVEMENT_MILLIONAIRE, "", "1,234,567", "...*", "50", true, false, true},
        {Id::ACHIEVEMENT_SAPPER, "", "12/300", "....", "50", false, false, true},
        {Id::ACHIEVEMENT_COLLECTIONER, "", "1/16", "....", "50", false, false, true},
        {Id::ACHIEVEMENT_HEY_HUNTER, "", "", "...*", "50", true, false, false},
        {Id::ACHIEVEMENT_DOCTOR, "", "", "...*", "20", false, true, false},
        {Id::ACHIEVEMENT_BUILDER, "", "", "**..", "35", true, false, true},
        {Id::ACHIEVEMENT_GUN_EXPERT, "", "3/16", "....", "50", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(GPGSIds::Name(c.id)));
        Achievement& r = row(c.id);
        // An empty string in the table means "not compared"; its first character is the
        // terminating zero, so the check is skipped.
        if (*c.title) {
            EXPECT_EQ(text(r.title), c.title);
        }
        if (*c.goal) {
            EXPECT_EQ(text(r.goal), c.goal);
        }
        EXPECT_EQ(starsOf(r), c.stars);
        EXPECT_EQ(text(r.reward), c.reward);
        EXPECT_EQ(claimable(r), c.claim);
        EXPECT_EQ(r.hasReward(), c.claim);
        EXPECT_EQ(shown(r.rewardBg), c.claim);
        EXPECT_EQ(shown(r.checkIcon), c.check);
        // The reward label and the check icon stand in for each other: once nothing is left to
        // earn in a row, the amount gives way to the check.
        EXPECT_EQ(r.reward->gameObject().activeSelf(), !c.check);
        EXPECT_EQ(shown(r.normalBg), c.normalBg);
    }
    // The description names the goal being worked towards, 2500, not the 500 whose reward is
    // waiting.
    EXPECT_EQ(text(row(Id::ACHIEVEMENT_ZOMBIE_KILLER).description), "Kill 2500 zombies.");
    EXPECT_TRUE(row(Id::ACHIEVEMENT_ZOMBIE_KILLER).markerBouncing());
    // The zombie killer, the millionaire, the hunter and the builder; the count covers rows that
    // can be claimed, not tiers reached.
    EXPECT_EQ(popup().rewards, 4);
    EXPECT_EQ(AchievementsPopup::GroupedNumber(1234567, "German"), "1.234.567");
    EXPECT_EQ(AchievementsPopup::GroupedNumber(999, "English"), "999");
}

// Follows the cash through 100, 135 and 185 while checking that store, counter, row and badge
// agree after each claim.
TEST_F(AchievementsMapTest, AClaimPaysTheHighestTierOnTheCounterAndTheLastOneClearsTheBadge) {
    toMap();
    set("ACHIEVEMENT_ZOMBIE_KILLER", 600);
    set("achievement_new", 1);
    set("cash", 100);
    // The flag was stored after the map had opened, so init is cleared to make the badge look at
    // it again.
    badge().init = false;
    scenario.runFrames(2);
    EXPECT_TRUE(badgeObject().activeSelf());
    EXPECT_TRUE(badge().badgeBouncing());
    scenario.runSeconds(0.25f);
    // Sampled a quarter of a second into the bounce, at a moment when the badge is below its
    // resting height.
    EXPECT_LT(badgeObject().transform().localPosition().y, GPGSAuthenticate::badgeRest.y);

    scenario.clickButton("AchievementsButton");
    scenario.runFrames(3);
    EXPECT_EQ(PopupsContainer::Current(scenario.world()), PopupsContainer::PopupType::ACHIEVEMENTS_POPUP);
    scenario.clickButton("ClaimButton");
    // 600 kills have reached the goals 100 and 500, but the claim pays just the higher tier's 35:
    // 100 + 35 = 135, not 155.
    EXPECT_EQ(get("cash"), 135);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER_taken"), 1);
    // The last claim clears the badge at once.
    EXPECT_EQ(get("achievement_new"), 0);
    // The store is paid at once, as checked above; the counter on the map is given time to catch
    // up.
    scenario.runSeconds(3.0f);
    MapUIElements& counters = *scenario.findComponent<MapUIElements>(engine::Inactive::Include);
    EXPECT_EQ(counters._cashLabel->_number, 135);
    EXPECT_FALSE(badgeObject().activeSelf());
    Achievement& killer = row(Id::ACHIEVEMENT_ZOMBIE_KILLER);
    EXPECT_EQ(text(killer.reward), "50");
    EXPECT_FALSE(claimable(killer));
    // A second claim of the same row pays nothing.
    popup().OnClaimRewardClick(killer);
    EXPECT_EQ(get("cash"), 135);

    // Reaching the next tier offers its reward only.
    set("ACHIEVEMENT_ZOMBIE_KILLER", 2600);
    set("ACHIEVEMENT_ZOMBIE_KILLER_taken", 0);
    // Closing and opening again makes the rows take up the progress just stored.
    popup().show(false);
    popup().show(true);
    scenario.runFrames(3);
    EXPECT_TRUE(popup().opened);
    scenario.clickButton("ClaimButton");
    // 2600 kills pass 2500, which pays tier III's 50: 135 + 50 = 185. The taken mark is a flag,
    // not a tier number, so it was set back to 0 for the new tier.
    EXPECT_EQ(get("cash"), 185);
    EXPECT_EQ(starsOf(row(Id::ACHIEVEMENT_ZOMBIE_KILLER)).substr(0, 3), "***");
}

// Uses real taps at screen points, so a claim works just when the list has scrolled its row into
// view.
TEST_F(AchievementsMapTest, EveryOpeningScrollsToTheFirstClaimableRowSoItsClaimCanBeTapped) {
    toMap();
    set("cash", 0);
    // Gives the point to tap, or nothing when the row's button is not on screen.
    auto onScreen = [&](Id id) {
        return engine::screenPointOfClickArea(scenario.world(), *row(id).claimButton.get());
    };
    // The last row, far below the list's window.
    set("ACHIEVEMENT_UPGRADED", 1);
    scenario.clickButton("AchievementsButton");
    scenario.runFrames(3);
    EXPECT_FALSE(onScreen(Id::ACHIEVEMENT_ZOMBIE_KILLER));
    const auto last = onScreen(Id::ACHIEVEMENT_UPGRADED);
    ASSERT_TRUE(last.has_value());
    scenario.tap(*last);
    scenario.runFrames(2);
    // The single goal of this row pays 50, from a starting cash of 0.
    EXPECT_EQ(get("cash"), 50);
    popup().OnButtonCloseClick();

    // The next opening scrolls again, back up to the first row.
    set("ACHIEVEMENT_ZOMBIE_KILLER", 100);
    scenario.clickButton("AchievementsButton");
    scenario.runFrames(3);
    EXPECT_FALSE(onScreen(Id::ACHIEVEMENT_UPGRADED));
    const auto first = onScreen(Id::ACHIEVEMENT_ZOMBIE_KILLER);
    ASSERT_TRUE(first.has_value());
    scenario.tap(*first);
    scenario.runFrames(2);
    // Exactly 100 kills already reach tier I, so its 20 is added: 50 + 20 = 70. The last row is
    // claimed by now and no longer attracts the scrolling.
    EXPECT_EQ(get("cash"), 70);
}

// The flag is stored as 1 although no goal is reached, so a rewrite shows as a change to 0. The
// first opening must leave the 1 alone, the second must clear it.
TEST_F(AchievementsMapTest, ThePopupRewritesTheBadgeFlagOneSecondAfterOpeningUnlessClosedFirst) {
    toMap();
    set("achievement_new", 1);
    AchievementsPopup::Open(scenario.world());
    scenario.runSeconds(0.5f);
    popup().OnButtonCloseClick();
    // Runs to 1.5 s after opening, past the moment of the rewrite, to show that closing at 0.5 s
    // cancelled it.
    scenario.runSeconds(1.0f);
    EXPECT_EQ(get("achievement_new"), 1);
    EXPECT_FALSE(popup().opened);

    AchievementsPopup::Open(scenario.world());
    scenario.runSeconds(1.1f);
    EXPECT_EQ(get("achievement_new"), 0);
    scenario.runFrames(2);
    EXPECT_FALSE(badgeObject().activeSelf());
}

// One continuous run, in which the service's steps are compared with the store after the first
// start, a battle, two battles signed out and the return.
TEST_F(AchievementsMapTest, AFirstStartABattleAndTheMapReachTheServiceOnceAlsoAfterAStretchSignedOut) {
    // First start: the rebuild 2 s after the map opens gives the starting weapon and strike.
    toMap();
    scenario.runSeconds(2.5f);
    EXPECT_EQ(get("achvmts_initial"), 1);
    EXPECT_EQ(get("ACHIEVEMENT_COLLECTIONER"), 1);
    EXPECT_EQ(serviceFile()["achievements"]["ach_collectioner"]["steps"], 1);
    EXPECT_EQ(serviceFile()["achievements"]["ach_kill_machine"]["steps"], 1);

    // A battle: a kill (a forester, the first time), then the award and the way back to the map.
    auto battle = [&]() {
        set("lastLevelComplete", 1);
        set("lastLevelPointer", 2);
        LevelManager::Instance().currentLevel = 2;
        scenario.startScene("_zombies");
        scenario.runFrames(1);
        MainGameSystem* mgs = scenario.findComponent<MainGameSystem>(engine::Inactive::Include);
        ASSERT_NE(mgs, nullptr) << scenario.engine().activeSceneName();
        // Waits for a live monster, because the lines below write to it.
        ASSERT_TRUE(scenario.runUntil(
            [&] { return mgs->_gameState == GameState::GAME_PLAYING && mgs->_monster.valid(); }, 900,
            "a monster in play"));
        // The kind is set by hand, so the kill counts for the forester's achievement whichever
        // monster appeared.
        mgs->_monster->_name = MonsterName::FORESTER;
        // Reports the end of the death animation directly, which counts the kill without fighting.
        // The mission is then marked as not won, and the kill still counts.
        mgs->OnFinishedMonsterAnim("die");
        mgs->isLevelWon = false;
        mgs->GiveMissionAwards();
        scenario.runUntil([&] { return scenario.engine().activeSceneName() == "_map"; }, 60,
                          "back on the map");
        scenario.runFrames(3);
    };
    battle();
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER"), 1);
    // The three tiers have separate ids at the service, and a kill adds a step to each, so the
    // third tier is at 1 long before its goal.
    EXPECT_EQ(serviceFile()["achievements"]["ach_zombie_killer_iii"]["steps"], 1);
    EXPECT_EQ(serviceFile()["achievements"]["ach_bye_bye_redneck"]["unlocked"], true);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLERi_incr"), 0);

    // The badge bounces, the popup shows the rows, and the claim pays cash on the counter.
    EXPECT_TRUE(badge().badgeBouncing());
    // Read after the battle, so that the check below measures the claim's 50 alone.
    const std::int32_t cash = get("cash");
    scenario.clickButton("AchievementsButton");
    scenario.runFrames(3);
    EXPECT_EQ(popup().achievements.size(), 35u);
    EXPECT_TRUE(row(Id::ACHIEVEMENT_BYE_BYE_REDNECK).hasReward());
    scenario.clickButton("ClaimButton");
    EXPECT_EQ(get("cash"), cash + 50);
    scenario.runSeconds(3.0f);
    EXPECT_EQ(scenario.findComponent<MapUIElements>()->_cashLabel->_number, cash + 50);
    EXPECT_FALSE(badgeObject().activeSelf());

    // A stretch signed out: the service cannot be reached; the kills of two battles wait.
    engine::installGameServicesClient(scenario.engine(), std::make_shared<engine::OfflineGameServices>());
    // Drops the signed-in state kept from the previous client; the battles below then run as
    // signed out.
    GameServices::Reset();
    battle();
    battle();
    // One kill per battle waits under the tier's own key, while the service's file still holds the
    // single step from before.
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLERii_incr"), 2);
    EXPECT_EQ(serviceFile()["achievements"]["ach_zombie_killer_ii"]["steps"], 1);

    // Back with the service: a sign-in from the button sends the waiting steps, and a push right
    // after it (the next map load) sends nothing again.
    installLocalService();
    // The preloader does not run again here, so the new client is activated by hand before the
    // button signs in.
    local->activate();
    scenario.clickButton("AchievementsButton");
    scenario.runFrames(3);
    ASSERT_TRUE(GameServices::IsAuthenticated());
    EXPECT_EQ(PopupsContainer::Current(scenario.world()), PopupsContainer::PopupType::ACHIEVEMENTS_POPUP);
    LevelManager::Instance().SendGoogleAchievements();
    scenario.runFrames(2);
    // The service holds exactly the three kills the store counted.
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLER"), 3);
    for (const char* tier : {"i", "ii", "iii"}) {
        // One step from the first battle plus the two that waited make 3. Sending the waiting
        // steps twice would give 5.
        EXPECT_EQ(serviceFile()["achievements"][std::string("ach_zombie_killer_") + tier]["steps"], 3)
            << tier;
    }
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLERii_incr"), 0);
    EXPECT_EQ(get("ACHIEVEMENT_ZOMBIE_KILLERii_waiting"), 0);
}

// A scripted service decides when and how a sign-in is answered. Its refusal is set before the
// first scene, so the start itself already leaves the player signed out.
TEST_F(AchievementsMapTest, TheButtonSignsInWhenSignedOutAndALateAnswerLeavesAnotherSceneAlone) {
    auto scripted = std::make_shared<test_support::ScriptedGameServices>();
    scripted->signInOutcome = test_support::ScriptedGameServices::Outcome::Fail;
    engine::installGameServicesClient(scenario.engine(), scripted);
    toMap();
    ASSERT_FALSE(GameServices::IsAuthenticated());

    // Refused: logged, nothing opens.
    engine::CapturingLogSink log;
    scenario.clickButton("AchievementsButton");
    scenario.runFrames(2);
    EXPECT_TRUE(log.contains("Authentication error"));
    EXPECT_EQ(PopupsContainer::Current(scenario.world()), PopupsContainer::PopupType::NONE);
    EXPECT_EQ(scenario.engine().activeSceneName(), "_map");

    // An answer that comes once the battle is loaded neither opens anything nor leaves the battle.
    scripted->signInOutcome = test_support::ScriptedGameServices::Outcome::Hold;
    scenario.clickButton("AchievementsButton");
    // Fatal, because front() is used below and needs a held request.
    ASSERT_EQ(scripted->held().size(), 1u);
    set("lastLevelComplete", 1);
    set("lastLevelPointer", 2);
    LevelManager::Instance().currentLevel = 2;
    scenario.startScene("_zombies");
    // The answer is a success, the harder case: it would open the popup if the map were still
    // there.
    scripted->answer(scripted->held().front(), true);
    scenario.runFrames(3);
    EXPECT_EQ(scenario.engine().activeSceneName(), "_zombies");
}

TEST_F(AchievementsMapTest, TheServiceButtonShowsTheServicesOwnViewOrSignsIn) {
    toMap();
    AchievementsPopup::Open(scenario.world());
    scenario.runFrames(2);
    engine::CapturingLogSink log;
    scenario.clickButton("GplayButton");
    // The service's own view writes one log line per id, so the tiers are listed separately and 61
    // lines are expected.
    EXPECT_EQ(log.count("achievement ach_"), static_cast<std::size_t>(GPGSIds::serviceIdCount));
    EXPECT_TRUE(log.contains("ach_zombie_killer_i: 0/100"));
    // Gold is counted in steps of 100 at the service, so the goal of 1000000 appears as 10000.
    EXPECT_TRUE(log.contains("ach_millionaire: 0/10000"));

    // Signed out with the service refusing: only the log says so.
    engine::installGameServicesClient(scenario.engine(), std::make_shared<engine::OfflineGameServices>());
    GameServices::Reset();
    scenario.clickButton("GplayButton");
    scenario.runFrames(2);
    EXPECT_TRUE(log.contains("Authentication error"));
    // The popup was open before the click, and a refused sign-in leaves it open.
    EXPECT_EQ(PopupsContainer::Current(scenario.world()), PopupsContainer::PopupType::ACHIEVEMENTS_POPUP);
}

}  // namespace
