/*
 * Looks up the bus part that pictures a strike and switches its object on or off; ShowPart relies
 * on PartOf's null to skip strikes without a part.
 */
#include "upgrades/BusSprite.hpp"

#include "engine/core/game_object.hpp"

engine::Sprite* BusSprite::PartOf(PowerStrikeName strike) const {
    switch (strike) {
        case PowerStrikeName::FLAMETHROWER:
            return flamethrower.get();
        case PowerStrikeName::ICETHROWER:
            return icethrower.get();
        case PowerStrikeName::LAUNCHER:
            return launcher.get();
        // Naming these cases instead of using a default lets a compiler warn about a strike added
        // later.
        case PowerStrikeName::MINIGUN:
        case PowerStrikeName::MEDKIT:
        case PowerStrikeName::NONE:
            break;
    }
    return nullptr;
}

void BusSprite::ShowPart(PowerStrikeName strike, bool shown) const {
    if (engine::Sprite* part = PartOf(strike)) {
        part->gameObject().setActive(shown);
    }
}
