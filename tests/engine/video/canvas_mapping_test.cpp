/*
 * Checks how the 720 by 1280 canvas is fitted into an output of another size, and how points
 * travel between output, canvas and UI space. The mapping is built from the output size alone; the
 * UI conversions are free functions that do not depend on it.
 */
#include <gtest/gtest.h>

#include "engine/video/canvas.hpp"

namespace engine {
namespace {

struct MappingCase {
    const char* what;
    int outputW, outputH;
    PixelRect viewport;
};

TEST(CanvasMapping, LetterboxesTheCanvasIntoAnyOutput) {
    // For 1920 by 1080 the height limits the scale to 1080 / 1280 = 0.84375. The width 607.5
    // rounds to 608, leaving (1920 - 608) / 2 = 656 on each side.
    const MappingCase cases[] = {
        {"same size", 720, 1280, {0, 0, 720, 1280}},
        {"half size", 360, 640, {0, 0, 360, 640}},
        {"wider: bars left and right", 1280, 1280, {280, 0, 720, 1280}},
        {"landscape desktop", 1920, 1080, {656, 0, 608, 1080}},
        {"taller: bars top and bottom", 720, 1600, {0, 160, 720, 1280}},
        {"degenerate size is safe", 0, -5, {0, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        const CanvasMapping m(c.outputW, c.outputH);
        EXPECT_EQ(m.viewport(), c.viewport) << c.what;
    }
}

TEST(CanvasMapping, WindowPointsMapToCanvasPointsAndBack) {
    const CanvasMapping m(1920, 1080);  // scale 1080/1280, bars of 656 px at each side
    const CanvasPoint topLeft = m.outputToCanvas(656.0f, 0.0f);
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0.0f, 1e-3f);
    const CanvasPoint centre = m.outputToCanvas(960.0f, 540.0f);
    EXPECT_NEAR(centre.x, 360.0f, 1.0f);
    EXPECT_NEAR(centre.y, 640.0f, 1e-3f);
    EXPECT_TRUE(m.isOnCanvas(centre));

    // A click on the letterbox is not on the canvas.
    EXPECT_FALSE(m.isOnCanvas(m.outputToCanvas(100.0f, 540.0f)));
    // The viewport ends at 656 + 608 = 1264. Points beyond it are not pulled back to the edge, or
    // isOnCanvas could not tell.
    EXPECT_FALSE(m.isOnCanvas(m.outputToCanvas(1900.0f, 540.0f)));

    const CanvasPoint back = m.canvasToOutput(m.outputToCanvas(1000.0f, 300.0f));
    EXPECT_NEAR(back.x, 1000.0f, 1e-2f);
    EXPECT_NEAR(back.y, 300.0f, 1e-2f);
}

TEST(CanvasMapping, UiSpaceHasItsOriginAtTheCentreWithYUp) {
    EXPECT_EQ(uiToCanvas(0.0f, 0.0f), (CanvasPoint{360.0f, 640.0f}));
    EXPECT_EQ(uiToCanvas(-360.0f, 640.0f), (CanvasPoint{0.0f, 0.0f}));
    EXPECT_EQ(canvasToUi(CanvasPoint{720.0f, 1280.0f}), (CanvasPoint{360.0f, -640.0f}));
}

}  // namespace
}  // namespace engine
