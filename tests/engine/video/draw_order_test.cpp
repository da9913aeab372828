/*
 * Checks which of two draw commands lies underneath, first pair by pair through drawsBefore, then
 * for a whole DrawList. Render order decides first, then depth, then z with the smaller value on
 * top, and at last the order of insertion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/video/draw_list.hpp"

namespace engine {
namespace {

struct OrderCase {
    const char* what;
    DrawOrder first;  // added first
    DrawOrder second;
    // True means the first entry ends up underneath, since what is drawn later covers it.
    bool firstDrawnFirst;
};

TEST(DrawOrder, OneRuleCoversRenderOrderDepthZAndInsertion) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const OrderCase cases[] = {
        {"the bus (4000) over the characters (3001)", {4000, 0, 0}, {3001, 0, 0}, false},
        {"the orb's trail (3999) under the orb (4000)", {3999, 0, 0}, {4000, 0, 0}, true},
        {"the spark (4001) over the orb (4000)", {4001, 0, 0}, {4000, 0, 0}, false},
        {"a trail (3504) over a character (3001)", {3504, 0, 0}, {3001, 0, 0}, false},
        {"render order beats depth", {3001, -100, 0}, {3000, 50, 0}, false},
        {"higher depth on top", {3000, 9, 0}, {3000, -4, 0}, false},
        {"render order and depth equal: nearer z (smaller) on top",
         {3001, 0, -0.01f},
         {3001, 0, 0.0f},
         false},
        {"depth beats z", {3000, 1, 5.0f}, {3000, 0, -5.0f}, false},
        {"all equal: insertion order", {3001, 2, 1.0f}, {3001, 2, 1.0f}, true},
        {"NaN z counts as 0", {3000, 0, nan}, {3000, 0, 0.0f}, true},
        {"NaN z against a nearer z", {3000, 0, nan}, {3000, 0, -1.0f}, true},
    };
    for (const auto& c : cases) {
        // The numbers 0 and 1 are insertion positions and decide only when all else is equal. The
        // check below swaps them together with their orders, so it asks about the same pair from
        // the other side.
        EXPECT_EQ(drawsBefore(c.first, 0, c.second, 1), c.firstDrawnFirst) << c.what;
        // The rule is a strict order: exactly one of the two is drawn first.
        EXPECT_NE(drawsBefore(c.first, 0, c.second, 1), drawsBefore(c.second, 1, c.first, 0)) << c.what;
    }
}

TEST(DrawOrder, ListSortsMixedEntriesBackToFront) {
    DrawList list;
    std::vector<std::string> names;
    // The name travels as the text of the command, so the sorted list can be read back by name.
    auto add = [&](const char* name, DrawOrder order) {
        TextDraw t;
        t.text = name;
        list.add(order, t);
    };
    add("spark", {4001, 0, 0});
    // Depth 5 does not lift the label over the monsters at depth 0, because the default render
    // order is below 3001.
    add("hud label", {kDefaultRenderOrder, 5, 0});
    add("monster", {3001, 0, 0.0f});
    add("orb", {4000, 0, 0});
    add("background", {kDefaultRenderOrder, -10, 0});
    add("newer monster", {3001, 0, -0.01f});
    add("trail", {3999, 0, 0});
    add("second hud label", {kDefaultRenderOrder, 5, 0});
    for (std::size_t i : list.drawingOrder())
        names.push_back(std::get<TextDraw>(list.entries()[i].command).text);
    const std::vector<std::string> expected{
        "background", "hud label", "second hud label", "monster", "newer monster", "trail", "orb", "spark"};
    EXPECT_EQ(names, expected);

    list.clear();
    EXPECT_EQ(list.size(), 0u);
    EXPECT_TRUE(list.drawingOrder().empty());
}

}  // namespace
}  // namespace engine
