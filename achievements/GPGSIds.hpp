#pragma once
// The achievement catalogue: every achievement's value, its name (which is its progress key and the
// stem of its marker keys in the protected store), its type, its goals and the cash paid per goal,
// and the game service's ids of each goal (configuration: "achievements.ids" of the settings).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}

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
        ACHIEVEMENT_GUN_LOVER = 9,
        ACHIEVEMENT_COLLECTIONER = 10,
        ACHIEVEMENT_GUN_EXPERT = 11,
        ACHIEVEMENT_HEY_HUNTER = 12,
        ACHIEVEMENT_MY_NAME_IS_JADE = 13,
        ACHIEVEMENT_BUILDER = 14,
        ACHIEVEMENT_TERMINATOR = 15,
        ACHIEVEMENT_DOCTOR = 16,
        ACHIEVEMENT_FIREMAN = 17,
        ACHIEVEMENT_SUBZERO = 18,
        ACHIEVEMENT_BOMBERMAN = 19,
        ACHIEVEMENT_KILL_MACHINE = 20,
        ACHIEVEMENT_BUS_PERFECTIONIST = 21,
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

    // How an achievement counts: one goal reached or not, one counted goal, three goals reached or
    // not, three counted goals.
    enum class AchievementType : std::int32_t {
        SIMPLE = 0,
        INCREMENT = 1,
        MULTI_SIMPLE = 2,
        MULTI_INCREMENT = 3,
    };

    static constexpr std::int32_t achievementCount = 35;
    // Goals over all achievements: 13 tiered ones with three, 22 with one.
    static constexpr std::int32_t serviceIdCount = 61;

    // All 35 values in their order.
    static const std::vector<Achievement>& All();

    // The value's name exactly as spelt above ("ACHIEVEMENT_SAPPER"); empty for a number that names
    // no achievement of the catalogue.
    static std::string_view Name(Achievement achievement);
    // The value whose name is `name`, or false.
    static bool FromName(std::string_view name, Achievement& achievement);

    // SIMPLE for a number outside the catalogue.
    static AchievementType TypeOf(Achievement achievement);
    static bool IsTiered(Achievement achievement);

    // Goals per achievement, built once on first use and never changed: three ascending goals for a
    // tiered achievement, one otherwise.
    static const std::map<Achievement, std::vector<std::int32_t>>& goals();
    // The cash paid for each goal, the same length as the goals.
    static const std::map<Achievement, std::vector<std::int32_t>>& rewards();

    // The achievement's goals / rewards, or an empty list for a number outside the catalogue.
    static const std::vector<std::int32_t>& GoalsOf(Achievement achievement);
    static const std::vector<std::int32_t>& RewardsOf(Achievement achievement);

    // The game service's ids of every goal, read from "achievements.ids" (an object from NAME to an
    // array of texts, one per goal). An achievement whose ids are missing, of the wrong count, empty
    // or used twice has no entry, and each such fault is described in `faults`.
    struct ServiceIds {
        std::map<Achievement, std::vector<std::string>> ids;
        std::vector<std::string> faults;
    };
    static ServiceIds ReadServiceIds(const engine::Settings& settings);
};
