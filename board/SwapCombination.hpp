#pragma once
// The combination fired by swapping two special tiles, or a colour bomb with any tile. It starts
// inside the swap, before the two tiles exchange cells, so its first step reads the board as it was:
// `first` stands on the target cell (fx, fy), `second` is the dragged tile from (sx, sy).
//
//   two row/column tiles   a cross through (fx, fy)
//   cross + row tile       rows sy-1, sy, sy+1 and column sx
//   cross + column tile    columns sx-1, sx, sx+1 and row sy
//   cross + cross          rows sy-1..sy+1 and columns sx-1..sx+1
//   one colour bomb        the partner's own lines (a special partner), then the partner's colour
//   two colour bombs       every open tile that is not a colour bomb
//
// Each combination scores 1000, waits 0.5 s (a bomb with a special partner twice) before it
// destroys, and counts one swap combination last of its achievement writes. The lists of one step
// are destroyed one after another, so a tile in two of them is processed twice.

#include "board/GameSystem_3Match.hpp"

class SwapCombination {
  public:
    static constexpr int kScore = 1000;
    static constexpr float kWaitSeconds = 0.5f;

    // Whether swapping these two tiles fires a combination.
    static bool Combines(const Block& first, const Block& second);

    // The routine of GameSystem_3Match::ActivateSpecialCombinations; owned by the controller.
    static engine::Routine Run(GameSystem_3Match& board, engine::ComponentRef<Block> first,
                               engine::ComponentRef<Block> second);

  private:
    static engine::Routine TwoLines(GameSystem_3Match& board, engine::ComponentRef<Block> first,
                                    engine::ComponentRef<Block> second, int fx, int fy);
    // Cross with row (rows), cross with column (columns) or cross with cross (both), around (sx, sy).
    static engine::Routine CrossWith(GameSystem_3Match& board, engine::ComponentRef<Block> first,
                                     engine::ComponentRef<Block> second, int sx, int sy, bool rows,
                                     bool columns);
    // `bomb` with `partner`, where the partner stood at (px, py) before the exchange.
    static engine::Routine BombWith(GameSystem_3Match& board, engine::ComponentRef<Block> bomb,
                                    engine::ComponentRef<Block> partner, int px, int py);
    static engine::Routine TwoBombs(GameSystem_3Match& board, engine::ComponentRef<Block> first,
                                    engine::ComponentRef<Block> second);
};
