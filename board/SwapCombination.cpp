/*
 * Plays out the combination of two swapped tiles as a chain of coroutines. Run marks the pair,
 * scores, picks one of four routines by the two special kinds, awaits it and then counts the
 * combination. The four share one pattern: read the target tiles, keep them as held references
 * across the wait, ask the board which are still live, then draw the effect and destroy them. Raw
 * Block pointers are good only up to the next wait, so they are fetched again from the references
 * afterwards.
 */
#include "board/SwapCombination.hpp"

#include "achievements/AchievementSites.hpp"
#include "board/Block.hpp"
#include "board/SpecialActivation.hpp"
#include "engine/components/animator_component.hpp"

namespace {

using BlockList = GameSystem_3Match::BlockList;
using HeldBlocks = GameSystem_3Match::HeldBlocks;

bool isLine(SpecialBlock kind) {
    return kind == SpecialBlock::MATCHED_4_HOR || kind == SpecialBlock::MATCHED_4_VER;
}

void flash(Block& tile) {
    if (auto* animator = tile.gameObject().getComponent<engine::AnimatorComponent>()) {
        animator->animator().setTrigger("flashSpecial");
    }
}

void setBlink(Block& tile, int value) {
    if (auto* animator = tile.gameObject().getComponent<engine::AnimatorComponent>()) {
        animator->animator().setInteger("blink", value);
    }
}

// Both swapped tiles stay where they are until their flash ends: FIXED, flashing.
void fixAndFlash(Block& first, Block& second) {
    first._closedType = ClosedBlock::FIXED;
    second._closedType = ClosedBlock::FIXED;
    flash(first);
    flash(second);
}

// A list destroyed by both swapped tiles, with a burst of `kind` from cell (x, y) first. An empty
// list neither bursts nor destroys.
void burstAndDestroy(GameSystem_3Match& board, const BlockList& list, int x, int y, SpecialBlock kind,
                     const BlockList& specials) {
    if (list.empty()) {
        return;
    }
    SpecialActivation::ExplosionAtCell(board, x, y, kind);
    SpecialActivation::Destroy(board, list, specials);
}

}  // namespace

// Two kinds other than NONE are enough, and MATCHED_5 is enough by itself: MATCHED_4_HOR with a
// plain tile gives false, MATCHED_5 with a plain tile gives true.
bool SwapCombination::Combines(const Block& first, const Block& second) {
    return (first._specialType != SpecialBlock::NONE && second._specialType != SpecialBlock::NONE) ||
           first._specialType == SpecialBlock::MATCHED_5 || second._specialType == SpecialBlock::MATCHED_5;
}

engine::Routine SwapCombination::Run(GameSystem_3Match& board, engine::ComponentRef<Block> firstRef,
                                     engine::ComponentRef<Block> secondRef) {
    Block* first = firstRef.get();
    Block* second = secondRef.get();
    if (first == nullptr || second == nullptr) {
        co_return;
    }
    board.addScore(kScore);
    // The cells are copied before the first wait because the exchange that follows changes where
    // the tiles stand, and the routines need the old cells.
    const int fx = static_cast<int>(first->_posInBoard.x);
    const int fy = static_cast<int>(first->_posInBoard.y);
    const int sx = static_cast<int>(second->_posInBoard.x);
    const int sy = static_cast<int>(second->_posInBoard.y);
    first->isBusy = true;
    second->isBusy = true;
    // Marks left from an earlier phase would keep this one from ending.
    first->denySpecialActivation = false;
    second->denySpecialActivation = false;
    board.isSpecialActivated = true;
    setBlink(*first, 0);
    setBlink(*second, 0);

    const SpecialBlock a = first->_specialType;
    const SpecialBlock b = second->_specialType;
    const auto pair = [&](SpecialBlock one, SpecialBlock other) {
        return (a == one && b == other) || (a == other && b == one);
    };
    if (isLine(a) && isLine(b)) {
        co_await TwoLines(board, firstRef, secondRef, fx, fy);
    } else if (pair(SpecialBlock::MATCHED_CROSS, SpecialBlock::MATCHED_4_HOR)) {
        co_await CrossWith(board, firstRef, secondRef, sx, sy, true, false);
    } else if (pair(SpecialBlock::MATCHED_CROSS, SpecialBlock::MATCHED_4_VER)) {
        co_await CrossWith(board, firstRef, secondRef, sx, sy, false, true);
    } else if (a == SpecialBlock::MATCHED_CROSS && b == SpecialBlock::MATCHED_CROSS) {
        co_await CrossWith(board, firstRef, secondRef, sx, sy, true, true);
    } else if (a == SpecialBlock::MATCHED_5 && b == SpecialBlock::MATCHED_5) {
        co_await TwoBombs(board, firstRef, secondRef);
    } else if (a == SpecialBlock::MATCHED_5) {
        co_await BombWith(board, firstRef, secondRef, sx, sy);
    } else {
        // This last case treats `second` as the bomb without testing it. The arguments trade
        // places, and the cell with them: for MATCHED_4_HOR first and MATCHED_5 second, the
        // partner is `first` at (fx, fy).
        co_await BombWith(board, secondRef, firstRef, fx, fy);
    }
    // Also reached when BombWith stops early, since its co_return ends only that routine.
    AchievementSites::CombinationDone();
}

engine::Routine SwapCombination::TwoLines(GameSystem_3Match& board, engine::ComponentRef<Block> first,
                                          engine::ComponentRef<Block> second, int fx, int fy) {
    // FIXED has to be set before the cross is read: line queries pass over FIXED tiles, which
    // keeps the pair out of its own blast list.
    fixAndFlash(*first.get(), *second.get());
    const HeldBlocks cross = GameSystem_3Match::hold(SpecialActivation::CrossList(board, fx, fy));
    co_await engine::waitSeconds(kWaitSeconds);
    burstAndDestroy(board, board.liveTiles(cross), fx, fy, SpecialBlock::MATCHED_CROSS,
                    {first.get(), second.get()});
    AchievementSites::LineTilesCombined();
}

engine::Routine SwapCombination::CrossWith(GameSystem_3Match& board, engine::ComponentRef<Block> first,
                                           engine::ComponentRef<Block> second, int sx, int sy, bool rows,
                                           bool columns) {
    fixAndFlash(*first.get(), *second.get());
    const int lastRow = board.rows() - 1;
    const int lastColumn = board.columns() - 1;
    struct Line {
        HeldBlocks tiles;
        int x;
        int y;
        SpecialBlock burst;
    };
    // The neighbouring lines come first and the centre cross last. For a cross with a row tile
    // around (3, 4) that is row 3, row 5, then column 3 with row 4; tile (3, 3) is in row 3 and in
    // column 3, so it sits in two lists.
    std::vector<Line> lines;
    if (rows) {
        // A line off the board is left empty instead of queried: with sy = 0 this entry holds no
        // tiles, and burstAndDestroy returns before the cell (sx, -1) is used.
        lines.push_back({sy >= 1 ? GameSystem_3Match::hold(board.findBlockLine(sy - 1, true)) : HeldBlocks{},
                         sx, sy - 1, SpecialBlock::MATCHED_4_HOR});
        lines.push_back(
            {sy < lastRow ? GameSystem_3Match::hold(board.findBlockLine(sy + 1, true)) : HeldBlocks{}, sx,
             sy + 1, SpecialBlock::MATCHED_4_HOR});
    }
    if (columns) {
        lines.push_back({sx >= 1 ? GameSystem_3Match::hold(board.findBlockLine(sx - 1, false)) : HeldBlocks{},
                         sx - 1, sy, SpecialBlock::MATCHED_4_VER});
        lines.push_back(
            {sx < lastColumn ? GameSystem_3Match::hold(board.findBlockLine(sx + 1, false)) : HeldBlocks{},
             sx + 1, sy, SpecialBlock::MATCHED_4_VER});
    }
    lines.push_back({GameSystem_3Match::hold(SpecialActivation::CrossList(board, sx, sy)), sx, sy,
                     SpecialBlock::MATCHED_CROSS});
    co_await engine::waitSeconds(kWaitSeconds);
    // Every list of the step is read before the first destruction, so a tile shared by two lists
    // is processed by both.
    std::vector<BlockList> live;
    for (const Line& line : lines) {
        live.push_back(board.liveTiles(line.tiles));
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        burstAndDestroy(board, live[i], lines[i].x, lines[i].y, lines[i].burst, {first.get(), second.get()});
    }
    AchievementSites::LineTilesCombined();
}

engine::Routine SwapCombination::BombWith(GameSystem_3Match& board, engine::ComponentRef<Block> bomb,
                                          engine::ComponentRef<Block> partner, int px, int py) {
    // Takes back the busy marks set by Run. Fire marks a special partner busy again, the bomb is
    // marked again only when its own step starts, and a plain partner stays unmarked in this
    // routine.
    bomb->isBusy = false;
    partner->isBusy = false;
    AchievementSites::ColourBombCombined(partner->_specialType);
    if (partner->_specialType != SpecialBlock::NONE) {
        const SpecialBlock kind = partner->_specialType;
        // Firing comes before the list is read: Fire makes the partner FIXED and BlastList leaves
        // out FIXED tiles, so the partner is not among its own targets.
        SpecialActivation::Fire(*partner.get());
        const HeldBlocks blast = GameSystem_3Match::hold(SpecialActivation::BlastList(board, px, py, kind));
        co_await engine::waitSeconds(kWaitSeconds);
        const BlockList live = board.liveTiles(blast);
        // If the partner left the board during the wait, its burst is skipped, yet the tiles on
        // its lines are still destroyed.
        if (Block* fired = partner.get()) {
            SpecialActivation::Explosion(board, *fired, kind);
        }
        SpecialActivation::Destroy(board, live, {partner.get()});
        AchievementSites::ColourBombPartnerFired();
    }
    Block* bombTile = bomb.get();
    Block* partnerTile = partner.get();
    // The partner supplies the colour and the bomb the beams, so losing either one by now ends the
    // routine before the wipe.
    if (bombTile == nullptr || partnerTile == nullptr) {
        co_return;
    }
    bombTile->isBusy = true;
    flash(*bombTile);
    // Read only after a special partner's blast, so the list reflects the board at this moment.
    // With the colour looked up before the second wait, the wipe no longer depends on the partner
    // surviving it.
    const HeldBlocks colour =
        GameSystem_3Match::hold(GameSystem_3Match::asBlocks(board.findBlocksOfType(partnerTile->_type)));
    co_await engine::waitSeconds(kWaitSeconds);
    const BlockList wiped = board.liveTiles(colour);
    if (Block* source = bomb.get()) {
        SpecialActivation::Sparkling(board, *source, wiped);
    }
    SpecialActivation::Destroy(board, wiped, {partner.get(), bomb.get()});
}

engine::Routine SwapCombination::TwoBombs(GameSystem_3Match& board, engine::ComponentRef<Block> first,
                                          engine::ComponentRef<Block> second) {
    // The bombs only flash here; unlike the line and cross pairs they are not made FIXED by this
    // routine.
    flash(*first.get());
    flash(*second.get());
    AchievementSites::ColourBombCombined(SpecialBlock::MATCHED_5);
    const HeldBlocks all = GameSystem_3Match::hold(
        GameSystem_3Match::asBlocks(board.GetAllBlocksOfType(CommonBlock::NONE, false)));
    co_await engine::waitSeconds(kWaitSeconds);
    const BlockList wiped = board.liveTiles(all);
    if (Block* source = second.get()) {
        SpecialActivation::Sparkling(board, *source, wiped);
    }
    SpecialActivation::Destroy(board, wiped, {first.get(), second.get()});
}
