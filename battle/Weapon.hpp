#pragma once
// Holder of the weapon names. A weapon's lower-case name ("advanced_bow") is its identity in the
// stored progress and the hero's skin; its upper-case name keys the "WeaponCollection" table.

#include "core/HeroEnums.hpp"

class Weapon {
  public:
    using Name = ::WeaponName;
};
