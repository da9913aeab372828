#pragma once
// Which weapons belong to which hero, in which card slot, and which of them a hero carries. The
// equipped-weapon keys hold texts the store hands back as they are; a text that is not one of the
// hero's own weapons (a damaged or altered store) is read as the hero's first-run weapon, so it
// never becomes a sprite name or a table lookup.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/HeroEnums.hpp"

class HeroWeapons {
  public:
    HeroWeapons() = delete;

    static constexpr std::int32_t kSlotCount = 8;

    // The weapons a hero carries: `first` is the one the page and the map button call equipped (for
    // CRASHGIRL her melee weapon), `second` CRASHGIRL's ranged weapon, empty for the others.
    struct Equipped {
        std::string first;
        std::string second;
    };

    // The weapon (lower-case name) of a card slot 1..8 for a hero; none for a hidden slot.
    static std::optional<std::string> WeaponOfSlot(HeroName hero, std::int32_t slot);
    // The slot 1..8 of a hero's weapon; 0 when the hero has no such weapon.
    static std::int32_t SlotOfWeapon(HeroName hero, const std::string& weapon);
    // The hero's weapons in slot order.
    static std::vector<std::string> WeaponsOf(HeroName hero);
    // The hero who owns a weapon (lower-case name); NONE for a name that is no weapon.
    static HeroName OwnerOf(const std::string& weapon);
    // CRASHGIRL's close-combat weapons: knife_melee, chainsaw, katana.
    static bool IsMeleeWeapon(const std::string& weapon);

    // The key that records the hero's choice for this weapon: "bob_weapon", "hunter_weapon",
    // "crashgirl_melee_weapon" or "crashgirl_range_weapon".
    static std::string EquipKey(HeroName hero, const std::string& weapon);
    // The stored choices, each checked against the hero's own weapons of that kind.
    static Equipped ReadEquipped(HeroName hero);

    // The first-run choices: rifle, bow, knife_melee and knife_range.
    static std::string DefaultWeapon(HeroName hero, bool melee);
};
