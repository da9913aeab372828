// The end popup on the real battle scene: its results per outcome, the cash revives and their
// prices, the video revives, the wall offer, the score record and a second ending.

#include <gtest/gtest.h>

#include "battle/GameEndPopup.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/MessagePopup.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/ads/rewarded_videos.hpp"
#include "engine/config/settings.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/sprite.hpp"
#include "online/AdvertManager.hpp"
#include "tests/battle/BattleSceneFixture.hpp"
#include "tests/battle/MissionPlayFixture.hpp"

namespace {

// Plays a real battle up to its end popup and checks what the popup shows, sells and stores.
// battleInPlay() starts a mission and waits until wave 1 can be played, the test writes loot,
// health or score straight into the battle, and end() starts the winning or losing routine and
// waits for the popup. Values that decide an ending must therefore be written between the two
// calls. A test that ends one battle twice has to revive the hero in between.
class EndPopupTest : public battle_scene::BattleSceneFixture {
  protected:
    MainGameSystem& battleInPlay(int level) {
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 300);
        MainGameSystem& mgs = startBattle(level);
        runUntilState(mgs, GameState::GAME_PLAYING, "wave 1 in play");
        scenario->runFrames(2);
        return mgs;
    }
    GameEndPopup& popup() { return *PopupsContainer::OfScene(scenario->world())->gameEndPopup; }
    // Runs the battle's own ending routine instead of opening the popup directly, so the results
    // are computed as in a played ending. The extra 1.5 seconds let the number labels settle
    // before a test reads them.
    void end(MainGameSystem& mgs, bool won) {
        if (won) {
            mgs.startRoutine("GameClear", mgs.GameClear());
        } else {
            // The routine is started by hand, without a deadly hit, so the hero must be marked
            // dead first.
            mgs._hero->isDead = true;
            mgs.startRoutine("GameOver", mgs.GameOver());
        }
        scenario->runUntil([&] { return popup().gameObject().activeSelf(); }, 600, "the end popup opens");
        scenario->runSeconds(1.5f);
    }
};

// The kills line pays the whole loot after a win and a tenth after a loss, and an untouched hero
// adds half of the whole loot, in whole numbers. Losing 95 gold untouched gives 9 + 47 = 56;
// winning 7 gold untouched gives 7 + 3 = 10. The cash of a limit mission's first try is paid whole
// either way and stays out of the gold total.
TEST_F(EndPopupTest, ResultsShowWhatTheAwardsPay) {
    struct Case {
        const char* title;
        int level;
        bool won;
        int goldLoot;
        int cashLoot;
        bool nonTouched;
        bool goldLook;
        int kills;
        int untouched;
        int totalCash;
    };
    const Case cases[] = {
        {"lost story mission", 2, false, 95, 0, false, true, 9, 0, 0},
        {"won first try of a limit mission", 19, true, 0, 25, false, false, 25, 0, 25},
        {"won untouched", 2, true, 7, 0, true, true, 7, 3, 0},
        {"lost untouched: half of the whole loot", 2, false, 95, 0, true, true, 9, 47, 0},
        {"lost first try of a limit mission: its cash", 19, false, 0, 25, false, false, 25, 0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        MainGameSystem& mgs = battleInPlay(c.level);
        // Drops this battle's experience. A level-up could still be part of the total, so the
        // check below adds levelUpResult instead of assuming 0.
        mgs._hero->currentExp = 0;
        mgs.goldLoot = c.goldLoot;
        mgs.cashLoot = c.cashLoot;
        mgs.nonTouched = c.nonTouched;
        end(mgs, c.won);
        GameEndPopup& p = popup();
        EXPECT_EQ(p.killsResult, c.kills);
        EXPECT_EQ(p.nonTouchResult, c.untouched);
        EXPECT_EQ(p.totalCashResult, c.totalCash);
        EXPECT_EQ(p.totalGoldResult, (c.goldLook ? c.kills : 0) + c.untouched + p.levelUpResult);
        EXPECT_EQ(p.resultKillsLabel->_number, c.kills);
        EXPECT_EQ(p.killsCurrencyIcon->spriteName(), c.goldLook ? "gold" : "cash");
    }
}

// All cases share one battle, so each has to leave a living hero for the next. The prices follow
// from the cash before and after: 20 for 70 % of the maximum health, 10 for 40 % and 35 for all of
// it (40 - 35 = 5).
TEST_F(EndPopupTest, CashRevivesCostTheirPriceAndAVideoReviveComesOnce) {
    MainGameSystem& mgs = battleInPlay(2);
    Hero& hero = *mgs._hero;
    struct Case {
        const char* button;
        int cash;
        bool revived;
        int cashAfter;
        float share;
    };
    const Case cases[] = {{"ReviveButton2", 19, false, 19, 0.0f},
                          {"ReviveButton2", 20, true, 0, 0.7f},
                          {"ReviveButton1", 10, true, 0, 0.4f},
                          {"ReviveButton3", 40, true, 5, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.cash));
        EncryptedPlayerPrefs::SetInt("cash", c.cash);
        hero._hp = 0.0f;
        end(mgs, false);
        scenario->clickButton(c.button);
        scenario->runFrames(2);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", -1), c.cashAfter);
        EXPECT_EQ(popup().gameObject().activeSelf(), !c.revived);
        if (c.revived) {
            EXPECT_FALSE(mgs._gameEnd);
            EXPECT_FALSE(hero.isDead);
            EXPECT_EQ(hero._hp, c.share * hero._maxhp);
        } else {
            EXPECT_EQ(PopupsContainer::OfScene(scenario->world())->messagePopup->message->text(),
                      PopupsContainer::LocalizedText(engine(), "not_enough_money_msg"));
            // A refused purchase leaves both popups open and the battle ended. They are closed by
            // hand and the hero is revived for free, or the next pass would end a battle that is
            // already over.
            popup().show(false);
            PopupsContainer::OfScene(scenario->world())->messagePopup->show(false);
            mgs.ResurrectHero(100);
        }
        scenario->runFrames(2);
    }

    // The video: offered once; its finished answer revives at 40 %, then the button stays grey.
    auto& videos = engine::RewardedVideos::of(engine());
    videos.offer(GameEndPopup::kVideoPlacement, engine::RewardedVideos::Outcome::Finished);
    hero._hp = 0.0f;
    end(mgs, false);
    scenario->clickButton("EndPopupVideo");
    scenario->runFrames(3);
    EXPECT_TRUE(popup().ressurected);
    EXPECT_FALSE(mgs._gameEnd);
    EXPECT_EQ(hero._hp, 0.4f * hero._maxhp);
    // A second video is ready on purpose: the grey button then comes from the spent revive and not
    // from a lack of videos.
    videos.offer(GameEndPopup::kVideoPlacement, engine::RewardedVideos::Outcome::Finished);
    hero._hp = 0.0f;
    end(mgs, false);
    EXPECT_FALSE(popup().videoLabel->gameObject().parent()->getComponent<engine::ClickArea>()->isOn());
}

TEST_F(EndPopupTest, TheZoneVideoComesBeforeThePlacementAndOnlyItsReviveRewardRevives) {
    // The zone's reward name ("Resurection") comes from the shipped settings.
    const mission_play::ShippedSettings settings;
    MainGameSystem& mgs = battleInPlay(2);
    Hero& hero = *mgs._hero;
    auto& placement = engine::RewardedVideos::of(engine());
    AdvertManager& zones = AdvertManager::Instance();

    // A failed reward or another zone's reward changes nothing; the popup stays.
    hero._hp = 0.0f;
    end(mgs, false);
    // Each call is wrong in one way only: the right reward name but not granted, then granted but
    // under another name.
    popup().OnVideoReward(false, GameEndPopup::kVideoReward, 1);
    popup().OnVideoReward(true, "Gold", 1);
    EXPECT_FALSE(popup().ressurected);
    EXPECT_TRUE(mgs._gameEnd);
    EXPECT_TRUE(popup().gameObject().activeSelf());
    popup().show(false);
    // Neither reward spent the video revive, so after this free revive the second ending can still
    // offer it.
    mgs.ResurrectHero(100);
    scenario->runFrames(2);

    // With both services ready the zone's video is shown; its reward revives at 40 %.
    zones.OfferVideo(GameEndPopup::kVideoZone);
    placement.offer(GameEndPopup::kVideoPlacement, engine::RewardedVideos::Outcome::Finished);
    hero._hp = 0.0f;
    end(mgs, false);
    EXPECT_TRUE(popup().videoLabel->gameObject().parent()->getComponent<engine::ClickArea>()->isOn());
    scenario->clickButton("EndPopupVideo");
    scenario->runFrames(3);
    // These two checks tell which service played: the zone's offer is used up while the
    // placement's still waits.
    EXPECT_FALSE(zones.IsVideoAvailable(GameEndPopup::kVideoZone));
    EXPECT_TRUE(placement.isReady(GameEndPopup::kVideoPlacement));
    EXPECT_TRUE(popup().ressurected);
    EXPECT_FALSE(mgs._gameEnd);
    EXPECT_EQ(hero._hp, 0.4f * hero._maxhp);

    // A hidden popup does not hear the zone's rewards: a later video elsewhere revives nothing.
    hero._hp = 0.0f;
    hero.isDead = true;
    zones.OfferVideo(GameEndPopup::kVideoZone);
    zones.ShowVideo(GameEndPopup::kVideoZone);
    EXPECT_EQ(hero._hp, 0.0f);
    EXPECT_TRUE(hero.isDead);
}

// Each refused case breaks one condition alone: rank 0, three walls already spare, a move limit, a
// time limit. The last case meets them all and must stay last, because the purchase below is made
// on its popup.
TEST_F(EndPopupTest, TheWallOfferNeedsAWallRankRoomForAWallAndAStoryOrSurvivalMission) {
    struct Case {
        const char* title;
        int level;
        int wallRank;
        int spare;
        bool offered;
    };
    const Case cases[] = {{"no wall bought yet", 2, 0, 1, false},
                          {"three spare walls", 2, 1, 3, false},
                          {"a move-limit mission", 19, 1, 1, false},
                          {"a time-limit mission", 14, 1, 1, false},
                          {"a story mission", 2, 2, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EncryptedPlayerPrefs::SetInt("wall_rank", c.wallRank);
        MainGameSystem& mgs = battleInPlay(c.level);
        mgs._wallNum = c.spare;
        end(mgs, false);
        engine::GameObject* button = popup().buyWallButtonLabel->gameObject().parent();
        EXPECT_EQ(button->getComponent<engine::ClickArea>()->isOn(), c.offered);
        if (c.offered) {
            EXPECT_EQ(button->getComponent<engine::Sprite>()->spriteName(), "wall2");
        }
    }

    // 14 cash is short; 15 buys one spare wall and the offer goes grey until the next ending.
    MainGameSystem& mgs = *scenario->findComponent<MainGameSystem>();
    EncryptedPlayerPrefs::SetInt("cash", 14);
    scenario->clickButton("EndPopupBuyWall");
    scenario->runFrames(1);
    EXPECT_EQ(mgs._wallNum, 1);
    EXPECT_EQ(PopupsContainer::OfScene(scenario->world())->messagePopup->message->text(),
              PopupsContainer::LocalizedText(engine(), "not_enough_money_msg"));
    PopupsContainer::OfScene(scenario->world())->messagePopup->show(false);
    EncryptedPlayerPrefs::SetInt("cash", 15);
    scenario->clickButton("EndPopupBuyWall");
    scenario->runFrames(1);
    // Two spare walls are still below the three that refuse the offer, so the button goes grey
    // because of the purchase itself.
    EXPECT_EQ(mgs._wallNum, 2);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("cash", -1), 0);
    EXPECT_FALSE(
        popup().buyWallButtonLabel->gameObject().parent()->getComponent<engine::ClickArea>()->isOn());
}

// The score is stored per mission and replaces the old one only if it is higher and the battle was
// won or was a survival run. A loss with 1500 against 1200 keeps 1200, while the same loss on
// level 0 stores 1500. The popup shows the battle's own score in either case.
TEST_F(EndPopupTest, TheBestScoreIsKeptAfterAWinOrASurvivalRunOnly) {
    struct Case {
        const char* title;
        int level;
        bool won;
        int stored;
        int score;
        int after;
    };
    const Case cases[] = {{"a better win", 2, true, 1200, 1500, 1500},
                          {"a worse win", 2, true, 1200, 1100, 1200},
                          {"a better loss", 2, false, 1200, 1500, 1200},
                          {"a better survival run", 0, false, 1200, 1500, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string key = "missionScore" + std::to_string(c.level);
        EncryptedPlayerPrefs::SetInt(key, c.stored);
        MainGameSystem& mgs = battleInPlay(c.level);
        mgs.missionRecord = c.score;
        end(mgs, c.won);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt(key, 0), c.after);
        EXPECT_EQ(popup().resultTotalScore->_toN, c.score);
    }
}

// The first ending shows 9, a tenth of 95 cut to a whole number. After the revive the loot is 200,
// and the second ending has to show 20, neither the old 9 nor a sum of both.
TEST_F(EndPopupTest, ASecondEndingAfterAReviveShowsItsOwnResults) {
    MainGameSystem& mgs = battleInPlay(2);
    Hero& hero = *mgs._hero;
    hero.currentExp = 0;
    mgs.goldLoot = 95;
    mgs.nonTouched = false;
    end(mgs, false);
    EXPECT_EQ(popup().killsResult, 9);
    EncryptedPlayerPrefs::SetInt("cash", 35);
    scenario->clickButton("ReviveButton3");
    scenario->runFrames(2);
    ASSERT_FALSE(mgs._gameEnd);

    mgs.goldLoot = 200;
    hero._hp = 0.0f;
    end(mgs, false);
    EXPECT_EQ(popup().killsResult, 20);
    EXPECT_EQ(popup().totalGoldResult, 20 + popup().levelUpResult);
    EXPECT_EQ(popup().resultKillsLabel->_toN, 20);
}

}  // namespace
