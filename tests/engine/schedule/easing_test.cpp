/*
 * Runs the easing function across the whole Ease enumeration for end values and finiteness, then
 * pins sample points, overshoot and the lookup by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/schedule/easing.hpp"

namespace engine {
namespace {

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) {
        const auto kind = static_cast<Ease>(i);
        EXPECT_EQ(ease(kind, 0.0f), 0.0f) << i;
        EXPECT_EQ(ease(kind, 1.0f), 1.0f) << i;
        // Input outside 0..1 is clamped to the exact end values, also for the curves that
        // overshoot in between.
        EXPECT_EQ(ease(kind, -0.5f), 0.0f) << i;
        EXPECT_EQ(ease(kind, 1.5f), 1.0f) << i;
        for (float t = 0.05f; t < 1.0f; t += 0.05f) {
            EXPECT_TRUE(std::isfinite(ease(kind, t))) << i << " at " << t;
        }
    }
}

TEST(EasingTest, KnownPoints) {
    struct Case {
        Ease kind;
        float t;
        float expected;
    };
    // InOutQuad doubles the square in its first half: 2 * 0.25 * 0.25 = 0.125. InBounce mirrors
    // OutBounce, so their values at 0.5 add up to 1: 0.765625 + 0.234375.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutSine, 1.0f / 3.0f, 0.5f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::SmoothStep, 0.5f, 0.5f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(ease(test.kind, test.t), test.expected, 1e-5f) << static_cast<int>(test.kind);
    }
}

TEST(EasingTest, OvershootingCurvesLeaveTheRange) {
    EXPECT_GT(ease(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(ease(Ease::InBack, 0.3f), 0.0f);
}

TEST(EasingTest, NamesMapToCurves) {
    Ease kind = Ease::Linear;
    // ASSERT stops here on a failed lookup, as kind would then hold no result worth comparing.
    ASSERT_TRUE(easeFromName("outBounce", kind));
    EXPECT_EQ(kind, Ease::OutBounce);
    EXPECT_FALSE(easeFromName("wobble", kind));
}

}  // namespace
}  // namespace engine
