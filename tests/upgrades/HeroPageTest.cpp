// The hero page on the real map: the heroes kept at full health, the opening and its timing from a
// hero button, the health-rank purchase and its guards, and what a hero not yet joined answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LoadingPopup.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/upgrades/MapUpgradesFixture.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/NewItemMarker.hpp"

namespace {

// Drives the hero page through the map's hero buttons and checks the store, the labels and the
// loading overlay. A tap starts a timed opening, first a refill and then a wait behind the
// overlay, so tests must let scenario time pass before they read the page. Purchases go through
// the page's health button and are judged by the gold, health rank and health left in the store.
// The page's object stays active while the page is closed, which is why isShown() and not the
// object's active state tells whether it is open.
class HeroPageTest : public map_upgrades::MapUpgradesFixture {
  protected:
    HeroPopup& page() { return *popups().heroPopup; }
    bool loadingShown() { return popups().loadingPopup->gameObject().activeSelf(); }

    // Taps a hero button and waits for the page to open.
    void openFrom(const std::string& button) {
        tap(button);
        // The opening takes 0.25 s to the refill and 0.75 s more, 1.0 s together; 1.1 s leaves a
        // small margin. A shorter wait would fail the assertion below.
        scenario.runSeconds(1.1f);
        ASSERT_TRUE(page().isShown());
    }
};

// Health is filled to the maximum of the stored health rank. Rank 77 counts as the top rank 50,
// giving BOB 500 + 60 * 49 = 3440, and the hunter's rank 3 gives 1000 + 60 * 2 = 1120.
TEST_F(HeroPageTest, HeroesBelowFullHealthAreFullOnTheFirstMapFrameAndAMapAtRestWritesNothing) {
    enterMapWith({{"bob_hp", 0},
                  {"hunter_hp_rank", 3},
                  {"hunter_hp", 200},
                  {"crashgirl_hp", 600},
                  // Damaged: above the top health rank.
                  {"bob_hp_rank", 77}});
    // The first frame already ran.
    EXPECT_EQ(stored("bob_hp"), 500 + 60 * 49);
    EXPECT_EQ(stored("hunter_hp"), 1000 + 60 * 2);
    EXPECT_EQ(stored("crashgirl_hp"), 600);
    scenario.runFrames(2);
    EXPECT_EQ(text("BobButtonHp"), std::to_string(500 + 60 * 49)) << "the button redraws";
    // The refill happened without the page being opened, so it must not depend on a visit to the
    // page.
    EXPECT_FALSE(page().isShown());

    // The count is taken after the refill and the redraw, so their writes are not part of it. A
    // map that stored the same values again in each frame would raise it during the 30 frames.
    const int writes = store->writeCount;
    scenario.runFrames(30);
    EXPECT_EQ(store->writeCount, writes);
}

TEST_F(HeroPageTest, AHeroButtonOpensThePageBehindTheLoadingOverlayAfterItsRefill) {
    enterMapWith({{"bob_rank", 3}, {"bob_kills", 41}, {"bob_rank_new", 1}});
    tap("BobButton");
    EXPECT_TRUE(loadingShown());
    // This point lies between the two steps: past the refill at 0.25 s, before the page is due at
    // 1.0 s. The 0.8 s further down bring the total to 1.1 s.
    scenario.runSeconds(0.3f);
    EXPECT_FALSE(page().isShown()) << "0.25 s to the refill, then 0.75 s";
    EXPECT_TRUE(loadingShown());
    scenario.runSeconds(0.8f);
    EXPECT_TRUE(page().isShown());
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(popups().current, PopupsContainer::PopupType::HERO_POPUP);
    EXPECT_EQ(text("HeroName"), localized("bob"));
    EXPECT_EQ(text("HeroRank"), "3");
    EXPECT_EQ(text("HeroKills"), "41");
    EXPECT_EQ(text("HeroDamage"), "15") << "the rifle at rank 1";
    EXPECT_EQ(text("HeroCrit"), "4%");
    EXPECT_TRUE(page().newHpRankItem->IsBouncing());
    EXPECT_EQ(stored("bob_rank_new"), 0) << "the page's marker shows the flag once";

    tap("HeroPageCloseButton");
    EXPECT_FALSE(page().isShown());
    EXPECT_TRUE(page().gameObject().activeSelf()) << "the object stays for the health step";
    EXPECT_EQ(popups().current, PopupsContainer::PopupType::NONE);
    // Closing also forgets the hero, so the next opening has to set the name again.
    EXPECT_EQ(page().heroName, HeroName::NONE);
    // The first opening already set bob_rank_new to 0, so this one finds no flag and the marker
    // stays hidden.
    openFrom("BobButton");
    EXPECT_FALSE(page().newHpRankItem->gameObject().activeSelf()) << "no second bounce";
}

TEST_F(HeroPageTest, AnOpeningClosedOrReplacedBeforeItShowsNeverOpensLater) {
    // A non-zero order marks the hunter as joined. With 0 his button would show the story message
    // instead of starting the opening that the second half needs.
    enterMapWith({{"hunter_order", 2}});
    tap("BobButton");
    scenario.runSeconds(0.5f);
    // The handler is called directly because the page is not shown yet. The 1.5 s that follow run
    // well past the 1.0 s at which the cancelled opening was due.
    page().OnButtonCloseClick();
    scenario.runSeconds(1.5f);
    EXPECT_FALSE(page().isShown());
    EXPECT_FALSE(loadingShown()) << "the overlay always comes down";

    tap("BobButton");
    scenario.runSeconds(0.5f);
    tap("HunterButton");
    // BOB's opening would be due by now, 0.5 + 0.6 = 1.1 s after his tap, but the hunter's is only
    // 0.6 s old. The next 0.6 s bring the hunter's to 1.2 s, and his name proves which opening
    // won.
    scenario.runSeconds(0.6f);
    EXPECT_FALSE(page().isShown()) << "the second opening starts its own timing";
    scenario.runSeconds(0.6f);
    EXPECT_TRUE(page().isShown());
    EXPECT_EQ(text("HeroName"), localized("hunter"));
}

TEST_F(HeroPageTest, AHeroWhoHasNotJoinedNamesTheMissionOfHisStory) {
    struct Case {
        const char* button;
        const char* hero;
        const char* mission;
    };
    const Case cases[] = {{"HunterButton", "hunter", "70"}, {"CrashgirlButton", "crashgirl", "121"}};
    enterMapWith({{"hunter_order", 0}, {"crashgirl_order", 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tap(c.button);
        ASSERT_TRUE(messageShown());
        EXPECT_NE(messageText().find(localized(c.hero)), std::string::npos);
        EXPECT_NE(messageText().find(c.mission), std::string::npos);
        // Waiting longer than the 1.0 s opening proves that none was started behind the message.
        scenario.runSeconds(1.2f);
        EXPECT_FALSE(page().isShown());
        // The box has to be hidden before the next hero, or the old message would satisfy that
        // case's messageShown() check.
        closeMessage();
    }
}

TEST_F(HeroPageTest, TheHealthBlockSellsTheNextRankOnlyBelowTheHeroRank) {
    struct Case {
        std::int32_t rank, hpRank, gold;
        bool forSale;
        std::string availableText;
        std::string gainText;
    };
    // The rows cover a health rank below the hero rank, one equal to it, and both at the top. At 7
    // and 7 the next health rank waits for hero rank 8 yet its gain is still shown; at 50 no next
    // rank exists, so the gain is empty. Gold is ample in the two refused rows, so the refusal
    // comes from the rank.
    const std::vector<Case> cases{
        {2, 1, 200, true, "", "+60"},
        {7, 7, 5000, false, "8", "+60"},
        {50, 50, 5000, false, "fully_upgraded", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        enterMapWith({{"bob_rank", c.rank}, {"bob_hp_rank", c.hpRank}, {"gold", c.gold}});
        openFrom("BobButton");
        EXPECT_EQ(shown("HealthUpgradeButton"), c.forSale);
        EXPECT_EQ(shown("HealthNotYet"), !c.forSale);
        EXPECT_EQ(text("HealthGain"), c.gainText);
        // This entry is a localisation key and is compared as the whole text, while the other is a
        // number looked for inside a longer sentence.
        if (c.availableText == "fully_upgraded") {
            EXPECT_EQ(text("HealthAvailableAt"), localized("fully_upgraded"));
        } else if (!c.forSale) {
            EXPECT_NE(text("HealthAvailableAt").find(c.availableText), std::string::npos);
        }
        if (c.rank == 50) {
            EXPECT_FLOAT_EQ(object("HeroRankBar").getComponent<engine::Sprite>()->fillAmount(), 1.0f);
        }
        tap("HeroPageCloseButton");
    }
}

TEST_F(HeroPageTest, BuyingAHealthRankSpendsItsGoldOrShowsTheShortfallAndWritesNothing) {
    // BOB's rank 2 costs 200 and gives 560.
    enterMapWith({{"bob_rank", 2}, {"bob_hp_rank", 1}, {"gold", 199}});
    openFrom("BobButton");
    tap("HealthUpgradeButton");
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(messageText(), localized("not_enough_money_msg"));
    EXPECT_EQ(stored("gold"), 199);
    EXPECT_EQ(stored("bob_hp_rank"), 1);
    closeMessage();

    // The gold changes in the store while the page stays open, so the second click must read the
    // balance afresh instead of using the one seen at opening.
    EncryptedPlayerPrefs::SetInt("gold", 200);
    tap("HealthUpgradeButton");
    EXPECT_FALSE(messageShown());
    EXPECT_EQ(stored("gold"), 0) << "a price equal to the balance leaves 0";
    EXPECT_EQ(stored("bob_hp_rank"), 2);
    EXPECT_EQ(stored("bob_hp"), 560);
    scenario.runFrames(2);
    EXPECT_EQ(text("HealthFull"), "560");
    EXPECT_FALSE(shown("HealthUpgradeButton")) << "health rank 2 is the hero's rank";
    EXPECT_EQ(text("BobButtonHp"), "560");
}

TEST_F(HeroPageTest, ARankRestoredWhileThePageIsOpenIsRedrawnInsteadOfOverwritten) {
    enterMapWith({{"bob_rank", 5}, {"bob_hp_rank", 1}, {"gold", 10000}});
    openFrom("BobButton");
    EXPECT_EQ(text("HealthRank"), "1");
    // A restore writes a higher health rank while the page shows rank 1.
    EncryptedPlayerPrefs::SetInt("bob_hp_rank", 4);
    // The page still shows rank 1, so buying from that would write 2 over the restored 4 and take
    // gold. The first click notices the difference and redraws; the next one buys rank 5 for 800,
    // which the hero rank of 5 allows.
    tap("HealthUpgradeButton");
    EXPECT_EQ(stored("bob_hp_rank"), 4);
    EXPECT_EQ(stored("gold"), 10000);
    EXPECT_EQ(text("HealthRank"), "4");
    tap("HealthUpgradeButton");
    EXPECT_EQ(stored("bob_hp_rank"), 5);
    EXPECT_EQ(stored("gold"), 10000 - 800);
}

}  // namespace
