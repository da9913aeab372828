#include "engine/video/video_startup.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

namespace engine {
namespace {

TEST(VideoStartup, HeadlessWhenAskedOrWhenNothingCanBeShown) {
    const VideoStart asked = startVideo(true, WindowOptions{});
    ASSERT_NE(asked.renderer, nullptr);
    EXPECT_EQ(asked.window, nullptr);
    EXPECT_TRUE(asked.notice.empty());
    EXPECT_EQ(asked.renderer->backendName(), "headless/software");

    // The tests run on SDL's dummy driver (or with no display at all): no window is any use.
    const VideoStart wanted = startVideo(false, WindowOptions{});
    ASSERT_NE(wanted.renderer, nullptr);
    if (wanted.window)
        GTEST_SKIP() << "a real display is present";
    EXPECT_NE(wanted.notice.find("No display found"), std::string::npos) << wanted.notice;
    EXPECT_EQ(wanted.renderer->backendName(), "headless/software");
    // The headless renderer still draws what a screenshot needs.
    wanted.renderer->renderFrame(DrawList{}, Rgba{10, 20, 30, 255});
    EXPECT_EQ(wanted.renderer->readCanvasPixels().at(5, 5), (Rgba{10, 20, 30, 255}));
}

}  // namespace
}  // namespace engine
