#include "engine/video/fallback_look.hpp"

#include <gtest/gtest.h>

#include "engine/video/shapes.hpp"

namespace engine {
namespace {

TEST(FallbackLook, StablePerNameDistinctBetweenNamesAndDrawable) {
    const SpriteLook a = fallbackSpriteLook("Prefab/UI/coin");
    EXPECT_EQ(a.color, fallbackSpriteLook("Prefab/UI/coin").color);
    EXPECT_NE(a.color, fallbackSpriteLook("Prefab/UI/gem").color);
    EXPECT_TRUE(shapeKindFromName(a.shape).has_value());
    const struct {
        const char* name;
        const char* caption;
    } cases[] = {{"Prefab/UI/coin", "coi"}, {"x", "x"}, {"a/b/", ""}, {"_+_ok", "ok"}, {"", ""}};
    // The caption takes up to three characters after the last slash, skipping leading signs:
    // "_+_ok" gives "ok".
    for (const auto& c : cases) EXPECT_EQ(fallbackSpriteLook(c.name).caption, c.caption) << c.name;
    EXPECT_EQ(fallbackSpriteLook("x", 0, -1).width, 64);
}

}  // namespace
}  // namespace engine
