/*
 * Reads stored ranks forced into their legal range and turns progress into bar fills from 0 to 1,
 * so a damaged value cannot lead outside either.
 */
#include "upgrades/StoredRanks.hpp"

#include <algorithm>
#include <cmath>

#include "battle/Hero.hpp"
#include "core/EncryptedPlayerPrefs.hpp"

std::int32_t StoredRanks::ReadClamped(const std::string& key, std::int32_t defaultValue, std::int32_t lo,
                                      std::int32_t hi) {
    return std::clamp(EncryptedPlayerPrefs::GetInt(key, defaultValue), lo, hi);
}

std::int32_t StoredRanks::HeroRank(const std::string& key, std::int32_t defaultValue) {
    return ReadClamped(key, defaultValue, 1, kTopHeroRank);
}

std::int32_t StoredRanks::ItemRank(const std::string& key) {
    return ReadClamped(key, 0, 0, kTopItemRank);
}

float StoredRanks::Fill(float part, float whole) {
    // Written as a negation so that a NaN `whole` is caught along with zero and negative ones.
    if (!(whole > 0.0f) || std::isnan(part)) {
        return 0.0f;
    }
    return std::clamp(part / whole, 0.0f, 1.0f);
}

float StoredRanks::ExperienceFill(std::int32_t rank, float exp) {
    rank = std::clamp(rank, 1, kTopHeroRank);
    // The top rank has no next threshold to measure against, so its bar is full.
    if (rank >= kTopHeroRank) {
        return 1.0f;
    }
    const float start = Hero::GetExperienceByRank(rank);
    const float next = Hero::GetExperienceByRank(rank + 1);
    // With thresholds 100 and 300, an experience of 150 gives 50 / 200 = 0.25.
    return Fill(exp - start, next - start);
}
