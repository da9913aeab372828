/*
 * Keeps one fixed table of weapon names per hero and answers lookups by scanning it. A name's
 * place in its table is its card slot, counted from 1 for callers and from 0 in the array, with
 * null for a slot that holds nothing. Reading a hero's equipped choice runs the stored text back
 * through the same table, so a text from outside it gives way to the default weapon.
 */
#include "upgrades/HeroWeapons.hpp"

#include "core/EncryptedPlayerPrefs.hpp"
#include "core/EnumText.hpp"
#include "engine/log/log.hpp"

namespace {

using Slots = std::array<const char*, HeroWeapons::kSlotCount>;

// The tables are function-local statics, so the returned reference stays valid. NONE gets the
// all-null table, which lets the callers loop without a special case for it.
const Slots& slotsOf(HeroName hero) {
    static const Slots bob{"rifle", "mossberg", "shotgun", "m16", "ak74", nullptr, nullptr, nullptr};
    static const Slots hunter{"bow",          "advanced_bow", "crossbow", "advanced_crossbow",
                              "autocrossbow", nullptr,        nullptr,    nullptr};
    // The two nulls in the middle are deliberate positions: they put the ranged weapons in slots 6
    // to 8, so "axe" at index 7 is slot 8. Closing the gap would renumber them.
    static const Slots crashgirl{"knife_melee", "chainsaw",    "katana",   nullptr,
                                 nullptr,       "knife_range", "shuriken", "axe"};
    static const Slots none{};
    switch (hero) {
        case HeroName::BOB:
            return bob;
        case HeroName::HUNTER:
            return hunter;
        case HeroName::CRASHGIRL:
            return crashgirl;
        case HeroName::NONE:
            break;
    }
    return none;
}

// A stored choice that names one of the hero's weapons of the right kind, else the default.
std::string checkedChoice(HeroName hero, const std::string& key, bool melee) {
    const std::string fallback = HeroWeapons::DefaultWeapon(hero, melee);
    const std::string stored = EncryptedPlayerPrefs::GetString(key, fallback);
    const bool ownWeapon = HeroWeapons::SlotOfWeapon(hero, stored) > 0;
    // Only CRASHGIRL has two keys, so only she needs the kind checked. "axe" under her melee key
    // passes as her own weapon (slot 8) but is not melee, so "knife_melee" is returned.
    const bool rightKind = hero != HeroName::CRASHGIRL || HeroWeapons::IsMeleeWeapon(stored) == melee;
    if (ownWeapon && rightKind) {
        return stored;
    }
    // The stored text is left as it is, so the warning repeats on later reads until a valid choice
    // is written.
    engine::Log::warning("HeroWeapons: \"" + key + "\" holds no weapon of the hero; using " + fallback);
    return fallback;
}

}  // namespace

std::optional<std::string> HeroWeapons::WeaponOfSlot(HeroName hero, std::int32_t slot) {
    // This must come before the cast below: slot 0 less 1 would turn into a huge unsigned index.
    if (slot < 1 || slot > kSlotCount) {
        return std::nullopt;
    }
    const char* weapon = slotsOf(hero)[static_cast<std::size_t>(slot - 1)];
    if (weapon == nullptr) {
        return std::nullopt;
    }
    return std::string(weapon);
}

std::int32_t HeroWeapons::SlotOfWeapon(HeroName hero, const std::string& weapon) {
    const Slots& slots = slotsOf(hero);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The null test has to come first, because comparing a std::string with a null pointer is
        // undefined.
        if (slots[i] != nullptr && weapon == slots[i]) {
            return static_cast<std::int32_t>(i + 1);
        }
    }
    return 0;
}

std::vector<std::string> HeroWeapons::WeaponsOf(HeroName hero) {
    std::vector<std::string> weapons;
    for (const char* weapon : slotsOf(hero)) {
        if (weapon != nullptr) {
            weapons.emplace_back(weapon);
        }
    }
    return weapons;
}

// No name appears in two heroes' tables, so the search order does not affect the answer; a name
// shared by two heroes would go to the first one listed here.
HeroName HeroWeapons::OwnerOf(const std::string& weapon) {
    for (HeroName hero : {HeroName::BOB, HeroName::HUNTER, HeroName::CRASHGIRL}) {
        if (SlotOfWeapon(hero, weapon) > 0) {
            return hero;
        }
    }
    return HeroName::NONE;
}

bool HeroWeapons::IsMeleeWeapon(const std::string& weapon) {
    return weapon == "knife_melee" || weapon == "chainsaw" || weapon == "katana";
}

// Ownership is not checked: for CRASHGIRL, a name that is not one of the three melee weapons gets
// the range key.
std::string HeroWeapons::EquipKey(HeroName hero, const std::string& weapon) {
    if (hero == HeroName::CRASHGIRL) {
        return IsMeleeWeapon(weapon) ? "crashgirl_melee_weapon" : "crashgirl_range_weapon";
    }
    return EnumLowerName(hero) + "_weapon";
}

HeroWeapons::Equipped HeroWeapons::ReadEquipped(HeroName hero) {
    if (hero == HeroName::CRASHGIRL) {
        return {checkedChoice(hero, "crashgirl_melee_weapon", true),
                checkedChoice(hero, "crashgirl_range_weapon", false)};
    }
    if (hero == HeroName::NONE) {
        return {};
    }
    return {checkedChoice(hero, EnumLowerName(hero) + "_weapon", false), ""};
}

std::string HeroWeapons::DefaultWeapon(HeroName hero, bool melee) {
    switch (hero) {
        case HeroName::BOB:
            return "rifle";
        case HeroName::HUNTER:
            return "bow";
        case HeroName::CRASHGIRL:
            return melee ? "knife_melee" : "knife_range";
        case HeroName::NONE:
            break;
    }
    return "";
}
