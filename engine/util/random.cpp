/*
 * Produces repeatable random numbers and keeps a registry of named generators. Every conversion to
 * a float, double or bounded integer draws its raw bits from nextU32, so the number and order of
 * calls decide what comes next in a sequence. A named stream hashes its name into a stream id and
 * takes the shared seed, which makes its sequence independent of when it was first requested. One
 * mutex guards the seed and the map of streams.
 */
#include "engine/util/random.hpp"

#include <cmath>
#include <mutex>
#include <random>

namespace engine {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;

// Spreads the bits of a seed so that nearby seeds start far apart (SplitMix64 finaliser).
std::uint64_t mix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

// The increment must be odd for the generator to run through all 2^64 states, hence the final 1
// bit: stream id 3 gives 7.
Random::Random(std::uint64_t seed, std::uint64_t streamId) : increment_((streamId << 1u) | 1u) {
    reseed(seed);
}

void Random::reseed(std::uint64_t seed) {
    // Starting from 0 wipes out earlier draws. The first step leaves state_ equal to the
    // increment, the mixed seed is added to that, and the second step spreads it before a number
    // is handed out.
    state_ = 0;
    nextU32();
    state_ += mix64(seed) ^ mix64(increment_);
    nextU32();
}

std::uint32_t Random::nextU32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // Rotates right by the top five bits of the old state. The mask turns a left shift of 32,
    // undefined for a 32-bit value, into 0 when the rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::unitFloatFromBits(std::uint32_t bits) {
    // 24 bits fit a float's mantissa exactly: the largest result is 1 - 2^-24, never 1.
    return static_cast<float>(bits >> 8u) * (1.0f / 16777216.0f);
}

float Random::value() {
    return unitFloatFromBits(nextU32());
}

double Random::valueDouble() {
    // Two separate statements fix which draw supplies the high bits; 27 + 26 = 53 bits, and the
    // divisor is 2^53.
    const std::uint64_t high = nextU32() >> 5u;  // 27 bits
    const std::uint64_t low = nextU32() >> 6u;   // 26 bits
    return static_cast<double>((high << 26u) | low) * (1.0 / 9007199254740992.0);
}

std::uint64_t Random::below(std::uint64_t bound) {
    // bound is at most 2^32 (the widest int32 span). Reject the few low raw values that would make
    // some results more likely than others.
    if (bound <= 1) {
        return 0;
    }
    // This equals 2^32 mod bound. For bound 6 it is 4, so raw values 0 to 3 are redrawn and the
    // 4294967292 left divide evenly by 6. A rejected value uses up an extra draw.
    const std::uint64_t threshold = (0x100000000ULL - bound) % bound;
    for (;;) {
        const std::uint64_t r = nextU32();
        if (r >= threshold) {
            return r % bound;
        }
    }
}

std::int32_t Random::range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance; a span of 1
    // behaves the same way through below().
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Subtracts in 64 bits because the span can exceed int32: from -2147483648 to 2147483647 it is
    // 4294967295.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) +
                                     static_cast<std::int64_t>(below(span)));
}

std::int32_t Random::rangeInclusive(std::int32_t minInclusive, std::int32_t maxInclusive) {
    if (maxInclusive < minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) - minInclusive) + 1u;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) +
                                     static_cast<std::int64_t>(below(span)));
}

float Random::range(float minInclusive, float maxExclusive) {
    // Written as a negation so that a NaN bound also ends here.
    if (!(maxExclusive > minInclusive)) {
        return minInclusive;
    }
    const float result = minInclusive + (maxExclusive - minInclusive) * value();
    if (result >= maxExclusive) {
        return std::nextafter(maxExclusive, minInclusive);
    }
    return result < minInclusive ? minInclusive : result;
}

namespace {

struct StreamRegistry {
    std::mutex mutex;
    std::uint64_t seed = (static_cast<std::uint64_t>(std::random_device{}()) << 32u) ^ std::random_device{}();
    // Streams are held by pointer and never erased, so references handed out stay valid;
    // std::less<> lets find() take a string_view without building a string.
    std::map<std::string, std::unique_ptr<Random>, std::less<>> streams;
};

StreamRegistry& registry() {
    static StreamRegistry instance;
    return instance;
}

}  // namespace

void RandomStreams::setSeed(std::uint64_t seed) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    reg.seed = seed;
    for (auto& [name, stream] : reg.streams) {
        // Reseeds in place, so callers holding a reference carry on with the restarted sequence.
        stream->reseed(seed);
    }
}

std::uint64_t RandomStreams::seed() {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    return reg.seed;
}

Random& RandomStreams::stream(std::string_view name) {
    auto& reg = registry();
    std::lock_guard lock(reg.mutex);
    auto found = reg.streams.find(name);
    if (found == reg.streams.end()) {
        found = reg.streams.emplace(std::string(name), std::make_unique<Random>(reg.seed, streamIdOf(name)))
                    .first;
    }
    return *found->second;
}

std::uint64_t RandomStreams::streamIdOf(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : name) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the hash between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

}  // namespace engine
