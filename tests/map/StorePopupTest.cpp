// The map's rewards and settings popup as the player uses it: the video rewards that grow with the
// marker's mission, the social pages that pay once and only online, the volume sliders in tenths,
// the connect entry, and the advert listeners that must not outlive the map.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/AudioManager.hpp"
#include "core/InternetChecker.hpp"
#include "core/MessagePopup.hpp"
#include "core/PlayerPrefs.hpp"
#include "engine/ads/rewarded_videos.hpp"
#include "engine/config/settings.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/slider.hpp"
#include "map/FreeGoldItem.hpp"
#include "map/MapServices.hpp"
#include "map/SettingsItem.hpp"
#include "map/SliderPopup.hpp"
#include "map/StorePopup.hpp"
#include "tests/map/MapSceneFixture.hpp"

namespace {

using map_scene::MapSceneFixture;

// The helpers read the running map scene and the stored preferences, so a test must enter the map
// before it uses the popup or the items. They hand out references into the scene, not copies.
class StorePopupTest : public MapSceneFixture {
  protected:
    // Returns the popup whether or not the press opened it. A test that depends on it being open
    // has to check activeSelf() itself.
    StorePopup& openFreebies() {
        scenario.clickButton("FreebiesButton");
        scenario.runFrames(2);
        return store_();
    }
    StorePopup& store_() { return *popups().storePopup; }
    // Inactive objects are included, so an item can also be looked up while its popup is closed.
    // The name must belong to an object with a FreeGoldItem, because the result is dereferenced
    // unchecked.
    FreeGoldItem& item(const char* name) {
        return *scenario.require(name, engine::Inactive::Include)->getComponent<FreeGoldItem>();
    }
    bool pressable(const char* name) {
        return scenario.require(name, engine::Inactive::Include)->getComponent<engine::ClickArea>()->isOn();
    }
    std::string text(const char* key) { return PopupsContainer::LocalizedText(scenario.engine(), key); }
    std::string message() { return popups().messagePopup->message->text(); }
    bool messageShown() { return popups().messagePopup->gameObject().activeSelf(); }
    // Reads 0 while nothing has been stored. The tests compare it with an earlier reading, so gold
    // counted before the step under test does not matter.
    int millionairePending() { return readInt("ACHIEVEMENT_MILLIONAIRE_incr", 0); }
};

TEST_F(StorePopupTest, TheVideoRewardsFollowTheMarkersMission) {
    struct Case {
        int pointer;
        const char* cash;
        const char* gold;
    };
    // Each case stores a new position and loads the map again, since the texts belong to the popup
    // of that map. Mission 100, for example, has 99 completed and must show 5 cash and 1191 gold.
    for (const Case c : {Case{1, "2", "195"}, Case{100, "5", "1191"}, Case{260, "10", "2800"}}) {
        SCOPED_TRACE(c.pointer);
        store({{"lastLevelComplete", c.pointer - 1}, {"lastLevelPointer", c.pointer}});
        enterMapReady();
        StorePopup& popup = openFreebies();
        ASSERT_TRUE(popup.gameObject().activeSelf());
        EXPECT_EQ(popup.skullmintReward->text(), c.cash);
        EXPECT_EQ(popup.goldReward->text(), c.gold);
    }
}

TEST_F(StorePopupTest, TheButtonsWaitWhileTheMarkerWalks) {
    store({{"lastLevelComplete", 4}, {"lastLevelPointer", 4}});
    // Uses enterMap() where the other tests use enterMapReady(), because the presses must come
    // while the map is still busy.
    enterMap();
    ASSERT_TRUE(manager().isMapBusy);
    scenario.clickButton("FreebiesButton");
    scenario.clickButton("SettingsButton");
    scenario.runFrames(2);
    // Both buttons open this same popup, so one check covers the two presses.
    EXPECT_FALSE(store_().gameObject().activeSelf());
}

TEST_F(StorePopupTest, ASocialPagePaysOnceAndOnlyOnline) {
    store({{"gold", 100}});
    enterMapReady();
    openFreebies();
    InternetChecker& checker = *popups().internetChecker;

    // Set by hand, so the result does not depend on the real network. The offline press must leave
    // the gold, the paid flag and the button as they were, so that the player can try again.
    checker.isConnected = false;
    scenario.clickButton("LikeTz");
    scenario.runFrames(1);
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(message(), text("no_internet_connection"));
    EXPECT_EQ(readInt("gold"), 100);
    EXPECT_EQ(readInt("like_tz", 0), 0);
    EXPECT_TRUE(pressable("LikeTz"));
    popups().messagePopup->show(false);

    checker.isConnected = true;
    const int pendingBefore = millionairePending();
    engine::RecordingLinkOpener& links = *engine::RecordingLinkOpener::of(scenario.engine());
    // Emptied first, so the count below covers this press alone.
    links.clear();
    scenario.clickButton("LikeTz");
    // The 100 stored plus 300 for the page. The test runs no frames after the press, so the reward
    // and the flag must be stored by the press itself.
    EXPECT_EQ(readInt("gold"), 400);
    EXPECT_EQ(readInt("like_tz"), 1);
    EXPECT_EQ(millionairePending(), pendingBefore + StorePopup::kSocialPageGold);
    ASSERT_EQ(links.links().size(), 1u);
    // A page missing from the settings turns into "?" and fails the comparison instead of matching
    // an empty link.
    EXPECT_EQ(links.links()[0], engine::Settings::current().getString("social.pages.LIKE_TZ").valueOr("?"));
    // A second press before the refresh pays nothing: the item is off at once.
    EXPECT_FALSE(pressable("LikeTz"));
    // Calls the handler directly, past the switched-off button: the handler itself must refuse an
    // item that has been paid.
    store_().OnFreeGoldItemClick(item("LikeTz"));
    EXPECT_EQ(readInt("gold"), 400);
    EXPECT_EQ(links.links().size(), 1u);

    // Runs just past one refresh period, because the item's text and marks are checked in their
    // refreshed state.
    scenario.runSeconds(StorePopup::kItemsRefreshSeconds + 0.1f);
    FreeGoldItem& liked = item("LikeTz");
    EXPECT_EQ(liked.desc->text(), text("task_complete"));
    EXPECT_TRUE(liked.doneGo.get()->activeSelf());
    EXPECT_FALSE(liked.awardGo.get()->activeSelf());
    EXPECT_FALSE(pressable("LikeTz"));
    // The other pages are still on offer.
    EXPECT_TRUE(pressable("FollowVel"));
    EXPECT_EQ(item("FollowVel").desc->text(), text("get_free_gold"));
}

TEST_F(StorePopupTest, VideosPayTheCurrentRewardAndOnlyGoldCountsTowardTheMillionaire) {
    // The marker on mission 100 makes the rewards 5 cash and 1191 gold, the amounts expected
    // below.
    store({{"lastLevelComplete", 99}, {"lastLevelPointer", 100}, {"gold", 0}, {"cash", 0}});
    enterMapReady();
    openFreebies();
    auto& videos = engine::RewardedVideos::of(scenario.engine());

    // No video anywhere.
    scenario.clickButton("WatchVideoGold");
    EXPECT_EQ(message(), text("video_not_available"));
    popups().messagePopup->show(false);

    const int pendingBefore = millionairePending();
    // The offer decides how the next video ends, so it has to come before the press. The frames
    // after the press let the result reach the popup.
    videos.offer("rewardedVideo", engine::RewardedVideos::Outcome::Finished);
    scenario.clickButton("WatchVideoCash");
    scenario.runFrames(3);
    EXPECT_EQ(readInt("cash"), 5);
    EXPECT_EQ(millionairePending(), pendingBefore);

    // A skipped video pays nothing, so the gold is still 0 when the finished one adds its 1191.
    videos.offer("rewardedVideo", engine::RewardedVideos::Outcome::Skipped);
    scenario.clickButton("WatchVideoGold");
    scenario.runFrames(3);
    EXPECT_EQ(readInt("gold"), 0);

    videos.offer("rewardedVideo", engine::RewardedVideos::Outcome::Finished);
    scenario.clickButton("WatchVideoGold");
    scenario.runFrames(3);
    EXPECT_EQ(readInt("gold"), 1191);
    EXPECT_EQ(millionairePending(), pendingBefore + 1191);

    // Zone rewards: only the popup's own names pay; a failed one pays nothing.
    StorePopup& popup = store_();
    popup.OnV4VCResult(true, "Charge", 1);
    popup.OnV4VCResult(false, "Gold", 1);
    EXPECT_EQ(readInt("gold"), 1191);
    // The cash goes from 5 to 10 although the amount passed is 1, so the payment is the popup's
    // current reward and not the argument.
    popup.OnV4VCResult(true, "Skullmint", 1);
    EXPECT_EQ(readInt("cash"), 10);
}

TEST_F(StorePopupTest, AVolumeSliderAppliesEachTenthOnce) {
    enterMapReady();
    scenario.clickButton("SettingsButton");
    scenario.runFrames(2);
    StorePopup& popup = store_();
    ASSERT_TRUE(popup.initStorePopup);
    engine::Slider& music = *popup.musicSlider;
    // Values go to the nearest tenth, and a half goes to the even one: 0.55 is 5.5 tenths and
    // gives 0.6, while 0.25 further down is 2.5 tenths and gives 0.2.
    music.setValue(0.55f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", 1.0f), 0.6f);
    EXPECT_FLOAT_EQ(popup.musicValue, 0.6f);
    EXPECT_FLOAT_EQ(AudioManager::Instance().initVolume, 0.6f);
    // A further move that rounds to the same tenth applies nothing.
    PlayerPrefs::SetFloat("musicVolume", 0.3f);
    // The 0.3 stored just before is a marker. 0.62 gives 0.6 again, which musicValue already
    // holds, so a needless write would replace the marker with 0.6.
    music.setValue(0.62f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("musicVolume", 1.0f), 0.3f);

    popup.sfxSlider->setValue(0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("sfxVolume", 1.0f), 0.2f);
    // The next opening shows what is stored.
    popup.OnButtonCloseClick();
    popup.initStorePopup = false;
    scenario.clickButton("SettingsButton");
    scenario.runFrames(2);
    // The slider comes back at the rounded 0.2, not at the 0.25 it was moved to.
    EXPECT_FLOAT_EQ(popup.sfxSlider->value(), 0.2f);
}

TEST_F(StorePopupTest, TheConnectEntryDisconnectsAtOnce) {
    store({{"connect_facebook", 1}, {"fbconnected", 1}});
    int logouts = 0;
    // The hook is static and refers to a local counter, so it must be cleared before the test
    // returns.
    StorePopup::LogoutHook = [&logouts](engine::World&) { ++logouts; };
    enterMapReady();
    scenario.clickButton("SettingsButton");
    scenario.runFrames(2);
    SettingsItem& entry = *scenario.require("SocialConnect")->getComponent<SettingsItem>();
    EXPECT_EQ(entry.title->text(), text("disconnect_facebook"));
    EXPECT_TRUE(entry.doneGo.get()->activeSelf());
    scenario.clickButton("SocialConnect");
    scenario.runFrames(1);
    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(readInt("connect_facebook"), 0);
    EXPECT_EQ(readInt("fbconnected"), 0);
    // The same entry, with the popup still open, must change its texts and lose its done mark.
    EXPECT_EQ(entry.title->text(), text("connect_facebook"));
    EXPECT_EQ(entry.desc->text(), text("backup_your_data"));
    EXPECT_FALSE(entry.doneGo.get()->activeSelf());
    StorePopup::LogoutHook = nullptr;
}

TEST_F(StorePopupTest, NoAdvertListenerOutlivesTheMap) {
    store({{"dialogShown1", 1}});
    enterMapReady();
    // Counts the listeners the map's components hold (each map load installs the services anew).
    std::set<int> live;
    const auto add = MapServices::addZoneListener;
    const auto remove = MapServices::removeZoneListener;
    // Wraps the two saved functions and not whatever is installed at the time, so calling it a
    // second time does not stack one counter on another.
    const auto count = [&live, add, remove] {
        MapServices::addZoneListener = [&live, add](MapServices::RewardHandler handler) {
            // The real id is recorded and passed on, so the later removal names the same listener
            // in both places.
            const int id = add(std::move(handler));
            live.insert(id);
            return id;
        };
        MapServices::removeZoneListener = [&live, remove](int id) {
            live.erase(id);
            remove(id);
        };
    };
    count();
    openFreebies();
    EXPECT_EQ(live.size(), 1u);
    store_().OnButtonCloseClick();
    EXPECT_TRUE(live.empty());
    // The briefing's bus page listens while the briefing is up, until the battle has loaded.
    scenario.clickButton("Mission1");
    scenario.runUntil([this] { return popups().current == PopupsContainer::PopupType::SLIDER_POPUP; }, 120,
                      "briefing open");
    EXPECT_EQ(live.size(), 1u);
    // One press for each page; the last press leads on to the battle.
    for (int step = 0; step < SliderPopup::kPageCount; ++step) {
        scenario.clickButton("BriefingNext");
        scenario.runFrames(2);
    }
    scenario.runUntil([this] { return scenario.engine().activeSceneName() == "_zombies"; }, 300,
                      "battle loaded");
    scenario.runFrames(2);
    EXPECT_TRUE(live.empty());
    // A map left with the popup open leaves no listener either.
    enterMapReady();
    count();
    openFreebies();
    EXPECT_EQ(live.size(), 1u);
    // The map is replaced without a press on the close button, so the listener has to go with the
    // scene itself.
    enterMap();
    EXPECT_TRUE(live.empty());
    // The wrappers refer to the local set, so the saved functions go back before it is destroyed.
    MapServices::addZoneListener = add;
    MapServices::removeZoneListener = remove;
}

}  // namespace
