#pragma once
// The picture of the support bus on the bus page and on the briefing's bus page: the bare bus and
// one part each for the flamethrower, the icethrower and the launcher, which the pages show while
// that strike is open.

#include "core/PowerStrikeEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/sprite.hpp"

class BusSprite : public engine::Component {
  public:
    engine::ComponentRef<engine::Sprite> busBase;
    engine::ComponentRef<engine::Sprite> flamethrower;
    engine::ComponentRef<engine::Sprite> icethrower;
    engine::ComponentRef<engine::Sprite> launcher;

    // The part of a strike (none for the minigun and the medkit).
    engine::Sprite* PartOf(PowerStrikeName strike) const;
    // Shows or hides a strike's part; nothing for a strike without one.
    void ShowPart(PowerStrikeName strike, bool shown) const;
};
