// Cameras: screen <-> world <-> local conversions with zoom, the viewport's fullSize, and the
// draggable map camera with its bounds.

#include <gtest/gtest.h>

#include "engine/harness/scenario.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/draggable_camera.hpp"
#include "engine/ui/ui_input_router.hpp"

namespace engine {
namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

class CameraTest : public ::testing::Test {
  protected:
    Camera& camera(Vec3 at, float fullSize) {
        GameObject& object = s_.world().createObject("Camera");
        object.transform().setLocalPosition(at);
        Camera& made = object.addComponent<Camera>();
        made.setOrthographicSize(fullSize * kFullViewHalfHeight);
        return made;
    }
    Scenario s_;
};

TEST_F(CameraTest, ScreenAndWorldRoundTripThroughZoomAndPosition) {
    const struct {
        Vec3 cameraAt;
        float fullSize;
        Vec2 screen;
        Vec3 world;
    } cases[] = {
        {{0, 0}, 1.0f, {360, 640}, {0, 0}},       // screen centre -> camera position
        {{0, 0}, 1.0f, {720, 1280}, {360, 640}},  // top-right corner
        {{100, -50}, 1.0f, {360, 640}, {100, -50}},
        {{0, 0}, 0.5f, {720, 1280}, {180, 320}},  // zoomed in: half as much shows
        {{200, 300}, 0.4f, {0, 0}, {200 - 144, 300 - 256}},
        {{0, 0}, 2.0f, {460, 640}, {200, 0}},  // zoomed out
    };
    for (const auto& c : cases) {
        Camera& cam = camera(c.cameraAt, c.fullSize);
        expectNear(cam.screenToWorld(c.screen), c.world);
        const Vec2 back = cam.worldToScreen(cam.screenToWorld(c.screen));
        EXPECT_NEAR(back.x, c.screen.x, 0.01f);
        EXPECT_NEAR(back.y, c.screen.y, 0.01f);
        s_.world().destroyNow(cam.gameObject());
    }
}

TEST_F(CameraTest, ScreenToLocalGoesThroughTheTargetsTransform) {
    Camera& cam = camera({0, 0}, 0.5f);
    GameObject& board = s_.world().createObject("Board");
    board.transform().setLocalPosition({100, 100, 0});
    board.transform().setLocalScale({2, 2, 1});
    // Screen (460, 740) is 100 canvas pixels right and up of the centre: world (50, 50) at zoom 2.
    expectNear(cam.screenToLocal({460, 740}, board.transform()), {-25, -25});
    EXPECT_EQ(Camera::main(s_.world()), &cam);

    // Sizes that would divide by zero are refused.
    cam.setOrthographicSize(0.0f);
    cam.setOrthographicSize(-3.0f);
    EXPECT_FLOAT_EQ(cam.orthographicSize(), 0.5f * kFullViewHalfHeight);
}

TEST_F(CameraTest, ObjectsConvertThroughTheCameraOfTheirDrawLayer) {
    Camera& hud = camera({500, 500}, 1.0f);  // layer 0
    Camera& map = camera({0, 0}, 0.5f);
    map.setLayer(1);
    GameObject& mapRoot = s_.world().createObject("Map");
    mapRoot.addComponent<DrawLayer>(1);
    GameObject& tile = s_.world().createObject("Tile", &mapRoot);
    tile.transform().setLocalPosition({10, 20, 0});
    GameObject& label = s_.world().createObject("Label");

    expectNear(screenToLocal(tile, {460, 740}), {40, 30});     // world (50, 50) on the map
    expectNear(screenToLocal(label, {460, 740}), {600, 600});  // world (600, 600) through the HUD
    const Vec2 back = localToScreen(tile, {40, 30});
    EXPECT_NEAR(back.x, 460.0f, 0.01f);
    EXPECT_NEAR(back.y, 740.0f, 0.01f);
    (void)hud;
}

TEST_F(CameraTest, ViewportFullSizeSetsTheZoomAtOnce) {
    Camera& cam = camera({0, 0}, 1.0f);
    Viewport& viewport = cam.gameObject().addComponent<Viewport>();
    const struct {
        float set;
        float fullSize;
        float zoom;
    } cases[] = {
        {0.7f, 0.7f, 1.0f / 0.7f}, {0.4f, 0.4f, 2.5f}, {0.0f, 0.4f, 2.5f}, {1.05f, 1.05f, 1.0f / 1.05f}};
    for (const auto& c : cases) {
        viewport.setFullSize(c.set);
        EXPECT_FLOAT_EQ(viewport.fullSize(), c.fullSize);
        EXPECT_NEAR(cam.zoom(), c.zoom, 1e-5f) << "fullSize " << c.set;
    }
}

TEST_F(CameraTest, DraggableCameraPansWithTheFingerAndStaysInBounds) {
    PointerRouter router(s_.engine());
    Camera& cam = camera({0, 0}, 0.5f);  // shows 360 x 640 world units
    DraggableCamera& drag = cam.gameObject().addComponent<DraggableCamera>();
    drag.setBounds({{-1000, -1000}, {1000, 1000}});
    GameObject& button = s_.world().createObject("MissionButton");
    button.transform().setLocalPosition({0, -200, 0});
    button.addComponent<ClickArea>().setBox({0, 0}, {60, 60});

    // A drag on empty space: the finger moves 200 pixels left, the map follows, the camera moves
    // 100 units right (zoom 2).
    s_.touchDown({400, 640});
    s_.runFrames(1);
    s_.touchMove({300, 640});
    s_.runFrames(1);
    s_.touchMove({200, 640});
    s_.runFrames(1);
    s_.touchUp({200, 640});
    s_.runFrames(2);
    expectNear(cam.transform().position(), {100, 0});

    // The view is kept inside the bounds at once: 180 units of half width fit up to x = 820.
    drag.pan({-5000, 0});
    expectNear(cam.transform().position(), {820, 0});
    // Bounds smaller than the view centre it.
    drag.setBounds({{-100, -100}, {100, 100}});
    EXPECT_TRUE(drag.constrainToBounds());
    expectNear(cam.transform().position(), {0, 0});

    // A drag that starts on a mission button (an area of the map's layer that takes no drag) pans
    // the map; one that starts on a popup's blocker on another layer does not.
    drag.clearBounds();
    GameObject& overlay = s_.world().createObject("Overlay");
    overlay.addComponent<DrawLayer>(2);  // no camera: fixed on screen
    GameObject& blocker = s_.world().createObject("Blocker", &overlay);
    blocker.transform().setLocalPosition({-300, 0, 0});
    blocker.addComponent<ClickArea>().setBox({0, 0}, {100, 100});
    const struct {
        Vec2 from;
        Vec3 cameraAfter;
    } cases[] = {
        {{360, 240}, {80, 0}},  // the button: world y -200 is 400 pixels below the centre
        {{60, 640}, {80, 0}},   // the blocker, 300 pixels left of the centre
    };
    for (const auto& c : cases) {
        s_.touchDown(c.from);
        s_.runFrames(1);
        s_.touchMove(c.from - Vec2{160, 0});
        s_.runFrames(1);
        s_.touchUp(c.from - Vec2{160, 0});
        s_.runFrames(2);
        expectNear(cam.transform().position(), c.cameraAfter);
    }
}

}  // namespace
}  // namespace engine
