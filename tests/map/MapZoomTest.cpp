// Zooming by two fingers: the map camera's view size in steps between its bounds, held while the
// marker walks; and the pinch-and-pan of one object, its scale bounds, pan limits and resets.

#include <gtest/gtest.h>

#include "core/LevelManager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/draggable_camera.hpp"
#include "map/CameraZoom.hpp"
#include "map/PinchZoom.hpp"
#include "tests/map/MapSceneFixture.hpp"

namespace {

using map_scene::MapSceneFixture;

constexpr engine::Vec2 kCentre{360.0f, 640.0f};

// Two fingers on the screen, moved together frame by frame.
class TwoFingers {
  public:
    TwoFingers(engine::Scenario& scenario, float gap) : scenario_(scenario), gap_(gap) {
        scenario_.touchDown(first(), 0);
        scenario_.touchDown(second(), 1);
        scenario_.runFrames(1);
    }
    ~TwoFingers() {
        scenario_.touchUp(first(), 0);
        scenario_.touchUp(second(), 1);
        scenario_.runFrames(2);
    }
    // Changes the gap between the fingers by `change` (positive spreads) and runs one frame.
    void move(float change, float shift = 0.0f) {
        gap_ += change;
        shift_ += shift;
        scenario_.touchMove(first(), 0);
        scenario_.touchMove(second(), 1);
        scenario_.runFrames(1);
    }
    // Lifts the second finger only and runs one frame.
    void liftSecond() {
        scenario_.touchUp(second(), 1);
        scenario_.runFrames(1);
    }

  private:
    engine::Vec2 first() const { return {kCentre.x - gap_ * 0.5f + shift_, kCentre.y}; }
    engine::Vec2 second() const { return {kCentre.x + gap_ * 0.5f + shift_, kCentre.y}; }

    engine::Scenario& scenario_;
    float gap_;
    float shift_ = 0.0f;
};

class MapZoomTest : public MapSceneFixture {
  protected:
    engine::Viewport& viewport(MapMissions& missions) {
        return *missions.uiCamera->gameObject().getComponent<engine::Viewport>();
    }
};

TEST_F(MapZoomTest, SpreadingAndClosingStepTheViewWithinItsBounds) {
    MapMissions& missions = enterMapReady();
    engine::Viewport& view = viewport(missions);
    struct Case {
        const char* what;
        float from;
        float change;  // per frame, positive spreads
        int frames;
        float size;
    };
    const Case cases[] = {
        {"spread from the lower bound takes one step past it", 0.4f, 20.0f, 3, 0.35f},
        {"twelve spreads from 1 end below 0.4 in float", 1.0f, 20.0f, 14, 0.39999986f},
        {"closing from 1 takes one step past it", 1.0f, -20.0f, 3, 1.05f},
        {"parallel fingers change nothing", 0.7f, 0.0f, 3, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view.setFullSize(c.from);
        TwoFingers fingers(scenario, 300.0f);
        for (int frame = 0; frame < c.frames; ++frame) {
            fingers.move(c.change, c.change == 0.0f ? 15.0f : 0.0f);
        }
        EXPECT_EQ(view.fullSize(), c.size);
    }
}

TEST_F(MapZoomTest, TheZoomWaitsWhileTheMarkerWalks) {
    store({{"lastLevelComplete", 4}, {"lastLevelPointer", 4}});
    MapMissions& missions = enterMap();
    ASSERT_TRUE(missions.IsWalking());
    engine::Viewport& view = viewport(missions);
    const float before = view.fullSize();
    {
        TwoFingers fingers(scenario, 300.0f);
        fingers.move(40.0f);
        fingers.move(40.0f);
    }
    EXPECT_EQ(view.fullSize(), before);
    // After the walk the same gesture zooms.
    scenario.runSeconds(3.5f);
    ASSERT_FALSE(manager().isMapBusy);
    {
        TwoFingers fingers(scenario, 300.0f);
        fingers.move(40.0f);
    }
    EXPECT_FLOAT_EQ(view.fullSize(), before - 0.05f);
}

TEST_F(MapZoomTest, ZoomingOutKeepsTheViewInsideTheMap) {
    MapMissions& missions = enterMapReady();
    engine::DraggableCamera& camera = *missions.uiCamera;
    // Looked at past the bottom of the map, then zoomed out: the camera is pulled back in at once.
    camera.transform().setLocalPosition({0.0f, -5000.0f, 0.0f});
    TwoFingers fingers(scenario, 300.0f);
    fingers.move(-20.0f);
    EXPECT_GT(camera.transform().localPosition().y, -5000.0f);
}

// One picture under PinchZoom in a scene of its own.
class PinchZoomTest : public MapSceneFixture {
  protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        PinchZoom::prevPos = {};
        scenario.engine().scenes().registerScene("pinch", [](engine::World& world) {
            engine::GameObject& picture = world.createObject("Picture");
            picture.transform().setLocalPosition({40.0f, 30.0f, 0.0f});
            picture.addComponent<PinchZoom>();
        });
        scenario.startScene("pinch");
        scenario.runFrames(2);
        zoom = scenario.findComponent<PinchZoom>();
        ASSERT_NE(zoom, nullptr);
    }

    engine::GameObject& pivot() { return *zoom->parentObject.get(); }
    float scale() { return pivot().transform().localScale().x; }
    void setScale(float value) { pivot().transform().setLocalScale({value, value, 1.0f}); }
    void expectAtStart() {
        const engine::Vec3 position = zoom->transform().position();
        EXPECT_NEAR(position.x, zoom->originalPos.x, 1e-3f);
        EXPECT_NEAR(position.y, zoom->originalPos.y, 1e-3f);
    }

    PinchZoom* zoom = nullptr;
};

TEST_F(PinchZoomTest, ScaleStaysWithinItsBoundsAndAReleaseBelowOneResets) {
    EXPECT_EQ(zoom->originalPos, (engine::Vec3{40.0f, 30.0f, 0.0f}));
    struct Case {
        float from;
        float change;
        float scale;
    };
    for (const Case c : {Case{5.97f, 20.0f, 6.0f}, Case{6.0f, 20.0f, 6.0f}, Case{0.62f, -20.0f, 0.6f},
                         Case{2.0f, 20.0f, 2.07f}}) {
        SCOPED_TRACE(c.from);
        setScale(c.from);
        TwoFingers fingers(scenario, 300.0f);
        fingers.move(c.change);
        EXPECT_FLOAT_EQ(scale(), c.scale);
        // Back to the start for the next case.
        setScale(1.0f);
    }

    setScale(0.8f);
    TwoFingers fingers(scenario, 300.0f);
    fingers.liftSecond();
    EXPECT_EQ(scale(), 1.0f);
    expectAtStart();
}

TEST_F(PinchZoomTest, ADoubleTapPutsThePictureBack) {
    setScale(3.0f);
    zoom->transform().setPosition({120.0f, -80.0f, 0.0f});
    scenario.tap(kCentre);
    scenario.runFrames(2);
    scenario.tap(kCentre);
    scenario.runFrames(2);
    EXPECT_EQ(scale(), 1.0f);
    expectAtStart();
}

TEST_F(PinchZoomTest, PanLimitsGrowWithTheScaleAndNeverCrossBelowOne) {
    struct Case {
        float value;
        float scale;
        float limited;
    };
    // At scale 3 a screen half of 360 allows 720 each way; below 1 the second test wins.
    for (const Case c : {Case{900.0f, 3.0f, 720.0f}, Case{-900.0f, 3.0f, -720.0f}, Case{100.0f, 3.0f, 100.0f},
                         Case{0.0f, 1.0f, 0.0f}, Case{-50.0f, 0.8f, 72.0f}, Case{50.0f, 0.8f, 72.0f}}) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(PinchZoom::LimitAxis(c.value, 360.0f, c.scale), c.limited);
    }
    // One finger pans by a tenth of its movement, within the limits.
    setScale(1.2f);
    const engine::Vec3 before = zoom->transform().position();
    scenario.swipe(kCentre, {kCentre.x + 100.0f, kCentre.y}, 4);
    const engine::Vec3 after = zoom->transform().position();
    EXPECT_GT(after.x, before.x);
    EXPECT_LE(after.x, zoom->ScreenSize.x * 0.2f + 1e-3f);
}

}  // namespace
