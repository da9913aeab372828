// Buttons by name and the layers' cameras come from the lists of live ones, not from a walk of the
// scene; what they return must be what the walk returns, in its order, whatever the order of making.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/camera.hpp"

namespace engine {
namespace {

std::vector<Button*> walkedButtons(World& world, const std::string& name) {
    std::vector<Button*> found;
    for (Button* button : findComponents<Button>(world)) {
        if (button->gameObject().name() == name) {
            found.push_back(button);
        }
    }
    return found;
}

class ListedLookups : public ::testing::Test {
  protected:
    Button& button(const std::string& name, GameObject* parent = nullptr) {
        return world.createObject(name, parent).addComponent<Button>();
    }

    Engine engine;
    CurrentEngineScope scope{engine};
    World& world = engine.world();
};

TEST_F(ListedLookups, ButtonsByNameFollowTheWalk) {
    GameObject& first = world.createObject("first");
    GameObject& second = world.createObject("second");
    Button& firstChild = button("Ok", &first);
    Button& onSecond = button("Ok", &second);  // made before the next child of `first`, walked after it
    Button& secondChild = button("Ok", &first);
    Button& moved = button("Ok");  // made as a root, then moved below `firstChild`
    moved.gameObject().setParent(&firstChild.gameObject());
    Button& hidden = button("Ok", &second);
    hidden.gameObject().setActive(false);
    Button& gone = button("Ok");
    world.destroyNow(gone.gameObject());  // its memory stays until the frame ends; no walk sees it
    Button& disabled = button("Ok", &first);
    disabled.setEnabled(false);  // the walk lists disabled components
    button("Cancel", &first);
    GameObject& twice = world.createObject("Ok");
    twice.addComponent<Button>();
    twice.addComponent<Button>();

    const std::vector<Button*> named = Button::named(world, "Ok");
    EXPECT_EQ(named, walkedButtons(world, "Ok"));
    ASSERT_EQ(named.size(), 7u);
    const std::vector<Button*> firstFive(named.begin(), named.begin() + 5);
    EXPECT_EQ(firstFive, (std::vector<Button*>{&firstChild, &moved, &secondChild, &disabled, &onSecond}));
    EXPECT_TRUE(Button::named(world, "Nothing").empty());

    Engine other;
    EXPECT_TRUE(Button::named(other.world(), "Ok").empty());
}

TEST_F(ListedLookups, LayerCamerasFollowTheWalk) {
    GameObject& holder = world.createObject("holder");
    GameObject& laterRoot = world.createObject("laterRoot");
    Camera& second = laterRoot.addComponent<Camera>();
    second.setOrthographicSize(100.0f);
    Camera& first = world.createObject("cam", &holder).addComponent<Camera>();
    first.setOrthographicSize(200.0f);
    Camera& map = world.createObject("map").addComponent<Camera>();
    map.setLayer(1);
    Camera& off = world.createObject("off").addComponent<Camera>();
    off.setLayer(2);
    off.setEnabled(false);

    EXPECT_EQ(Camera::forLayer(world, 0), &first);
    EXPECT_EQ(Camera::forLayer(world, 1), &map);
    EXPECT_EQ(Camera::forLayer(world, 2), nullptr);
    std::map<int, ViewTransform> views = collectCameraViews(world);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_FLOAT_EQ(views.at(0).zoom, first.zoom());

    holder.setActive(false);
    EXPECT_EQ(Camera::forLayer(world, 0), &second);
    EXPECT_FLOAT_EQ(collectCameraViews(world).at(0).zoom, second.zoom());
}

}  // namespace
}  // namespace engine
