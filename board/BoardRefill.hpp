#pragma once
// The board's refill after a destruction. The gravity step (once per refill) lets every open tile
// fall into the holes below it, past covered tiles, which never fall, and queues one new tile for
// each hole left at the top of a column, lowest first; the drop step then feeds the queue one tile
// per 0.05 s, at most one per frame, each falling in from above the board. The queue and its timer
// are the controller's fields (blocksQueue, blockTimer); this class holds the steps.

class GameSystem_3Match;

class BoardRefill {
  public:
    // At most one new tile per this many seconds.
    static constexpr float kDropInterval = 0.05f;

    explicit BoardRefill(GameSystem_3Match& board) : board_(board) {}

    // The gravity step: only with a refill wanted (_isFilling), outside the special phase, while a
    // move is busy (or the player waits with a hole on the board) and no queue is being dropped.
    void updateEmptyFill();
    // The drop step: with the queue empty the refill ends (_isPushing and _isFilling clear).
    void updatePushBlocks(float dtSeconds);

  private:
    // A random plain template index from the board's colour stream.
    float randomTemplate() const;

    GameSystem_3Match& board_;
};
