// Pictures of the map at mission 50, its story dialog, each briefing page and both pages of the
// rewards and settings popup, drawn headless and written to
// build/screenshots/ for a look by eye; the test checks that each picture was drawn and written.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/scene_drawer.hpp"
#include "engine/video/headless_renderer.hpp"
#include "map/DialogPopup.hpp"
#include "map/SliderPopup.hpp"
#include "tests/map/MapSceneFixture.hpp"

namespace {

using map_scene::MapSceneFixture;

class MapScreenshotsTest : public MapSceneFixture {
  protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        renderer = engine::HeadlessRenderer::create();
        ASSERT_NE(renderer, nullptr);
        drawer = std::make_unique<engine::SceneDrawer>(scenario.engine(), renderer.get(), manifest.get());
        // Only the pictures written are drawn (a software frame under the sanitizers is slow).
        drawer->setDrawsEachFrame(false);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        drawer.reset();
        MapSceneFixture::TearDown();
    }

    void shoot(const std::string& name) {
        scenario.runFrames(1);
        drawer->drawNow();
        const std::string path = (folder / (name + ".png")).string();
        std::string error;
        ASSERT_TRUE(renderer->saveScreenshotPng(path, &error)) << error;
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
    }

    std::filesystem::path folder = std::filesystem::path("build") / "screenshots";
    std::unique_ptr<engine::HeadlessRenderer> renderer;
    std::unique_ptr<engine::SceneDrawer> drawer;
};

TEST_F(MapScreenshotsTest, TheMapAtMissionFiftyItsDialogEveryBriefingPageAndTheRewardsPopup) {
    store({{"lastLevelComplete", 49}, {"lastLevelPointer", 50}, {"dialogShown50", 0}});
    enterMapReady();
    shoot("map_mission50");
    scenario.clickButton("Mission50");
    scenario.runSeconds(0.7f);
    shoot("dialog_mission50");
    for (int touch = 0; touch < 50 && popups().dialogPopup->gameObject().activeSelf(); ++touch) {
        scenario.clickButton("ScreenTouch");
        scenario.runFrames(1);
    }
    scenario.runUntil([this] { return popups().current == PopupsContainer::PopupType::SLIDER_POPUP; }, 120,
                      "briefing open");
    scenario.runSeconds(0.5f);
    for (int page = 1; page <= SliderPopup::kPageCount; ++page) {
        shoot("briefing_page" + std::to_string(page));
        if (page < SliderPopup::kPageCount) {
            scenario.clickButton("BriefingNext");
            scenario.runSeconds(1.5f);
        }
    }
    scenario.clickButton("BriefingClose");
    scenario.runFrames(2);
    scenario.clickButton("FreebiesButton");
    scenario.runSeconds(0.5f);
    shoot("rewards_freebies");
    scenario.clickButton("SettingsTab");
    scenario.runSeconds(0.5f);
    shoot("rewards_settings");
}

}  // namespace
