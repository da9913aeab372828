#pragma once
// Seeded pseudo-random numbers with the same output on every platform: a PCG32 generator and our own
// conversions (the standard distributions are implementation-defined, so they are not used).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// One independent sequence of random numbers (PCG32: 64-bit state, 32-bit output).
class Random {
  public:
    // The same seed and stream id always give the same sequence; different stream ids give
    // unrelated sequences for the same seed.
    explicit Random(std::uint64_t seed = 0, std::uint64_t streamId = 0);

    // Starts the sequence again from this seed (the stream id is kept).
    void reseed(std::uint64_t seed);

    std::uint32_t nextU32();

    // Uniform in [0, 1): 24 random bits scaled by 2^-24, so 1 is never produced.
    float value();

    // Uniform in [0, 1) with 53 random bits.
    double valueDouble();

    // Uniform integer with minInclusive <= result < maxExclusive; returns minInclusive when
    // maxExclusive <= minInclusive. Unbiased (rejection sampling).
    std::int32_t range(std::int32_t minInclusive, std::int32_t maxExclusive);

    // Uniform integer with minInclusive <= result <= maxInclusive; returns minInclusive when
    // maxInclusive < minInclusive.
    std::int32_t rangeInclusive(std::int32_t minInclusive, std::int32_t maxInclusive);

    // Uniform float with minInclusive <= result < maxExclusive (rounding that would reach the upper
    // bound is pulled back below it); returns minInclusive when maxExclusive <= minInclusive.
    float range(float minInclusive, float maxExclusive);

    // The [0, 1) conversion of 32 raw bits used by value(); public so that its bound can be checked.
    static float unitFloatFromBits(std::uint32_t bits);

  private:
    std::uint64_t below(std::uint64_t bound);  // uniform in [0, bound), 1 <= bound <= 2^32

    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
};

// The run's named random streams, all derived from one seed. Each consumer draws from its own stream
// ("board", "battle", "cosmetic", ...) so that extra draws in one never shift the others.
class RandomStreams {
  public:
    // Reseeds every stream, existing and future, from this seed. Until called, the seed comes from
    // the operating system's entropy source (see seed()).
    static void setSeed(std::uint64_t seed);

    // The seed in use (log it to reproduce a run with --seed).
    static std::uint64_t seed();

    // The stream of this name, made on first use. The reference stays valid for the whole run.
    static Random& stream(std::string_view name);

    // Derives the stream id of a name (FNV-1a 64); the same on every platform.
    static std::uint64_t streamIdOf(std::string_view name);
};

}  // namespace engine
