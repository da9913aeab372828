#pragma once
// Firing one special tile. A fired tile is busy and FIXED (so no scan, line query or destruction
// touches it again), loses any deny mark of an earlier phase, flashes ("flashSpecial") and leaves
// the board when that clip ends; every activation sets the special phase, which holds the refill
// and the scan until the removal of a fired tile that started no further specials ends it.
//
// - Row, column and cross tiles blast their lines 0.5 s after firing.
// - A colour bomb wipes a colour chosen through its first open neighbour (left, right, above,
//   below): a plain neighbour's colour at once; a neighbouring bomb wipes every open tile at once;
//   a line-special neighbour is fired here (no score of its own), blasts 0.5 s later and its
//   colour is wiped in the same step.
// Lists held across a wait skip tiles that left the board meanwhile.

#include "board/GameSystem_3Match.hpp"

class SpecialActivation {
  public:
    static constexpr int kScore = 500;
    static constexpr float kBlastDelaySeconds = 0.5f;
    // The spark beam's particle size per unit of beam length.
    static constexpr float kSparkSizePerUnit = 1.0f / 800.0f;
    // How long the orbs and sparks of a blast stay.
    static constexpr float kEffectSeconds = 0.5f;
    static constexpr float kOrbFlightSeconds = 0.1f;

    // The routine of GameSystem_3Match::ActivateSpecialBlock; owned by the controller.
    static engine::Routine Run(GameSystem_3Match& board, engine::ComponentRef<Block> specBlock);

    // Marks a tile fired: busy, FIXED (unless `fix` is false), "blink" 0, "flashSpecial", no deny mark.
    static void Fire(Block& tile, bool fix = true);
    // The lines a line special of `kind` at cell (x, y) blasts: its row, its column, or its column
    // followed by its row (each tile once). Empty cells and FIXED tiles are left out.
    static GameSystem_3Match::BlockList BlastList(const GameSystem_3Match& board, int x, int y,
                                                  SpecialBlock kind);
    // Column `column` followed by row `row`, each tile once.
    static GameSystem_3Match::BlockList CrossList(const GameSystem_3Match& board, int column, int row);
    // The destruction that every blast and wipe makes: no focus, no slime around, kind MATCHED_4_HOR.
    static void Destroy(GameSystem_3Match& board, const GameSystem_3Match::BlockList& list,
                        const GameSystem_3Match::BlockList& specials);

    // The orb burst centred on `current` over the lines of its cell.
    static void Explosion(GameSystem_3Match& board, Block& current, SpecialBlock type);
    // The burst for the tile standing in cell (x, y); an emptied cell bursts from its centre.
    static void ExplosionAtCell(GameSystem_3Match& board, int x, int y, SpecialBlock type);
    static void Sparkling(GameSystem_3Match& board, Block& current,
                          const GameSystem_3Match::BlockList& blocks);

  private:
    static void ExplosionAt(GameSystem_3Match& board, engine::Vec2 centre, int x, int y, SpecialBlock type);
    static engine::Routine LineBlast(GameSystem_3Match& board, engine::ComponentRef<Block> specBlock,
                                     SpecialBlock kind);
    // Spark beams from the bomb over `wiped`, then its destruction.
    static void Wipe(GameSystem_3Match& board, const engine::ComponentRef<Block>& bomb,
                     const GameSystem_3Match::BlockList& wiped, const GameSystem_3Match::BlockList& specials);
    static engine::Routine ColourWipe(GameSystem_3Match& board, engine::ComponentRef<Block> specBlock);
};
