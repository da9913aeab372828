/*
 * Loads the weapon table from XML and finds weapons by name and their ranks by id. A single reader
 * is handed down from the table to its weapons and their ranks, keeping the first fault on the
 * way, and LoadFromText returns either the full table or that fault. The vectors keep the order of
 * the text, so a repeated name or id resolves to its earliest entry.
 */
#include "core/WeaponCollection.hpp"

#include "core/TableRanges.hpp"
#include "core/XmlTableReader.hpp"

namespace {

WeaponCollection::Rank readRank(XmlTableReader& reader, pugi::xml_node element) {
    WeaponCollection::Rank rank;
    rank.Id = reader.IntAttribute(element, "id", 1, TableRanges::kRankCount);
    rank.Damage = reader.DecimalElement(element, "Damage", 0.0f, TableRanges::kMaxStrength);
    // Both ends are allowed: 100 loads, while 100.5 refuses the whole table.
    rank.Crit = reader.DecimalElement(element, "Crit", 0.0f, 100.0f);
    rank.Price = reader.DecimalElement(element, "Price", 0.0f, TableRanges::kMaxAmount);
    rank.EarlyAccess = reader.DecimalElement(element, "EarlyAccess", 0.0f, TableRanges::kMaxAmount);
    rank.OpenAtMission = reader.IntElement(element, "OpenAtMission", 0, TableRanges::kMissionCount);
    return rank;
}

WeaponCollection::WeaponContainer readWeapon(XmlTableReader& reader, pugi::xml_node element) {
    WeaponCollection::WeaponContainer weapon;
    weapon.Name = reader.TextAttribute(element, "name");
    weapon.Owner = reader.EnumAttribute<HeroName>(element, "owner");
    weapon.NameInfo = reader.TextElement(element, "NameInfo");
    weapon.DescriptionInfo = reader.TextElement(element, "DescriptionInfo");
    for (const pugi::xml_node rank : XmlTableReader::Items(element, "Ranks", "Rank")) {
        weapon.Ranks.push_back(readRank(reader, rank));
    }
    return weapon;
}

}  // namespace

TableLoadResult<WeaponCollection> WeaponCollection::LoadFromText(std::string_view text,
                                                                 std::string_view resource) {
    XmlTableReader reader(text, resource, "WeaponCollection");
    WeaponCollection table;
    // A text that fails to parse or has the wrong root gives no items to walk, and the check below
    // returns the fault. A well-formed text without Weapons gives an empty table, not a fault.
    for (const pugi::xml_node weapon : XmlTableReader::Items(reader.Root(), "Weapons", "Weapon")) {
        table.weapons.push_back(readWeapon(reader, weapon));
    }
    if (reader.Failed()) {
        return engine::unexpected(reader.Error());
    }
    return table;
}

const WeaponCollection::WeaponContainer* WeaponCollection::GetWeaponByName(std::string_view name) const {
    for (const WeaponContainer& weapon : weapons) {
        if (weapon.Name == name) {
            return &weapon;
        }
    }
    return nullptr;
}

const WeaponCollection::Rank* WeaponCollection::WeaponContainer::GetRankById(std::int32_t id) const {
    // Matches by value, not position, since loading does not demand that ranks be sorted or
    // complete.
    for (const Rank& rank : Ranks) {
        if (rank.Id == id) {
            return &rank;
        }
    }
    return nullptr;
}
