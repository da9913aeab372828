/*
 * Serves banner catalogues and pictures from a test backend and checks when the map's banner popup
 * appears and what a tap on it does. The helpers build good and bad picture files, and each
 * catalogue lists the game's own entry before another game's entry that points to one of them.
 * Starting the map fetches the catalogue and then the picture, and the five seconds before the
 * show begin once the picture is there. The start-up fetch happens once a run, so the last test
 * starts further ones by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/platform/link_opener.hpp"
#include "engine/video/image.hpp"
#include "online/BanerPopup.hpp"
#include "tests/online/OnlineRun.hpp"

namespace online_test {
namespace {

// The PNG writer needs a path, so the picture takes a detour through a temporary file. The process
// id in its name keeps parallel test runs apart.
std::string pngBytes(int width, int height) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("pd-banner-" + std::to_string(::getpid()) + "-" + std::to_string(width) + ".png");
    EXPECT_TRUE(engine::writePng(file.string(), engine::RgbaImage(width, height, {200, 40, 40, 255})));
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
}

// A PNG header that declares a huge picture, followed by nothing decodable.
std::string hugeDeclaredPng() {
    // The explicit lengths keep the zero bytes, which would otherwise end the text early.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    bytes += std::string("\x00\x00\x4e\x20\x00\x00\x4e\x20\x08\x06\x00\x00\x00", 13);
    return bytes + std::string(64, '\0');
}

class CrossPromotionBannerTest : public OnlineRun {
  protected:
    void SetUp() override {
        OnlineRun::SetUp();
        if (HasFatalFailure())
            return;
        backend->setFile("ok.png", pngBytes(64, 48));
        backend->setFile("broken.png", "not a picture at all");
        backend->setFile("huge.png", hugeDeclaredPng());
        // Three mebibytes that are no picture, for the oversized case. "missing.png" is
        // deliberately never served.
        backend->setFile("heavy.png", std::string(3u << 20, 'x'));
    }

    std::string catalog(const std::string& picture) const {
        nlohmann::json entries = nlohmann::json::array();
        entries.push_back({{"code", "velk"},
                           {"image4x3", backend->baseUrl() + "/pic/ok.png"},
                           {"url_android", "https://store.example.invalid/own"}});
        entries.push_back({{"code", "zomb"},
                           {"image4x3", backend->baseUrl() + "/pic/" + picture},
                           {"url_android", "https://store.example.invalid/zomb?ref=banner"}});
        return entries.dump();
    }

    // Null until the map has created its popups, so the tests wait for it or check it first.
    BanerPopup* popup() {
        PopupsContainer* popups = LevelManager::Instance().popupContainer.get();
        return popups == nullptr ? nullptr : popups->banerPopup.get();
    }
};

TEST_F(CrossPromotionBannerTest, TheFirstOtherGameShowsFiveSecondsAfterItsPictureAndATapOpensItsStore) {
    backend->setCatalog(catalog("ok.png"));
    scenario.startScene("_map");
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr && popup()->baner && popup()->baner->picture(); }));
    EXPECT_EQ(popup()->url, "https://store.example.invalid/zomb?ref=banner");
    EXPECT_EQ(backend->requestCount("/pic/ok.png"), 1u);  // the own game's entry was skipped
    // 4.8 seconds and then 5.2 in all: the two checks enclose the five-second mark from both
    // sides.
    scenario.runSeconds(4.8f);
    EXPECT_FALSE(popup()->shown());
    scenario.runSeconds(0.4f);
    EXPECT_TRUE(popup()->shown());

    popup()->onBanerClick();
    EXPECT_FALSE(popup()->shown());
    auto* links = engine::RecordingLinkOpener::of(scenario.engine());
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->links(), std::vector<std::string>{"https://store.example.invalid/zomb?ref=banner"});
}

TEST_F(CrossPromotionBannerTest, ASceneChangeBeforeTheShowEndsTheBanner) {
    backend->setCatalog(catalog("ok.png"));
    scenario.startScene("_map");
    ASSERT_TRUE(runUntil([&] { return popup() != nullptr && popup()->baner && popup()->baner->picture(); }));
    scenario.runSeconds(2.0f);
    // The second start comes 2 seconds into the wait. With the 4 that follow, 6 seconds have
    // passed, so a surviving countdown would have shown the banner.
    scenario.startScene("_map");
    scenario.runSeconds(4.0f);
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(popup()->shown());
    EXPECT_EQ(backend->requestCount("/get/baner.json"), 1u);  // once a run
}

TEST_F(CrossPromotionBannerTest, BadCatalogsAndBadPicturesShowNothing) {
    const std::string cases[] = {
        catalog("broken.png"),
        catalog("huge.png"),
        catalog("heavy.png"),
        catalog("missing.png"),
        R"([{"code":"velk","image4x3":"x","url_android":"y"}])",
        "[]",
        R"({"code":"zomb"})",
        R"([{"code":"zomb","image4x3":5,"url_android":"https://store.example.invalid/"}])",
        "[1e999999]",
    };
    for (const std::string& text : cases) {
        backend->setCatalog(text);
        LevelManager& manager = LevelManager::Instance();
        // Only a pass that finds another scene active starts the map; the others reuse it.
        if (scenario.engine().activeSceneName() != "_map")
            scenario.startScene("_map");
        manager.startRoutine(manager.GetBanerCatalog());
        scenario.runSeconds(1.0f);
        // The transfer takes real time while frames can run faster than the clock, so the short
        // sleeps give the download a chance to finish.
        for (int i = 0; i < 200; ++i) {
            scenario.runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Longer than the five-second delay, so a banner that was accepted by mistake would be
        // visible by now.
        scenario.runSeconds(5.5f);
        ASSERT_NE(popup(), nullptr);
        EXPECT_FALSE(popup()->shown()) << text;
        EXPECT_FALSE(popup()->baner && popup()->baner->picture()) << text;
    }
}

}  // namespace
}  // namespace online_test
