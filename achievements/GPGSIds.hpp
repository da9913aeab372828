#pragma once
// The achievement catalogue: every achievement's value, its name (which is its progress key and the
// stem of its marker keys in the protected store) and its goals. The values the battle and the
// board write are listed here; the rest of the catalogue joins at its own numbers.

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

class GPGSIds {
  public:
    GPGSIds() = delete;

    // Values 0 to 34; the numbers are fixed because the stored rebuild and the push rely on them.
    enum class Achievement : std::int32_t {
        ACHIEVEMENT_ZOMBIE_KILLER = 0,
        ACHIEVEMENT_BYE_BYE_REDNECK = 1,
        ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED = 2,
        ACHIEVEMENT_YOURE_SO_WEIRD = 3,
        ACHIEVEMENT_SLEEP_WELL_SERGANT = 4,
        ACHIEVEMENT_IM_NOT_A_CRIMINAL = 5,
        ACHIEVEMENT_I_LOVE_SCIENCE = 6,
        ACHIEVEMENT_SURVIVOR = 7,
        ACHIEVEMENT_MILLIONAIRE = 8,
        ACHIEVEMENT_SUPPORT_SPECIALIST = 22,
        ACHIEVEMENT_STORM_TROOPER = 23,
        ACHIEVEMENT_ARCHER = 24,
        ACHIEVEMENT_CRUSADER = 25,
        ACHIEVEMENT_NINJA = 26,
        ACHIEVEMENT_BUTCHER = 27,
        ACHIEVEMENT_SAMURAI = 28,
        ACHIEVEMENT_SAPPER = 29,
        ACHIEVEMENT_BULLS_EYE = 30,
        ACHIEVEMENT_ARROW_DESTROYER = 31,
        ACHIEVEMENT_COMBO_MASTER = 32,
        ACHIEVEMENT_ON_THE_EDGE = 33,
        ACHIEVEMENT_UPGRADED = 34,
    };

    static constexpr std::int32_t achievementCount = 35;

    // The value's name exactly as spelt above ("ACHIEVEMENT_SAPPER"); empty for a number that names
    // no achievement of the catalogue.
    static std::string_view Name(Achievement achievement);

    // Goals per achievement, built once on first use and never changed: three ascending goals for a
    // tiered achievement, one otherwise. An achievement without goals has no entry.
    static const std::map<Achievement, std::vector<std::int32_t>>& goals();

    // The achievement's goals, or an empty list when the catalogue has none for it.
    static const std::vector<std::int32_t>& GoalsOf(Achievement achievement);
};
