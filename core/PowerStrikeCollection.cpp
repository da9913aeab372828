/*
 * Turns the XML text of the power-strike table into typed records and looks them up by name or
 * rank id. LoadFromText walks the strikes and, inside each, its ranks, passing one reader through
 * the whole walk. That reader remembers the first fault, so the loops carry on without checks and
 * the verdict is taken once at the end. Lookups are linear scans over the loaded vectors.
 */
#include "core/PowerStrikeCollection.hpp"

#include "core/TableRanges.hpp"
#include "core/XmlTableReader.hpp"

namespace {

PowerStrikeCollection::Rank readRank(XmlTableReader& reader, pugi::xml_node element) {
    PowerStrikeCollection::Rank rank;
    // The first fault is the one reported, so the order of reads matters: a rank with a bad id and
    // a bad Damage is refused for its id. An absent number reads as 0 and skips the range check.
    rank.Id = reader.IntAttribute(element, "id", 1, TableRanges::kRankCount);
    rank.Damage = reader.DecimalElement(element, "Damage", 0.0f, TableRanges::kMaxStrength);
    rank.HealthRestore = reader.DecimalElement(element, "HealthRestore", 0.0f, TableRanges::kMaxStrength);
    // Taken as raw text, so unlike the numbers no spelling of it is refused here.
    rank.Invulnarable = reader.TextElement(element, "Invulnarable");
    rank.Moves = reader.IntElement(element, "Moves", 0, 100);
    rank.Price = reader.DecimalElement(element, "Price", 0.0f, TableRanges::kMaxAmount);
    rank.BuyForMission = reader.DecimalElement(element, "BuyForMission", 0.0f, TableRanges::kMaxAmount);
    rank.EarlyAccess = reader.DecimalElement(element, "EarlyAccess", 0.0f, TableRanges::kMaxAmount);
    rank.OpenAtMission = reader.IntElement(element, "OpenAtMission", 0, TableRanges::kMissionCount);
    return rank;
}

PowerStrikeCollection::PowerStrikeContainer readPowerStrike(XmlTableReader& reader, pugi::xml_node element) {
    PowerStrikeCollection::PowerStrikeContainer strike;
    strike.Name = reader.TextAttribute(element, "name");
    strike.NameInfo = reader.TextElement(element, "NameInfo");
    strike.DescriptionInfo = reader.TextElement(element, "DescriptionInfo");
    for (const pugi::xml_node rank : XmlTableReader::Items(element, "Ranks", "Rank")) {
        strike.Ranks.push_back(readRank(reader, rank));
    }
    return strike;
}

}  // namespace

TableLoadResult<PowerStrikeCollection> PowerStrikeCollection::LoadFromText(std::string_view text,
                                                                           std::string_view resource) {
    XmlTableReader reader(text, resource, "PowerStrikeCollection");
    PowerStrikeCollection table;
    for (const pugi::xml_node strike : XmlTableReader::Items(reader.Root(), "PowerStrikes", "PowerStrike")) {
        table.powerStrikes.push_back(readPowerStrike(reader, strike));
    }
    // Checked before the table is returned because reads after a fault yield blanks, and a
    // half-empty table would otherwise pass as loaded.
    if (reader.Failed()) {
        return engine::unexpected(reader.Error());
    }
    return table;
}

const PowerStrikeCollection::PowerStrikeContainer* PowerStrikeCollection::GetPowerStrikeByName(
    std::string_view name) const {
    // Iterates by reference so that the returned pointer leads into the vector; adding strikes
    // later may move them and leave it dangling.
    for (const PowerStrikeContainer& strike : powerStrikes) {
        if (strike.Name == name) {
            return &strike;
        }
    }
    return nullptr;
}

const PowerStrikeCollection::Rank* PowerStrikeCollection::PowerStrikeContainer::GetRankById(
    std::int32_t id) const {
    for (const Rank& rank : Ranks) {
        if (rank.Id == id) {
            return &rank;
        }
    }
    return nullptr;
}
