// A player's visit to the upgrade pages on the real map, from a prepared store: health, a weapon,
// the minigun, the first wall and one shortfall, with the map counters ending on the store's
// values, a lost battle's hero full again on the first map frame, and the next battle fighting
// with what was bought. Also pictures of the three pages and
// the uniqueness of the pages' button names.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/BattleBot.hpp"
#include "battle/Hero.hpp"
#include "battle/MainGameSystem.hpp"
#include "battle/Monster.hpp"
#include "battle/Wall.hpp"
#include "core/NumberLabel.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/scene_drawer.hpp"
#include "engine/ui/widget_assets.hpp"
#include "engine/video/headless_renderer.hpp"
#include "map/MapUIElements.hpp"
#include "tests/upgrades/MapUpgradesFixture.hpp"
#include "upgrades/BusPopup.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/WallPopup.hpp"

namespace {

class UpgradeScenarioTest : public map_upgrades::MapUpgradesFixture {
  protected:
    HeroPopup& heroPage() { return *popups().heroPopup; }
    MapUIElements& counters() { return *LevelManager::Instance().mapUiElms; }
    std::int32_t counted(const engine::ComponentRef<NumberLabel>& label) { return label->_number; }

    // The battle's actors take their clips from the shipped manifest.
    void useShippedManifest() {
        engine::ManifestLoadResult loaded =
            engine::loadAssetManifest(std::string(PD_DATA_DIR) + "/AssetManifest.xml");
        ASSERT_TRUE(loaded.ok()) << loaded.describeErrors();
        scenario.engine().setService(std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest)));
    }

    // Mission 2's battle, run until the player may move, and its hero.
    Hero& startBattle() {
        LevelManager::Instance().currentLevel = 2;
        scenario.startScene("_zombies");
        MainGameSystem* battle = nullptr;
        scenario.runUntil(
            [&] {
                battle = scenario.findComponent<MainGameSystem>();
                return battle != nullptr && battle->_gameState == GameState::GAME_PLAYING;
            },
            1200, "battle playing");
        Hero* hero = nullptr;
        scenario.runUntil(
            [&] {
                hero = scenario.findComponent<Hero>();
                return hero != nullptr && hero->isInit;
            },
            600, "hero loaded");
        return *hero;
    }
};

TEST_F(UpgradeScenarioTest, AVisitBuysHealthAWeaponTheMinigunAndTheFirstWallWithOneShortfall) {
    enterMapWith({{"bob_rank", 2}, {"lastLevelPointer", 39}, {"gold", 10000}, {"cash", 14}});
    scenario.runSeconds(2.0f);
    EXPECT_EQ(counted(counters()._goldLabel), 10000);

    // BOB: health rank 2 for 200 gold, the rifle to rank 2 for 4150, the mossberg early for 14 cash
    // (it opens at 45, six missions ahead) and equipped.
    tap("BobButton");
    scenario.runSeconds(1.1f);
    ASSERT_TRUE(heroPage().isShown());
    tap("HealthUpgradeButton");
    EXPECT_EQ(stored("bob_hp"), 560);
    tap("WeaponCard1UpgradeButton");
    EXPECT_EQ(stored("rifle_rank"), 2);
    tap("WeaponCard2EarlyButton");
    EXPECT_EQ(stored("mossberg_rank"), 1);
    tap("WeaponCard2EquipButton");
    EXPECT_EQ(storedText("bob_weapon"), "mossberg");
    EXPECT_EQ(text("HeroDamage"), "36");
    tap("HeroPageCloseButton");

    // The minigun to rank 2 for 1500 gold.
    tap("BusButton");
    tap("MinigunUpgradeButton");
    EXPECT_EQ(stored("minigun_rank"), 2);
    EXPECT_EQ(stored("ACHIEVEMENT_TERMINATOR", 0), 1);
    // Rank 3 costs 6000: more than is left.
    tap("MinigunUpgradeButton");
    EXPECT_TRUE(messageShown());
    EXPECT_EQ(messageText(), localized("not_enough_money_msg"));
    closeMessage();
    tap("BusPageCloseButton");

    // Wall 1 for 4000 gold at mission 39, the day before it opens.
    tap("WallButton");
    tap("Wall1CardUpgradeButton");
    EXPECT_EQ(stored("wall_rank"), 1);
    EXPECT_EQ(stored("ACHIEVEMENT_BUILDERi_waiting", 0), 1);
    tap("WallPageCloseButton");

    EXPECT_EQ(stored("gold"), 10000 - 200 - 4150 - 1500 - 4000);
    EXPECT_EQ(stored("cash"), 0);
    scenario.runSeconds(3.0f);
    EXPECT_EQ(counted(counters()._goldLabel), stored("gold"));
    EXPECT_EQ(counted(counters()._cashLabel), stored("cash"));

    // A battle lost by the bot: BOB comes back with 0 health and is full on the first map frame.
    useShippedManifest();
    Hero& lost = startBattle();
    lost._hp = 1.0f;
    lost._rangeAttackPoint = 0.0f;
    lost._rangeAttackCrit = 0.0f;
    {
        app::BattleBot bot(scenario.engine(), {.seed = 5});
        scenario.runUntil([&] { return scenario.engine().activeSceneName() == "_map"; }, 20000,
                          "the bot loses the battle and leaves by the end popup's exit");
        EXPECT_TRUE(bot.leftBattle());
    }
    EXPECT_EQ(stored("bob_hp"), 0);
    scenario.runFrames(1);
    EXPECT_EQ(stored("bob_hp"), 560);
    scenario.runFrames(1);
    EXPECT_EQ(text("BobButtonHp"), "560");

    // The next battle fights with the equipped weapon and puts up the wall bought (one spare wall
    // taken along, as the briefing sells it).
    EncryptedPlayerPrefs::SetInt("walls", 1);
    Hero& hero = startBattle();
    EXPECT_EQ(hero.weaponRange, "mossberg");
    EXPECT_FLOAT_EQ(hero._rangeAttackPoint, Hero::GetWeaponParameters("mossberg", 1)["damage"]);
    MainGameSystem& battle = *scenario.findComponent<MainGameSystem>();
    scenario.runUntil([&] { return battle._monster.valid(); }, 1200, "the first monster on its way");
    tap("SetWall");
    scenario.runFrames(2);
    ASSERT_TRUE(battle._wall.valid());
    EXPECT_TRUE(battle._wall->isInit);
    EXPECT_FLOAT_EQ(battle._wall->_maxHp, 350.0f);
}

TEST_F(UpgradeScenarioTest, EveryButtonOfThePagesAndTheirMapButtonsHasItsOwnName) {
    std::set<std::string> names;
    int counted = 0;
    for (engine::Button* button :
         engine::findComponents<engine::Button>(scenario.world(), engine::Inactive::Include)) {
        engine::GameObject& object = button->gameObject();
        const bool ours = object.isDescendantOf(popups().heroPopup->gameObject()) ||
                          object.isDescendantOf(popups().busPopup->gameObject()) ||
                          object.isDescendantOf(popups().wallPopup->gameObject()) ||
                          object.isDescendantOf(counters().gameObject());
        if (!ours) {
            continue;
        }
        ++counted;
        EXPECT_TRUE(names.insert(object.name()).second) << object.name();
    }
    EXPECT_GT(counted, 50);
}

TEST_F(UpgradeScenarioTest, PicturesOfTheHeroBusAndWallPages) {
    engine::ManifestLoadResult loaded =
        engine::loadAssetManifest(std::string(PD_DATA_DIR) + "/AssetManifest.xml");
    ASSERT_TRUE(loaded.ok()) << loaded.describeErrors();
    auto manifest = std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest));
    std::unique_ptr<engine::HeadlessRenderer> renderer = engine::HeadlessRenderer::create();
    ASSERT_NE(renderer, nullptr);
    engine::SceneDrawer drawer(scenario.engine(), renderer.get(), manifest.get());
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "upgrade_pages";
    std::filesystem::create_directories(folder);
    // Frames run without rendering; only the pictures are drawn.
    drawer.setRenderer(nullptr);
    const auto picture = [&](const std::string& name) {
        drawer.setRenderer(renderer.get());
        drawer.drawNow();
        drawer.setRenderer(nullptr);
        const std::string path = (folder / (name + ".png")).string();
        ASSERT_TRUE(renderer->saveScreenshotPng(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        std::cout << "page picture: " << path << "\n";
    };

    enterMapWith({{"bob_rank", 4},
                  {"bob_hp_rank", 2},
                  {"bob_rank_new", 1},
                  {"rifle_rank", 3},
                  {"mossberg_new", 1},
                  {"wall_rank", 2},
                  {"lastLevelPointer", 100},
                  {"gold", 30000},
                  {"cash", 120},
                  {"medkit_rank", 2},
                  {"flamethrower_rank", 1}},
                 {{"power_strike", "flamethrower"}});
    tap("BobButton");
    scenario.runSeconds(1.5f);
    picture("hero_page");
    tap("HeroPageCloseButton");
    tap("BusButton");
    scenario.runSeconds(0.5f);
    picture("bus_page");
    tap("MedkitInfoButton");
    scenario.runSeconds(0.5f);
    picture("bus_medkit_info");
    tap("MedkitInfoCloseButton");
    tap("BusPageCloseButton");
    tap("WallButton");
    scenario.runSeconds(0.5f);
    picture("wall_page");
    tap("WallPageCloseButton");
    scenario.runFrames(2);
    picture("map_buttons");
    engine::setWidgetManifest(nullptr);
}

}  // namespace
