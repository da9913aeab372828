// The briefing's pages as the player uses them: the hero cards, the bus's strike charges, the spare
// walls and the top-weapon rental, with their prices, their shortfalls and stored values that are
// out of step with the game.

#include <gtest/gtest.h>

#include <string>

#include "core/MessagePopup.hpp"
#include "engine/ads/rewarded_videos.hpp"
#include "engine/ui/click_area.hpp"
#include "map/HeroSlide.hpp"
#include "map/PowerStrikeSlide.hpp"
#include "map/SliderPage.hpp"
#include "map/SliderPopup.hpp"
#include "map/TopGunSlide.hpp"
#include "map/WallSlide.hpp"
#include "online/AdvertManager.hpp"
#include "tests/map/MapSceneFixture.hpp"
#include "upgrades/BusSprite.hpp"

namespace {

using map_scene::MapSceneFixture;

// Each test stores its values, opens the briefing on a mission, then works the pages directly
// through their slides and reads the outcome from the labels and the store.
class BriefingPagesTest : public MapSceneFixture {
  protected:
    // Opens the briefing for a mission with the given stored values and lets every page refresh.
    SliderPopup& openBriefing(int mission, PlayMode mode, const std::map<std::string, int>& values = {}) {
        // The values go in before the map is entered, and the mission and mode are set before the
        // popup is asked to open, so that the pages build themselves from the test's state.
        store(values);
        enterMapReady();
        manager().currentLevel = mission;
        manager().missionPlayMode = mode;
        SliderPopup& briefing = *popups().sliderPopup;
        briefing.RequestOpening();
        scenario.runSeconds(1.0f);
        return briefing;
    }

    // Pages are numbered from 1 as the tests name them: 2 is the heroes, 3 the bus, 4 the walls
    // and 5 the top weapons. A number out of range throws from at().
    SliderPage& page(SliderPopup& briefing, int number) { return *briefing.pages.at(number - 1); }

    void refresh(SliderPopup& briefing) {
        // Clearing the flag makes an open briefing set itself up again during the next frames; a
        // changed mission is picked up this way without reopening.
        briefing.initSliderPopup = false;
        scenario.runFrames(3);
    }

    bool messageShown() { return popups().messagePopup->gameObject().activeSelf(); }
    void closeMessage() { popups().messagePopup->show(false); }
};

TEST_F(BriefingPagesTest, OnlyJoinedHeroesHaveCardsAndAnUnjoinedActiveHeroFallsBackToBob) {
    storeText("active_hero", "crashgirl");
    // An order of 0 means the hero has not joined. The crashgirl is stored as the active hero all
    // the same, which is the mismatch this test is about.
    SliderPopup& briefing = openBriefing(3, PlayMode::NORMAL, {{"hunter_order", 2}, {"crashgirl_order", 0}});
    SliderPage& heroes = page(briefing, 2);
    ASSERT_EQ(heroes.heroeSlides.size(), 3u);
    HeroSlide& bob = *heroes.heroeSlides[0];
    HeroSlide& hunter = *heroes.heroeSlides[1];
    EXPECT_TRUE(bob.gameObject().activeSelf());
    EXPECT_TRUE(hunter.gameObject().activeSelf());
    EXPECT_FALSE(heroes.heroeSlides[2]->gameObject().activeSelf());
    EXPECT_TRUE(heroes.heroesSliderTitle->gameObject().activeSelf());
    EXPECT_TRUE(bob.heroActiveState());
    // The fallback is written back to the store, not just shown on the card.
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("active_hero", ""), "bob");
    EXPECT_EQ(bob.rankLabel->text(), "1");

    // Tapping another hero moves the mark and asks the top-weapon page to redraw.
    TopGunSlide& topGun = *page(briefing, 5).topGunSlide;
    // Cleared first, so that finding it set afterwards can only be the work of the tap.
    topGun.startInit = false;
    heroes.OnHeroSlideClick(hunter);
    EXPECT_TRUE(hunter.heroActiveState());
    EXPECT_FALSE(bob.heroActiveState());
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("active_hero", ""), "hunter");
    EXPECT_TRUE(topGun.startInit);
    topGun.startInit = false;
    heroes.OnHeroSlideClick(hunter);
    // Tapping the hero who is already active changes nothing, so no redraw is asked for.
    EXPECT_FALSE(topGun.startInit);
}

TEST_F(BriefingPagesTest, TheCardBarsStayWithinTheirRange) {
    struct Case {
        int rank;
        int exp;
        float fill;
    };
    const Case cases[] = {
        {0, 0, 0.0f},     // a damaged rank reads as rank 1, never 0/0
        {1, 110, 0.5f},   // half way to rank 2 (220)
        {50, 0, 1.0f},    // the top rank is full whatever the experience
        {1, -500, 0.0f},  // below the rank's start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rank) + "/" + std::to_string(c.exp));
        EXPECT_FLOAT_EQ(HeroSlide::RankFill(c.rank, c.exp), c.fill);
    }
    // The health bar is limited in the same way: 250 fills half of it, and 9000 stops at full.
    EXPECT_FLOAT_EQ(HeroSlide::HealthFill(HeroName::BOB, 1, 250), 0.5f);
    EXPECT_FLOAT_EQ(HeroSlide::HealthFill(HeroName::BOB, 1, 9000), 1.0f);
}

TEST_F(BriefingPagesTest, TheBusPageChargesUnlockedStrikesForGoldOrByVideo) {
    storeText("power_strike", "icethrower");
    // The medkit is unlocked in the chain but its rank was lost: it shows and charges at rank 1.
    SliderPopup& briefing =
        openBriefing(60, PlayMode::NORMAL,
                     {{"medkit_rank", 0}, {"flamethrower_rank", 1}, {"icethrower_rank", 1}, {"gold", 0}});
    SliderPage& bus = page(briefing, 3);
    ASSERT_EQ(bus.psSlides.size(), 5u);
    PowerStrikeSlide& medkit = *bus.psSlides[1];
    PowerStrikeSlide& launcher = *bus.psSlides[4];
    EXPECT_EQ(medkit.rankLabel->text(), "1");
    const BusSprite& picture = *bus._bus.get()->getComponent<BusSprite>();
    EXPECT_TRUE(picture.icethrower->gameObject().activeSelf());
    EXPECT_FALSE(picture.launcher->gameObject().activeSelf());
    // The launcher opens at mission 90 and this is mission 60, so its card still shows the opening
    // label.
    EXPECT_TRUE(launcher.opensAtMissionLabel->gameObject().parent()->activeSelf());
    EXPECT_NE(launcher.opensAtMissionLabel->text().find("90"), std::string::npos);

    // The price is read from the game's own table, so the test holds when prices are retuned. One
    // gold less must be refused with a message and leave the strike uncharged.
    const float price = manager().psCollection.GetPowerStrikeByName("MEDKIT")->GetRankById(1)->BuyForMission;
    EncryptedPlayerPrefs::SetInt("gold", static_cast<int>(price) - 1);
    medkit.OnButtonChargeClick();
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(readInt("medkit_charged", 0), 0);
    closeMessage();
    // Gold equal to the price charges and leaves nothing.
    EncryptedPlayerPrefs::SetInt("gold", static_cast<int>(price));
    medkit.OnButtonChargeClick();
    // The charge is stored by the click, but the card swaps its price for the charged mark only
    // when it next refreshes.
    scenario.runFrames(2);
    EXPECT_EQ(readInt("medkit_charged"), 1);
    EXPECT_EQ(readInt("gold"), 0);
    EXPECT_TRUE(medkit.chargedGo.get()->activeSelf());
    EXPECT_FALSE(medkit.chargePriceLabel->gameObject().parent()->activeSelf());

    // The placement video: a skipped one charges nothing, the next finished one charges its strike.
    auto& videos = engine::RewardedVideos::of(scenario.engine());
    PowerStrikeSlide& flamethrower = *bus.psSlides[2];
    PowerStrikeSlide& icethrower = *bus.psSlides[3];
    // The outcome is offered before the click so that it is waiting when the video is asked for.
    videos.offer("rewardedVideo", engine::RewardedVideos::Outcome::Skipped);
    flamethrower.OnButtonChargeVideoClick();
    scenario.runFrames(3);
    EXPECT_EQ(readInt("flamethrower_charged", 0), 0);
    videos.offer("rewardedVideo", engine::RewardedVideos::Outcome::Finished);
    icethrower.OnButtonChargeVideoClick();
    scenario.runFrames(3);
    // The strike whose video was skipped must not be remembered and charged by the next finished
    // one.
    EXPECT_EQ(readInt("flamethrower_charged", 0), 0);
    EXPECT_EQ(readInt("icethrower_charged"), 1);
    // A zone reward meant for the rewards popup charges nothing.
    bus.currentPower = PowerStrikeName::FLAMETHROWER;
    bus.OnV4VCResult(true, "Gold", 1);
    EXPECT_EQ(readInt("flamethrower_charged", 0), 0);
    // The same strike and the same success flag now do charge, which shows that the reward's name
    // alone made the difference.
    bus.OnV4VCResult(true, "Charge", 1);
    EXPECT_EQ(readInt("flamethrower_charged"), 1);
}

TEST_F(BriefingPagesTest, SpareWallsSellUpToThreeAtTheRanksPrices) {
    // The count is the label as it reads before the click; the fields ending in After are the
    // stored values following it.
    struct Case {
        const char* what;
        PlayMode mode;
        int rank;
        int walls;
        int gold;
        int cash;
        int wallsAfter;
        int goldAfter;
        int cashAfter;
        bool shortfall;
        std::string count;
    };
    // At rank 4 the second wall costs 1800 gold, so 1799 buys nothing and brings up the message.
    // The third wall at rank 1 takes 5 cash instead of gold. In the last four cases there is money
    // enough but nothing to sell, so no message appears. A stored count of 4 is shown as 3/3 but
    // is not rewritten.
    const Case cases[] = {
        {"second wall", PlayMode::NORMAL, 4, 1, 1800, 0, 2, 0, 0, false, "1/3"},
        {"short by one", PlayMode::NORMAL, 4, 1, 1799, 0, 1, 1799, 0, true, "1/3"},
        {"third for cash", PlayMode::SURVIVAL, 1, 2, 0, 5, 3, 0, 0, false, "2/3"},
        {"sold out", PlayMode::NORMAL, 2, 3, 5000, 50, 3, 5000, 50, false, "3/3"},
        {"restored four", PlayMode::NORMAL, 2, 4, 5000, 50, 4, 5000, 50, false, "3/3"},
        {"limit mission", PlayMode::TIME_LIMIT, 3, 0, 5000, 50, 0, 5000, 50, false, "0/3"},
        {"no wall yet", PlayMode::NORMAL, 0, 0, 5000, 50, 0, 5000, 50, false, "0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SliderPopup& briefing = openBriefing(
            50, c.mode, {{"wall_rank", c.rank}, {"walls", c.walls}, {"gold", c.gold}, {"cash", c.cash}});
        WallSlide& wall = *page(briefing, 4).wallSlide;
        // Read before the click, because a purchase changes the label.
        EXPECT_EQ(wall.wallCount->text(), c.count);
        wall.OnBuyWallClick();
        scenario.runFrames(2);
        EXPECT_EQ(readInt("walls"), c.wallsAfter);
        EXPECT_EQ(readInt("gold"), c.goldAfter);
        EXPECT_EQ(readInt("cash"), c.cashAfter);
        EXPECT_EQ(messageShown(), c.shortfall);
        // A message left open would be taken for a shortfall in the next case.
        closeMessage();
    }
    // A restored rank above the top shows the top wall.
    SliderPopup& briefing = openBriefing(50, PlayMode::NORMAL, {{"wall_rank", 7}, {"walls", 0}});
    EXPECT_EQ(page(briefing, 4).wallSlide->wallPic->spriteName(), "wall5");
}

TEST_F(BriefingPagesTest, TopWeaponsRentFreeFirstThenForCash) {
    storeText("active_hero", "bob");
    // The 40 cash would cover a paid rental of 30, so an unchanged balance later on proves that
    // the first one was free.
    SliderPopup& briefing = openBriefing(12, PlayMode::NORMAL, {{"cash", 40}});
    TopGunSlide& topGun = *page(briefing, 5).topGunSlide;
    EXPECT_EQ(topGun.range.cashPrice->text(),
              PopupsContainer::LocalizedText(scenario.engine(), "first_time_free"));
    EXPECT_EQ(topGun.range.offerPic->spriteName(), "ak74");
    topGun.OnBuyGunClick("RangedWeapon");
    scenario.runFrames(2);
    // A rental leaves two marks: the weapon is rented for this hero, and the free ranged offer is
    // used up.
    EXPECT_EQ(readInt("bob_top_range_weapon"), 1);
    EXPECT_EQ(readInt("free_top_gun_range"), 0);
    EXPECT_EQ(readInt("cash"), 40);
    // The button is switched off after the rental, so the same weapon cannot be rented twice.
    EXPECT_FALSE(topGun.range.cashPrice->gameObject().parent()->getComponent<engine::ClickArea>()->isOn());
    // Afterwards a ranged rental costs 30 (the crashgirl's 20), the melee one is still free.
    EXPECT_EQ(TopGunSlide::PriceOf(HeroName::BOB, false, false), 30);
    EXPECT_EQ(TopGunSlide::PriceOf(HeroName::CRASHGIRL, false, false), 20);
    // The second argument selects the melee weapon, which is cheaper than her ranged one.
    EXPECT_EQ(TopGunSlide::PriceOf(HeroName::CRASHGIRL, true, false), 10);
    // A button under any other object rents nothing.
    EncryptedPlayerPrefs::SetInt("bob_top_range_weapon", 0);
    // The rental mark was just reset and the cash is still there, so only the unknown name can be
    // what stops this rental.
    topGun.OnBuyGunClick("SomethingElse");
    EXPECT_EQ(readInt("bob_top_range_weapon"), 0);
}

TEST_F(BriefingPagesTest, TheCrashgirlRentsTheKatanaFreeAndShowsHerOwnWeapons) {
    storeText("active_hero", "crashgirl");
    storeText("crashgirl_range_weapon", "ak74");
    // She needs a joining order above 0 here, or the briefing would fall back to Bob. With no
    // cash, only the free offer can let the rental below succeed.
    SliderPopup& briefing = openBriefing(12, PlayMode::NORMAL, {{"crashgirl_order", 3}, {"cash", 0}});
    TopGunSlide& topGun = *page(briefing, 5).topGunSlide;
    EXPECT_EQ(topGun.activeHero, HeroName::CRASHGIRL);
    // A stored weapon that is not hers shows her starting one.
    EXPECT_EQ(topGun.range.currentPic->spriteName(), "knife_range");
    EXPECT_TRUE(topGun.melee.offerPic->gameObject().parent()->activeSelf());
    topGun.OnBuyGunClick("MeleeWeapon");
    EXPECT_EQ(readInt("crashgirl_top_melee_weapon"), 1);
    EXPECT_EQ(readInt("free_top_gun_melee"), 0);
    // The free offers are counted separately: using the melee one leaves the ranged one open. The
    // default of 1 stands for an offer not used yet.
    EXPECT_EQ(readInt("free_top_gun_range", 1), 1);
}

TEST_F(BriefingPagesTest, TheTopWeaponOverlaysCoverOnlyTheFirstNineMissions) {
    SliderPopup& briefing = openBriefing(12, PlayMode::NORMAL);
    TopGunSlide& topGun = *page(briefing, 5).topGunSlide;
    engine::GameObject& overlay = *topGun.range.availableAt->gameObject().parent();
    // The missions are ordered so that the overlay has to flip at every step; one left over from
    // the mission before would fail. 9 and 10 are the two sides of the limit, and mission 0 is not
    // covered.
    for (const auto& [mission, covered] : {std::pair{12, false}, std::pair{5, true}, std::pair{0, false},
                                           std::pair{9, true}, std::pair{10, false}}) {
        SCOPED_TRACE(mission);
        manager().currentLevel = mission;
        // Changing the mission number alone does not redraw the page, so the briefing is refreshed
        // before the overlay is read.
        refresh(briefing);
        EXPECT_EQ(overlay.activeSelf(), covered);
    }
}

}  // namespace
