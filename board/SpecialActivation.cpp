/*
 * Fires special tiles as coroutines: Run marks the tile, then LineBlast clears a row, a column or
 * both, or ColourWipe clears the tiles picked by a neighbour. Victims are listed before a wait,
 * held as handles and filtered through the board's liveTiles after it. Destroy hands them to the
 * board's destroyBlocks, which starts a new Run for each special it hits, and so chains grow.
 * Explosion and Sparkling only draw effects, and the destruction goes ahead without them when a
 * template or the panel is missing.
 */
#include "board/SpecialActivation.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "achievements/AchievementSites.hpp"
#include "battle/UIElements.hpp"
#include "board/Block.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/components/particle_system_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/sprite.hpp"

namespace {

using BlockList = GameSystem_3Match::BlockList;

// Below this distance on both axes a tile counts as standing on the centre, where a beam would
// have no length or direction.
constexpr float kSameSpot = 0.00001f;

void playElectricity(GameSystem_3Match& board) {
    if (board.LM && board.LM->levelData) {
        board.LM->PlaySingleShot(board.LM->levelData->electricity);
    }
}

engine::GameObject* panelOf(GameSystem_3Match& board) {
    return board.uiElms ? board.uiElms->_panel.get() : nullptr;
}

// A new effect object from the template named on the battle holder, on the panel at `at`, scale 1.
engine::GameObject* effectAt(GameSystem_3Match& board, const std::string& prefab, engine::Vec2 at) {
    engine::GameObject* panel = panelOf(board);
    // Checking the template first makes effects optional; callers must expect nullptr.
    if (prefab.empty() || panel == nullptr || !board.engine().templates().has(prefab)) {
        return nullptr;
    }
    engine::GameObject* object = board.engine().instantiate(prefab, panel, {at.x, at.y, 0.0f}).get();
    if (object != nullptr) {
        object->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    }
    return object;
}

// The position is relative to the tile's parent. Effects are placed on the panel with it, so tiles
// need the panel as their parent too.
engine::Vec2 localOf(const Block& tile) {
    return tile.gameObject().transform().localPosition().xy();
}

int cellX(const Block& tile) {
    return static_cast<int>(tile._posInBoard.x);
}
int cellY(const Block& tile) {
    return static_cast<int>(tile._posInBoard.y);
}

// Keeps the order and adds a shared tile once, so the crossing tile of a column and a row is not
// destroyed twice.
void appendOnce(BlockList& into, const BlockList& from) {
    for (Block* tile : from) {
        if (std::find(into.begin(), into.end(), tile) == into.end()) {
            into.push_back(tile);
        }
    }
}

}  // namespace

void SpecialActivation::Fire(Block& tile, bool fix) {
    // isBusy makes destroyBlocks skip the tile and the scan ignore it, while FIXED keeps it out of
    // findBlockLine. Both have to be set before any blast list is built.
    tile.isBusy = true;
    // A mark left from an earlier phase (a bomb that stayed on the board) must not keep this
    // firing from ending the phase it starts.
    tile.denySpecialActivation = false;
    if (fix) {
        tile._closedType = ClosedBlock::FIXED;
    }
    if (auto* animator = tile.gameObject().getComponent<engine::AnimatorComponent>()) {
        animator->animator().setInteger("blink", 0);
        animator->animator().setTrigger("flashSpecial");
    }
}

// On a full grid of 7 columns and 8 rows this gives 8 + 7 - 1 = 14 tiles, or 13 when the centre
// tile is already FIXED by its own firing.
BlockList SpecialActivation::CrossList(const GameSystem_3Match& board, int column, int row) {
    BlockList list = board.findBlockLine(column, false);
    appendOnce(list, board.findBlockLine(row, true));
    return list;
}

BlockList SpecialActivation::BlastList(const GameSystem_3Match& board, int x, int y, SpecialBlock kind) {
    switch (kind) {
        case SpecialBlock::MATCHED_CROSS:
            return CrossList(board, x, y);
        case SpecialBlock::MATCHED_4_VER:
            return board.findBlockLine(x, false);
        case SpecialBlock::MATCHED_4_HOR:
            return board.findBlockLine(y, true);
        default:
            // MATCHED_5 has no line of its own and gets an empty list; ColourWipe handles it
            // instead.
            return {};
    }
}

void SpecialActivation::Destroy(GameSystem_3Match& board, const BlockList& list, const BlockList& specials) {
    BlockList firing;
    // Callers pass handle.get() results, which are null once a special has gone, so these are
    // dropped here.
    for (Block* tile : specials) {
        if (tile != nullptr) {
            firing.push_back(tile);
        }
    }
    // The kind is only a filler: without a focus and without useMoreMatch, destroyBlocks creates
    // no special.
    board.destroyBlocks(list, nullptr, false, SpecialBlock::MATCHED_4_HOR, &firing);
}

// Up to the first wait this runs inside startRoutine, so the score, the flag and the firing marks
// are in place before the caller goes on.
engine::Routine SpecialActivation::Run(GameSystem_3Match& board, engine::ComponentRef<Block> specBlock) {
    Block* tile = specBlock.get();
    if (tile == nullptr) {
        co_return;
    }
    board.addScore(kScore);
    // Holds the match scan back while the blast is waiting.
    board.isSpecialActivated = true;
    const SpecialBlock kind = tile->_specialType;
    Fire(*tile);
    if (kind == SpecialBlock::MATCHED_5) {
        co_await ColourWipe(board, specBlock);
    } else {
        co_await LineBlast(board, specBlock, kind);
    }
}

engine::Routine SpecialActivation::LineBlast(GameSystem_3Match& board, engine::ComponentRef<Block> specBlock,
                                             SpecialBlock kind) {
    AchievementSites::SpecialTileFired(kind);
    // Needs no null check, because Run has just tested the handle and nothing has waited in
    // between. The reference must not be used after the wait below.
    const Block& tile = *specBlock.get();
    // The victims are fixed now, so tiles that reach the line during the delay are spared.
    const GameSystem_3Match::HeldBlocks blast =
        GameSystem_3Match::hold(BlastList(board, cellX(tile), cellY(tile), kind));
    co_await engine::waitSeconds(kBlastDelaySeconds);
    const BlockList live = board.liveTiles(blast);
    // If the special has vanished during the wait, only its burst is left out; its victims are
    // still destroyed.
    if (Block* fired = specBlock.get()) {
        Explosion(board, *fired, kind);
    }
    Destroy(board, live, {specBlock.get()});
}

engine::Routine SpecialActivation::ColourWipe(GameSystem_3Match& board,
                                              engine::ComponentRef<Block> specBlock) {
    AchievementSites::SpecialTileFired(SpecialBlock::MATCHED_5);
    const Block& bomb = *specBlock.get();
    const int x = cellX(bomb);
    const int y = cellY(bomb);
    // The order decides which neighbour is used: left, right, above, below. If the left one is
    // chained and the right one open, the right one sets what is wiped.
    const int cells[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    Block* neighbour = nullptr;
    for (const auto& cell : cells) {
        Block* candidate = board.blockAt(cell[0], cell[1]);
        if (candidate != nullptr && candidate->_closedType == ClosedBlock::NONE) {
            neighbour = candidate;
            break;
        }
    }
    if (neighbour == nullptr) {
        // Nothing to wipe: the bomb only flashes out, and its removal ends the phase.
        co_return;
    }
    // Held as a handle because the line special branch waits before using the neighbour again.
    const engine::ComponentRef<Block> chosen(neighbour);
    GameSystem_3Match::HeldBlocks colour;
    // A plain neighbour chooses its colour, and the wipe follows without any delay.
    if (neighbour->_specialType == SpecialBlock::NONE) {
        colour =
            GameSystem_3Match::hold(GameSystem_3Match::asBlocks(board.findBlocksOfType(neighbour->_type)));
    } else if (neighbour->_specialType == SpecialBlock::MATCHED_5) {
        colour = GameSystem_3Match::hold(
            GameSystem_3Match::asBlocks(board.GetAllBlocksOfType(CommonBlock::NONE, false)));
    } else {
        colour =
            GameSystem_3Match::hold(GameSystem_3Match::asBlocks(board.findBlocksOfType(neighbour->_type)));
        const SpecialBlock kind = neighbour->_specialType;
        // Firing must come before BlastList, so that the neighbour, now FIXED, is left out of its
        // own line. It is fired directly and not through Run, so it adds no score of its own.
        Fire(*neighbour);
        const GameSystem_3Match::HeldBlocks blast =
            GameSystem_3Match::hold(BlastList(board, cellX(*neighbour), cellY(*neighbour), kind));
        co_await engine::waitSeconds(kBlastDelaySeconds);
        // Both lists are read before either is destroyed: a tile in both is processed twice.
        const BlockList live = board.liveTiles(blast);
        const BlockList wiped = board.liveTiles(colour);
        if (Block* fired = chosen.get()) {
            Explosion(board, *fired, kind);
        }
        Destroy(board, live, {chosen.get()});
        // The neighbour may also be in the colour list, but it is busy by now and destroyBlocks
        // passes over it.
        Wipe(board, specBlock, wiped, {chosen.get(), specBlock.get()});
        co_return;
    }
    Wipe(board, specBlock, board.liveTiles(colour), {chosen.get(), specBlock.get()});
}

void SpecialActivation::Wipe(GameSystem_3Match& board, const engine::ComponentRef<Block>& bomb,
                             const BlockList& wiped, const BlockList& specials) {
    // The beams are drawn first, while the listed tiles still stand where they were found.
    if (Block* fired = bomb.get()) {
        Sparkling(board, *fired, wiped);
    }
    Destroy(board, wiped, specials);
}

void SpecialActivation::Explosion(GameSystem_3Match& board, Block& current, SpecialBlock type) {
    ExplosionAt(board, localOf(current), cellX(current), cellY(current), type);
}

void SpecialActivation::ExplosionAtCell(GameSystem_3Match& board, int x, int y, SpecialBlock type) {
    // A tile on the cell gives its true position, which can differ from the grid while it moves;
    // an empty cell falls back to the layout position.
    if (Block* tile = board.blockAt(x, y)) {
        Explosion(board, *tile, type);
    } else {
        ExplosionAt(board, board.tilePos(x, y), x, y, type);
    }
}

void SpecialActivation::ExplosionAt(GameSystem_3Match& board, engine::Vec2 centre, int x, int y,
                                    SpecialBlock type) {
    playElectricity(board);
    const std::string prefab = board.uiElms ? board.uiElms->orbCenterPrefab : std::string();
    if (engine::GameObject* orb = effectAt(board, prefab, centre)) {
        board.world().destroyAfter(*orb, kEffectSeconds);
    }
    const int lastColumn = board.columns() - 1;
    const int lastRow = board.rows() - 1;
    std::vector<std::pair<int, int>> ends;
    // On a board with 7 columns, a horizontal blast at (2, 3) sends orbs to (6, 3) and (0, 3). A
    // vertical one goes to row 0 and the last row of column 2, and a cross sends all four.
    if (type == SpecialBlock::MATCHED_4_HOR || type == SpecialBlock::MATCHED_CROSS) {
        ends.insert(ends.end(), {{lastColumn, y}, {0, y}});
    }
    if (type == SpecialBlock::MATCHED_4_VER || type == SpecialBlock::MATCHED_CROSS) {
        ends.insert(ends.end(), {{x, 0}, {x, lastRow}});
    }
    for (const auto& [ex, ey] : ends) {
        const engine::Vec2 end = board.tilePos(ex, ey);
        // Every end gets a new orb starting at the centre, apart from the one that stays there.
        if (engine::GameObject* orb = effectAt(board, prefab, centre)) {
            board.MoveGameobjectToPosition(*orb, {end.x, end.y, -1.0f}, kOrbFlightSeconds, 0.0f);
        }
    }
}

void SpecialActivation::Sparkling(GameSystem_3Match& board, Block& current, const BlockList& blocks) {
    playElectricity(board);
    const engine::Vec2 centre = localOf(current);
    const std::string orbPrefab = board.uiElms ? board.uiElms->orbCenterPrefab : std::string();
    if (engine::GameObject* orb = effectAt(board, orbPrefab, centre)) {
        board.world().destroyAfter(*orb, kEffectSeconds);
    }
    const std::string sparkPrefab = board.uiElms ? board.uiElms->sparkCenterPrefab : std::string();
    for (Block* tile : blocks) {
        if (tile == nullptr) {
            continue;
        }
        const engine::Vec2 to = localOf(*tile);
        const float dx = to.x - centre.x;
        const float dy = to.y - centre.y;
        // The centre tile itself can be in the list and gets no beam.
        if (std::fabs(dx) < kSameSpot && std::fabs(dy) < kSameSpot) {
            continue;
        }
        engine::GameObject* spark = effectAt(board, sparkPrefab, centre);
        if (spark == nullptr) {
            continue;
        }
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (auto* particles = spark->getComponentInChildren<engine::ParticleSystemComponent>()) {
            particles->particles().setStartSize(distance * kSparkSizePerUnit);
        }
        // The beam lies along the object's x axis; stretch it to the tile and turn it there.
        if (auto* beam = spark->getComponent<engine::Sprite>()) {
            beam->setSize(static_cast<int>(distance), beam->height());
        }
        // atan2 covers all directions and the factor turns radians into degrees. For dx = 30 and
        // dy = 40 the beam is 50 long and turned by about 53 degrees; a tile straight to the left
        // gives 180.
        spark->transform().setLocalRotationZ(std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>);
        board.world().destroyAfter(*spark, kEffectSeconds);
    }
}
