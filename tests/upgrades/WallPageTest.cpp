// The wall page on the real map: the four card states against the owned rank and the mission
// reached, the purchases with their currencies and builder tiers, the paging, and the page badges.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/click_area.hpp"
#include "engine/ui/scroll_view.hpp"
#include "tests/upgrades/MapUpgradesFixture.hpp"
#include "upgrades/DirectionButton.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/WallPopup.hpp"
#include "upgrades/WallUpgrade.hpp"

namespace {

// The helpers find parts of the page by object name, so a renamed part in the scene must be
// renamed in these tests too.
class WallPageTest : public map_upgrades::MapUpgradesFixture {
  protected:
    WallPopup& page() { return *popups().wallPopup; }
    // The ASSERT ends only this helper when it fails; the calling test carries on with its next
    // line.
    void open() {
        tap("WallButton");
        ASSERT_TRUE(page().gameObject().activeSelf());
    }
    // Builds an object name from a one-based wall number: card(3, "Health") gives
    // "Wall3CardHealth".
    std::string card(int wall, const std::string& part) {
        return "Wall" + std::to_string(wall) + "Card" + part;
    }
    // A hidden button counts as off, and its click area is then not looked up at all.
    bool buttonOn(const std::string& name) {
        return shown(name) && object(name).getComponent<engine::ClickArea>()->isOn();
    }
    enum class State { OUTDATED, IN_USE, BUYABLE, LOCKED };
    // Reads the state from which marker is visible, in this order. LOCKED has no marker of its own
    // here: it is the answer when the other three are hidden.
    State stateOf(int wall) {
        if (shown(card(wall, "Outdated"))) {
            return State::OUTDATED;
        }
        if (shown(card(wall, "InUse"))) {
            return State::IN_USE;
        }
        return shown(card(wall, "UpgradeButton")) ? State::BUYABLE : State::LOCKED;
    }
    // Turns the scroll offset into a wall number. The list moves left by 640 units per card, so x
    // = 0 gives 1 and x = -1280 gives 3.
    float centredOn() { return -page().scrollView->transform().localPosition().x / 640.0f + 1.0f; }
};

TEST_F(WallPageTest, EachCardTakesItsStateFromTheOwnedRankAndTheMissionReached) {
    using S = State;
    struct Case {
        std::int32_t rank, lastLevelPointer;
        std::vector<S> states;
        // Holds one entry per wall and is read at wall - 1. Entries of cards that are not locked
        // are only fillers and are not compared.
        std::vector<bool> earlyEnabled;  // of the locked cards, in order
    };
    // The first two cases stand on either side of wall 1's opening: its label names 40, and it is
    // already on sale at 39. Early access is only offered on the wall right after the owned rank,
    // so at rank 0 and mission 38 wall 2 stays off while wall 1 is on.
    const std::vector<Case> cases{
        {0, 38, {S::LOCKED, S::LOCKED, S::LOCKED, S::LOCKED, S::LOCKED}, {true, false, false, false, false}},
        {0,
         39,
         {S::BUYABLE, S::LOCKED, S::LOCKED, S::LOCKED, S::LOCKED},
         {false, false, false, false, false}},
        {2,
         100,
         {S::OUTDATED, S::IN_USE, S::LOCKED, S::LOCKED, S::LOCKED},
         {false, false, true, false, false}},
        {2,
         140,
         {S::OUTDATED, S::IN_USE, S::BUYABLE, S::LOCKED, S::LOCKED},
         {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rank) + " at " + std::to_string(c.lastLevelPointer));
        enterMapWith({{"wall_rank", c.rank}, {"lastLevelPointer", c.lastLevelPointer}});
        open();
        for (int wall = 1; wall <= 5; ++wall) {
            EXPECT_EQ(stateOf(wall), c.states[static_cast<std::size_t>(wall - 1)]) << wall;
            if (stateOf(wall) == S::LOCKED) {
                EXPECT_EQ(buttonOn(card(wall, "EarlyButton")),
                          c.earlyEnabled[static_cast<std::size_t>(wall - 1)])
                    << wall;
            }
        }
        // The page opens on the owned wall. Rank 0 has no card, so it opens on wall 1 instead.
        EXPECT_NEAR(centredOn(), c.rank == 0 ? 1.0f : static_cast<float>(c.rank), 1e-3f);
        // Ranks 0 and 1 both open on the first card, where there is nothing to go back to.
        EXPECT_EQ(page().prevButton->disabled(), c.rank <= 1);
        tap("WallPageCloseButton");
    }
    enterMapWith({{"wall_rank", 0}, {"lastLevelPointer", 38}});
    open();
    EXPECT_NE(text(card(1, "OpensAtLabel")).find("40"), std::string::npos);
    EXPECT_EQ(text(card(1, "UpgradePrice")), "4000");
    EXPECT_EQ(text(card(3, "Health")), "1000");
}

TEST_F(WallPageTest, PurchasesSpendGoldUpToFourAndCashAtFiveAndMarkTheBuilderTierCrossed) {
    // The gold is exactly wall 1's price, so this also checks that a balance equal to the price is
    // enough and ends at 0.
    enterMapWith({{"wall_rank", 0}, {"lastLevelPointer", 39}, {"gold", 4000}});
    open();
    tap(card(1, "UpgradeButton"));
    EXPECT_EQ(stored("wall_rank"), 1);
    EXPECT_EQ(stored("gold"), 0);
    EXPECT_EQ(stored("ACHIEVEMENT_BUILDER", 0), 1);
    EXPECT_EQ(stored("ACHIEVEMENT_BUILDERi_waiting", 0), 1);
    EXPECT_EQ(stateOf(1), State::IN_USE);
    tap("WallPageCloseButton");

    // Wall 3 crosses tier II; wall 4 writes the progress only.
    enterMapWith(
        {{"wall_rank", 2}, {"lastLevelPointer", 181}, {"gold", 28800 + 46400}, {"ACHIEVEMENT_BUILDER", 2}});
    open();
    // The store holds the prices of walls 3 and 4 together, 28800 + 46400 = 75200, so the 0
    // checked after both purchases means that each was charged in full.
    tap(card(3, "UpgradeButton"));
    EXPECT_EQ(stored("ACHIEVEMENT_BUILDER", 0), 3);
    EXPECT_EQ(stored("ACHIEVEMENT_BUILDERii_waiting", 0), 1);
    // Cleared just before the purchase, so that a 1 found afterwards could only come from buying
    // wall 4.
    EncryptedPlayerPrefs::SetInt("ACHIEVEMENT_BUILDERiii_waiting", 0);
    // The page is not reopened between the two purchases, so wall 4's card must have turned
    // buyable by itself once wall 3 was owned.
    tap(card(4, "UpgradeButton"));
    EXPECT_EQ(stored("wall_rank"), 4);
    EXPECT_EQ(stored("gold"), 0);
    EXPECT_EQ(stored("ACHIEVEMENT_BUILDER", 0), 4);
    EXPECT_EQ(stored("ACHIEVEMENT_BUILDERiii_waiting", 0), 0);
    tap("WallPageCloseButton");

    // Wall 5 early from rank 4 costs 500 cash and crosses tier III.
    enterMapWith({{"wall_rank", 4}, {"lastLevelPointer", 190}, {"gold", 100000}, {"cash", 500}});
    open();
    EXPECT_TRUE(buttonOn(card(5, "EarlyButton")));
    // Gold is plentiful here on purpose: the unchanged 100000 below shows that the early purchase
    // took cash alone.
    tap(card(5, "EarlyButton"));
    EXPECT_EQ(stored("wall_rank"), 5);
    EXPECT_EQ(stored("cash"), 0);
    EXPECT_EQ(stored("gold"), 100000);
    EXPECT_EQ(stored("ACHIEVEMENT_BUILDERiii_waiting", 0), 1);
    EXPECT_TRUE(page().nextButton->disabled());
    // At rank 5 neither button sells anything.
    page().walls[4]->OnButtonEarlyAccessClick();
    // Calling the handlers directly works whether or not the buttons are visible. The vector is
    // zero-based, so walls[4] is wall 5's card.
    page().walls[4]->OnButtonUpgradeClick();
    EXPECT_EQ(stored("wall_rank"), 5);
}

TEST_F(WallPageTest, AShortfallOrARankChangedUnderThePageBuysNothing) {
    // One gold short of wall 1's price of 4000.
    enterMapWith({{"wall_rank", 0}, {"lastLevelPointer", 39}, {"gold", 3999}});
    open();
    tap(card(1, "UpgradeButton"));
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(stored("gold"), 3999);
    EXPECT_EQ(stored("wall_rank"), 0);
    closeMessage();

    // A restore stores wall 3 while the page shows none: the click redraws instead of buying.
    EncryptedPlayerPrefs::SetInt("gold", 100000);
    // Written behind the open page, whose cards still show rank 0. The gold set above covers wall
    // 1's price, so a shortfall cannot be what stops the purchase.
    EncryptedPlayerPrefs::SetInt("wall_rank", 3);
    tap(card(1, "UpgradeButton"));
    // The stored rank must win: a purchase based on the outdated card would have put 1 here and
    // lost the restored walls.
    EXPECT_EQ(stored("wall_rank"), 3);
    EXPECT_EQ(stored("gold"), 100000);
    EXPECT_EQ(stateOf(3), State::IN_USE);
}

TEST_F(WallPageTest, ANewWallMessageCentresItsCardAndPagingMovesTheArrows) {
    // The owned wall is 1 and the message names wall 3, so a page centred on 3 can only have
    // followed the message.
    enterMapWith({{"wall_rank", 1}, {"lastLevelPointer", 133}});
    MessagePopup& box = messageBox();
    box.messageType = MessagePopup::MessageType::WALL_NEW;
    box.wallRank = 3;
    box.show(true);
    box.OnMessageButtonClick();
    scenario.runFrames(3);
    ASSERT_TRUE(page().gameObject().activeSelf());
    EXPECT_NEAR(centredOn(), 3.0f, 1e-3f);
    // Each arrow carries the page it leads to, one below and one above the centred card.
    EXPECT_EQ(page().prevButton->pageNumber, 2);
    EXPECT_EQ(page().nextButton->pageNumber, 4);
    EXPECT_TRUE(shown("WallPage3ButtonSelected"));

    tap("WallNextArrow");
    // The arrow scrolls over time, so the list gets 1.5 seconds to settle and a wider tolerance
    // than the jump made on opening.
    scenario.runSeconds(1.5f);
    EXPECT_NEAR(centredOn(), 4.0f, 1e-2f);
    EXPECT_EQ(page().nextButton->pageNumber, 5);
    tap("WallPage5Button");
    // The arrows are checked without waiting for the list to settle: they follow the page chosen,
    // not the scroll position.
    EXPECT_TRUE(page().nextButton->disabled());
    EXPECT_FALSE(page().prevButton->disabled());
    tap("WallPage1Button");
    EXPECT_TRUE(page().prevButton->disabled());
    EXPECT_EQ(page().nextButton->pageNumber, 2);
}

TEST_F(WallPageTest, PageBadgesShowOncePerSceneAndArrowsNeverTakeAWallsFlag) {
    // The next arrow starts on page 2: its badge step must leave "wall2_new" to page button 2.
    enterMapWith({{"wall2_new", 1}, {"wall4_new", 1}});
    EXPECT_TRUE(object("WallButtonNew").getComponent<NewItemMarker>()->IsBouncing());
    open();
    scenario.runFrames(2);
    EXPECT_FALSE(object("WallButtonNew").activeSelf());
    // wallButtons is zero-based: index 1 is wall 2 and index 3 is wall 4, the two walls flagged
    // above.
    EXPECT_TRUE(page().wallButtons[1]->newItem->IsBouncing());
    EXPECT_TRUE(page().wallButtons[3]->newItem->IsBouncing());
    EXPECT_FALSE(page().nextButton->newItem.valid());
    // Showing a badge uses up its stored flag, which is why the second opening below finds nothing
    // to show.
    EXPECT_EQ(stored("wall2_new"), 0);
    EXPECT_EQ(stored("wall4_new"), 0);
    tap("WallPageCloseButton");
    open();
    scenario.runFrames(2);
    EXPECT_FALSE(page().wallButtons[3]->newItem->gameObject().activeSelf()) << "once per scene";
}

}  // namespace
