#pragma once
// The backup data object exchanged with the backend: its 389 keys in their fixed order, how each is
// read from the protected store (with its default), and the check of a returned object before a
// restore writes it. The order, the types and the defaults are the wire format the backend relies
// on; they must never change.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class PlayerBackup {
  public:
    PlayerBackup() = delete;

    enum class Kind {
        UserId,          // "fbid": the social user id, not stored
        DerivedPointer,  // "lastLevelPointer": derived from "lastLevelComplete" when sent
        Int,
        Text,
    };

    // What a restored value must satisfy.
    enum class Rule {
        None,           // "fbid"
        NonNegative,    // counts, records, scores, currencies
        Flag,           // 0 or 1
        LevelComplete,  // 0..260
        LevelPointer,   // 1..260
        HeroRank,       // 1..50 (hero ranks and health ranks)
        UpgradeRank,    // 0..5 (weapons, strikes, walls)
        Order,          // 0..3
        StrikeName,     // one of the five power strikes
        BobWeapon,
        HunterWeapon,
        MeleeWeapon,  // the third hero's melee weapons
        RangeWeapon,  // the third hero's ranged weapons
    };

    struct Key {
        std::string json;    // the key in the data object
        std::string stored;  // the key in the store (empty: not stored)
        Kind kind;
        std::int32_t defaultInt;
        std::string defaultText;
        Rule rule;
    };

    static constexpr std::size_t keyCount = 389;
    static constexpr std::int32_t lastMission = 260;

    // The 389 keys in wire order.
    static const std::vector<Key>& Keys();

    // The data object from the store's current values (missing or tampered values as their defaults),
    // with `userId` as "fbid".
    static nlohmann::ordered_json Build(const std::string& userId);

    // The compact JSON text of the data object: the text that is signed and sent.
    static std::string Text(const nlohmann::ordered_json& data);

    // Why the returned data object cannot be restored as a whole; none when every key it must have is
    // there and valid (mission scores may be absent). Integers may be JSON integers or decimal text.
    static std::optional<std::string> ValidateForRestore(const nlohmann::json& data);

    // A JSON integer within 32 bits, or a text holding one; none for anything else.
    static std::optional<std::int32_t> ReadInt(const nlohmann::json& value);
};
