/*
 * Runs the board's part of each frame and leaves refill, special firing and swap combinations to
 * BoardRefill, SpecialActivation and SwapCombination. Control passes through _gameState: a touch
 * moves GAME_PLAYING to GAME_SELECT_BLOCK, a drag leads to swapBlock and GAME_BUSY, and in that
 * state the scan destroys one group per pass. _isFilling, isSpecialActivated and running tile
 * animations hold the scan back, so a refill or blast finishes before the board is read again. A
 * tile's cell and its _posInBoard must change together, because liveTiles and destroyBlocks
 * compare the two to tell whether a tile is still in place.
 */
#include "board/GameSystem_3Match.hpp"

#include <algorithm>

#include "battle/Monster.hpp"
#include "battle/UIElements.hpp"
#include "board/Block.hpp"
#include "board/BoardRefill.hpp"
#include "board/FlyingDot.hpp"
#include "board/SpecialActivation.hpp"
#include "board/SwapCombination.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "core/NumberLabel.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_state.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/util/random.hpp"

namespace {

constexpr float kSwapSeconds = 0.3f;
// The combo index runs from 0 to 6 and then starts over, so the eighth pass in a row plays the
// first clip again.
constexpr std::size_t kComboClips = 7;

// Compares addresses, so two tiles of the same colour are still different entries.
bool contains(const GameSystem_3Match::BlockList& list, const Block* block) {
    return std::find(list.begin(), list.end(), block) != list.end();
}

// Reads the first touch alone; further fingers are ignored. `position` is written only when the
// result is true, so callers must not read it otherwise.
bool isPrimaryHeld(const engine::InputState& input, engine::Vec2& position) {
    if (input.touches().empty()) {
        return false;
    }
    const engine::Touch& touch = input.touches().front();
    // A touch can still be listed in the frame it ends, and that frame must already count as a
    // release.
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        return false;
    }
    position = touch.position;
    return true;
}

}  // namespace

GameSystem_3Match::GameSystem_3Match() {
    timeLimit = 90.0f;
    moveLimit = 22;
}

// The cast gives nullptr for an empty cell as well as for a tile that is not a Block, so callers
// need one check for both. Neighbour lookups pass coordinates one step off the grid, which leaves
// range handling to tileAt.
Block* GameSystem_3Match::blockAt(int x, int y) const {
    return dynamic_cast<Block*>(tileAt(x, y));
}

// Filters handles taken before a wait. A tile drops out when its handle is empty, when it is being
// destroyed, or when its cell now holds something else, as after another blast has cleared it.
// Order and duplicates are kept.
GameSystem_3Match::BlockList GameSystem_3Match::liveTiles(const HeldBlocks& held) const {
    BlockList live;
    for (const engine::ComponentRef<Block>& ref : held) {
        Block* tile = ref.get();
        if (tile != nullptr && !tile->isDestroying &&
            blockAt(static_cast<int>(tile->_posInBoard.x), static_cast<int>(tile->_posInBoard.y)) == tile) {
            live.push_back(tile);
        }
    }
    return live;
}

// Take handles before a co_await and pass them through liveTiles after it; raw pointers in a
// BlockList could dangle by then.
GameSystem_3Match::HeldBlocks GameSystem_3Match::hold(const BlockList& tiles) {
    HeldBlocks held;
    held.reserve(tiles.size());
    for (Block* tile : tiles) {
        held.emplace_back(tile);
    }
    return held;
}

GameSystem_3Match::BlockList GameSystem_3Match::asBlocks(const std::vector<BoardTile*>& tiles) {
    BlockList blocks;
    blocks.reserve(tiles.size());
    for (BoardTile* tile : tiles) {
        if (auto* block = dynamic_cast<Block*>(tile)) {
            blocks.push_back(block);
        }
    }
    return blocks;
}

// The BoardRefill object is a temporary built for this one call, so it keeps no members from frame
// to frame.
void GameSystem_3Match::updateEmptyFill() {
    BoardRefill(*this).updateEmptyFill();
}

void GameSystem_3Match::updatePushBlocks() {
    BoardRefill(*this).updatePushBlocks(engine().clock().deltaTime());
}

engine::Routine GameSystem_3Match::ActivateSpecialBlock(engine::ComponentRef<Block> specBlock) {
    return SpecialActivation::Run(*this, std::move(specBlock));
}

engine::Routine GameSystem_3Match::ActivateSpecialCombinations(engine::ComponentRef<Block> first,
                                                               engine::ComponentRef<Block> second) {
    return SwapCombination::Run(*this, std::move(first), std::move(second));
}

// Explosion reads the centre from `current` straight away, so the tile must still be alive at the
// call.
void GameSystem_3Match::GenerateBlockExplosion(Block& current, SpecialBlock type) {
    SpecialActivation::Explosion(*this, current, type);
}

void GameSystem_3Match::GenerateBlockSparkling(Block& current, const BlockList& blocks) {
    SpecialActivation::Sparkling(*this, current, blocks);
}

void GameSystem_3Match::sendFlyingDot(Block& tile, engine::GameObject& gauge) {
    FlyingDot* dot = tile.flyingDot.get();
    engine::GameObject* panel = ui() != nullptr ? ui()->_panel.get() : nullptr;
    // The random draw comes last in the condition, so a tile without a dot, or a missing panel,
    // uses up no number from the effects stream.
    if (dot == nullptr || panel == nullptr ||
        engine::RandomStreams::stream(kEffectsStream).range(0, 2) != 1) {
        return;
    }
    // A tile has one dot: once it flies, a second pass over the tile (overlapping blasts) sends none.
    tile.flyingDot = {};
    // The gauge's point, carried over as the negated world origin in the gauge's own space.
    const engine::Vec3 origin = gauge.transform().inverseTransformPoint({0.0f, 0.0f, 0.0f});
    dot->gameObject().setActive(true);
    dot->generate(*panel, {-origin.x, -origin.y});
}

void GameSystem_3Match::addScore(int points) {
    // The record jumps to the new total at once; only the label counts up to it, with its own
    // speed and suffix. Game logic should read missionRecord, not the label.
    missionRecord += points;
    if (NumberLabel* label = missionRecordScore.get()) {
        label->setNumberTo(missionRecord, label->_speed, label->_apndx, false);
    }
}

void GameSystem_3Match::update(float dtSeconds) {
    if (_gameEnd) {
        return;
    }
    // The battle layers run first, so the scan sees any state they changed in this same frame.
    GameSystem_SpecialMode::update(dtSeconds);
    updateThreeMatching();
}

void GameSystem_3Match::lateUpdate(float dtSeconds) {
    if (_gameEnd) {
        return;
    }
    GameSystem_SpecialMode::lateUpdate(dtSeconds);
    // Order matters here: input refuses touches while a cell is empty, so the gravity step goes
    // first and lets the input step judge the board as it stands after this frame's falls.
    updateEmptyFill();
    updateTouchBoard();
    updatePushBlocks();
}

engine::Vec2 GameSystem_3Match::tilePos(int x, int y) {
    if (x < 0 || y < 0 || x >= static_cast<int>(_tilesNum.x) || y >= static_cast<int>(_tilesNum.y)) {
        // (0, 0) is also a possible position on the panel, so the result cannot tell a caller that
        // the cell was out of range.
        return {0.0f, 0.0f};
    }
    engine::GameObject* board = ui() != nullptr ? ui()->_board.get() : nullptr;
    engine::Vec2 origin;
    float width = 0.0f;
    float height = 0.0f;
    // Without a board widget, origin and size stay 0 and the grid is laid out from the panel's own
    // origin.
    if (board != nullptr) {
        origin = board->transform().localPosition().xy();
        if (auto* sprite = board->getComponent<engine::Sprite>()) {
            width = static_cast<float>(sprite->width());
            height = static_cast<float>(sprite->height());
        }
    }
    const engine::Vec2 s = _tileSize;
    const engine::Vec2 p = _boardPadding;
    const engine::Vec2 m = _tilesMargin;
    const float n = _tilesNum.y;
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    // Integer halves, as the widget's size is whole.
    const float halfW = static_cast<float>(static_cast<int>(width) / 2);
    // The half size moves the origin from the widget's centre to its lower left corner, and half a
    // tile then leads to the cell's centre. Row 0 is at the top, hence n - fy - 1. With 7 rows of
    // 100 on a board 700 high, and no padding, margin or offset, row 0 gives 600 - 350 + 50 = 300
    // and row 6 gives 0 - 350 + 50 = -300.
    const float halfH = static_cast<float>(static_cast<int>(height) / 2);
    return {p.x + (fx * s.x + origin.x - halfW + s.x / 2.0f) + fx * m.x,
            p.y + (s.y * (n - fy - 1.0f) + origin.y - halfH + s.y / 2.0f) + fy * m.y};
}

// ---- input and swap ----

void GameSystem_3Match::updateTouchBoard() {
    // This return leaves _gameState alone, so a finger lifted during an animation or a popup is
    // noticed by the first later call that gets past this check.
    if (isBlocksMoveToAnim() || PopupsContainer::Current(world()) != PopupsContainer::PopupType::NONE) {
        return;
    }
    engine::Vec2 screen;
    // No touch counts while a cell waits for its refill; a held selection is let go.
    const bool held = !hasEmptyCell() && isPrimaryHeld(engine().input(), screen);
    if (!held) {
        // A press on a covered or empty cell is forgotten on release. Until then neither branch
        // below matches, so sliding on to a good tile does not select it.
        if (_gameState == GameState::GAME_SELECT_WRONG_BLOCK) {
            _gameState = GameState::GAME_PLAYING;
        } else if (_gameState == GameState::GAME_SELECT_BLOCK) {
            if (Block* selected =
                    blockAt(static_cast<int>(_selectedBlock.x), static_cast<int>(_selectedBlock.y))) {
                selected->touchUp();
            }
            _gameState = GameState::GAME_PLAYING;
        }
        return;
    }
    const engine::Vec3 point = screenTo2DPoint({screen.x, screen.y, 0.0f});
    engine::GameObject* shade = ui() != nullptr ? ui()->_shade.get() : nullptr;
    engine::GameObject* board = ui() != nullptr ? ui()->_board.get() : nullptr;
    // The shade wins over the board, so a point on both is ignored. Leaving the board during a
    // drag keeps the selection, and the drag can go on when the finger returns.
    if ((shade != nullptr && intersectNodeToPoint(*shade, point)) || board == nullptr ||
        !intersectNodeToPoint(*board, point)) {
        return;
    }
    if (_gameState == GameState::GAME_SELECT_BLOCK) {
        const int x = static_cast<int>(_selectedBlock.x);
        const int y = static_cast<int>(_selectedBlock.y);
        Block* selected = blockAt(x, y);
        // While the finger is still over the selected tile there is no direction to read yet.
        if (selected == nullptr || intersectNodeToPoint(selected->gameObject(), point)) {
            return;
        }
        selected->touchUp();
        const engine::Vec3 at = selected->gameObject().transform().localPosition();
        const float dx = point.x - at.x;
        const float dy = point.y - at.y;
        int tx = x;
        int ty = y;
        // The longer axis decides and a tie counts as vertical. From cell (3, 4), dx = 60 and dy =
        // -20 lead to (4, 4), while dx = 10 and dy = -70 lead to (3, 5).
        if (std::abs(dx) > std::abs(dy)) {
            tx = dx > 0.0f ? x + 1 : x - 1;
        } else {
            // Rows grow downwards while panel y grows upwards.
            ty = dy < 0.0f ? y + 1 : y - 1;
        }
        const Block* target = blockAt(tx, ty);
        // The state stays GAME_SELECT_BLOCK after a blocked or missing neighbour, so the same
        // touch can still be steered to another one.
        if (target == nullptr || target->_closedType != ClosedBlock::NONE) {
            return;
        }
        _gameState = GameState::GAME_SWAP_BLOCK;
        swapBlock(x, y, tx, ty);
        if (LM && LM->levelData) {
            PlaySound(LM->levelData->swipeBlock);
        }
    } else if (_gameState == GameState::GAME_PLAYING) {
        const engine::Vec2 cell = findIntersectBlock(point);
        // A negative x is how findIntersectBlock reports that no cell was hit.
        if (cell.x < 0.0f) {
            return;
        }
        _selectedBlock = cell;
        Block* tile = blockAt(static_cast<int>(cell.x), static_cast<int>(cell.y));
        if (tile != nullptr && tile->_closedType == ClosedBlock::NONE) {
            _gameState = GameState::GAME_SELECT_BLOCK;
            tile->touchDown();
        } else {
            _gameState = GameState::GAME_SELECT_WRONG_BLOCK;
        }
    }
}

void GameSystem_3Match::swapBlock(int i, int j, int ti, int tj) {
    // `first` is the tile on the target cell and `second` the dragged one; the combination routine
    // expects them in this order.
    Block* first = blockAt(ti, tj);
    Block* second = blockAt(i, j);
    if (first == nullptr || second == nullptr) {
        // Nothing to exchange: no move is made.
        _gameState = GameState::GAME_PLAYING;
        return;
    }
    _playerAction = PlayerActions::WAITING;
    _gameState = GameState::GAME_BUSY;
    // The turn is spent before any run is looked for, and nothing here swaps the tiles back when
    // the scan finds none.
    decreaseTurn();
    // A combination reads the board before the exchange: its first step runs inside this call.
    if (SwapCombination::Combines(*first, *second)) {
        startRoutine(ActivateSpecialCombinations(first->refAs<Block>(), second->refAs<Block>()));
    }
    // Both cells and both _posInBoard values change before the slide starts, so the grid already
    // shows the new order while the tiles are still moving.
    setTile(ti, tj, second);
    setTile(i, j, first);
    second->_posInBoard = {static_cast<float>(ti), static_cast<float>(tj)};
    first->_posInBoard = {static_cast<float>(i), static_cast<float>(j)};
    // isSpecialActivated is read after the combination's first step, so a flag set by that step
    // already shapes both moves.
    second->moveTo(tilePos(ti, tj), false, kSwapSeconds, !isSpecialActivated);
    first->moveTo(tilePos(i, j), false, kSwapSeconds, !isSpecialActivated);
}

// ---- scan ----

void GameSystem_3Match::closePendingRun(std::vector<BlockList>& ori) {
    if (store.size() >= 3) {
        ori.push_back(store);
    }
    store.clear();
}

// Returns the colour to pass in for the next cell. For a line A A A C C, the first A opens a run,
// the next two extend it, the first C closes it as a run of three and opens another, and
// closePendingRun at the line's end drops the two C. CHAINED tiles take part in runs like open
// ones.
CommonBlock GameSystem_3Match::checkDestroyBlock(CommonBlock type, std::vector<BlockList>& ori, int i,
                                                 int j) {
    Block* tile = blockAt(i, j);
    if (tile == nullptr || tile->isBusy) {
        store.clear();
        return CommonBlock::NONE;
    }
    if (tile->_closedType == ClosedBlock::DIRTY || tile->_closedType == ClosedBlock::FIXED) {
        closePendingRun(ori);
        // Any colour would do here, since the store is now empty: the next tile either matches
        // BLUE and is added, or differs, closes nothing and is added.
        return CommonBlock::BLUE;
    }
    if (tile->_type == type) {
        store.push_back(tile);
        return type;
    }
    closePendingRun(ori);
    store.push_back(tile);
    return tile->_type;
}

// The result points into `ori`, so it is valid only until that list is changed.
GameSystem_3Match::BlockList* GameSystem_3Match::findDestroyBlockInList(std::vector<BlockList>& ori,
                                                                        const Block* b) {
    for (BlockList& run : ori) {
        if (contains(run, b)) {
            return &run;
        }
    }
    return nullptr;
}

Block* GameSystem_3Match::findCrossBlock(const BlockList& v, const BlockList& h) {
    for (Block* tile : v) {
        if (contains(h, tile)) {
            return tile;
        }
    }
    return nullptr;
}

GameSystem_3Match::BlockList GameSystem_3Match::findBlockLine(int line, bool ori) const {
    BlockList found;
    const int length = ori ? columns() : rows();
    for (int k = 0; k < length; ++k) {
        Block* tile = ori ? blockAt(k, line) : blockAt(line, k);
        // A firing special is FIXED, which keeps it out of its own blast and out of those of
        // others. CHAINED and DIRTY tiles stay in.
        if (tile != nullptr && tile->_closedType != ClosedBlock::FIXED) {
            found.push_back(tile);
        }
    }
    return found;
}

bool GameSystem_3Match::checkIsSameBlock(const Block* b1, const Block* b2, const Block* b3) {
    return b1 != nullptr && b2 != nullptr && b3 != nullptr && b1->_type == b2->_type &&
           b2->_type == b3->_type;
}

void GameSystem_3Match::updateThreeMatching() {
    if (_gameState == GameState::GAME_ENTRY) {
        // Leaving GAME_ENTRY at once makes this opening step run a single time, even without a
        // label to show.
        _gameState = GameState::GAME_WORK;
        if (engine::Label* label = ui() != nullptr ? ui()->_descriptLabel.get() : nullptr) {
            label->setText("SURVIVE");
            if (auto* animator = label->gameObject().getComponent<engine::AnimatorComponent>()) {
                animator->animator().play("ReadyGo");
            }
        }
        return;
    }
    // The scan needs a board at rest: a tile still falling, or a blast still waiting, would be
    // matched in a cell it is about to leave.
    if (_isFilling || isSpecialActivated || _gameState != GameState::GAME_BUSY || isBlocksMoveToAnim()) {
        return;
    }
    destroyVertical.clear();
    destroyHorizontal.clear();
    store.clear();
    for (int x = 0; static_cast<float>(x) < _tilesNum.x; ++x) {
        store.clear();
        CommonBlock pending = CommonBlock::BLUE;
        for (int y = 0; static_cast<float>(y) < _tilesNum.y; ++y) {
            pending = checkDestroyBlock(pending, destroyVertical, x, y);
        }
        closePendingRun(destroyVertical);
    }
    for (int y = 0; static_cast<float>(y) < _tilesNum.y; ++y) {
        store.clear();
        CommonBlock pending = CommonBlock::BLUE;
        for (int x = 0; static_cast<float>(x) < _tilesNum.x; ++x) {
            pending = checkDestroyBlock(pending, destroyHorizontal, x, y);
        }
        closePendingRun(destroyHorizontal);
    }

    // One group goes per pass. Other runs found now are thrown away and looked for again once the
    // board has settled, when they may have changed.
    BlockList group;
    SpecialBlock kind = SpecialBlock::NONE;
    if (!destroyVertical.empty()) {
        const BlockList& column = destroyVertical.front();
        const BlockList* row = nullptr;
        for (const Block* tile : column) {
            // The first horizontal run that shares a tile with the column is merged; any further
            // crossing run waits for a later pass.
            if ((row = findDestroyBlockInList(destroyHorizontal, tile)) != nullptr) {
                break;
            }
        }
        group = column;
        if (row != nullptr) {
            for (Block* tile : *row) {
                if (!contains(group, tile)) {
                    group.push_back(tile);
                }
            }
            // A column of 3 crossing a row of 3 gives 5 different tiles and MATCHED_CROSS. A
            // column of 5 crossing a row of 3 gives 7 tiles and MATCHED_5, since the straight five
            // counts more.
            kind = column.size() >= 5 || row->size() >= 5 ? SpecialBlock::MATCHED_5
                                                          : SpecialBlock::MATCHED_CROSS;
        } else {
            // With a lone column the kind matters from 4 tiles on: destroyBlocks leaves no special
            // for 3, and turns this kind into MATCHED_5 for 5 or more.
            kind = SpecialBlock::MATCHED_4_VER;
        }
    } else if (!destroyHorizontal.empty()) {
        group = destroyHorizontal.front();
        kind = SpecialBlock::MATCHED_4_HOR;
    } else {
        _playerAction = PlayerActions::MOVING;
        return;
    }
    // `group` is a copy, so it does not depend on the scan lists, which are cleared right after.
    destroyBlocks(group, nullptr, true, kind, nullptr);
    // The lists only live for this pass.
    destroyVertical.clear();
    destroyHorizontal.clear();
    store.clear();

    if (comboSoundIndex >= static_cast<int>(kComboClips)) {
        comboSoundIndex = 0;
    }
    if (LM && LM->levelData && comboSoundIndex >= 0 &&
        static_cast<std::size_t>(comboSoundIndex) < LM->levelData->comboSounds.size()) {
        PlaySound(LM->levelData->comboSounds[static_cast<std::size_t>(comboSoundIndex)]);
    }
    // The index moves on even when no clip was played, so it counts passes rather than sounds.
    ++comboSoundIndex;
}
