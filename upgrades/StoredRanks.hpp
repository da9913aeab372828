#pragma once
// Ranks and bar fills as the upgrade screens read them from the store. A restore or a damaged store
// can hold any number; the screens use them to index tables and to divide, so every read is held
// to the range the game itself writes, and every bar fill stays a number within 0..1.

#include <cstdint>
#include <string>

class StoredRanks {
  public:
    StoredRanks() = delete;

    static constexpr std::int32_t kTopHeroRank = 50;
    static constexpr std::int32_t kTopItemRank = 5;

    // The stored int held to lo..hi (the default too).
    static std::int32_t ReadClamped(const std::string& key, std::int32_t defaultValue, std::int32_t lo,
                                    std::int32_t hi);
    // A hero rank or health rank, 1..50.
    static std::int32_t HeroRank(const std::string& key, std::int32_t defaultValue);
    // A weapon, strike or wall rank, 0..5.
    static std::int32_t ItemRank(const std::string& key);
    // part / whole held to 0..1; 0 when whole is not above 0 or either is not a number.
    static float Fill(float part, float whole);
    // The experience bar of a hero rank: the share of the way from this rank's start to the next
    // one's; full at the top rank.
    static float ExperienceFill(std::int32_t rank, float exp);
};
