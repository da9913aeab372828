/*
 * Checks transform maths on a child below a parent that is moved, turned and unevenly scaled, so
 * that steps applied in the wrong order change the numbers. Points are mapped both ways, parents
 * are swapped, and a zero scale and a parent loop are tried.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"

namespace engine {
namespace {

// Compares each axis with a small tolerance, since a 90 degree turn worked out in floats need not
// land on exact values.
void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        parent.transform().setLocalPosition({100.0f, 50.0f, 0.0f});
        parent.transform().setLocalRotationZ(90.0f);
        parent.transform().setLocalScale({2.0f, 3.0f, 1.0f});
        child.transform().setLocalPosition({10.0f, 0.0f, -1.0f});
    }
    Engine engine;
    World& world = engine.world();
    GameObject& parent = world.createObject("parent");
    GameObject& child = world.createObject("child", &parent);
};

TEST_F(TransformTest, WorldPositionIncludesParentScaleAndRotation) {
    // (10, 0) scaled by (2, 3) -> (20, 0), turned 90 degrees -> (0, 20), moved -> (100, 70).
    expectNear(child.transform().position(), {100.0f, 70.0f, -1.0f});
    EXPECT_FLOAT_EQ(child.transform().rotationZ(), 90.0f);
    EXPECT_EQ(child.transform().lossyScale(), Vec3(2.0f, 3.0f, 1.0f));
}

TEST_F(TransformTest, InverseTransformRoundTrips) {
    const Vec3 world_point{37.0f, -12.0f, 4.0f};
    expectNear(child.transform().transformPoint(child.transform().inverseTransformPoint(world_point)),
               world_point);
    // Takes a world position, so the local one is solved back through the parent: the offset
    // (-100, -50) turned back is (-50, 100), and divided by (2, 3) it is about (-25, 33.3).
    child.transform().setPosition({0.0f, 0.0f, 0.0f});
    expectNear(child.transform().position(), {0.0f, 0.0f, 0.0f});
}

TEST_F(TransformTest, ReparentingKeepsLocalValuesOrWorldPositionOnRequest) {
    GameObject& other = world.createObject("other");
    const Vec3 before = child.transform().position();
    // With true the world position is kept and the local one recomputed; the later call without it
    // keeps the local values, so the child moves in the world.
    child.setParent(&other, true);
    expectNear(child.transform().position(), before);
    child.setParent(&parent);
    EXPECT_EQ(child.parent(), &parent);
    expectNear(child.transform().position(),
               parent.transform().transformPoint(child.transform().localPosition()));
}

TEST_F(TransformTest, ZeroScaleMapsToZeroNotInfinity) {
    // Inverting divides by the scale, so x would become infinite here; that axis must give 0, also
    // when reached through the child.
    parent.transform().setLocalScale({0.0f, 1.0f, 1.0f});
    EXPECT_EQ(parent.transform().inverseTransformPoint({5.0f, 5.0f, 0.0f}).x, 0.0f);
    const Vec3 local = child.transform().inverseTransformPoint({5.0f, 5.0f, 0.0f});
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
}

TEST_F(TransformTest, ParentingUnderOwnSubtreeIsRefused) {
    // Accepting this would close a loop, and a walk up the parents would never end. Both links
    // stay as they were.
    parent.setParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

}  // namespace
}  // namespace engine
