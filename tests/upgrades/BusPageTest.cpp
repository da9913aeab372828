// The bus page on the real map: which cards count as open along the strike chain, the early-access
// gates, the rank purchases with their currencies and achievements, and the map button's badge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/click_area.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/upgrades/MapUpgradesFixture.hpp"
#include "upgrades/BusPopup.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/PowerStrikeUpgrade.hpp"
#include "upgrades/PowerupButton.hpp"

namespace {

// Enters the real map with prepared store values, opens the bus page by its map button, and checks
// both what the page draws and what its clicks write back. The preference store is the state
// shared by the test, the map and the page, so a test seeds keys first, enters the map, then opens
// the page. Labels and visibility are read by object name, hidden objects included. One test may
// enter the map several times on the same store, so keys it doesn't rewrite carry over.
class BusPageTest : public map_upgrades::MapUpgradesFixture {
  protected:
    BusPopup& page() { return *popups().busPopup; }
    // The fatal assertion returns from this helper alone; the calling test goes on with its next
    // line even when the page did not open.
    void open() {
        tap("BusButton");
        ASSERT_TRUE(page().gameObject().activeSelf());
    }
    // The index follows the strike chain: 1 is the medkit and 4 the launcher in the tests below.
    // It must lie within pStrikes.
    PowerStrikeUpgrade& card(int index) { return *page().pStrikes[static_cast<std::size_t>(index)]; }
    // Tells a button that can be pressed from one that is drawn but switched off. Visibility is
    // tested first, so a hidden button gives false without its click area being read.
    bool buttonOn(const std::string& name) {
        return shown(name) && object(name).getComponent<engine::ClickArea>()->isOn();
    }
};

// The three markers sit at the gates' edges: 7 is one short of the medkit's mission, 8 reaches it
// and 25 reaches the flamethrower's. Reaching a strike's mission switches on the early access of
// the strike after it, while the strike's own card stays locked.
TEST_F(BusPageTest, AFreshStoreOpensOnlyTheMinigunAndGatesEachEarlyAccessOnThePreviousStrike) {
    struct Case {
        std::int32_t lastLevelPointer;
        bool flamethrowerEarly, icethrowerEarly;
    };
    // The medkit opens at 8, the flamethrower at 25.
    for (const Case c : {Case{7, false, false}, Case{8, true, false}, Case{25, true, true}}) {
        SCOPED_TRACE(c.lastLevelPointer);
        // The fixture also writes lastLevelComplete as one less than the marker, 6 for a marker of
        // 7, because the loading map derives the marker from it.
        enterMapWith({{"lastLevelPointer", c.lastLevelPointer}});
        open();
        EXPECT_TRUE(shown("MinigunUpgradeButton"));
        EXPECT_EQ(text("MinigunRank"), "1");
        EXPECT_EQ(text("MinigunFirstValueLabel"), "120");
        for (const char* locked : {"Medkit", "Flamethrower", "Icethrower", "Launcher"}) {
            EXPECT_FALSE(shown(std::string(locked) + "UpgradeButton")) << locked;
            EXPECT_TRUE(shown(std::string(locked) + "EarlyButton")) << locked;
            EXPECT_TRUE(shown(std::string(locked) + "OpensAt")) << locked;
        }
        EXPECT_TRUE(buttonOn("MedkitEarlyButton")) << "the medkit has no gate";
        EXPECT_EQ(buttonOn("FlamethrowerEarlyButton"), c.flamethrowerEarly);
        EXPECT_EQ(buttonOn("IcethrowerEarlyButton"), c.icethrowerEarly);
        EXPECT_NE(text("FlamethrowerOpensAtLabel").find("25"), std::string::npos);
        EXPECT_EQ(text("FlamethrowerEarlyPrice"), "50");
        EXPECT_EQ(text("MedkitFirstValueLabel"), "150");
        EXPECT_EQ(text("MedkitSecondValueLabel"), localized("no"));
        EXPECT_FALSE(shown("BusFlamethrower"));
        tap("BusPageCloseButton");
    }
}

TEST_F(BusPageTest, UpgradesSpendGoldToFourAndCashAtFiveAndCountTheirAchievements) {
    // The gold equals the first price, so the purchase leaves 1500 - 1500 = 0 and the next one, at
    // 6000, has to be refused.
    enterMapWith({{"gold", 1500}, {"cash", 0}});
    open();
    tap("MinigunUpgradeButton");
    EXPECT_EQ(stored("minigun_rank"), 2);
    EXPECT_EQ(stored("gold"), 0);
    // The fallback 0 makes a counter that was never written read as zero, so the 1 here comes from
    // the purchase.
    EXPECT_EQ(stored("ACHIEVEMENT_TERMINATOR", 0), 1);
    EXPECT_EQ(text("MinigunRank"), "2");
    EXPECT_EQ(text("MinigunUpgradePrice"), "6000");
    tap("MinigunUpgradeButton");
    EXPECT_TRUE(messageShown()) << "6000 gold against 0";
    EXPECT_EQ(stored("minigun_rank"), 2);
    closeMessage();
    tap("BusPageCloseButton");

    // Rank 4 to 5 costs cash even with gold enough.
    enterMapWith({{"minigun_rank", 4}, {"gold", 100000}, {"cash", 100}});
    open();
    EXPECT_EQ(object("MinigunUpgradeButton").getComponent<engine::Sprite>()->spriteName(), "cashButton");
    // Both balances cover a purchase, which shows the currency is picked by rank: cash falls from
    // 100 to 0 and the gold stays untouched.
    tap("MinigunUpgradeButton");
    EXPECT_EQ(stored("minigun_rank"), 5);
    EXPECT_EQ(stored("cash"), 0);
    EXPECT_EQ(stored("gold"), 100000);
    EXPECT_EQ(stored("ACHIEVEMENT_BUS_PERFECTIONIST", 0), 1);
    EXPECT_TRUE(shown("MinigunUpgraded"));
    EXPECT_FALSE(shown("MinigunUpgradeButton"));
}

TEST_F(BusPageTest, EarlyAccessMovesTheChainForwardOnlyAndStrikesOpenAtRankZeroPlayAsRankOne) {
    enterMapWith({{"lastLevelPointer", 60}, {"cash", 200}});
    open();
    // The launcher is last in the chain, so this one click passes over the medkit, flamethrower
    // and icethrower. It costs 120 cash: 200 - 120 = 80.
    tap("LauncherEarlyButton");
    EXPECT_EQ(storedText("power_strike"), "launcher");
    EXPECT_EQ(stored("launcher_rank"), 1);
    EXPECT_EQ(stored("cash"), 80);
    EXPECT_EQ(stored("ACHIEVEMENT_KILL_MACHINE", 0), 2) << "absent, it counts from the minigun";
    // The strike's model on the bus is checked after further frames, while the stored values above
    // are checked right after the tap.
    scenario.runFrames(2);
    EXPECT_TRUE(shown("BusLauncher"));
    // The strikes before it count as open, at rank 0: shown and sold as rank 1.
    EXPECT_TRUE(shown("FlamethrowerUpgradeButton"));
    EXPECT_EQ(text("FlamethrowerRank"), "1");
    EXPECT_EQ(text("FlamethrowerUpgradePrice"), "4000");

    // An open card's early access does nothing, and never moves the chain back.
    card(1).OnButtonEarlyAccessClick();
    EXPECT_EQ(storedText("power_strike"), "launcher");
    EXPECT_EQ(stored("medkit_rank", 0), 0);
    EXPECT_EQ(stored("cash"), 80);
}

TEST_F(BusPageTest, TheMapBadgeFollowsTheStrikeFlagsAndTheCardsClearThemOnce) {
    enterMapWith({{"launcher_new", 1}}, {{"power_strike", "launcher"}});
    // The reference is taken while the badge is still lit and stays usable because the scene is
    // not entered again in this test.
    engine::GameObject& badge = object("BusButtonNew");
    EXPECT_TRUE(badge.getComponent<NewItemMarker>()->IsBouncing());
    open();
    EXPECT_FALSE(badge.activeSelf()) << "opening the page hides the map badge";
    EXPECT_TRUE(card(4).newItem->IsBouncing());
    // Opening the page uses up the flag: the card's marker bounces now, and the stored 0 keeps a
    // later visit from showing it again.
    EXPECT_EQ(stored("launcher_new"), 0);
    EXPECT_EQ(stored("ACHIEVEMENT_BUS_PERFECTIONIST", 0), 0);
    // The rank table: the medkit's own words and the bar at the owned rank.
    tap("MedkitInfoButton");
    // The number at the end of a label's name is the rank, counted from 1: the medkit's second
    // value reads No at rank 1 and Yes at rank 3.
    scenario.runFrames(2);
    EXPECT_EQ(text("MedkitInfoSecond1"), "No");
    EXPECT_EQ(text("MedkitInfoSecond3"), "Yes");
    tap("MedkitInfoCloseButton");
    EXPECT_FALSE(shown("MedkitInfo"));
}

}  // namespace
