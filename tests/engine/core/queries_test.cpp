/*
 * Checks how lookups over a world treat inactive objects, order and destruction, using one small
 * tree built by the fixture. The fixture's member initialisers create the objects, then SetUp adds
 * components, flags and tags, so every fixture test starts from the same fresh scene. Lookups run
 * over the whole world, down an object's subtree and up its parents. The hierarchy tests at the
 * end build their own engines and cover paths, sibling order and destroying children during a
 * walk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"

namespace engine {
namespace {

class Marker : public Component {};
// Not added to any object here, so a query for it must come back null.
class Other : public Component {};

// Scene:  a (Marker)            active
//         ├─ a1 (Marker)        inactive itself
//         │   └─ a1x (Marker)   active, below an inactive parent
//         └─ a2 "twin"
//         b "twin" (Marker)     tag Enemy, component disabled
//         c (Marker)            inactive root, tag Enemy
class QueriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        a.addComponent<Marker>();
        a1.addComponent<Marker>();
        a1x.addComponent<Marker>();
        a1.setActive(false);
        b.addComponent<Marker>().setEnabled(false);
        b.setTag("Enemy");
        c.addComponent<Marker>();
        c.setTag("Enemy");
        c.setActive(false);
    }

    // Members initialise from top to bottom: the engine must come before the scope and the world,
    // and a parent before its children. Destruction runs in reverse, so the scope ends while its
    // engine still exists.
    Engine engine;
    CurrentEngineScope scope{engine};
    World& world = engine.world();
    GameObject& a = world.createObject("a");
    GameObject& a1 = world.createObject("a1", &a);
    GameObject& a1x = world.createObject("a1x", &a1);
    GameObject& a2 = world.createObject("twin", &a);
    GameObject& b = world.createObject("twin");
    GameObject& c = world.createObject("c");
};

TEST_F(QueriesTest, InactiveObjectsAreExcludedUnlessAskedFor) {
    struct Case {
        const char* name;
        Inactive inactive;
        bool found;
    };
    // The rule follows the whole parent chain: a1x is active itself, yet it is left out because a1
    // above it is not.
    const Case cases[] = {
        {"a", Inactive::Exclude, true},  {"a1", Inactive::Exclude, false}, {"a1x", Inactive::Exclude, false},
        {"c", Inactive::Exclude, false}, {"a1", Inactive::Include, true},  {"a1x", Inactive::Include, true},
        {"c", Inactive::Include, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(findObject(world, test.name, test.inactive) != nullptr, test.found) << test.name;
    }
}

TEST_F(QueriesTest, ComponentQueriesFollowTheSameRuleAndIgnoreTheEnabledFlag) {
    // Five markers exist. Leaving out a1, a1x and c gives 2; b still counts because its component
    // is disabled, not its object.
    EXPECT_EQ(findComponents<Marker>(world).size(), 2u) << "a and the disabled one on b";
    EXPECT_EQ(findComponents<Marker>(world, Inactive::Include).size(), 5u);
    EXPECT_EQ(findComponent<Other>(world), nullptr);
    // The subtree includes the object it starts from: a alone gives 1, and a, a1 and a1x give 3.
    // a2 has no Marker at this point.
    EXPECT_EQ(a.getComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(a.getComponentsInChildren<Marker>(Inactive::Include).size(), 3u);
}

TEST_F(QueriesTest, FindsInLookupOrderParentsBeforeChildren) {
    // The walk goes a, a1, a1x, a2, b, c, so a2 is met before b although b is a root.
    EXPECT_EQ(findObject(world, "twin"), &a2) << "a's subtree comes before the later root";
    EXPECT_EQ(findObjectsWithTag(world, "Enemy"), std::vector<GameObject*>{&b});
    // The list holds a comma, so it needs the outer parentheses; without them the preprocessor
    // would split it into two macro arguments.
    EXPECT_EQ(findObjectsWithTag(world, "Enemy", Inactive::Include), (std::vector<GameObject*>{&b, &c}));
}

TEST_F(QueriesTest, SearchLooksAtTheObjectItselfFirstThenDepthFirst) {
    GameObject& deep = world.createObject("deep", &a2);
    struct Case {
        GameObject* from;
        const char* name;
        GameObject* expected;
    };
    const Case cases[] = {
        {&a, "a", &a},      // itself
        {&a, "a1x", &a1x},  // inactive objects are searched too
        {&a, "twin", &a2},  // in its own subtree, not the later root of that name
        {&a, "deep", &deep},
        {&a1, "deep", nullptr},  // not in this subtree
        {&a, "missing", nullptr},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.from->search(test.name), test.expected) << test.from->name() << " / " << test.name;
    }
}

TEST_F(QueriesTest, DestroyedObjectsAreNotFound) {
    // Takes the whole subtree along, leaving the markers on b and c, hence 2 below. The fixture's
    // references a, a1, a1x and a2 must not be used after this.
    world.destroyNow(a);
    EXPECT_EQ(findObject(world, "a", Inactive::Include), nullptr);
    EXPECT_EQ(findObject(world, "a1x", Inactive::Include), nullptr);
    EXPECT_EQ(findComponents<Marker>(world, Inactive::Include).size(), 2u);
}

TEST_F(QueriesTest, ComponentInParentFindsTheNearest) {
    Marker& mine = a2.addComponent<Marker>();
    GameObject& leaf = world.createObject("leaf", &a2);
    EXPECT_EQ(leaf.getComponentInParent<Marker>(), &mine);
    // The search begins at the object itself and climbs. By default it passes a1x and a1 and
    // reaches a; with Include it stops at once on a1x's own marker.
    EXPECT_EQ(a1x.getComponentInParent<Marker>(), a.getComponent<Marker>())
        << "inactive ones are passed over";
    EXPECT_EQ(a1x.getComponentInParent<Marker>(Inactive::Include), a1x.getComponent<Marker>());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(HierarchyTest, PathLookupAndSiblingOrder) {
    Engine engine;
    World& world = engine.world();
    GameObject& panel = world.createObject("Panel");
    GameObject& first = world.createObject("First", &panel);
    GameObject& label = world.createObject("Label", &first);
    GameObject& second = world.createObject("Second", &panel);
    EXPECT_EQ(panel.findPath("First/Label"), &label);
    EXPECT_EQ(panel.findPath("Label"), nullptr) << "paths name direct children only";
    EXPECT_EQ(panel.findPath(""), nullptr);

    EXPECT_EQ(second.siblingIndex(), 1u);
    second.setSiblingIndex(0);
    EXPECT_EQ(panel.children(), (std::vector<GameObject*>{&second, &first}));
    // An index past the end is clamped to the last place: with two children, 99 becomes 1.
    first.setSiblingIndex(99);
    EXPECT_EQ(first.siblingIndex(), 1u);
}

TEST(HierarchyTest, DestroyingChildrenWhileWalkingThemIsSafe) {
    Engine engine;
    World& world = engine.world();
    GameObject& grid = world.createObject("grid");
    for (int i = 0; i < 5; ++i) {
        world.createObject("row", &grid);
    }
    // Each pass removes the visited row from the grid. A walk by position over the shrinking list
    // would skip every second row and leave 2 of the 5.
    for (GameObject* row : grid.children()) {
        world.destroyNow(*row);
    }
    EXPECT_EQ(grid.childCount(), 0u);
    EXPECT_EQ(world.objectCount(), 1u);
}

}  // namespace
}  // namespace engine
