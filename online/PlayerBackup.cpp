/*
 * Turns the protected store into one JSON object and checks such an object on its way back. A
 * single table of keys, made on first use, drives both directions: Build walks it to read each
 * value with its default, and ValidateForRestore walks it to test the values against the rules of
 * their keys. Writing is left to PlayerDataRestore, which walks the same table and relies on
 * ReadInt giving a value for each integer that passed. A change to the table therefore touches
 * sending, checking and restoring at once.
 */
#include "online/PlayerBackup.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>

#include "core/EncryptedPlayerPrefs.hpp"

namespace {

using Kind = PlayerBackup::Kind;
using Rule = PlayerBackup::Rule;

// The achievement names in their catalogue order; the store keys are these in capitals.
constexpr std::array<const char*, 35> kAchievements = {
    "achievement_zombie_killer",
    "achievement_bye_bye_redneck",
    "achievement_your_visa_has_expired",
    "achievement_youre_so_weird",
    "achievement_sleep_well_sergant",
    "achievement_im_not_a_criminal",
    "achievement_i_love_science",
    "achievement_survivor",
    "achievement_millionaire",
    "achievement_gun_lover",
    "achievement_collectioner",
    "achievement_gun_expert",
    "achievement_hey_hunter",
    "achievement_my_name_is_jade",
    "achievement_builder",
    "achievement_terminator",
    "achievement_doctor",
    "achievement_fireman",
    "achievement_subzero",
    "achievement_bomberman",
    "achievement_kill_machine",
    "achievement_bus_perfectionist",
    "achievement_support_specialist",
    "achievement_storm_trooper",
    "achievement_archer",
    "achievement_crusader",
    "achievement_ninja",
    "achievement_butcher",
    "achievement_samurai",
    "achievement_sapper",
    "achievement_bulls_eye",
    "achievement_arrow_destroyer",
    "achievement_combo_master",
    "achievement_on_the_edge",
    "achievement_upgraded",
};

std::string upper(std::string text) {
    // The unsigned char parameter matters: toupper is undefined for a negative char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Fills the table in the order of the push_backs, which is the order of the keys in the sent text.
// Moving a block, or a line inside a loop, thus changes the text that gets signed, even if the set
// of keys stays the same.
std::vector<PlayerBackup::Key> makeKeys() {
    std::vector<PlayerBackup::Key> keys;
    auto add = [&](std::string json, Kind kind, std::int32_t def, std::string text, Rule rule) {
        // The user id and the pointer get an empty store key; for the others added here the JSON
        // key is also the store key. Achievements, whose two names differ, bypass this helper.
        const std::string stored = kind == Kind::UserId || kind == Kind::DerivedPointer ? "" : json;
        keys.push_back({json, stored, kind, def, std::move(text), rule});
    };
    auto addInt = [&](const std::string& json, std::int32_t def, Rule rule) {
        add(json, Kind::Int, def, "", rule);
    };
    add("fbid", Kind::UserId, 0, "", Rule::None);
    addInt("lastLevelComplete", 0, Rule::LevelComplete);
    add("lastLevelPointer", Kind::DerivedPointer, 0, "", Rule::LevelPointer);
    addInt("gold", 0, Rule::NonNegative);
    addInt("cash", 0, Rule::NonNegative);
    for (const char* flag : {"fbconnected", "like_tz", "like_vel", "follow_tz", "follow_vel"}) {
        addInt(flag, 0, Rule::Flag);
    }
    addInt("wall_rank", 0, Rule::UpgradeRank);
    // Rank 1 goes with the default text of power_strike below, which names the minigun; the other
    // strikes start at 0.
    addInt("minigun_rank", 1, Rule::UpgradeRank);
    for (const char* strike : {"medkit_rank", "flamethrower_rank", "icethrower_rank", "launcher_rank"}) {
        addInt(strike, 0, Rule::UpgradeRank);
    }
    add("power_strike", Kind::Text, 0, "minigun", Rule::StrikeName);
    struct Hero {
        const char* name;
        std::int32_t order;
    };
    // Each hero gives five integers and then its weapon texts, so the keys of one hero stay
    // together. Only bob has a default order of 1, the other two have 0.
    for (const Hero hero : {Hero{"bob", 1}, Hero{"hunter", 0}, Hero{"crashgirl", 0}}) {
        const std::string n = hero.name;
        addInt(n + "_rank", 1, Rule::HeroRank);
        addInt(n + "_exp", 0, Rule::NonNegative);
        addInt(n + "_hp_rank", 1, Rule::HeroRank);
        addInt(n + "_order", hero.order, Rule::Order);
        addInt(n + "_kills", 0, Rule::NonNegative);
        if (n == "bob")
            add("bob_weapon", Kind::Text, 0, "rifle", Rule::BobWeapon);
        if (n == "hunter")
            add("hunter_weapon", Kind::Text, 0, "bow", Rule::HunterWeapon);
        if (n == "crashgirl") {
            add("crashgirl_melee_weapon", Kind::Text, 0, "knife_melee", Rule::MeleeWeapon);
            add("crashgirl_range_weapon", Kind::Text, 0, "knife_range", Rule::RangeWeapon);
        }
    }
    for (const char* weapon : {"rifle", "mossberg", "shotgun", "m16", "ak74", "bow", "advanced_bow",
                               "crossbow", "advanced_crossbow", "autocrossbow", "knife_melee", "chainsaw",
                               "katana", "knife_range", "shuriken", "axe"}) {
        const std::string w = weapon;
        // The four weapons that are defaults of the weapon texts above get rank 1, so an empty
        // store doesn't yield a chosen weapon of rank 0.
        const bool starting = w == "rifle" || w == "bow" || w == "knife_melee" || w == "knife_range";
        addInt(w + "_rank", starting ? 1 : 0, Rule::UpgradeRank);
    }
    for (const char* record : {"recordBlocksNumber", "recordSurvivalMonsters", "recordDamageNumber"}) {
        addInt(record, 0, Rule::NonNegative);
    }
    addInt("achvmts_fb_initial_done", 0, Rule::Flag);
    addInt("free_top_gun_range", 1, Rule::Flag);
    addInt("free_top_gun_melee", 1, Rule::Flag);
    // achievement_survivor is read from ACHIEVEMENT_SURVIVOR; in the next loop
    // achievement_survivor_taken is read from ACHIEVEMENT_SURVIVOR_taken, with the suffix in small
    // letters. Two loops put the 35 plain keys ahead of the 35 taken keys.
    for (const char* name : kAchievements) {
        keys.push_back({name, upper(name), Kind::Int, 0, "", Rule::NonNegative});
    }
    for (const char* name : kAchievements) {
        keys.push_back(
            {std::string(name) + "_taken", upper(name) + "_taken", Kind::Int, 0, "", Rule::NonNegative});
    }
    // Both ends count, giving 261 scores from missionScore0 to missionScore260; with the 128 keys
    // before them the table reaches 389.
    for (std::int32_t mission = 0; mission <= PlayerBackup::lastMission; ++mission) {
        addInt("missionScore" + std::to_string(mission), 0, Rule::NonNegative);
    }
    return keys;
}

bool oneOf(const std::string& text, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return text == name; });
}

bool textAllowed(Rule rule, const std::string& text) {
    switch (rule) {
        case Rule::StrikeName:
            return oneOf(text, {"minigun", "flamethrower", "icethrower", "launcher", "medkit"});
        case Rule::BobWeapon:
            return oneOf(text, {"rifle", "mossberg", "shotgun", "m16", "ak74"});
        case Rule::HunterWeapon:
            return oneOf(text, {"bow", "advanced_bow", "crossbow", "advanced_crossbow", "autocrossbow"});
        case Rule::MeleeWeapon:
            return oneOf(text, {"knife_melee", "chainsaw", "katana"});
        case Rule::RangeWeapon:
            return oneOf(text, {"knife_range", "shuriken", "axe"});
        // A rule without a list of names accepts nothing, so a text key paired with a numeric rule
        // would make each restore fail.
        default:
            return false;
    }
}

bool intAllowed(Rule rule, std::int32_t value) {
    switch (rule) {
        case Rule::NonNegative:
            return value >= 0;
        case Rule::Flag:
            return value == 0 || value == 1;
        case Rule::LevelComplete:
            return value >= 0 && value <= PlayerBackup::lastMission;
        case Rule::LevelPointer:
            return value >= 1 && value <= PlayerBackup::lastMission;
        case Rule::HeroRank:
            return value >= 1 && value <= 50;
        case Rule::UpgradeRank:
            return value >= 0 && value <= 5;
        case Rule::Order:
            return value >= 0 && value <= 3;
        default:
            return false;
    }
}

}  // namespace

// Built on the first call and then shared, so references into it stay valid while the game runs.
const std::vector<PlayerBackup::Key>& PlayerBackup::Keys() {
    static const std::vector<Key> keys = makeKeys();
    return keys;
}

nlohmann::ordered_json PlayerBackup::Build(const std::string& userId) {
    // ordered_json keeps the order of insertion, where plain json would sort the keys by name.
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    for (const Key& key : Keys()) {
        switch (key.kind) {
            case Kind::UserId:
                data[key.json] = userId;
                break;
            case Kind::DerivedPointer: {
                const std::int32_t complete = EncryptedPlayerPrefs::GetInt("lastLevelComplete", 0);
                // Twelve completed missions give pointer 13; at 260 it stays 260, the highest
                // value LevelPointer accepts on the way back.
                data[key.json] = complete < lastMission ? complete + 1 : complete;
                break;
            }
            case Kind::Int:
                data[key.json] = EncryptedPlayerPrefs::GetInt(key.stored, key.defaultInt);
                break;
            case Kind::Text:
                data[key.json] = EncryptedPlayerPrefs::GetString(key.stored, key.defaultText);
                break;
        }
    }
    return data;
}

std::string PlayerBackup::Text(const nlohmann::ordered_json& data) {
    // Invalid UTF-8 in a stored text is replaced rather than thrown on.
    return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::int32_t> PlayerBackup::ReadInt(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        // Unsigned values are tested on their own: read as int64, 18446744073709551615 would turn
        // into -1 and pass the range test below.
        if (value.is_number_unsigned()) {
            const auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return std::nullopt;
            return static_cast<std::int32_t>(v);
        }
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(v);
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        std::int32_t parsed = 0;
        const char* end = text.data() + text.size();
        const auto [at, error] = std::from_chars(text.data(), end, parsed);
        // The whole text has to be used up: "12" gives 12, "12a" and " 12" give none, and
        // "3000000000" fails as out of range.
        if (error == std::errc() && at == end && !text.empty())
            return parsed;
    }
    return std::nullopt;
}

// Stops at the first fault and names its key. Keys the table doesn't know are ignored.
std::optional<std::string> PlayerBackup::ValidateForRestore(const nlohmann::json& data) {
    if (!data.is_object())
        return "the data is not an object";
    for (const Key& key : Keys()) {
        // The id is compared with the current user by PlayerDataRestore::Check.
        if (key.kind == Kind::UserId)
            continue;
        // A prefix test: rfind from position 0 can match only at the start. A score that is
        // present still has to be valid.
        const bool optional = key.json.rfind("missionScore", 0) == 0;
        auto found = data.find(key.json);
        if (found == data.end()) {
            if (optional)
                continue;
            return "\"" + key.json + "\" is missing";
        }
        if (key.kind == Kind::Text) {
            if (!found->is_string() || !textAllowed(key.rule, found->get<std::string>())) {
                return "\"" + key.json + "\" is not a valid name";
            }
            continue;
        }
        const std::optional<std::int32_t> value = ReadInt(*found);
        if (!value)
            return "\"" + key.json + "\" is not a 32-bit integer";
        if (!intAllowed(key.rule, *value))
            return "\"" + key.json + "\" is out of range";
    }
    return std::nullopt;
}
