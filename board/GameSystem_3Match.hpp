#pragma once
// The battle scene's controller with the match-3 board on top: the battle (MainGameSystem) and its
// limit layer (GameSystem_SpecialMode) run first in every frame, then the board's own steps. The
// board lays the grid out on the board widget, turns a drag from one tile onto an open neighbour
// into a swap (every swap is a move and spends one monster turn), and after the swap scans the
// board pass by pass: each pass destroys one group of runs of three or more and counts its tiles
// into blockAfterAttackNum, and a pass that finds no run ends the move (_playerAction MOVING).

#include <vector>

#include "battle/GameSystem_SpecialMode.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/vec.hpp"
#include "engine/schedule/routine.hpp"

class Block;

class GameSystem_3Match : public GameSystem_SpecialMode {
  public:
    // A run or a group: tiles in scan order. Filled and used within one scan pass.
    using BlockList = std::vector<Block*>;
    // Tiles held across a wait: a tile destroyed meanwhile reads empty.
    using HeldBlocks = std::vector<engine::ComponentRef<Block>>;

    // One new tile waiting to fall in: template index, cell x, cell y.
    struct QueuedBlock {
        float index = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
    };

    GameSystem_3Match();

    // ---- the board's fields, in order ----
    std::vector<BlockList> destroyVertical;
    std::vector<BlockList> destroyHorizontal;
    BlockList store;
    // The cell of the tile under the finger.
    engine::Vec2 _selectedBlock;
    std::vector<QueuedBlock> blocksQueue;
    float blockTimer = 0.0f;

    // The centre of cell (x, y) on the board panel; (0, 0) outside the grid.
    engine::Vec2 tilePos(int x, int y) override;

    // ---- input and swap ----
    // The pointer step of the late update: select, drag onto a neighbour, release.
    void updateTouchBoard();
    // Exchanges the dragged tile of (i, j) with the target of (ti, tj); starts a move.
    void swapBlock(int i, int j, int ti, int tj);

    // ---- scan and destruction ----
    // The scan step of the update: on the first frame starts the stage flow; while a move is busy
    // and the board still, destroys one group, or ends the move when there is none.
    void updateThreeMatching();
    // One line step at cell (i, j) with pending colour `type`; closed runs of 3+ go into `ori`.
    CommonBlock checkDestroyBlock(CommonBlock type, std::vector<BlockList>& ori, int i, int j);
    // The first run of `ori` holding `b`, or nullptr.
    BlockList* findDestroyBlockInList(std::vector<BlockList>& ori, const Block* b);
    // The first tile of `v` that also lies in `h`, or nullptr.
    static Block* findCrossBlock(const BlockList& v, const BlockList& h);
    // The tiles of row `line` (ori true, left to right) or column `line` (top to bottom), empty
    // cells and fixed tiles left out.
    BlockList findBlockLine(int line, bool ori) const;
    // Destroys the tiles of `v`; returns the number processed and adds it to blockAfterAttackNum.
    // A group of 4+ from the scan (useMoreMatch) leaves a special of kind `t` at its focus tile.
    int destroyBlocks(const BlockList& v, Block* focusTo, bool useMoreMatch, SpecialBlock t,
                      const BlockList* specials);
    // A new special tile of kind `t` in the cell of `b` (which goes on with its own destruction).
    void createSpecialBlock(SpecialBlock t, Block& b);
    static bool checkIsSameBlock(const Block* b1, const Block* b2, const Block* b3);

    // ---- refill (BoardRefill) ----
    // The gravity step of the late update, before the input step.
    void updateEmptyFill();
    // The drop step of the late update, after the input step: one queued tile per 0.05 s.
    void updatePushBlocks();

    // ---- specials (SpecialActivation, SwapCombination) ----
    // Fires one special tile by its kind; start it on the controller (its first step runs at once).
    engine::Routine ActivateSpecialBlock(engine::ComponentRef<Block> specBlock);
    // The combination of two swapped tiles; `first` stands on the target cell, `second` is the
    // dragged tile. Started by swapBlock before the exchange.
    engine::Routine ActivateSpecialCombinations(engine::ComponentRef<Block> first,
                                                engine::ComponentRef<Block> second);
    // The orb burst of a line blast centred on `current`'s cell.
    void GenerateBlockExplosion(Block& current, SpecialBlock type);
    // Spark beams from `current` to each tile of `blocks`.
    void GenerateBlockSparkling(Block& current, const BlockList& blocks);
    // Adds to the mission score and lets the score label count to it.
    void addScore(int points);

    // ---- flying dots ----
    // With a coin toss from the effects stream, sends the tile's dot to `gauge` (a power-strike
    // gauge that has just gained a point). The gauge feed calls it.
    void sendFlyingDot(Block& tile, engine::GameObject& gauge);

    // The tile of a cell, or nullptr.
    Block* blockAt(int x, int y) const;
    // The tiles still on the board (in the cell their _posInBoard names), in order.
    BlockList liveTiles(const HeldBlocks& held) const;
    static HeldBlocks hold(const BlockList& tiles);
    // Every board tile in `tiles` (all tiles of the grid are Blocks).
    static BlockList asBlocks(const std::vector<BoardTile*>& tiles);
    // The stream of every cosmetic draw of the board (dot bends, dot choice, bursts, sparks), kept
    // apart from the colour stream so that a seed gives the same board whatever the effects do.
    static constexpr const char* kEffectsStream = "board.effects";

  protected:
    void update(float dtSeconds) override;
    void lateUpdate(float dtSeconds) override;

  private:
    void feedMonster(const Block& block);
    void breakCover(Block& block, const char* childName, float destroyDelay);
    void closePendingRun(std::vector<BlockList>& ori);
};
