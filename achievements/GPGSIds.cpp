/*
 * Holds the fixed catalogue of achievements and answers lookups by enum value or name. Every
 * lookup goes through one range-checked accessor, so an unknown value yields a neutral answer
 * instead of reading outside the table. The goal and reward maps are built from the same catalogue
 * on first use and kept for the whole run. The service ids are not part of it: they are read from
 * the settings on each call and checked against the catalogue's number of goals.
 */
#include "achievements/GPGSIds.hpp"

#include <array>
#include <set>

#include "engine/config/settings.hpp"

namespace {

using Achievement = GPGSIds::Achievement;
using Type = GPGSIds::AchievementType;

// `goals` and `rewards` run in parallel, one element per tier: reaching goals[i] earns rewards[i].
// The MULTI types have three tiers and the others one, so both lists must keep the same length
// when an entry is edited.
struct Entry {
    std::string_view name;
    Type type;
    std::vector<std::int32_t> goals;
    std::vector<std::int32_t> rewards;
};

// Indexed by value.
const std::array<Entry, GPGSIds::achievementCount>& catalogue() {
    // The shared lists are declared ahead of the entries because the table's initialiser copies
    // them. Changing one changes every achievement that uses it.
    static const std::vector<std::int32_t> tierRewards{20, 35, 50};
    static const std::vector<std::int32_t> weaponKills{50, 100, 300};
    static const std::vector<std::int32_t> boardEvents{50, 200, 1000};
    // The position in this list is the enum value, so rows must stay in the order of the enum; a
    // swapped pair would give both achievements the other's goals. Too many rows do not compile,
    // but too few do, leaving blank entries with no name and no goals at the end.
    static const std::array<Entry, GPGSIds::achievementCount> entries{{
        {"ACHIEVEMENT_ZOMBIE_KILLER", Type::MULTI_INCREMENT, {100, 500, 2500}, tierRewards},
        {"ACHIEVEMENT_BYE_BYE_REDNECK", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_YOUR_VISA_HAS_EXPIRED", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_YOURE_SO_WEIRD", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_SLEEP_WELL_SERGANT", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_IM_NOT_A_CRIMINAL", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_I_LOVE_SCIENCE", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_SURVIVOR", Type::MULTI_INCREMENT, {10, 20, 50}, tierRewards},
        {"ACHIEVEMENT_MILLIONAIRE", Type::INCREMENT, {1000000}, {50}},
        {"ACHIEVEMENT_GUN_LOVER", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_COLLECTIONER", Type::INCREMENT, {16}, {50}},
        {"ACHIEVEMENT_GUN_EXPERT", Type::INCREMENT, {16}, {50}},
        {"ACHIEVEMENT_HEY_HUNTER", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_MY_NAME_IS_JADE", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_BUILDER", Type::MULTI_SIMPLE, {1, 3, 5}, tierRewards},
        {"ACHIEVEMENT_TERMINATOR", Type::SIMPLE, {1}, {20}},
        {"ACHIEVEMENT_DOCTOR", Type::SIMPLE, {1}, {20}},
        {"ACHIEVEMENT_FIREMAN", Type::SIMPLE, {1}, {35}},
        {"ACHIEVEMENT_SUBZERO", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_BOMBERMAN", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_KILL_MACHINE", Type::INCREMENT, {5}, {50}},
        {"ACHIEVEMENT_BUS_PERFECTIONIST", Type::INCREMENT, {5}, {50}},
        {"ACHIEVEMENT_SUPPORT_SPECIALIST", Type::MULTI_INCREMENT, weaponKills, tierRewards},
        {"ACHIEVEMENT_STORM_TROOPER", Type::MULTI_INCREMENT, weaponKills, tierRewards},
        {"ACHIEVEMENT_ARCHER", Type::MULTI_INCREMENT, weaponKills, tierRewards},
        {"ACHIEVEMENT_CRUSADER", Type::MULTI_INCREMENT, weaponKills, tierRewards},
        {"ACHIEVEMENT_NINJA", Type::MULTI_INCREMENT, weaponKills, tierRewards},
        {"ACHIEVEMENT_BUTCHER", Type::MULTI_INCREMENT, weaponKills, tierRewards},
        {"ACHIEVEMENT_SAMURAI", Type::MULTI_INCREMENT, weaponKills, tierRewards},
        {"ACHIEVEMENT_SAPPER", Type::INCREMENT, {300}, {50}},
        {"ACHIEVEMENT_BULLS_EYE", Type::MULTI_INCREMENT, boardEvents, tierRewards},
        {"ACHIEVEMENT_ARROW_DESTROYER", Type::MULTI_INCREMENT, boardEvents, tierRewards},
        {"ACHIEVEMENT_COMBO_MASTER", Type::MULTI_INCREMENT, boardEvents, tierRewards},
        {"ACHIEVEMENT_ON_THE_EDGE", Type::SIMPLE, {1}, {50}},
        {"ACHIEVEMENT_UPGRADED", Type::SIMPLE, {1}, {50}},
    }};
    return entries;
}

const Entry* entryOf(Achievement achievement) {
    const auto number = static_cast<std::int32_t>(achievement);
    // An enum variable can hold a number outside the catalogue after a cast, and null tells the
    // callers so.
    if (number < 0 || number >= GPGSIds::achievementCount) {
        return nullptr;
    }
    return &catalogue()[static_cast<std::size_t>(number)];
}

using Table = std::map<Achievement, std::vector<std::int32_t>>;

// The pointer to member selects the column to copy, so one function serves both goals and rewards.
// The entry is used without a null test because All() yields only numbers inside the catalogue.
Table buildTable(std::vector<std::int32_t> Entry::*field) {
    Table table;
    for (Achievement achievement : GPGSIds::All()) {
        table[achievement] = entryOf(achievement)->*field;
    }
    return table;
}

}  // namespace

const std::vector<GPGSIds::Achievement>& GPGSIds::All() {
    // Built once by a lambda, in ascending order from 0, so callers may keep the reference and
    // rely on the order.
    static const std::vector<Achievement> all = [] {
        std::vector<Achievement> values;
        for (std::int32_t number = 0; number < achievementCount; ++number) {
            values.push_back(static_cast<Achievement>(number));
        }
        return values;
    }();
    return all;
}

std::string_view GPGSIds::Name(Achievement achievement) {
    const Entry* entry = entryOf(achievement);
    // The view points into the static catalogue and stays valid for the whole run; an unknown
    // value gives an empty one.
    return entry != nullptr ? entry->name : std::string_view{};
}

bool GPGSIds::FromName(std::string_view name, Achievement& achievement) {
    // Searches the catalogue from the front with an exact, case-sensitive comparison. The output
    // argument is written only on a match, so on false the caller's value is unchanged.
    for (Achievement candidate : All()) {
        if (Name(candidate) == name) {
            achievement = candidate;
            return true;
        }
    }
    return false;
}

GPGSIds::AchievementType GPGSIds::TypeOf(Achievement achievement) {
    const Entry* entry = entryOf(achievement);
    // An unknown value counts as SIMPLE, which also makes IsTiered answer false for it.
    return entry != nullptr ? entry->type : AchievementType::SIMPLE;
}

bool GPGSIds::IsTiered(Achievement achievement) {
    const AchievementType type = TypeOf(achievement);
    return type == AchievementType::MULTI_SIMPLE || type == AchievementType::MULTI_INCREMENT;
}

const Table& GPGSIds::goals() {
    static const Table table = buildTable(&Entry::goals);
    return table;
}

const Table& GPGSIds::rewards() {
    static const Table table = buildTable(&Entry::rewards);
    return table;
}

const std::vector<std::int32_t>& GPGSIds::GoalsOf(Achievement achievement) {
    // A static empty list gives the function something lasting to return by reference for an
    // unknown value, so callers should test the size before taking an element.
    static const std::vector<std::int32_t> none;
    const Entry* entry = entryOf(achievement);
    return entry != nullptr ? entry->goals : none;
}

const std::vector<std::int32_t>& GPGSIds::RewardsOf(Achievement achievement) {
    static const std::vector<std::int32_t> none;
    const Entry* entry = entryOf(achievement);
    return entry != nullptr ? entry->rewards : none;
}

// Works in two passes: the first checks each achievement's list by itself and notes repeated ids,
// the second rejects those that share one. Each achievement ends either in `ids` or with one line
// in `faults`, so a bad entry costs only the achievements it touches and never stops the reading.
GPGSIds::ServiceIds GPGSIds::ReadServiceIds(const engine::Settings& settings) {
    ServiceIds result;
    std::set<std::string> seen;
    std::set<std::string> repeated;
    std::map<Achievement, std::vector<std::string>> candidates;
    for (Achievement achievement : All()) {
        const std::string name(Name(achievement));
        auto ids = settings.getStringArray("achievements.ids." + name);
        if (!ids) {
            result.faults.push_back(name + ": no service ids (" + ids.error().fault + ")");
            continue;
        }
        // Each tier has its own id on the service, so the list must match the goals. Two ids for
        // ACHIEVEMENT_BUILDER, which has three goals, give "2 service ids for 3 goals" and the
        // achievement is left out.
        const std::size_t wanted = GoalsOf(achievement).size();
        if (ids->size() != wanted) {
            result.faults.push_back(name + ": " + std::to_string(ids->size()) + " service ids for " +
                                    std::to_string(wanted) + " goals");
            continue;
        }
        // The loop goes on after a blank id so the remaining ids of the list are still recorded,
        // and a clash with another achievement is noticed.
        bool blank = false;
        for (const std::string& id : *ids) {
            blank = blank || id.empty();
            // insert reports false when the id is already known, whether from an earlier
            // achievement or from this same list. Blank ids stay out of the set, so two blanks are
            // reported as empty and not as repeated.
            if (!id.empty() && !seen.insert(id).second) {
                repeated.insert(id);
            }
        }
        if (blank) {
            result.faults.push_back(name + ": an empty service id");
            continue;
        }
        candidates[achievement] = std::move(*ids);
    }
    // Needs its own pass because the first holder of an id is accepted before the repeat turns up.
    // If two achievements both list the id "x", the first pass keeps both as candidates and this
    // one faults both, since nothing tells which is right.
    for (auto& [achievement, ids] : candidates) {
        bool shared = false;
        for (const std::string& id : ids) {
            shared = shared || repeated.count(id) > 0;
        }
        if (shared) {
            result.faults.push_back(std::string(Name(achievement)) + ": a service id used twice");
            continue;
        }
        // The list is moved, not copied; `candidates` is not read again for this achievement.
        result.ids[achievement] = std::move(ids);
    }
    return result;
}
