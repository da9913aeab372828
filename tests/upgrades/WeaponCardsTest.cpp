// The weapon icons and cards of the hero page on the real map: what a card offers for each rank
// and opening day, what each purchase spends and counts, equipping, and which card the page
// scrolls to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/click_area.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/upgrades/MapUpgradesFixture.hpp"
#include "upgrades/ButtonPalette.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/WeaponButton.hpp"
#include "upgrades/WeaponUpgrade.hpp"

namespace {

class WeaponCardsTest : public map_upgrades::MapUpgradesFixture {
  protected:
    HeroPopup& page() { return *popups().heroPopup; }

    // The button chooses whose page opens. The page does not count as shown at once, hence the 1.1
    // seconds before the check. A failed ASSERT ends this helper but not the calling test.
    void openFrom(const std::string& button) {
        tap(button);
        scenario.runSeconds(1.1f);
        ASSERT_TRUE(page().isShown());
    }

    // Slots are numbered from 1 as in the object names, while the vector starts at 0: card(3) is
    // weapons[2].
    WeaponUpgrade& card(int slot) { return *page().weapons[static_cast<std::size_t>(slot - 1)]; }
    std::string cardPart(int slot, const std::string& part) {
        return "WeaponCard" + std::to_string(slot) + part;
    }
    // Visibility is tested first, so a hidden button reads as off without its click area being
    // asked.
    bool buttonOn(const std::string& name) {
        return shown(name) && object(name).getComponent<engine::ClickArea>()->isOn();
    }
};

TEST_F(WeaponCardsTest, ACardSellsItsNextRankForGoldUpToFourAndForCashAtFive) {
    struct Case {
        std::int32_t rank;
        const char* sprite;
        const char* currency;
        std::int32_t price;
    };
    // The rifle's ranks 4 and 5 cost 11000 and 60 in the weapon table.
    const std::vector<Case> cases{{3, "goldButton", "gold", 11000}, {4, "cashButton", "cash", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // Both balances cover either price, so the currency spent is decided by the rank and not
        // by what the player can afford.
        enterMapWith({{"rifle_rank", c.rank}, {"lastLevelPointer", 100}, {"gold", 20000}, {"cash", 100}});
        openFrom("BobButton");
        EXPECT_EQ(object(cardPart(1, "UpgradeButton")).getComponent<engine::Sprite>()->spriteName(),
                  c.sprite);
        EXPECT_EQ(text(cardPart(1, "UpgradePrice")), std::to_string(c.price));
        const ButtonPalette palette;
        // The price colour follows the currency: light green for the cash price at rank 4, light
        // gold for the gold price at rank 3.
        EXPECT_EQ(object(cardPart(1, "UpgradePrice")).getComponent<engine::Label>()->color(),
                  c.rank == 4 ? palette.lightGreen : palette.lightGold);
        const std::int32_t goldBefore = stored("gold");
        const std::int32_t cashBefore = stored("cash");
        tap(cardPart(1, "UpgradeButton"));
        EXPECT_EQ(stored("rifle_rank"), c.rank + 1);
        // The balance named by the case falls by the price: 20000 - 11000 = 9000 gold, or 100 - 60
        // = 40 cash.
        EXPECT_EQ(stored(c.currency),
                  (std::string(c.currency) == "gold" ? goldBefore : cashBefore) - c.price);
        // The other balance must stay as it was.
        EXPECT_EQ(stored(std::string(c.currency) == "gold" ? "cash" : "gold"),
                  std::string(c.currency) == "gold" ? cashBefore : goldBefore);
        tap("HeroPageCloseButton");
    }
    // The first weapon at rank 5 unlocks GUN_LOVER and counts for GUN_EXPERT.
    EXPECT_EQ(stored("ACHIEVEMENT_GUN_LOVER", 0), 1);
    EXPECT_EQ(stored("ACHIEVEMENT_GUN_EXPERT", 0), 1);
    scenario.runFrames(2);
    openFrom("BobButton");
    EXPECT_TRUE(shown(cardPart(1, "FullyUpgraded")));
    EXPECT_FALSE(shown(cardPart(1, "UpgradeButton")));
    EXPECT_FALSE(shown(cardPart(1, "EarlyButton")));
}

TEST_F(WeaponCardsTest, AnUnownedWeaponShowsQuestionMarksAndBuyingItCountsACollection) {
    // The mossberg's rank 1 opens at 45.
    enterMapWith({{"mossberg_rank", 0}, {"lastLevelPointer", 45}, {"gold", 9000}});
    // The weapon is unowned but its opening mission is reached, so the card offers an ordinary
    // purchase rather than early access.
    openFrom("BobButton");
    EXPECT_EQ(text("WeaponIcon2Rank"), "?");
    EXPECT_NE(text(cardPart(2, "Rank")).find('?'), std::string::npos);
    EXPECT_EQ(text(cardPart(2, "Damage")), "?");
    EXPECT_EQ(text(cardPart(2, "Crit")), "?%");
    EXPECT_EQ(text(cardPart(2, "UpgradeCaption")), localized("buy"));
    // An unowned weapon can be neither equipped nor shown as equipped, so both parts stay hidden.
    EXPECT_FALSE(shown(cardPart(2, "EquipButton")));
    EXPECT_FALSE(shown(cardPart(2, "Equipped")));
    page().OnEquipButtonClick();  // no clicked card: nothing
    tap(cardPart(2, "UpgradeButton"));
    EXPECT_EQ(stored("mossberg_rank"), 1);
    // Rank 1 costs 8800: 9000 - 8800 = 200.
    EXPECT_EQ(stored("gold"), 200);
    // Absent, the collection counts from the weapon owned at the start.
    EXPECT_EQ(stored("ACHIEVEMENT_COLLECTIONER", 0), 2);
    // The icon and the card both change without the page being reopened.
    EXPECT_EQ(text("WeaponIcon2Rank"), "1");
    EXPECT_TRUE(shown(cardPart(2, "EquipButton")));
}

TEST_F(WeaponCardsTest, EarlyAccessOpensTenMissionsAheadAndIsCheckedAgainAtTheClick) {
    // The rifle's rank 2 opens at 16 and costs 12 cash early.
    struct Case {
        std::int32_t lastLevelPointer;
        bool enabled;
    };
    // The window starts ten missions before the opening: 16 - 10 = 6, so 5 is just outside it and
    // 6 is its first mission.
    for (const Case c : {Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(c.lastLevelPointer);
        // The cash equals the early price in both passes, so only the mission can make the
        // difference.
        enterMapWith({{"rifle_rank", 1}, {"lastLevelPointer", c.lastLevelPointer}, {"cash", 12}});
        openFrom("BobButton");
        EXPECT_FALSE(shown(cardPart(1, "UpgradeButton")));
        EXPECT_TRUE(shown(cardPart(1, "Locked")));
        EXPECT_NE(text(cardPart(1, "AvailableAt")).find("16"), std::string::npos);
        EXPECT_EQ(text(cardPart(1, "EarlyPrice")), "12");
        EXPECT_EQ(buttonOn(cardPart(1, "EarlyButton")), c.enabled);
        // The handler checks the window itself.
        card(1).BuyEarlyAccess();
        // The direct call gets past the disabled button, so at mission 5 the refusal has to come
        // from the handler.
        EXPECT_EQ(stored("rifle_rank"), c.enabled ? 2 : 1);
        EXPECT_EQ(stored("cash"), c.enabled ? 0 : 12);
        tap("HeroPageCloseButton");
    }
    // At rank 5 there is no next rank to sell early, whatever is clicked.
    enterMapWith({{"rifle_rank", 5}, {"lastLevelPointer", 1}, {"cash", 500}});
    openFrom("BobButton");
    // With 500 cash the refusal cannot be put down to a shortfall of cash.
    card(1).BuyEarlyAccess();
    card(1).BuyNextRank();
    EXPECT_EQ(stored("rifle_rank"), 5);
    EXPECT_EQ(stored("cash"), 500);
}

TEST_F(WeaponCardsTest, EquippingTheShurikenKeepsTheMeleeWeaponAndBothTicks) {
    enterMapWith({{"crashgirl_order", 3}, {"shuriken_rank", 1}, {"lastLevelPointer", 130}});
    openFrom("CrashgirlButton");
    EXPECT_FALSE(shown("WeaponIcon4")) << "CRASHGIRL has no slots 4 and 5";
    EXPECT_TRUE(shown("WeaponIcon8"));
    tap(cardPart(7, "EquipButton"));
    EXPECT_EQ(storedText("crashgirl_range_weapon"), "shuriken");
    // The ranged and the melee choice are stored under separate keys, so equipping one must leave
    // the other alone.
    EXPECT_EQ(storedText("crashgirl_melee_weapon"), "knife_melee");
    // Two ticks at once are right for this hero: slot 1 for the melee weapon and slot 7 for the
    // ranged one.
    EXPECT_TRUE(shown("WeaponIcon1Tick"));
    EXPECT_TRUE(shown("WeaponIcon7Tick"));
    EXPECT_FALSE(shown("WeaponIcon6Tick"));
    EXPECT_TRUE(shown(cardPart(7, "Equipped")));
    EXPECT_TRUE(shown(cardPart(1, "Equipped")));
    EXPECT_FALSE(shown(cardPart(6, "Equipped")));
}

TEST_F(WeaponCardsTest, AStoredWeaponThatIsNotTheHerosReadsAsHisFirstRunWeapon) {
    // The katana is owned at rank 5, so it is turned down for not being one of BOB's weapons and
    // not for lacking a rank.
    enterMapWith({{"katana_rank", 5}}, {{"bob_weapon", "katana"}});
    openFrom("BobButton");
    EXPECT_EQ(text("HeroDamage"), "15");
    EXPECT_TRUE(shown("WeaponIcon1Tick"));
    EXPECT_TRUE(shown(cardPart(1, "Equipped")));
}

TEST_F(WeaponCardsTest, TheNewWeaponMessageScrollsToItsCardAndTheButtonToTheEquippedOne) {
    enterMapWith({{"hunter_order", 2}, {"crossbow_new", 1}, {"lastLevelPointer", 80}});
    MessagePopup& box = messageBox();
    // The message is filled in by hand: the type selects the action, while the hero and weapon
    // tell the page whom to show and where to scroll. All three are set before the box is shown
    // and its button clicked.
    box.messageType = MessagePopup::MessageType::WEAPON_NEW;
    box.hero = HeroName::HUNTER;
    box.heroWeapon = "crossbow";
    box.show(true);
    box.OnMessageButtonClick();
    scenario.runSeconds(1.5f);
    ASSERT_TRUE(page().isShown());
    engine::ScrollView& list = *page().scrollView;
    // A card is centred when the list is shifted by the opposite of the card's own position. One
    // unit of slack allows for the end of the scroll.
    EXPECT_NEAR(list.transform().localPosition().x, -card(3).transform().localPosition().x, 1.0f);
    // Selected marks the card scrolled to and Tick the weapon equipped, so here they sit on
    // different icons.
    EXPECT_TRUE(shown("WeaponIcon3Selected"));
    EXPECT_FALSE(shown("WeaponIcon1Selected"));
    EXPECT_TRUE(shown("WeaponIcon1Tick"));
    EXPECT_TRUE(page().weaponButtons[2]->newItem->IsBouncing());
    EXPECT_EQ(stored("crossbow_new"), 0);

    tap("HeroPageCloseButton");
    // Opened from the map button, the page has no announced weapon to go to and returns to the
    // equipped one in slot 1.
    openFrom("HunterButton");
    // Extra time on top of the opening wait, for the list to travel back from card 3.
    scenario.runSeconds(1.0f);
    EXPECT_NEAR(list.transform().localPosition().x, -card(1).transform().localPosition().x, 1.0f);
    EXPECT_TRUE(shown("WeaponIcon1Selected"));
    EXPECT_FALSE(page().weaponButtons[2]->newItem->gameObject().activeSelf()) << "shown once";
}

}  // namespace
