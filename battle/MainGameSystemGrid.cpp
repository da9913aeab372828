// The controller's services over the board grid: preset tiles, new tiles for the refill, removal,
// the moving test, hit tests, the screen-to-board conversion and the queries by colour. Every scan
// walks the columns from the left and, within a column, the rows from the top.

#include <string_view>

#include "battle/MainGameSystem.hpp"
#include "battle/UIElements.hpp"
#include "core/LevelData.hpp"
#include "core/LevelManager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/log/log.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_widget.hpp"

namespace {

// Keeps the grid _tiles[x][y] in step with the tile objects in the scene. Level loading and the
// refill create objects and enter them through setTile, RemoveBlock marks tiles and lets them die
// later, and DestroyWrongBlocks clears objects the grid no longer holds. The scans go through
// forEachCell, whose callback returns false to stop early, which makes the whole call return
// false. Hit tests work in the board panel's local space, so screen positions have to pass through
// screenTo2DPoint first.
constexpr float kNewTileHeight = 500.0f;
constexpr int kCoverDepth = 9;

// Column and row of a preset tile's "x,y" (empty pieces dropped); none when malformed.
std::optional<std::pair<int, int>> parseCell(std::string_view text) {
    std::vector<int> parts;
    std::size_t begin = 0;
    // "3,5" yields the pieces "3" and "5" and so column 3, row 5; "3,,5" gives the same, "3" alone
    // is refused, and pieces after the second are ignored. The <= lets a text ending in a comma
    // finish with one empty piece.
    while (begin <= text.size()) {
        const std::size_t comma = text.find(',', begin);
        const std::string_view piece =
            text.substr(begin, comma == std::string_view::npos ? text.size() - begin : comma - begin);
        if (!piece.empty()) {
            int value = 0;
            for (char c : piece) {
                // The size test comes before the multiplication, so the largest value that can
                // form is 1000009 and an int cannot overflow. A minus sign is not a digit, so
                // negative cells are refused as well.
                if (c < '0' || c > '9' || value > 100000) {
                    return std::nullopt;
                }
                value = value * 10 + (c - '0');
            }
            parts.push_back(value);
        }
        if (comma == std::string_view::npos) {
            break;
        }
        begin = comma + 1;
    }
    if (parts.size() < 2) {
        return std::nullopt;
    }
    return std::make_pair(parts[0], parts[1]);
}

void sizeSprite(engine::GameObject& tile, engine::Vec2 size) {
    if (auto* sprite = tile.getComponent<engine::Sprite>()) {
        sprite->setSize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
}

// The colour a plain tile template carries, read from a throwaway instance under an inactive
// holder (so nothing of it starts).
CommonBlock templateColour(engine::Engine& engine, const std::string& prefab) {
    CommonBlock colour = CommonBlock::NONE;
    engine::GameObject& holder = engine.world().createObject("TemplateProbe");
    holder.setActive(false);
    if (engine::GameObject* probe = engine.instantiate(prefab, &holder).get()) {
        if (auto* tile = probe->getComponent<BoardTile>()) {
            colour = tile->_type;
        }
    }
    // Destroyed at once, so the probe tile is not met by a later scan such as DestroyWrongBlocks,
    // which includes inactive objects.
    engine.world().destroyNow(holder);
    return colour;
}

}  // namespace

// Null means either an empty cell or one outside the board; a caller that must tell them apart has
// to test the bounds itself.
BoardTile* MainGameSystem::tileAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= columns() || y >= rows()) {
        return nullptr;
    }
    return _tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].get();
}

// Only the reference changes: the tile that was in the cell is not destroyed, and null empties the
// cell.
void MainGameSystem::setTile(int x, int y, BoardTile* tile) {
    if (x < 0 || y < 0 || x >= columns() || y >= rows()) {
        return;
    }
    _tiles[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = engine::ComponentRef<BoardTile>(tile);
}

MainGameSystem::BlockPrefab MainGameSystem::GetBlockPrefabByTypes(CommonBlock type, SpecialBlock specType,
                                                                  ClosedBlock closedType) const {
    const LevelData* data = LM ? LM->levelData.get() : nullptr;
    if (data == nullptr) {
        return {"-", ""};
    }
    // A fixed cover wins over colour and special type, because it has a template of its own.
    if (closedType == ClosedBlock::FIXED) {
        return {"-", data->fixedBlockPrefab};
    }
    switch (specType) {
        case SpecialBlock::NONE:
            for (const std::string& prefab : data->blockPrefabs) {
                // Reading a template's colour means building an instance, so each result is cached
                // by prefab name. The first template in level order with the wanted colour is
                // chosen.
                auto known = prefabColours_.find(prefab);
                if (known == prefabColours_.end()) {
                    known = prefabColours_.emplace(prefab, templateColour(engine(), prefab)).first;
                }
                if (known->second == type) {
                    return {"-", prefab};
                }
            }
            return {"-", ""};
        case SpecialBlock::MATCHED_4_VER:
            // The first member is the ending of the sprite name that LoadBlocksFromLevelContainer
            // builds; "-" marks a template whose sprite is left as it is.
            return {"ver", data->match4_Ver_BlockPrefab};
        case SpecialBlock::MATCHED_5:
            return {"-", data->match5_BlockPrefab};
        case SpecialBlock::MATCHED_CROSS:
            return {"cross", data->match5_Cross_BlockPrefab};
        case SpecialBlock::MATCHED_4_HOR:
        default:
            return {"hor", data->match4_Hor_BlockPrefab};
    }
}

void MainGameSystem::LoadBlocksFromLevelContainer() {
    // Old tiles go at once, inactive ones included, so none are left beside the new board.
    for (engine::GameObject* stale :
         engine::findObjectsWithTag(world(), "Block", engine::Inactive::Include)) {
        world().destroyNow(*stale);
    }
    engine::GameObject* panel = ui() != nullptr ? ui()->_panel.get() : nullptr;
    const LevelData* data = LM ? LM->levelData.get() : nullptr;
    int skipped = 0;
    for (const LevelCollection::Tile& preset : levelContainer.tiles) {
        const auto colour = EnumFromName<CommonBlock>(preset.Type);
        const auto special = EnumFromName<SpecialBlock>(preset.SpecialType);
        const auto cover = EnumFromName<ClosedBlock>(preset.ClosedType);
        const auto cell = parseCell(preset.Position);
        // A broken preset tile is left out; the refill fills its cell after the first move.
        if (!colour || !special || !cover || !cell || tileAt(cell->first, cell->second) != nullptr ||
            cell->first >= columns() || cell->second >= rows()) {
            ++skipped;
            continue;
        }
        const auto [x, y] = *cell;
        const BlockPrefab choice = GetBlockPrefabByTypes(*colour, *special, *cover);
        engine::GameObject* object =
            choice.prefab.empty()
                ? nullptr
                : engine().instantiate(choice.prefab, panel, engine::Vec3(tilePos(x, y), 0.0f)).get();
        BoardTile* tile = object != nullptr ? object->getComponent<BoardTile>() : nullptr;
        if (tile == nullptr) {
            ++skipped;
            if (object != nullptr) {
                world().destroyNow(*object);
            }
            continue;
        }
        sizeSprite(*object, _tileSize);
        tile->_posInBoard = {static_cast<float>(x), static_cast<float>(y)};
        if (*special != SpecialBlock::NONE) {
            // A MATCHED_5 tile belongs to no colour, so a query for a real colour passes it by.
            // The other specials share one template for all colours and get their sprite here,
            // named "block_", the colour in lower case, "_" and for example "ver".
            if (*special == SpecialBlock::MATCHED_5) {
                tile->_type = CommonBlock::NONE;
            } else {
                if (auto* sprite = tile->getSprite()) {
                    sprite->setSpriteName("block_" + EnumLowerName(*colour) + "_" + choice.suffix);
                }
                tile->_type = *colour;
            }
        }
        // Only DIRTY and CHAINED lay an overlay on the tile; a FIXED cover was already settled by
        // the choice of template.
        const std::string overlay = data == nullptr                  ? std::string()
                                    : *cover == ClosedBlock::DIRTY   ? data->slimePrefab
                                    : *cover == ClosedBlock::CHAINED ? data->chainPrefab
                                                                     : std::string();
        if (!overlay.empty()) {
            if (engine::GameObject* coverObject = engine().instantiate(overlay, object).get()) {
                for (engine::Widget* widget : coverObject->getComponents<engine::Widget>()) {
                    widget->setDepth(kCoverDepth);
                }
            }
            tile->_closedType = *cover;
        }
        setTile(x, y, tile);
    }
    if (skipped > 0) {
        engine::logWarning() << "battle: level " << levelContainer.Name << " left out " << skipped
                             << " preset tiles (unknown names, bad cells or no template)";
    }
}

// Returns null and changes nothing when there is no level data, the cell is outside the board or
// it is already occupied. It does not set _posInBoard, which RemoveBlock relies on to find a
// special tile's cell.
BoardTile* MainGameSystem::pushNewItem(int r, int x, int y) {
    const LevelData* data = LM ? LM->levelData.get() : nullptr;
    if (data == nullptr || data->blockPrefabs.empty() || x < 0 || y < 0 || x >= columns() || y >= rows()) {
        return nullptr;
    }
    // An index outside the template list falls back to the first template instead of failing.
    if (r < 0 || r >= static_cast<int>(data->blockPrefabs.size())) {
        r = 0;
    }
    if (tileAt(x, y) != nullptr) {
        return nullptr;
    }
    engine::GameObject* panel = ui() != nullptr ? ui()->_panel.get() : nullptr;
    // The object starts in its column at the fixed height, not at its row; the row only decides
    // which cell it is entered in.
    engine::GameObject* object = engine()
                                     .instantiate(data->blockPrefabs[static_cast<std::size_t>(r)], panel,
                                                  {tilePos(x, y).x, kNewTileHeight, 0.0f})
                                     .get();
    BoardTile* tile = object != nullptr ? object->getComponent<BoardTile>() : nullptr;
    if (tile == nullptr) {
        return nullptr;
    }
    sizeSprite(*object, _tileSize);
    if (auto* sprite = tile->getSprite()) {
        // Zero fill keeps the new tile invisible until the fill amount is raised.
        sprite->setFillAmount(0.0f);
    }
    setTile(x, y, tile);
    return tile;
}

void MainGameSystem::RemoveBlock(BoardTile& block) {
    // A tile goes once, however many end events reach it.
    if (block.isDestroying) {
        return;
    }
    if (block._specialType != SpecialBlock::NONE) {
        const int x = static_cast<int>(block._posInBoard.x);
        const int y = static_cast<int>(block._posInBoard.y);
        // The cell is emptied only if it still holds this very tile, so a tile that has since
        // taken the place is not lost from the grid.
        if (tileAt(x, y) == &block) {
            setTile(x, y, nullptr);
        }
        // Removing an activated special ends the activation and starts the refill; with
        // denySpecialActivation set the cell is still emptied but neither flag changes.
        if (!block.denySpecialActivation) {
            isSpecialActivated = false;
            _isFilling = true;
        }
    }
    block.isDestroying = true;
    // The object lives on for a second with isDestroying set, and DestroyWrongBlocks leaves such
    // tiles out of its count.
    world().destroyAfter(block.gameObject(), 1.0f);
}

bool MainGameSystem::isBlocksMoveToAnim() const {
    // The callback stops at the first animating tile, so the negated result is true when at least
    // one tile is moving and false on an empty board.
    return !forEachCell(
        [](int, int, const BoardTile* tile) { return tile == nullptr || !tile->isAnimating(); });
}

engine::Vec2 MainGameSystem::findIntersectBlock(engine::Vec3 pos) const {
    // (-1, -1) is the answer when no tile is hit, so callers must test for it before using the
    // result as a cell. Where tiles overlap, the first in scan order wins.
    engine::Vec2 found{-1.0f, -1.0f};
    forEachCell([&](int x, int y, BoardTile* tile) {
        if (tile != nullptr && intersectNodeToPoint(tile->gameObject(), pos)) {
            found = {static_cast<float>(x), static_cast<float>(y)};
            return false;
        }
        return true;
    });
    return found;
}

// pos has to be in the same space as the node's local position. A sprite is preferred over a
// texture widget, and a node with neither is never hit.
bool MainGameSystem::intersectNodeToPoint(engine::GameObject& node, engine::Vec3 pos) {
    engine::Widget* widget = node.getComponent<engine::Sprite>();
    if (widget == nullptr) {
        widget = node.getComponent<engine::TextureWidget>();
    }
    if (widget == nullptr) {
        return false;
    }
    // fx and fy are the shares of width and height that lie left of and below the pivot; the
    // centre is the starting value. With y pointing up, a top pivot has the full height below it.
    float fx = 0.5f;
    float fy = 0.5f;
    switch (widget->pivot()) {
        case engine::Pivot::TopLeft:
            fx = 0.0f;
            fy = 1.0f;
            break;
        case engine::Pivot::Top:
            fx = 0.5f;
            fy = 1.0f;
            break;
        case engine::Pivot::TopRight:
            fx = 1.0f;
            fy = 1.0f;
            break;
        case engine::Pivot::Left:
            fx = 0.0f;
            fy = 0.5f;
            break;
        case engine::Pivot::Center:
            break;
        case engine::Pivot::Right:
            fx = 1.0f;
            fy = 0.5f;
            break;
        case engine::Pivot::BottomLeft:
            fx = 0.0f;
            fy = 0.0f;
            break;
        case engine::Pivot::Bottom:
            fx = 0.5f;
            fy = 0.0f;
            break;
        case engine::Pivot::BottomRight:
            fx = 1.0f;
            fy = 0.0f;
            break;
    }
    const auto width = static_cast<float>(widget->width());
    const auto height = static_cast<float>(widget->height());
    const engine::Vec3 at = node.transform().localPosition();
    const float left = at.x - width * fx;
    const float bottom = at.y - height * fy;
    // The edges do not count. A centred widget 80 wide at x = 100 is hit between 60 and 140, with
    // a left pivot between 100 and 180, and a point exactly on a border misses.
    return left < pos.x && pos.x < left + width && bottom < pos.y && pos.y < bottom + height;
}

// Without a camera or a panel it logs an error and returns a default point, so the result alone
// does not show the failure.
engine::Vec3 MainGameSystem::screenTo2DPoint(engine::Vec3 pos) const {
    const engine::Camera* camera = _camera.get();
    if (camera == nullptr) {
        engine::logError() << "You need set _camera value. Use the UI camera of the battle screen.";
        return {};
    }
    engine::GameObject* panel = ui() != nullptr ? ui()->_panel.get() : nullptr;
    if (panel == nullptr) {
        engine::logError() << "You need set _panel value. Use the board panel of the battle screen.";
        return {};
    }
    // From screen to world and then into the panel's space, where the tiles' local positions can
    // be compared with it.
    return panel->transform().inverseTransformPoint(camera->screenToWorld(pos.xy()));
}

// Matches the exact type whatever cover or special the tile has. NONE is no wildcard here, unlike
// in the two queries below.
std::vector<BoardTile*> MainGameSystem::findBlocksOfType(CommonBlock type) const {
    std::vector<BoardTile*> found;
    forEachCell([&](int, int, BoardTile* tile) {
        if (tile != nullptr && tile->_type == type) {
            found.push_back(tile);
        }
        return true;
    });
    return found;
}

// NONE stands for every colour. Preset MATCHED_5 tiles carry NONE themselves, so for them
// includeMatch5 matters only when NONE is asked for. Tiles under a cover are left out.
std::vector<BoardTile*> MainGameSystem::GetOpenBlocksOfType(CommonBlock type, bool includeMatch5) const {
    std::vector<BoardTile*> found;
    forEachCell([&](int, int, BoardTile* tile) {
        if (tile != nullptr && tile->_closedType == ClosedBlock::NONE &&
            (includeMatch5 || tile->_specialType != SpecialBlock::MATCHED_5) &&
            (type == CommonBlock::NONE || tile->_type == type)) {
            found.push_back(tile);
        }
        return true;
    });
    return found;
}

std::vector<BoardTile*> MainGameSystem::GetAllBlocksOfType(CommonBlock type, bool includeMatch5) const {
    std::vector<BoardTile*> found;
    forEachCell([&](int, int, BoardTile* tile) {
        // The same filter as GetOpenBlocksOfType except that DIRTY and CHAINED tiles are let
        // through; only FIXED ones are refused.
        if (tile != nullptr && tile->_closedType != ClosedBlock::FIXED &&
            (includeMatch5 || tile->_specialType != SpecialBlock::MATCHED_5) &&
            (type == CommonBlock::NONE || tile->_type == type)) {
            found.push_back(tile);
        }
        return true;
    });
    return found;
}

void MainGameSystem::DestroyWrongBlocks() {
    std::vector<BoardTile*> live;
    for (BoardTile* tile : engine::findComponents<BoardTile>(world(), engine::Inactive::Include)) {
        if (!tile->isDestroying) {
            live.push_back(tile);
        }
    }
    // Surplus tiles are looked for only when there are more live ones than cells: on a 7 by 8
    // board 56 tiles end here and 57 go on to the search.
    if (static_cast<float>(live.size()) <= _tilesNum.x * _tilesNum.y) {
        return;
    }
    for (BoardTile* tile : live) {
        const int x = static_cast<int>(tile->_posInBoard.x);
        const int y = static_cast<int>(tile->_posInBoard.y);
        // The tile's own position is tried first as the quick test. It may be out of date, so the
        // whole grid is searched before the tile is judged a stray and destroyed.
        const bool inGrid = tileAt(x, y) == tile ||
                            !forEachCell([tile](int, int, const BoardTile* held) { return held != tile; });
        if (!inGrid) {
            world().destroy(tile->gameObject());
        }
    }
}
