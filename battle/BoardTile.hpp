#pragma once
// What the controller's grid services know of a board tile. The board's tile class (Block) derives
// from it and adds its own behaviour; the grid, the queries and the monster powers only need these
// fields, so the battle does not depend on the board layer.

#include "core/MainGameSystemEnums.hpp"
#include "engine/core/component.hpp"
#include "engine/core/vec.hpp"

namespace engine {
class Sprite;
}

class BoardTile : public engine::Component {
  public:
    // Colour; NONE for a MATCHED_5 tile.
    CommonBlock _type = CommonBlock::NONE;
    // Special kind, carried by the template.
    SpecialBlock _specialType = SpecialBlock::NONE;
    // Cover: slime, chain or fixed stone.
    ClosedBlock _closedType = ClosedBlock::NONE;
    // The grid cell (x, y) that holds this tile (whole numbers).
    engine::Vec2 _posInBoard;
    // Takes part in a special activation; the scan and the destruction skip it.
    bool isBusy = false;
    // Set once the tile has been removed; its object goes 1 s later.
    bool isDestroying = false;
    // A special whose destruction started further specials: its removal does not end the special phase.
    bool denySpecialActivation = false;
    // The tile is sliding or falling.
    bool _isAnimating = false;

    bool isAnimating() const { return _isAnimating; }
    void SetAnimating(bool value) { _isAnimating = value; }
    // The tile's own sprite widget (on its object), or nullptr.
    engine::Sprite* getSprite() const;
};
