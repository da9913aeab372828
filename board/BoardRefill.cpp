/*
 * Closes the holes in the board in two stages that hand over through flags on the controller. The
 * gravity step moves tiles down inside each column, queues replacements for the cells left empty
 * and sets _isPushing, which bars it from running again. The drop step works only while _isPushing
 * is set and clears it once the queue is used up. The grid is updated as a fall starts, so it runs
 * ahead of what the player sees.
 */
#include "board/BoardRefill.hpp"

#include "board/Block.hpp"
#include "board/GameSystem_3Match.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/util/random.hpp"

float BoardRefill::randomTemplate() const {
    const LevelData* data = board_.LM ? board_.LM->levelData.get() : nullptr;
    const int templates = data != nullptr ? static_cast<int>(data->blockPrefabs.size()) : 0;
    // The colours come from the board's own stream, so effects drawing elsewhere never change them.
    return static_cast<float>(engine::RandomStreams::stream("board").range(0, templates));
}

void BoardRefill::updateEmptyFill() {
    GameSystem_3Match& b = board_;
    // A cell emptied after the move settled (a late removal) is refilled before the next touch.
    const bool holeWhilePlaying = b._gameState == GameState::GAME_PLAYING && b.hasEmptyCell();
    if (holeWhilePlaying) {
        b._isFilling = true;
    }
    if (!b._isFilling || b.isSpecialActivated || b._isPushing ||
        (b._gameState != GameState::GAME_BUSY && !holeWhilePlaying)) {
        return;
    }
    const int columns = b.columns();
    const int rows = b.rows();
    for (int x = 0; x < columns; ++x) {
        // Row rows - 1 is the bottom. Working upwards lets a cell vacated by a fall be filled in
        // the same pass: with four rows and open tiles only in 0 and 2, the tile in 2 falls to 3,
        // the one in 0 falls to 2, and rows 1 and 0 are queued in that order.
        for (int y = rows - 1; y >= 0; --y) {
            if (b.blockAt(x, y) != nullptr) {
                continue;
            }
            Block* falling = nullptr;
            int from = y - 1;
            for (; from >= 0 && falling == nullptr; --from) {
                Block* above = b.blockAt(x, from);
                if (above != nullptr && above->_closedType == ClosedBlock::NONE) {
                    falling = above;
                    // Leaves before the loop's --from, so from is still the row the tile came out
                    // of.
                    break;
                }
            }
            if (falling == nullptr) {
                b.blocksQueue.push_back({randomTemplate(), static_cast<float>(x), static_cast<float>(y)});
                continue;
            }
            b.setTile(x, from, nullptr);
            b.setTile(x, y, falling);
            falling->_posInBoard = {static_cast<float>(x), static_cast<float>(y)};
            falling->moveToY(b.tilePos(x, y).y);
        }
    }
    // Set even when nothing was queued; the drop step then ends the refill on its next run.
    b._isPushing = true;
}

void BoardRefill::updatePushBlocks(float dtSeconds) {
    GameSystem_3Match& b = board_;
    if (!b._isPushing) {
        return;
    }
    if (b.blocksQueue.empty()) {
        b._isPushing = false;
        b._isFilling = false;
        b.blockTimer = 0.0f;
        return;
    }
    b.blockTimer += dtSeconds;
    if (b.blockTimer < kDropInterval) {
        return;
    }
    const GameSystem_3Match::QueuedBlock entry = b.blocksQueue.front();
    b.blocksQueue.erase(b.blocksQueue.begin());
    // The excess is dropped, not carried over: at 0.02 s a frame the timer reads 0.02, 0.04, 0.06,
    // and a tile drops every third frame.
    b.blockTimer = 0.0f;
    const int x = static_cast<int>(entry.x);
    const int y = static_cast<int>(entry.y);
    if (auto* fresh = dynamic_cast<Block*>(b.pushNewItem(static_cast<int>(entry.index), x, y))) {
        fresh->moveToY(b.tilePos(x, y).y);
        b.setTile(x, y, fresh);
        fresh->_posInBoard = {entry.x, entry.y};
    }
}
