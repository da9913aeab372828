// Routing of taps, drags and hover to the top-most click area, and button clicks with their sender.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harness/scenario.hpp"
#include "engine/input/gestures.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_input_router.hpp"
#include "tests/engine/ui/ui_test_scene.hpp"

namespace engine {
namespace {

using testing_ui::screenAt;

// Each test builds its buttons through the helper and reads the outcome from one shared list of
// names, so the number and the order of clicks are checked together. Positions have their origin
// at the centre; `screenAt` turns them into canvas pixels before they are injected.
class PointerRouting : public ::testing::Test {
  protected:
    // `size` also decides what can be hit, centred on `at`: 300 at x = 0 reaches from -150 to 150.
    // The recording handler is added here, ahead of those a test adds later, so it notes the name
    // while the sender still exists.
    Button& button(const std::string& name, Vec3 at, int size, int depth = 0, GameObject* parent = nullptr) {
        GameObject& object = s_.world().createObject(name, parent);
        object.transform().setLocalPosition(at);
        Sprite& sprite = object.addComponent<Sprite>();
        sprite.setSpriteName("white");
        sprite.setSize(size, size);
        sprite.setDepth(depth);
        Button& made = object.addComponent<Button>();
        made.addClickHandler([this](Button& sender) { clicks_.push_back(sender.gameObject().name()); });
        return made;
    }
    // Two frames pass after the tap, so its click is already in `clicks_` on return.
    void tapAt(float x, float y) {
        s_.tap(screenAt(x, y));
        s_.runFrames(2);
    }

    Scenario s_;
    // Declared after `s_` because it is built from that scenario's engine; members are destroyed
    // in reverse, so it goes before the scenario does. Tests feed the scenario's input instead of
    // calling it to route.
    PointerRouter router_{s_.engine()};
    std::vector<std::string> clicks_;
};

TEST_F(PointerRouting, ClickGoesToTheTopMostAreaAndNamesItsSender) {
    button("Back", {0, 0}, 300, 0);
    button("Front", {0, 0}, 100, 5);
    Button& disabled = button("Disabled", {200, 0}, 100, 5);
    disabled.setIsEnabled(false);
    button("UnderDisabled", {200, 0}, 300, 0);
    Panel& popup = s_.world().createObject("Popup").addComponent<Panel>();
    popup.setRenderOrder(5000);
    button("OnPopup", {0, 400}, 100, -50, &popup.gameObject());
    button("UnderPopup", {0, 400}, 100, 50);
    GameObject& bare = s_.world().createObject("Bare");
    bare.transform().setLocalPosition({-250, -400, 0});
    bare.addComponent<ClickArea>().setBox({0, 0}, {100, 100});
    bare.getComponent<ClickArea>()->setDepth(9);
    button("UnderBare", {-250, -400}, 100, 3);

    // The points follow from the boxes. "Front" ends at 50 and "Back" at 150, so (-120, 120) meets
    // only "Back". "Disabled" spans x 150 to 250 and "UnderDisabled" 50 to 350, so 200 meets both
    // and 290 only the lower one. "OnPopup" has depth -50 against 50 and wins through its panel's
    // render order of 5000.
    const struct {
        Vec2 at;
        std::vector<std::string> clicks;
    } cases[] = {
        {{0, 0}, {"Front"}},
        {{-120, 120}, {"Back"}},
        {{200, 0}, {}},  // a disabled area swallows the click
        {{290, 0}, {"UnderDisabled"}},
        {{0, 400}, {"OnPopup"}},  // a higher band wins over a higher depth
        {{-250, -400}, {}},       // an area without handlers over a button still catches it
        {{-330, -600}, {}},       // nothing there
    };
    for (const auto& c : cases) {
        clicks_.clear();
        tapAt(c.at.x, c.at.y);
        EXPECT_EQ(clicks_, c.clicks) << "tap at " << c.at.x << ", " << c.at.y;
    }

    // Switched back on, the same area clicks again.
    disabled.setIsEnabled(true);
    clicks_.clear();
    tapAt(200, 0);
    EXPECT_EQ(clicks_, std::vector<std::string>{"Disabled"});
}

TEST_F(PointerRouting, InactiveOrClippedAreasCatchNothing) {
    button("Under", {0, 0}, 400, 0);
    Button& hidden = button("Hidden", {0, 0}, 100, 9);
    hidden.gameObject().setActive(false);
    Panel& window = s_.world().createObject("Window").addComponent<Panel>();
    window.setClipping({0, 0}, {100, 100});
    // Spans x 120 to 180, outside the window's 100 by 100 clip around the origin. "Under" reaches
    // to 200, so the tap at 150 falls through to it despite the depth of 9 here.
    button("ScrolledOut", {150, 0}, 60, 9, &window.gameObject());

    tapAt(0, 0);
    tapAt(150, 0);
    EXPECT_EQ(clicks_, (std::vector<std::string>{"Under", "Under"}));
}

TEST_F(PointerRouting, ClickNeedsTheReleaseOnThePressedArea) {
    button("Left", {-100, 0}, 100);
    button("Right", {100, 0}, 100);
    s_.touchDown(screenAt(-100, 0));
    s_.runFrames(1);
    // The finger leaves "Left" (x -150 to -50) and is released on "Right" (50 to 150). Neither may
    // click: one lacks the release, the other the press.
    s_.touchMove(screenAt(100, 0));
    s_.runFrames(1);
    s_.touchUp(screenAt(100, 0));
    s_.runFrames(2);
    EXPECT_TRUE(clicks_.empty());

    // A small wobble stays a click.
    s_.touchDown(screenAt(-100, 0));
    s_.runFrames(1);
    s_.touchMove(screenAt(-97, 2));
    s_.runFrames(1);
    s_.touchUp(screenAt(-97, 2));
    s_.runFrames(2);
    EXPECT_EQ(clicks_, std::vector<std::string>{"Left"});
}

TEST_F(PointerRouting, StandInFingersAreNotRouted) {
    button("UnderTheWheel", {0, 0}, 200);
    // Both ids go down and up on the button's centre, just as a real tap would, so only their ids
    // can keep them from clicking. The ordinary tap afterwards proves that the button was
    // reachable and that nothing stayed held.
    for (int id : {kFirstSyntheticTouchId, kFirstSyntheticTouchId + 1}) {
        s_.input().injectTouchDown(id, screenAt(0, 0));
    }
    s_.runFrames(1);
    for (int id : {kFirstSyntheticTouchId, kFirstSyntheticTouchId + 1}) {
        s_.input().injectTouchUp(id, screenAt(0, 0));
    }
    s_.runFrames(2);
    EXPECT_TRUE(clicks_.empty());
    tapAt(0, 0);
    EXPECT_EQ(clicks_, std::vector<std::string>{"UnderTheWheel"});
}

TEST_F(PointerRouting, HarnessClicksButtonsByName) {
    button("PlayButton", {0, 0}, 100);
    Button& off = button("LockedButton", {0, 300}, 100);
    off.setIsEnabled(false);

    s_.clickButton("PlayButton");
    EXPECT_EQ(clicks_, std::vector<std::string>{"PlayButton"});
    EXPECT_THROW(s_.clickButton("LockedButton"), ScenarioFailure);
    EXPECT_THROW(s_.clickButton("NoSuchButton"), ScenarioFailure);
    // Still one: the two refused calls threw without clicking anything.
    EXPECT_EQ(clicks_.size(), 1u);
}

TEST_F(PointerRouting, ButtonLooksFollowHoverAndPressAndKeepTheGamesColour) {
    Button& b = button("Look", {0, 0}, 100);
    b.setHoverColor({0.5f, 0.5f, 0.5f, 1.0f});
    b.setPressedColor({0.25f, 0.25f, 0.25f, 1.0f});
    Sprite& sprite = *b.gameObject().getComponent<Sprite>();
    sprite.setColor(Color{1.0f, 0.0f, 1.0f, 1.0f});  // the game's own tint

    s_.input().injectMouseMove(screenAt(0, 0));
    s_.runFrames(1);
    EXPECT_EQ(b.state(), ButtonState::Hover);
    // The look multiplies the game's tint: red 1.0 x 0.5 gives 0.5, green 0.0 x 0.5 stays 0.
    EXPECT_FLOAT_EQ(sprite.color().r, 0.5f);
    EXPECT_FLOAT_EQ(sprite.color().g, 0.0f);

    s_.input().injectMouseDown(MouseButton::Left, screenAt(0, 0));
    s_.runFrames(1);
    EXPECT_EQ(b.state(), ButtonState::Pressed);
    // Pressed replaces hover instead of stacking on it: 1.0 x 0.25, not 0.5 x 0.25 = 0.125.
    EXPECT_FLOAT_EQ(sprite.color().r, 0.25f);

    s_.input().injectMouseUp(MouseButton::Left, screenAt(0, 0));
    // Moved away before the next frame runs, yet the click below still counts, because the release
    // itself happened on the button.
    s_.input().injectMouseMove(screenAt(300, 500));
    s_.runFrames(3);
    EXPECT_EQ(b.state(), ButtonState::Normal);
    EXPECT_EQ(sprite.color(), (Color{1.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_EQ(clicks_, std::vector<std::string>{"Look"});
}

TEST_F(PointerRouting, TouchesLeaveNoHoverBehind) {
    Button& b = button("Tapped", {0, 0}, 100);
    tapAt(0, 0);  // the pointer now rests on the button, but no mouse is there
    s_.runFrames(2);
    EXPECT_EQ(clicks_, std::vector<std::string>{"Tapped"});
    EXPECT_EQ(b.state(), ButtonState::Normal);
    EXPECT_EQ(router_.hovered(), nullptr);
}

TEST_F(PointerRouting, HandlerMayDestroyItsButton) {
    Button& b = button("SelfDestruct", {0, 0}, 100);
    int later = 0;
    // Destroys the button while its own handlers are being run. `b` must not be used after the
    // tap, so the checks rely on the recorded name, the counter and a lookup by name.
    b.addClickHandler([this](Button& sender) { s_.world().destroyNow(sender.gameObject()); });
    b.addClickHandler([&later](Button&) { ++later; });
    tapAt(0, 0);
    EXPECT_EQ(clicks_, std::vector<std::string>{"SelfDestruct"});
    EXPECT_EQ(later, 0) << "handlers stop once the button is gone";
    EXPECT_EQ(s_.find("SelfDestruct"), nullptr);
}

}  // namespace
}  // namespace engine
