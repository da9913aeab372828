/*
 * Checks that random numbers stay inside their ranges, spread evenly over a small range and repeat
 * exactly for a given seed. Single generators are built with fixed seeds, so a failing draw comes
 * back on the next run. The named streams are reached through static calls and share one seed, so
 * their test sets that seed before each sequence it compares.
 */
#include "engine/util/random.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <set>
#include <vector>

namespace engine {
namespace {

constexpr int kManyDraws = 1'000'000;

TEST(RandomUnitValue, NeverReachesOneOverManySeededDraws) {
    for (const std::uint64_t seed : {0ULL, 1ULL, 42ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        Random random(seed);
        float largest = 0.0f;
        for (int i = 0; i < kManyDraws; ++i) {
            const float v = random.value();
            ASSERT_GE(v, 0.0f) << "seed " << seed << " draw " << i;
            ASSERT_LT(v, 1.0f) << "seed " << seed << " draw " << i;
            largest = std::max(largest, v);
        }
        // The draws do fill the interval: the bound is not met by squeezing the range.
        EXPECT_GT(largest, 0.999f);
    }
}

// The top value must also survive scaling. Five times (1 - 2^-24) is 5 - 5 * 2^-24, and the
// nearest float to that is 5 - 2^-21, so the floor is 4.
TEST(RandomUnitValue, ExtremeRawBitsStayBelowOne) {
    // All 32 bits set: a plain bits / 2^32 in float rounds to exactly 1.
    EXPECT_LT(Random::unitFloatFromBits(0xFFFFFFFFu), 1.0f);
    // 1 - 2^-24 is the largest float below 1: a float holds 24 significant bits, so all-ones input
    // may use no more than that without rounding up.
    EXPECT_EQ(Random::unitFloatFromBits(0xFFFFFFFFu), 1.0f - std::ldexp(1.0f, -24));
    EXPECT_EQ(Random::unitFloatFromBits(0u), 0.0f);
    // Times 5, rounded down, gives an index 0..4 and never 5.
    EXPECT_EQ(static_cast<int>(std::floor(Random::unitFloatFromBits(0xFFFFFFFFu) * 5.0f)), 4);
}

TEST(RandomUnitValue, DoubleVariantStaysInRange) {
    Random random(7);
    for (int i = 0; i < 100'000; ++i) {
        const double v = random.valueDouble();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
    }
}

struct IntRangeCase {
    std::int32_t low;
    std::int32_t high;
    bool inclusive;
    std::int32_t expectedMin;  // smallest possible result
    std::int32_t expectedMax;  // largest possible result
    bool everyValueSeen;       // small ranges: all values must come up
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// IntRangeCase. A failing case then prints as "[0, 5)" instead of raw bytes.
void PrintTo(const IntRangeCase& c, std::ostream* out) {
    *out << '[' << c.low << ", " << c.high << (c.inclusive ? "]" : ")");
}

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, ResultsStayWithinDocumentedBounds) {
    const auto& c = GetParam();
    Random random(1234);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 20'000; ++i) {
        const std::int32_t v =
            c.inclusive ? random.rangeInclusive(c.low, c.high) : random.range(c.low, c.high);
        ASSERT_GE(v, c.expectedMin);
        ASSERT_LE(v, c.expectedMax);
        seen.insert(v);
    }
    if (c.everyValueSeen) {
        // The draws were already held to the bounds, so a matching count means that no value is
        // absent. The flag also keeps this subtraction away from the full 32-bit ranges, where it
        // would overflow.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.expectedMax - c.expectedMin + 1));
    }
}

constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();

// The full ranges probe the width computation: kMin to kMax inclusive has 2^32 values, one more
// than a 32-bit unsigned number can hold.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RandomIntRange,
    ::testing::Values(IntRangeCase{0, 5, false, 0, 4, true},  // max exclusive: the 0..4 key index
                      IntRangeCase{-3, 3, false, -3, 2, true}, IntRangeCase{7, 8, false, 7, 7, true},
                      IntRangeCase{5, 5, false, 5, 5, true},  // empty range gives min
                      IntRangeCase{6, 2, false, 6, 6, true},  // reversed range gives min
                      IntRangeCase{kMin, kMax, false, kMin, kMax - 1, false},
                      IntRangeCase{0, 4, true, 0, 4, true}, IntRangeCase{-2, -2, true, -2, -2, true},
                      IntRangeCase{kMin, kMax, true, kMin, kMax, false},
                      IntRangeCase{kMax - 1, kMax, true, kMax - 1, kMax, true}));

// Each of the five values is expected 100,000 times and may be off by 5,000. Chance alone gives a
// deviation of about 283, so only a real skew fails.
TEST(RandomIntRange, SmallRangeIsNotBiased) {
    Random random(99);
    std::vector<int> counts(5, 0);
    const int draws = 500'000;
    for (int i = 0; i < draws; ++i) {
        ++counts[static_cast<std::size_t>(random.range(0, 5))];
    }
    for (const int count : counts) {
        EXPECT_NEAR(count, draws / 5, draws / 100);
    }
}

TEST(RandomFloatRange, RoundingNeverReachesTheUpperBound) {
    Random random(5);
    // Neighbouring floats: half of all draws would round up to the upper bound without the guard.
    const float low = 1.0f;
    // No float lies between the two bounds, so low is the only result allowed.
    const float high = std::nextafter(1.0f, 2.0f);
    for (int i = 0; i < 10'000; ++i) {
        const float v = random.range(low, high);
        ASSERT_GE(v, low);
        ASSERT_LT(v, high);
    }
    for (int i = 0; i < 10'000; ++i) {
        const float v = random.range(-2.5f, 7.0f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LT(v, 7.0f);
    }
    EXPECT_EQ(random.range(3.0f, 3.0f), 3.0f);
}

// Takes the generator by reference and moves it on by n draws, so a second call continues the
// sequence.
std::vector<std::uint32_t> draw(Random& random, int n) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < n; ++i) {
        values.push_back(random.nextU32());
    }
    return values;
}

TEST(RandomSequence, SameSeedSameSequenceAndReseedRestarts) {
    Random a(2024, 3);
    Random b(2024, 3);
    const auto first = draw(a, 64);
    EXPECT_EQ(first, draw(b, 64));
    Random otherSeed(2025, 3);
    EXPECT_NE(first, draw(otherSeed, 64));
    Random otherStream(2024, 4);
    EXPECT_NE(first, draw(otherStream, 64));
    // Only the seed is given, yet the sequence of stream 3 has to return: reseeding keeps the
    // generator's stream.
    a.reseed(2024);
    EXPECT_EQ(first, draw(a, 64));
}

TEST(RandomSequence, OutputIsPinnedAcrossPlatformsAndVersions) {
    // Recorded once: a change here shifts every seeded replay and board refill.
    Random random(42, 7);
    const std::vector<std::uint32_t> expected = {4160431911u, 66659282u, 1938032346u, 420208203u};
    EXPECT_EQ(draw(random, 4), expected);
    EXPECT_EQ(RandomStreams::streamIdOf("board"), 14988326674322626699ULL);
}

TEST(RandomStreamsTest, DrawsFromOneStreamDoNotShiftAnother) {
    RandomStreams::setSeed(77);
    auto& board = RandomStreams::stream("board");
    const auto quiet = draw(board, 32);

    RandomStreams::setSeed(77);  // restarts existing streams too
    std::vector<std::uint32_t> interleaved;
    // Two cosmetic draws go before each board draw; with shared state the board numbers would
    // shift at once.
    for (int i = 0; i < 32; ++i) {
        RandomStreams::stream("cosmetic").nextU32();
        RandomStreams::stream("cosmetic").value();
        interleaved.push_back(RandomStreams::stream("board").nextU32());
    }
    EXPECT_EQ(quiet, interleaved);
    // Reseeding restarts a stream in place, so a reference taken earlier still names the same
    // generator.
    EXPECT_EQ(&RandomStreams::stream("board"), &board);
    EXPECT_EQ(RandomStreams::seed(), 77u);

    RandomStreams::setSeed(77);
    EXPECT_NE(draw(RandomStreams::stream("board"), 32), draw(RandomStreams::stream("cosmetic"), 32));
}

}  // namespace
}  // namespace engine
