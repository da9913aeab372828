/*
 * Checks a material's shader name, render queue, named colours and texture offset, along with the
 * tint and emission read from them. Changing the shader leaves the render queue and the stored
 * colours alone, but what emission() reports depends on the shader as well as on "_EmisColor".
 */
#include "engine/anim/material.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(MaterialTest, DefaultsAreTheStandardLookWithoutProperties) {
    Material material;
    EXPECT_EQ(material.shaderName(), Material::kSpriteShader);
    EXPECT_EQ(material.renderQueue(), Material::kDefaultRenderQueue);
    EXPECT_FALSE(material.color("_TintColor").has_value());
    // Without a "_TintColor", tint() falls back to a default colour, whereas color() reports that
    // nothing is set.
    EXPECT_EQ(material.tint(), MaterialColor{});
    EXPECT_EQ(material.emission().a, 0.0f);
    EXPECT_EQ(material.textureOffsetX(), 0.0f);
    EXPECT_EQ(material.textureOffsetY(), 0.0f);
}

TEST(MaterialTest, EightBitColoursSurviveTheRoundTrip) {
    struct Case {
        Rgba color;
    };
    for (const Case& c : {Case{{0, 75, 223, 255}}, Case{{0, 0, 0, 255}}, Case{{255, 1, 128, 0}}}) {
        Material material;
        material.setColor("_EmisColor", c.color);
        EXPECT_EQ(material.color("_EmisColor")->toRgba(), c.color);
    }
    // Conversion clamps and rounds: 2 becomes 255, -1 becomes 0, and 0.5 times 255 is 127.5, which
    // gives 128. NaN has to end up as 0.
    EXPECT_EQ((MaterialColor{2.0f, -1.0f, 0.5f, NAN}.toRgba()), (Rgba{255, 0, 128, 0}));
}

// The frozen monster: a special shader with an emission colour, later back to the skeleton shader.
TEST(MaterialTest, ShaderChangeKeepsRenderOrderAndColoursAndEmissionFollowsTheShader) {
    Material material(Material::kSkeletonShader);
    material.setRenderQueue(3001);
    material.setShader("Battle/Special");
    material.setColor("_EmisColor", Rgba{0, 75, 223, 255});
    EXPECT_EQ(material.renderQueue(), 3001);
    EXPECT_EQ(material.emission().toRgba(), (Rgba{0, 75, 223, 255}));
    material.setShader(Material::kSkeletonShader);
    EXPECT_EQ(material.renderQueue(), 3001);
    // The skeleton shader reports no emission, so alpha reads 0 although the colour is still
    // stored.
    EXPECT_EQ(material.emission().a, 0.0f);
    EXPECT_TRUE(material.hasColor("_EmisColor"));
}

// A blink overlay: "_TintColor" read once, then its alpha rewritten every frame.
TEST(MaterialTest, TintAlphaAndTextureOffsetAreRewritable) {
    Material material;
    material.setColor("_TintColor", MaterialColor{1.0f, 0.5f, 0.25f, 1.0f});
    MaterialColor color = material.tint();
    color.a = 0.3f;
    material.setColor("_TintColor", color);
    EXPECT_EQ(material.tint(), (MaterialColor{1.0f, 0.5f, 0.25f, 0.3f}));
    material.setTextureOffset(0.25f, -0.5f);
    EXPECT_EQ(material.textureOffsetX(), 0.25f);
    EXPECT_EQ(material.textureOffsetY(), -0.5f);
}

}  // namespace
}  // namespace engine
