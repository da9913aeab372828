// The five game-data tables read from their XML: records, lookups (first match wins), empty values
// for missing elements.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/DialogCollection.hpp"
#include "core/LevelCollection.hpp"
#include "core/MonsterCollection.hpp"
#include "core/PowerStrikeCollection.hpp"
#include "core/TableResource.hpp"
#include "core/WeaponCollection.hpp"

namespace {

// Opens in binary mode so that byte order marks, line ends and UTF-8 bytes reach the reader
// unchanged. A file that can't be opened is no error here: nothing is copied and the result is
// empty text, which loadFixture reports with the file's name.
std::string readFixture(const std::string& name) {
    std::ifstream file(std::string(PD_TEST_DATA_DIR) + "/tables/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Loads a table for tests that need a valid one. It returns a value, so the fatal ASSERT macros
// can't be used inside it. A fault is recorded with ADD_FAILURE instead and an empty table comes
// back, which then fails the size assertions in the callers.
template <class Table>
Table loadFixture(const std::string& name) {
    const std::string text = readFixture(name);
    // Without this check an unreadable fixture would show up only as a parse error, hiding the
    // real cause.
    EXPECT_FALSE(text.empty()) << name;
    auto result = Table::LoadFromText(text);
    if (!result.hasValue()) {
        ADD_FAILURE() << result.error().ToText();
        return Table{};
    }
    return std::move(result).value();
}

TEST(LevelCollectionTest, ReadsLevelsEnemiesAndTiles) {
    const auto table = loadFixture<LevelCollection>("LevelCollection.xml");
    // The size is asserted, not just expected, because the indexing below is only valid if the
    // elements exist.
    ASSERT_EQ(table.levels.size(), 4u);
    const LevelCollection::LevelContainer& first = table.levels[0];
    EXPECT_EQ(first.Name, 1);
    EXPECT_EQ(first.PlayMode, PlayMode::NORMAL);
    EXPECT_EQ(first.FieldTexture, "field_day_1");
    // IsNight stays text and is not turned into a bool. The level without this element reads as an
    // empty string, which remains distinct from "FALSE".
    EXPECT_EQ(first.IsNight, "FALSE");
    EXPECT_EQ(first.MusicTheme, "theme_1");
    ASSERT_EQ(first.enemies.size(), 2u);
    // The second enemy has a value other than the default in each enum field. A field that the
    // reader skipped would come back as BASIC or NONE and fail here.
    const LevelCollection::Enemy& boss = first.enemies[1];
    EXPECT_EQ(boss.Name, MonsterName::COP);
    EXPECT_EQ(boss.PrefabName, "Cop");
    EXPECT_EQ(boss.Rank, 3);
    EXPECT_EQ(boss.Type, MonsterType::BOSS);
    EXPECT_EQ(boss.MonsterPower, MonsterPower::CHAINED);
    EXPECT_EQ(boss.PowerBlocksNum, 4);
    EXPECT_EQ(boss.MonsterBlock, PowerStrikePower::PURPLE);
    EXPECT_FLOAT_EQ(boss.BlockMaxValue, 12.5f);
    ASSERT_EQ(first.tiles.size(), 1u);
    // Tile types are compared as plain strings, unlike the enemy fields, which are enums. The
    // position is one string too, with "2,5" left unsplit.
    EXPECT_EQ(first.tiles[0].Type, "RED");
    EXPECT_EQ(first.tiles[0].SpecialType, "NONE");
    EXPECT_EQ(first.tiles[0].ClosedType, "FIXED");
    EXPECT_EQ(first.tiles[0].Position, "2,5");
    EXPECT_EQ(table.levels[1].PlayMode, PlayMode::TIME_LIMIT);
    EXPECT_EQ(table.levels[1].IsNight, "TRUE");
    EXPECT_TRUE(table.levels[1].enemies.empty()) << "an empty wrapper gives an empty list";
}

TEST(LevelCollectionTest, LookupByMissionNumberTakesTheFirstMatch) {
    const auto table = loadFixture<LevelCollection>("LevelCollection.xml");
    struct Case {
        int mission;
        const char* fieldTexture;  // null: none found
    };
    // Mission 0 is found: a level without a number reads as 0, and its texture is empty. So an
    // empty string here means "found, with no texture", while null means "not found".
    const Case cases[] = {{1, "field_day_1"}, {2, "field_night_2"}, {0, ""}, {3, nullptr}, {-1, nullptr}};
    for (const Case& c : cases) {
        const auto* level = table.GetLevelByName(c.mission);
        // Compares the pointer and not the text, so that the empty texture expected for mission 0
        // takes the other branch.
        if (c.fieldTexture == nullptr) {
            EXPECT_EQ(level, nullptr) << c.mission;
        } else {
            // A fatal check, since the next line dereferences the pointer. A failure ends the
            // whole test, and the remaining cases are not run.
            ASSERT_NE(level, nullptr) << c.mission;
            EXPECT_EQ(level->FieldTexture, c.fieldTexture) << c.mission;
        }
    }
    EXPECT_EQ(LevelCollection{}.GetLevelByName(1), nullptr) << "a table without levels finds nothing";
}

// Covers two kinds of gap: a fixture level that lacks even its number, and an inline document
// whose enemy and tile each hold a single element. Numbers fall back to 0, text to the empty
// string, enums to a fixed value and lists to no entries. None of this is a load fault.
TEST(LevelCollectionTest, MissingElementsAndAttributesReadAsEmptyValues) {
    const auto table = loadFixture<LevelCollection>("LevelCollection.xml");
    const LevelCollection::LevelContainer& bare = table.levels[3];
    EXPECT_EQ(bare.Name, 0);
    EXPECT_EQ(bare.PlayMode, PlayMode::NORMAL);
    EXPECT_EQ(bare.FieldTexture, "");
    EXPECT_EQ(bare.IsNight, "");
    EXPECT_TRUE(bare.enemies.empty());
    EXPECT_TRUE(bare.tiles.empty());

    // Only Rank and Position are given, so every other enemy or tile field checked below must come
    // from its default. Reading Rank as 2 shows that the gaps around it don't disturb an element
    // that is present.
    const auto sparse = LevelCollection::LoadFromText(
        "<LevelCollection><Levels><Level id='4'><Enemies><Enemy><Rank>2</Rank></Enemy></Enemies>"
        "<Tiles><Tile><Position>1,1</Position></Tile></Tiles></Level></Levels></LevelCollection>");
    ASSERT_TRUE(sparse.hasValue()) << sparse.error().ToText();
    const LevelCollection::Enemy& enemy = sparse.value().levels[0].enemies[0];
    EXPECT_EQ(enemy.Name, MonsterName::BASIC);
    EXPECT_EQ(enemy.Rank, 2);
    EXPECT_EQ(enemy.Type, MonsterType::BASIC);
    EXPECT_EQ(enemy.MonsterPower, MonsterPower::NONE);
    EXPECT_EQ(enemy.MonsterBlock, PowerStrikePower::NONE);
    EXPECT_EQ(enemy.PowerBlocksNum, 0);
    // An exact comparison is right here: the value is an untouched default and not the result of
    // parsing a decimal.
    EXPECT_EQ(enemy.BlockMaxValue, 0.0f);
    EXPECT_EQ(enemy.PrefabName, "");
    const LevelCollection::Tile& tile = sparse.value().levels[0].tiles[0];
    EXPECT_EQ(tile.Type, "");
    EXPECT_EQ(tile.Position, "1,1");
}

// A missing list is an empty table, not an error. In the third text a level with id 1 does exist,
// but under Other. The lookup for 1 must still give null, so levels count only inside the Levels
// wrapper.
TEST(LevelCollectionTest, ARootWithoutTheListHasNoLevels) {
    for (const char* text : {"<LevelCollection/>", "<LevelCollection><Levels/></LevelCollection>",
                             "<LevelCollection><Other><Level id='1'/></Other></LevelCollection>"}) {
        const auto table = LevelCollection::LoadFromText(text);
        ASSERT_TRUE(table.hasValue()) << text;
        EXPECT_TRUE(table.value().levels.empty()) << text;
        EXPECT_EQ(table.value().GetLevelByName(1), nullptr) << text;
    }
}

// The order matters because the checks go by index: the farmer must be entry 0 and the professor
// entry 1. Name is text in this table, whereas an enemy in the level table holds a MonsterName
// value.
TEST(MonsterCollectionTest, ReadsMonstersInDocumentOrder) {
    const auto table = loadFixture<MonsterCollection>("MonsterCollection.xml");
    ASSERT_EQ(table.monsters.size(), 2u);
    const MonsterCollection::MonsterContainer& farmer = table.monsters[0];
    EXPECT_EQ(farmer.Name, "FARMER");
    EXPECT_EQ(farmer.PrefabName, "Farmer");
    EXPECT_EQ(farmer.NameInfo, "farmer_name");
    EXPECT_EQ(farmer.DescriptionInfo, "farmer_description");
    EXPECT_EQ(farmer.Type, MonsterType::BASIC);
    EXPECT_EQ(farmer.MonsterPower, MonsterPower::DIRTY);
    EXPECT_EQ(farmer.PowerBlocksNum, 3);
    EXPECT_EQ(farmer.MonsterBlock, PowerStrikePower::GREEN);
    EXPECT_FLOAT_EQ(farmer.BlockMaxValue, 7.25f);
    const MonsterCollection::MonsterContainer& professor = table.monsters[1];
    EXPECT_EQ(professor.Name, "PROFESSOR");
    EXPECT_EQ(professor.Type, MonsterType::BOSS);
    EXPECT_EQ(professor.MonsterPower, MonsterPower::HEAL);
    // A monster whose name text is empty still loads, along with the rest of its record.
    EXPECT_EQ(professor.NameInfo, "");
    EXPECT_EQ(professor.MonsterBlock, PowerStrikePower::NONE);
}

TEST(WeaponCollectionTest, ReadsWeaponsAndRanks) {
    const auto table = loadFixture<WeaponCollection>("WeaponCollection.xml");
    ASSERT_EQ(table.weapons.size(), 3u);
    const WeaponCollection::WeaponContainer& rifle = table.weapons[0];
    EXPECT_EQ(rifle.Owner, HeroName::BOB);
    EXPECT_EQ(rifle.NameInfo, "rifle_name");
    EXPECT_EQ(rifle.DescriptionInfo, "rifle_description");
    ASSERT_EQ(rifle.Ranks.size(), 3u);
    // Index 1 is the second rank in the document, and its Id is 2. The lookup test below expects
    // GetRankById(2) to return a rank with this same Damage, 12.75.
    const WeaponCollection::Rank& second = rifle.Ranks[1];
    EXPECT_EQ(second.Id, 2);
    EXPECT_FLOAT_EQ(second.Damage, 12.75f);
    EXPECT_FLOAT_EQ(second.Crit, 6.0f);
    EXPECT_FLOAT_EQ(second.Price, 1500.0f);
    EXPECT_FLOAT_EQ(second.EarlyAccess, 25.0f);
    EXPECT_EQ(second.OpenAtMission, 8);
    EXPECT_EQ(table.weapons[1].Owner, HeroName::CRASHGIRL);
    // NONE is an accepted owner. The lookup test uses this same weapon as its example of one
    // without ranks.
    EXPECT_EQ(table.weapons[2].Owner, HeroName::NONE);
    // Negative numbers are values of their kind: nothing beyond the kind is checked.
    EXPECT_FLOAT_EQ(table.weapons[1].Ranks[0].Damage, 1.5f);
    EXPECT_EQ(table.weapons[1].Ranks[0].OpenAtMission, 3);
    EXPECT_EQ(table.weapons[1].Ranks[0].Crit, 0.0f) << "missing element";
    EXPECT_EQ(table.weapons[1].DescriptionInfo, "") << "missing element";
}

// Names are compared character by character, with no change of case and no trimming. Callers must
// therefore pass a name exactly as the table spells it.
TEST(WeaponCollectionTest, LookupsAreExactAndTakeTheFirstMatch) {
    const auto table = loadFixture<WeaponCollection>("WeaponCollection.xml");
    struct Case {
        const char* name;
        const char* nameInfo;  // null: none found
    };
    // "RIFLE " with a trailing blank finds nothing, although numbers in the same tables may have
    // blanks around them. An empty name is an ordinary miss and not a wildcard.
    const Case cases[] = {{"RIFLE", "rifle_name"}, {"KATANA", "katana_name"}, {"rifle", nullptr},
                          {"Rifle", nullptr},      {"RIFLE ", nullptr},       {"", nullptr},
                          {"AK74", nullptr}};
    for (const Case& c : cases) {
        const auto* weapon = table.GetWeaponByName(c.name);
        if (c.nameInfo == nullptr) {
            EXPECT_EQ(weapon, nullptr) << c.name;
        } else {
            ASSERT_NE(weapon, nullptr) << c.name;
            EXPECT_EQ(weapon->NameInfo, c.nameInfo) << c.name;
        }
    }
    const auto* rifle = table.GetWeaponByName("RIFLE");
    ASSERT_NE(rifle, nullptr);
    // Asserted first because the next line dereferences the result of the same lookup.
    ASSERT_NE(rifle->GetRankById(2), nullptr);
    EXPECT_FLOAT_EQ(rifle->GetRankById(2)->Damage, 12.75f) << "first rank of the id wins";
    EXPECT_EQ(rifle->GetRankById(5), nullptr);
    // The KATANA lookup needs no null check here: the loop above has already asserted that this
    // weapon is found, and would have ended the test otherwise.
    EXPECT_EQ(table.GetWeaponByName("KATANA")->GetRankById(1), nullptr);
    EXPECT_EQ(table.weapons[2].GetRankById(1), nullptr) << "a weapon without ranks finds nothing";
}

// Goes through the lookups instead of indexes, so one test covers both reading and finding. Each
// pointer is asserted before use, because a miss is reported as null.
TEST(PowerStrikeCollectionTest, ReadsStrikesRanksAndLookups) {
    const auto table = loadFixture<PowerStrikeCollection>("PowerStrikeCollection.xml");
    ASSERT_EQ(table.powerStrikes.size(), 2u);
    const auto* minigun = table.GetPowerStrikeByName("MINIGUN");
    ASSERT_NE(minigun, nullptr);
    EXPECT_EQ(minigun->NameInfo, "minigun_name");
    EXPECT_EQ(minigun->DescriptionInfo, "minigun_description");
    const auto* rank = minigun->GetRankById(1);
    ASSERT_NE(rank, nullptr);
    EXPECT_FLOAT_EQ(rank->Damage, 30.0f);
    // Like IsNight in the level table, this flag is kept as the text of the element, so code that
    // uses it has to compare strings.
    EXPECT_EQ(rank->Invulnarable, "FALSE");
    EXPECT_FLOAT_EQ(rank->BuyForMission, 150.0f);
    EXPECT_EQ(rank->OpenAtMission, 1);
    const auto* medkit = table.GetPowerStrikeByName("MEDKIT");
    ASSERT_NE(medkit, nullptr);
    const auto* medkitRank = medkit->GetRankById(3);
    ASSERT_NE(medkitRank, nullptr);
    EXPECT_FLOAT_EQ(medkitRank->HealthRestore, 0.35f);
    EXPECT_EQ(medkitRank->Invulnarable, "TRUE");
    EXPECT_EQ(medkitRank->Moves, 2);
    EXPECT_EQ(medkitRank->Price, 0.0f);
    // Rank 3 exists while rank 1 does not. An id is matched against the stored number and is not a
    // position in the list, so the ids of a strike may start anywhere.
    EXPECT_EQ(medkit->GetRankById(1), nullptr);
    EXPECT_EQ(table.GetPowerStrikeByName("minigun"), nullptr);
    EXPECT_EQ(table.GetPowerStrikeByName("LAUNCHER"), nullptr);
}

TEST(DialogCollectionTest, ReadsLinesWithSpeakerSideAndText) {
    const auto table = loadFixture<DialogCollection>("DialogCollectionEnglish.xml");
    const auto* first = table.GetDialogById(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Dialogs.size(), 3u);
    EXPECT_EQ(first->Dialogs[0].Speaker, DialogCollection::Actor::BOB);
    EXPECT_EQ(first->Dialogs[0].Side, "left");
    EXPECT_EQ(first->Dialogs[0].Speach, "Where is everybody?");
    EXPECT_EQ(first->Dialogs[1].Speaker, DialogCollection::Actor::PROFESSOR_Z);
    EXPECT_EQ(first->Dialogs[1].Side, "right");
    // A bare ampersand can't stand in XML text, so the fixture has to write it in escaped form.
    // The expected string has the plain character, which shows that the reader decodes it. The
    // angle brackets in the third line test the same.
    EXPECT_EQ(first->Dialogs[1].Speach, "Gone, & never coming back.");
    EXPECT_EQ(first->Dialogs[2].Speaker, DialogCollection::Actor::AUTHOR);
    EXPECT_EQ(first->Dialogs[2].Speach, "<Thanks> for playing");

    const auto* hunter = table.GetDialogById(70);
    ASSERT_NE(hunter, nullptr);
    ASSERT_EQ(hunter->Dialogs.size(), 2u) << "the first dialog of the id wins";
    EXPECT_EQ(hunter->Dialogs[0].Speaker, DialogCollection::Actor::HUNTER);
    // The literal is split because a hex escape takes in every hex digit that follows. Without the
    // break, the letter e would be read as part of the escape before it.
    EXPECT_EQ(hunter->Dialogs[0].Speach,
              "Gr\xC3\xBC\xC3\x9F"
              "e, \xD0\xBC\xD0\xB8\xD1\x80");
    EXPECT_EQ(hunter->Dialogs[1].Speaker, DialogCollection::Actor::BEN);
    EXPECT_EQ(hunter->Dialogs[1].Speach, "") << "an Actor without text is a line without text";

    // A dialog without lines is still found: the pointer is valid and the list empty. Id 2, which
    // is not in the table, gives null instead, so callers can tell the two apart.
    const auto* ending = table.GetDialogById(777);
    ASSERT_NE(ending, nullptr);
    EXPECT_TRUE(ending->Dialogs.empty()) << "a Dialog without Actor has no lines";
    EXPECT_EQ(table.GetDialogById(2), nullptr);
}

TEST(DialogCollectionTest, LinesIgnoreOtherElementsAndKeepTheirOrder) {
    // The second argument names the resource. It differs from the root element DialogCollection
    // and the load still succeeds, so the two need not match.
    const auto table = DialogCollection::LoadFromText(
        "<DialogCollection><Dialogs><Dialog id='5'><Actor name='BEN' side='left'>one</Actor>"
        "<Note>skip</Note><Actor side='right'>two</Actor><Actor name='AUTHOR'>three</Actor></Dialog>"
        "</Dialogs></DialogCollection>",
        "DialogCollectionFrench");
    ASSERT_TRUE(table.hasValue()) << table.error().ToText();
    const auto& lines = table.value().dialogs[0].Dialogs;
    // The dialog has four child elements but three lines. Note is dropped without leaving a gap,
    // so "two" moves up to index 1.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Speach, "one");
    EXPECT_EQ(lines[1].Speaker, DialogCollection::Actor::BOB) << "missing name: the first value";
    EXPECT_EQ(lines[1].Speach, "two");
    EXPECT_EQ(lines[2].Side, "") << "missing side: empty text";
    EXPECT_EQ(lines[2].Speach, "three");
}

// The resource is named without its extension, unlike in loadFixture. A failed load names the
// requested resource in its error, whatever the cause.
TEST(TableResourceTest, LoadsByResourceNameAndReportsUnreadableResources) {
    const engine::ResourceFolder folder(std::string(PD_TEST_DATA_DIR) + "/tables");
    const auto dialogs = LoadTableResource<DialogCollection>(folder, "DialogCollectionEnglish");
    ASSERT_TRUE(dialogs.hasValue()) << dialogs.error().ToText();
    EXPECT_NE(dialogs.value().GetDialogById(777), nullptr);

    // The second name leads out of the folder and straight back to a table that does exist there.
    // It must fail because of its form, not because the file is absent. The empty name must fail
    // in the same orderly way.
    for (const char* name : {"DialogCollectionKlingon", "../tables/LevelCollection", ""}) {
        const auto missing = LoadTableResource<LevelCollection>(folder, name);
        ASSERT_FALSE(missing.hasValue()) << name;
        EXPECT_EQ(missing.error().resource, name);
        EXPECT_EQ(missing.error().line, 0);
        EXPECT_FALSE(missing.error().fault.empty());
    }
    // A resource of another table is refused by its root element.
    const auto wrongTable = LoadTableResource<WeaponCollection>(folder, "LevelCollection");
    ASSERT_FALSE(wrongTable.hasValue());
    EXPECT_NE(wrongTable.error().fault.find("expected <WeaponCollection>"), std::string::npos);
}

// An XML declaration is only allowed at the very start of a document, so the mark in front of it
// has to be dropped before parsing. The accented text must then come through byte for byte.
TEST(TableResourceTest, AByteOrderMarkIsNoFault) {
    const auto table = LevelCollection::LoadFromText(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelCollection><Levels><Level id=\"3\">"
        "<FieldTexture>\xC3\xA9t\xC3\xA9</FieldTexture></Level></Levels></LevelCollection>");
    ASSERT_TRUE(table.hasValue()) << table.error().ToText();
    EXPECT_EQ(table.value().levels[0].FieldTexture, "\xC3\xA9t\xC3\xA9");
}

TEST(EnumTextTest, NamesRoundTripAndLowerCaseNamesKeyStoredData) {
    EXPECT_EQ(EnumName(PlayMode::MOVE_LIMIT), "MOVE_LIMIT");
    EXPECT_EQ(EnumFromName<PlayMode>("SURVIVAL"), PlayMode::SURVIVAL);
    EXPECT_EQ(EnumFromName<PlayMode>("survival"), std::nullopt);
    // Values outside the enum, above and below its range, give an empty name instead of reading
    // past the list of names. Callers can test for that.
    EXPECT_EQ(EnumName(static_cast<PlayMode>(4)), "");
    EXPECT_EQ(EnumName(static_cast<PlayMode>(-1)), "");
    EXPECT_EQ(EnumLowerName(WeaponName::ADVANCED_BOW), "advanced_bow");
    EXPECT_EQ(EnumLowerName(WeaponName::KNIFE_RANGE), "knife_range");
    EXPECT_EQ(EnumLowerName(HeroName::CRASHGIRL), "crashgirl");
    EXPECT_EQ(EnumLowerName(PowerStrikeName::ICETHROWER), "icethrower");
    // Pins the numeric values as well as the names. An enumerator inserted before WOMAN would
    // shift it away from 25 and fail here, even though every name would still round-trip.
    EXPECT_EQ(static_cast<int>(EnumFromName<MonsterName>("WOMAN").value()), 25);
    EXPECT_EQ(static_cast<int>(EnumFromName<DialogCollection::Actor>("AUTHOR").value()), 6);
}

}  // namespace
