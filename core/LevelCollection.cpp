/*
 * Builds the mission table from XML text: each level element becomes a container with its own
 * enemies and tiles, appended in the order the reader lists them. The read functions pass one
 * reader down through level, enemy and tile, and that reader carries the error state for the whole
 * load. The caller gets either the complete table or the reader's error.
 */
#include "core/LevelCollection.hpp"

#include "core/TableRanges.hpp"
#include "core/XmlTableReader.hpp"

namespace {

LevelCollection::Enemy readEnemy(XmlTableReader& reader, pugi::xml_node element) {
    LevelCollection::Enemy enemy;
    enemy.Name = reader.EnumElement<MonsterName>(element, "Name");
    enemy.PrefabName = reader.TextElement(element, "PrefabName");
    // Numeric fields are read with their allowed bounds, here 1 to kMaxMonsterRank, so the limits
    // sit beside the field they apply to.
    enemy.Rank = reader.IntElement(element, "Rank", 1, TableRanges::kMaxMonsterRank);
    enemy.Type = reader.EnumElement<MonsterType>(element, "Type");
    enemy.MonsterPower = reader.EnumElement<MonsterPower>(element, "MonsterPower");
    enemy.PowerBlocksNum = reader.IntElement(element, "PowerBlocksNum", 0, TableRanges::kBoardCells);
    enemy.MonsterBlock = reader.EnumElement<PowerStrikePower>(element, "MonsterBlock");
    enemy.BlockMaxValue = reader.DecimalElement(element, "BlockMaxValue", 0.0f, TableRanges::kMaxStrength);
    return enemy;
}

LevelCollection::Tile readTile(XmlTableReader& reader, pugi::xml_node element) {
    LevelCollection::Tile tile;
    // The tile fields, Position included, are kept as text; nothing here interprets them.
    tile.Type = reader.TextElement(element, "Type");
    tile.SpecialType = reader.TextElement(element, "SpecialType");
    tile.ClosedType = reader.TextElement(element, "ClosedType");
    tile.Position = reader.TextElement(element, "Position");
    return tile;
}

LevelCollection::LevelContainer readLevel(XmlTableReader& reader, pugi::xml_node element) {
    LevelCollection::LevelContainer level;
    // Despite its name this field holds the numeric id attribute, the number GetLevelByName
    // compares.
    level.Name = reader.IntAttribute(element, "id", 0, TableRanges::kMissionCount);
    level.PlayMode = reader.EnumAttribute<PlayMode>(element, "playmode");
    level.FieldTexture = reader.TextElement(element, "FieldTexture");
    level.IsNight = reader.TextElement(element, "IsNight");
    level.MusicTheme = reader.TextElement(element, "MusicTheme");
    for (const pugi::xml_node enemy : XmlTableReader::Items(element, "Enemies", "Enemy")) {
        level.enemies.push_back(readEnemy(reader, enemy));
    }
    for (const pugi::xml_node tile : XmlTableReader::Items(element, "Tiles", "Tile")) {
        level.tiles.push_back(readTile(reader, tile));
    }
    return level;
}

}  // namespace

TableLoadResult<LevelCollection> LevelCollection::LoadFromText(std::string_view text,
                                                               std::string_view resource) {
    XmlTableReader reader(text, resource, "LevelCollection");
    LevelCollection table;
    for (const pugi::xml_node level : XmlTableReader::Items(reader.Root(), "Levels", "Level")) {
        table.levels.push_back(readLevel(reader, level));
    }
    // Asked once, after the whole walk, because the read functions return plain values and report
    // nothing themselves. On failure the partly filled table is discarded.
    if (reader.Failed()) {
        return engine::unexpected(reader.Error());
    }
    return table;
}

// Searches from the front, so with duplicate ids the first level wins. The pointer refers into
// levels: it is valid only while this table lives and the list is not changed. An unknown id gives
// nullptr, which callers must test.
const LevelCollection::LevelContainer* LevelCollection::GetLevelByName(std::int32_t name) const {
    for (const LevelContainer& level : levels) {
        if (level.Name == name) {
            return &level;
        }
    }
    return nullptr;
}
