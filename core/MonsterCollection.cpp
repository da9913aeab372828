/*
 * Turns the XML text of the monster table into a MonsterCollection or an error. LoadFromText walks
 * the Monster elements and readMonster fills one record from each, while faults gather in the one
 * reader they share.
 */
#include "core/MonsterCollection.hpp"

#include "core/TableRanges.hpp"
#include "core/XmlTableReader.hpp"

namespace {

// No read is checked here, so a record may be unusable when this returns. The reader must be asked
// for a fault before the record is handed on.
MonsterCollection::MonsterContainer readMonster(XmlTableReader& reader, pugi::xml_node element) {
    MonsterCollection::MonsterContainer monster;
    monster.Name = reader.TextAttribute(element, "name");
    monster.PrefabName = reader.TextElement(element, "PrefabName");
    monster.NameInfo = reader.TextElement(element, "NameInfo");
    monster.DescriptionInfo = reader.TextElement(element, "DescriptionInfo");
    monster.Type = reader.EnumElement<MonsterType>(element, "Type");
    monster.MonsterPower = reader.EnumElement<MonsterPower>(element, "MonsterPower");
    monster.PowerBlocksNum = reader.IntElement(element, "PowerBlocksNum", 0, TableRanges::kBoardCells);
    monster.MonsterBlock = reader.EnumElement<PowerStrikePower>(element, "MonsterBlock");
    monster.BlockMaxValue = reader.DecimalElement(element, "BlockMaxValue", 0.0f, TableRanges::kMaxStrength);
    return monster;
}

}  // namespace

TableLoadResult<MonsterCollection> MonsterCollection::LoadFromText(std::string_view text,
                                                                   std::string_view resource) {
    XmlTableReader reader(text, resource, "MonsterCollection");
    MonsterCollection table;
    for (const pugi::xml_node monster : XmlTableReader::Items(reader.Root(), "Monsters", "Monster")) {
        table.monsters.push_back(readMonster(reader, monster));
    }
    // Asked once after the loop, so a single bad record rejects the whole table: a fault in the
    // third of ten monsters gives the caller an error, not a shorter list.
    if (reader.Failed()) {
        return engine::unexpected(reader.Error());
    }
    return table;
}
