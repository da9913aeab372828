/*
 * Looks the sprite up on the tile's object at each call.
 */
#include "battle/BoardTile.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/sprite.hpp"

engine::Sprite* BoardTile::getSprite() const {
    return gameObject().getComponent<engine::Sprite>();
}
