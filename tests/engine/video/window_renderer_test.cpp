// The window backend, where a display (or SDL's dummy driver) lets a window open; skipped otherwise.

#include "engine/video/window_renderer.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

namespace engine {
namespace {

DrawList whiteSquareInTheMiddle() {
    DrawList list;
    SpriteDraw s;
    s.shape = ShapeKind::Rect;
    s.color = s.accent = Rgba{255, 255, 255, 255};
    s.placement = Placement{{360, 640}, 200, 200, Pivot::Center, 0.0f};
    list.add({}, s);
    return list;
}

WindowOptions smallWindow() {
    WindowOptions options;
    options.width = 360;
    options.height = 400;  // wider than 9:16: bars left and right
    options.vsync = false;
    return options;
}

TEST(WindowRenderer, OpensDrawsAndClosesCleanly) {
    std::string error;
    auto window = WindowRenderer::open(smallWindow(), &error);
    if (!window)
        GTEST_SKIP() << "no display: " << error;
    EXPECT_NE(window->windowId(), 0u);
    EXPECT_FALSE(window->backendName().empty());

    const DrawList list = whiteSquareInTheMiddle();
    window->renderFrame(list, Rgba{0, 0, 0, 255});
    const RgbaImage canvas = window->readCanvasPixels();
    ASSERT_EQ(canvas.width(), kCanvasWidth);
    EXPECT_GT(canvas.at(360, 640).r, 200);
    EXPECT_EQ(canvas.at(10, 10).r, 0);

    // Input positions map through the letterbox of the window as it is now.
    const CanvasMapping m = window->mapping();
    EXPECT_LE(m.viewport().w, m.outputWidth());
    const CanvasPoint centre = m.outputToCanvas(m.outputWidth() / 2.0f, m.outputHeight() / 2.0f);
    EXPECT_NEAR(centre.x, 360.0f, 4.0f);
    EXPECT_NEAR(centre.y, 640.0f, 4.0f);

    const TextureId avatar = window->createTexture(RgbaImage(8, 8, Rgba{10, 20, 30, 255}));
    EXPECT_TRUE(window->hasTexture(avatar));

    // Closing releases the video subsystem it started; a second window opens afterwards.
    window.reset();
    auto again = WindowRenderer::open(smallWindow(), &error);
    ASSERT_NE(again, nullptr) << error;
    again->renderFrame(list);
    again.reset();
}

TEST(WindowRenderer, LetterboxesIntoTheResizedWindow) {
    std::string error;
    auto window = WindowRenderer::open(smallWindow(), &error);
    if (!window)
        GTEST_SKIP() << "no display: " << error;
    // SDL's "offscreen" driver draws into a fixed-size buffer that a resize does not change.
    if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen")
        GTEST_SKIP() << "the offscreen video driver cannot resize";

    const DrawList list = whiteSquareInTheMiddle();
    window->renderFrame(list, Rgba{0, 0, 0, 255});
    SDL_SetWindowSize(window->window(), 800, 400);
    SDL_PumpEvents();
    window->renderFrame(list, Rgba{0, 0, 0, 255});
    const CanvasMapping resized = window->mapping();
    EXPECT_EQ(resized.outputWidth(), 800);
    EXPECT_EQ(resized.viewport(), (PixelRect{287, 0, 225, 400}));
    const RgbaImage output = window->readOutputPixels();
    ASSERT_EQ(output.width(), 800);
    EXPECT_GT(output.at(400, 200).r, 200);  // the white square in the middle
    EXPECT_EQ(output.at(100, 200).r, 0);    // letterbox
    EXPECT_EQ(output.at(700, 200).r, 0);
}

}  // namespace
}  // namespace engine
