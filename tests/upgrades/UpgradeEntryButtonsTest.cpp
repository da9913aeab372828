// The map's entry buttons of the upgrade pages and the strike table, on the real map scene: which
// flags light a button's badge, how a hero button draws (and greys) its hero, and what the strike
// table shows for each rank.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "tests/support/GameRunFixture.hpp"
#include "upgrades/HeroButton.hpp"
#include "upgrades/NewItemMarker.hpp"
#include "upgrades/PowerInfoPopup.hpp"
#include "upgrades/PowerupButton.hpp"

namespace {

// Builds its own entry buttons, hero button and strike table inside the loaded map scene, wires
// their public fields by hand and lets frames run so that the components draw themselves. Input
// comes from flags and ranks in the preference store, and the results are read from the
// components' labels, sprites and markers. Fields have to be set before the first frame runs after
// a component is created. Later store changes are followed by RefreshAll and more frames before
// anything is checked.
class UpgradeEntryButtonsTest : public test_support::GameRunFixture {
  protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        scenario.startScene("_map");
        // The strike and hero values come from tables that load over several frames; a component
        // drawn earlier would have no numbers to show.
        scenario.runUntil([] { return LevelManager::Instance().LMLoaded; }, 120, "tables loaded");
    }

    engine::World& world() { return scenario.world(); }

    NewItemMarker& marker(engine::GameObject& parent) {
        engine::GameObject& object = world().createObject("TestMarker", &parent);
        // The marker starts hidden, so finding it active later proves that the button under test
        // switched it on.
        object.setActive(false);
        return object.addComponent<NewItemMarker>();
    }

    // The type and marker are assigned before the caller runs a frame, because the button reads
    // them when it initialises. The marker is a child of the button's own object.
    PowerupButton& powerupButton(PowerupButton::PowerupType type) {
        engine::GameObject& object = world().createObject("TestPowerupButton");
        auto& button = object.addComponent<PowerupButton>();
        button.powerupType = type;
        button.newItem = &marker(object);
        return button;
    }
};

TEST_F(UpgradeEntryButtonsTest, EntryButtonBadgesFollowTheirOwnFlagsOnlyAndNeverClearThem) {
    struct Case {
        PowerupButton::PowerupType type;
        const char* flag;
        bool lit;
    };
    // The bus answers to the flags of the medkit and the launcher but not to the minigun's, the
    // wall answers to wall flags, and NONE answers to neither kind. Rows with a foreign flag guard
    // against a button that lights for just anything new.
    const std::vector<Case> cases{
        {PowerupButton::PowerupType::BUS, "launcher_new", true},
        {PowerupButton::PowerupType::BUS, "medkit_new", true},
        {PowerupButton::PowerupType::BUS, "wall2_new", false},
        {PowerupButton::PowerupType::BUS, "minigun_new", false},
        {PowerupButton::PowerupType::WALL, "wall5_new", true},
        {PowerupButton::PowerupType::WALL, "launcher_new", false},
        {PowerupButton::PowerupType::NONE, "wall1_new", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        // The flag is stored before the button exists, so its first initialisation already sees
        // it.
        EncryptedPlayerPrefs::SetInt(c.flag, 1);
        PowerupButton& button = powerupButton(c.type);
        scenario.runFrames(2);
        EXPECT_TRUE(button.initPowerupButton);
        EXPECT_EQ(button._isNew, c.lit);
        EXPECT_EQ(button.newItem->gameObject().activeSelf(), c.lit);
        EXPECT_EQ(button.newItem->IsBouncing(), c.lit);
        // The badge is a mere view of the flag. If the button cleared it, the page behind the
        // button would have nothing left to mark as new.
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt(c.flag, 0), 1);

        // Once the flag is gone, a cleared init flag puts the badge away.
        EncryptedPlayerPrefs::SetInt(c.flag, 0);
        PowerupButton::RefreshAll(world());
        scenario.runFrames(2);
        EXPECT_FALSE(button.newItem->gameObject().activeSelf());
        EXPECT_FALSE(button.newItem->IsBouncing());
        // Removing the button keeps the refresh of later rows from reaching buttons of earlier
        // ones.
        world().destroy(button.gameObject());
    }
}

TEST_F(UpgradeEntryButtonsTest, HeroButtonDrawsRanksAndHealthAndGreysAHeroWhoHasNotJoined) {
    engine::GameObject& object = world().createObject("TestHeroButton");
    auto& button = object.addComponent<HeroButton>();
    button.heroName = HeroName::HUNTER;
    // The parts hang under the button's object and belong to the world; the button's fields are
    // plain pointers to them.
    const auto label = [&](const char* name) {
        return &world().createObject(name, &object).addComponent<engine::Label>();
    };
    const auto sprite = [&](const char* name) {
        return &world().createObject(name, &object).addComponent<engine::Sprite>();
    };
    button.rankLabel = label("Rank");
    button.hpLabel = label("Hp");
    button.nameLabel = label("Name");
    button.rankBar = sprite("RankBar");
    button.hpBar = sprite("HpBar");
    button.avatar = sprite("Avatar");
    button.rankBack = sprite("RankBack");
    button.newItem = &marker(object);

    // A damaged store: ranks out of range, health above full.
    EncryptedPlayerPrefs::SetInt("hunter_rank", 99);
    EncryptedPlayerPrefs::SetInt("hunter_hp_rank", -3);
    EncryptedPlayerPrefs::SetInt("hunter_hp", 5000);
    EncryptedPlayerPrefs::SetInt("hunter_order", 0);
    // The weapon flag is set while the hunter is still absent, so the hidden badge further down is
    // due to his order of 0 and not to a missing flag.
    EncryptedPlayerPrefs::SetInt("crossbow_new", 1);
    scenario.runFrames(2);
    EXPECT_EQ(button.rankLabel->text(), "50");
    EXPECT_FLOAT_EQ(button.rankBar->fillAmount(), 1.0f);
    EXPECT_EQ(button.hpLabel->text(), "1000");
    EXPECT_FLOAT_EQ(button.hpBar->fillAmount(), 1.0f);
    EXPECT_FALSE(button.isAvailable());
    EXPECT_EQ(button.avatar->color(), HeroButton::kUnavailableTint);
    EXPECT_FALSE(button.newItem->gameObject().activeSelf()) << "no badge before the hero joins";

    EncryptedPlayerPrefs::SetInt("hunter_rank", 2);
    // Experience is a running total, not the amount within the rank: 220 reaches rank 2 and 125
    // lies beyond it. The bar shows 125 of the 488 - 220 = 268 needed for rank 3, about 0.47.
    EncryptedPlayerPrefs::SetInt("hunter_exp", 220 + 125);
    EncryptedPlayerPrefs::SetInt("hunter_hp_rank", 2);
    // Health rank 2 raises the maximum to 1000 + 60 = 1060, so 530 fills exactly half of the bar.
    EncryptedPlayerPrefs::SetInt("hunter_hp", 530);
    EncryptedPlayerPrefs::SetInt("hunter_order", 2);
    // The button has already drawn the damaged values; the refresh makes it read the store again
    // during the frames that follow.
    HeroButton::RefreshAll(world());
    scenario.runFrames(2);
    EXPECT_EQ(button.rankLabel->text(), "2");
    // Rank 2 starts at 220, rank 3 at 220 * 1.08 + 250 = 487.6 -> 488.
    EXPECT_NEAR(button.rankBar->fillAmount(), 125.0f / 268.0f, 1e-4f);
    EXPECT_EQ(button.hpLabel->text(), "530");
    EXPECT_NEAR(button.hpBar->fillAmount(), 530.0f / 1060.0f, 1e-5f);
    EXPECT_TRUE(button.isAvailable());
    EXPECT_EQ(button.avatar->color(), engine::kWhite);
    // crossbow_new has been 1 since the first half; the hunter's joining is what lets the badge
    // appear now.
    EXPECT_TRUE(button.newItem->IsBouncing());
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("crossbow_new", 0), 1) << "the map button never clears a flag";
}

TEST_F(UpgradeEntryButtonsTest, StrikeTableShowsEachRankAndFillsItsBarToTheOwnedRank) {
    // The fill comes from a table and is not rank / 5: rank 2 gives 0.393 instead of 0.4, and rank
    // 4 gives 0.826 instead of 0.8. Rank 0 leaves the bar empty, while the out-of-range -1 gives a
    // full one.
    EXPECT_FLOAT_EQ(PowerInfoPopup::RankFill::GetValueByRank(0), 0.0f);
    EXPECT_FLOAT_EQ(PowerInfoPopup::RankFill::GetValueByRank(2), 0.393f);
    EXPECT_FLOAT_EQ(PowerInfoPopup::RankFill::GetValueByRank(4), 0.826f);
    EXPECT_FLOAT_EQ(PowerInfoPopup::RankFill::GetValueByRank(5), 1.0f);
    EXPECT_FLOAT_EQ(PowerInfoPopup::RankFill::GetValueByRank(-1), 1.0f);

    engine::GameObject& object = world().createObject("TestInfo");
    auto& info = object.addComponent<PowerInfoPopup>();
    info.infoBar = &world().createObject("Bar", &object).addComponent<engine::Sprite>();
    // There is one pair of labels per rank, and index k belongs to rank k + 1. Both arrays are
    // filled completely before the table draws.
    for (std::size_t k = 0; k < PowerInfoPopup::kRankCount; ++k) {
        info.param1[k] = &world().createObject("P1", &object).addComponent<engine::Label>();
        info.param2[k] = &world().createObject("P2", &object).addComponent<engine::Label>();
    }
    const auto* medkit = LevelManager::Instance().psCollection.GetPowerStrikeByName("MEDKIT");
    // A fatal check, because the pointer is dereferenced a few lines further down.
    ASSERT_NE(medkit, nullptr);
    info._name = PowerStrikeName::MEDKIT;
    info.powerStrike = *medkit;
    info._rank = 3;
    // This flag asks for the drawing and is set last, after the name, the strike's data and the
    // rank. The component clears it once it has drawn, which the first check after the frames
    // confirms.
    info.startInit = true;
    scenario.runFrames(2);
    EXPECT_FALSE(info.startInit);
    EXPECT_EQ(info.param1[0]->text(), "150");
    EXPECT_EQ(info.param2[0]->text(), "No");
    EXPECT_EQ(info.param2[2]->text(), "Yes") << "the table's own words, not localised";
    // The owned rank 3 decides the bar alone; the labels of the other ranks are filled as well, as
    // the rank 1 texts above show.
    EXPECT_FLOAT_EQ(info.infoBar->fillAmount(), 0.606f);
}

}  // namespace
