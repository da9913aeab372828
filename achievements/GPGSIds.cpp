#include "achievements/GPGSIds.hpp"

#include <array>

namespace {

using Achievement = GPGSIds::Achievement;

// Indexed by value; a gap is a value whose achievement the catalogue does not hold yet.
constexpr std::array<std::string_view, GPGSIds::achievementCount> kNames{
    "ACHIEVEMENT_ZOMBIE_KILLER",
    "ACHIEVEMENT_BYE_BYE_REDNECK",
    "ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED",
    "ACHIEVEMENT_YOURE_SO_WEIRD",
    "ACHIEVEMENT_SLEEP_WELL_SERGANT",
    "ACHIEVEMENT_IM_NOT_A_CRIMINAL",
    "ACHIEVEMENT_I_LOVE_SCIENCE",
    "ACHIEVEMENT_SURVIVOR",
    "ACHIEVEMENT_MILLIONAIRE",
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    "ACHIEVEMENT_SUPPORT_SPECIALIST",
    "ACHIEVEMENT_STORM_TROOPER",
    "ACHIEVEMENT_ARCHER",
    "ACHIEVEMENT_CRUSADER",
    "ACHIEVEMENT_NINJA",
    "ACHIEVEMENT_BUTCHER",
    "ACHIEVEMENT_SAMURAI",
    "ACHIEVEMENT_SAPPER",
    "ACHIEVEMENT_BULLS_EYE",
    "ACHIEVEMENT_ARROW_DESTROYER",
    "ACHIEVEMENT_COMBO_MASTER",
    "ACHIEVEMENT_ON_THE_EDGE",
    "ACHIEVEMENT_UPGRADED",
};

std::map<Achievement, std::vector<std::int32_t>> buildGoals() {
    std::map<Achievement, std::vector<std::int32_t>> table;
    table[Achievement::ACHIEVEMENT_ZOMBIE_KILLER] = {100, 500, 2500};
    table[Achievement::ACHIEVEMENT_SURVIVOR] = {10, 20, 50};
    for (Achievement weaponKills :
         {Achievement::ACHIEVEMENT_SUPPORT_SPECIALIST, Achievement::ACHIEVEMENT_STORM_TROOPER,
          Achievement::ACHIEVEMENT_ARCHER, Achievement::ACHIEVEMENT_CRUSADER, Achievement::ACHIEVEMENT_NINJA,
          Achievement::ACHIEVEMENT_BUTCHER, Achievement::ACHIEVEMENT_SAMURAI}) {
        table[weaponKills] = {50, 100, 300};
    }
    for (Achievement boardEvents :
         {Achievement::ACHIEVEMENT_BULLS_EYE, Achievement::ACHIEVEMENT_ARROW_DESTROYER,
          Achievement::ACHIEVEMENT_COMBO_MASTER}) {
        table[boardEvents] = {50, 200, 1000};
    }
    table[Achievement::ACHIEVEMENT_SAPPER] = {300};
    table[Achievement::ACHIEVEMENT_MILLIONAIRE] = {1000000};
    for (Achievement once :
         {Achievement::ACHIEVEMENT_BYE_BYE_REDNECK, Achievement::ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED,
          Achievement::ACHIEVEMENT_YOURE_SO_WEIRD, Achievement::ACHIEVEMENT_SLEEP_WELL_SERGANT,
          Achievement::ACHIEVEMENT_IM_NOT_A_CRIMINAL, Achievement::ACHIEVEMENT_I_LOVE_SCIENCE,
          Achievement::ACHIEVEMENT_ON_THE_EDGE, Achievement::ACHIEVEMENT_UPGRADED}) {
        table[once] = {1};
    }
    return table;
}

}  // namespace

std::string_view GPGSIds::Name(Achievement achievement) {
    const auto number = static_cast<std::int32_t>(achievement);
    if (number < 0 || number >= achievementCount) {
        return {};
    }
    return kNames[static_cast<std::size_t>(number)];
}

const std::map<GPGSIds::Achievement, std::vector<std::int32_t>>& GPGSIds::goals() {
    static const std::map<Achievement, std::vector<std::int32_t>> table = buildGoals();
    return table;
}

const std::vector<std::int32_t>& GPGSIds::GoalsOf(Achievement achievement) {
    static const std::vector<std::int32_t> none;
    const auto& table = goals();
    const auto found = table.find(achievement);
    return found == table.end() ? none : found->second;
}
