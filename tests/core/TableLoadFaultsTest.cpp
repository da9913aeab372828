// Every kind of fault in a game-data text is reported with its resource and line, and no table
// comes back.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/DialogCollection.hpp"
#include "core/LevelCollection.hpp"
#include "core/MonsterCollection.hpp"
#include "core/PowerStrikeCollection.hpp"
#include "core/WeaponCollection.hpp"

namespace {

using Loader = std::optional<TableLoadError> (*)(std::string_view text, std::string_view resource);

// Gives each table's static loader the one signature that Loader names, so
// faultOf<LevelCollection> and its siblings can sit in the same array as plain function pointers.
// The loaded table itself is dropped; only the fault travels back.
template <class Table>
std::optional<TableLoadError> faultOf(std::string_view text, std::string_view resource) {
    const auto result = Table::LoadFromText(text, resource);
    if (result.hasValue()) {
        // An empty optional means the text loaded, which the fault loop below counts as a failure.
        return std::nullopt;
    }
    return result.error();
}

// One row of the fault table, filled by position. The expected line counts from 1 within the
// complete text, so wrapper lines added by the helpers below count too.
struct FaultCase {
    const char* what;
    Loader load;
    std::string text;
    int line;
    const char* faultPart;  // a piece of the fault text that names the problem
};

const std::string kLevelHead = "<?xml version=\"1.0\"?>\n<LevelCollection>\n<Levels>\n";
const std::string kLevelTail = "</Levels>\n</LevelCollection>\n";

std::string level(const std::string& body) {
    return kLevelHead + body + kLevelTail;
}

std::string enemy(const std::string& field) {
    return level("<Level id=\"1\" playmode=\"NORMAL\">\n<Enemies>\n<Enemy>\n<Name>COP</Name>\n" + field +
                 "\n</Enemy>\n</Enemies>\n</Level>\n");
}

std::string weaponRank(const std::string& rankAttributes, const std::string& field) {
    return "<WeaponCollection>\n<Weapons>\n<Weapon name=\"RIFLE\" owner=\"BOB\">\n<Ranks>\n<Rank " +
           rankAttributes + ">\n" + field + "\n</Rank>\n</Ranks>\n</Weapon>\n</Weapons>\n</WeaponCollection>";
}

std::string strikeRank(const std::string& field) {
    return "<PowerStrikeCollection>\n<PowerStrikes>\n<PowerStrike name=\"MINIGUN\">\n<Ranks>\n<Rank "
           "id=\"1\">\n" +
           field + "\n</Rank>\n</Ranks>\n</PowerStrike>\n</PowerStrikes>\n</PowerStrikeCollection>";
}

std::string monster(const std::string& field) {
    return "<MonsterCollection>\n<Monsters>\n<Monster name=\"COP\">\n" + field +
           "\n</Monster>\n</Monsters>\n</MonsterCollection>";
}

std::string dialog(const std::string& attributes, const std::string& line) {
    return "<DialogCollection>\n<Dialogs>\n<Dialog " + attributes + ">\n" + line +
           "\n</Dialog>\n</Dialogs>\n</DialogCollection>";
}

// Runs all rows through one set of checks. A new kind of fault needs only a new row, with its line
// counted from the helper that wraps it.
TEST(TableLoadFaultsTest, EveryFaultIsReportedWithResourceAndLineAndNoTable) {
    const FaultCase cases[] = {
        // Not XML at all, or not well-formed.
        {"empty text", faultOf<LevelCollection>, "", 1, "not well-formed XML"},
        {"plain words", faultOf<WeaponCollection>, "just words", 1, "not well-formed XML"},
        {"unclosed element", faultOf<LevelCollection>, level("<Level id=\"1\">\n<FieldTexture>a\n</Level>\n"),
         6, "not well-formed XML"},
        {"mismatched end tag", faultOf<DialogCollection>, dialog("id=\"1\"", "<Actor name=\"BOB\">Hi</Actr>"),
         4, "not well-formed XML"},
        {"unquoted attribute", faultOf<MonsterCollection>,
         "<MonsterCollection>\n<Monsters>\n<Monster name=COP/>", 3, "not well-formed XML"},
        // Another root element.
        {"other root", faultOf<LevelCollection>, "<?xml version=\"1.0\"?>\n<WeaponCollection/>", 2,
         "root element is <WeaponCollection>"},
        {"root of wrong case", faultOf<DialogCollection>, "<dialogCollection/>", 1,
         "expected <DialogCollection>"},
        // Integers that are not numbers.
        {"level id not a number", faultOf<LevelCollection>, level("<Level id=\"one\"/>\n"), 4, "\"one\""},
        {"level id decimal", faultOf<LevelCollection>, level("<Level id=\"1.5\"/>\n"), 4, "not an integer"},
        {"level id empty", faultOf<LevelCollection>, level("<Level id=\"\"/>\n"), 4, "not an integer"},
        {"level id beyond 32 bits", faultOf<LevelCollection>, level("<Level id=\"2147483648\"/>\n"), 4,
         "not an integer"},
        {"enemy rank text", faultOf<LevelCollection>, enemy("<Rank>two</Rank>"), 8, "<Rank>"},
        {"enemy rank with trailing letters", faultOf<LevelCollection>, enemy("<Rank>3x</Rank>"), 8,
         "not an integer"},
        {"monster power blocks", faultOf<MonsterCollection>, monster("<PowerBlocksNum>- 3</PowerBlocksNum>"),
         4, "<PowerBlocksNum>"},
        {"weapon rank id", faultOf<WeaponCollection>, weaponRank("id=\"x\"", ""), 5, "attribute \"id\""},
        {"weapon open-at mission decimal", faultOf<WeaponCollection>,
         weaponRank("id=\"1\"", "<OpenAtMission>7.0</OpenAtMission>"), 6, "<OpenAtMission>"},
        {"strike moves", faultOf<PowerStrikeCollection>, strikeRank("<Moves>many</Moves>"), 6, "\"many\""},
        {"dialog id", faultOf<DialogCollection>, dialog("id=\"seventy\"", ""), 3, "\"seventy\""},
        // Decimals that are not numbers, including the decimal comma.
        {"enemy decimal comma", faultOf<LevelCollection>, enemy("<BlockMaxValue>1,5</BlockMaxValue>"), 8,
         "\"1,5\" is not a decimal"},
        {"monster decimal text", faultOf<MonsterCollection>, monster("<BlockMaxValue>abc</BlockMaxValue>"), 4,
         "not a decimal"},
        {"weapon damage comma", faultOf<WeaponCollection>, weaponRank("id=\"1\"", "<Damage>12,75</Damage>"),
         6, "<Damage>"},
        {"weapon damage empty", faultOf<WeaponCollection>, weaponRank("id=\"1\"", "<Damage></Damage>"), 6,
         "not a decimal"},
        {"strike price not finite", faultOf<PowerStrikeCollection>, strikeRank("<Price>NaN</Price>"), 6,
         "not a decimal"},
        {"strike price beyond float", faultOf<PowerStrikeCollection>, strikeRank("<Price>1e60</Price>"), 6,
         "not a decimal"},
        // Values of their kind outside the ranges the game relies on.
        {"negative weapon price", faultOf<WeaponCollection>, weaponRank("id=\"1\"", "<Price>-5</Price>"), 6,
         "<Price>: \"-5\" is outside 0..1000000000"},
        {"negative weapon damage", faultOf<WeaponCollection>, weaponRank("id=\"1\"", "<Damage>-0.5</Damage>"),
         6, "\"-0.5\" is outside"},
        {"weapon rank outside its table", faultOf<WeaponCollection>, weaponRank("id=\"6\"", ""), 5,
         "attribute \"id\": \"6\" is outside 1..5"},
        {"strike rank outside its table", faultOf<PowerStrikeCollection>,
         "<PowerStrikeCollection>\n<PowerStrikes>\n<PowerStrike name=\"MINIGUN\">\n<Ranks>\n<Rank "
         "id=\"0\"/>\n"
         "</Ranks>\n</PowerStrike>\n</PowerStrikes>\n</PowerStrikeCollection>",
         5, "\"0\" is outside 1..5"},
        {"negative strike moves", faultOf<PowerStrikeCollection>, strikeRank("<Moves>-1</Moves>"), 6,
         "\"-1\" is outside"},
        {"enemy rank beyond the stat tables", faultOf<LevelCollection>, enemy("<Rank>51</Rank>"), 8,
         "<Rank>: \"51\" is outside 1..50"},
        {"more power blocks than the board has", faultOf<MonsterCollection>,
         monster("<PowerBlocksNum>50</PowerBlocksNum>"), 4, "\"50\" is outside 0..49"},
        {"mission beyond the map", faultOf<LevelCollection>,
         level("<Level id=\"261\" playmode=\"NORMAL\"/>\n"), 4, "\"261\" is outside 0..260"},
        // Enumeration values that do not exist (exact names only).
        {"play mode", faultOf<LevelCollection>, level("<Level id=\"1\" playmode=\"RACE\"/>\n"), 4,
         "\"RACE\""},
        {"play mode lower case", faultOf<LevelCollection>, level("<Level id=\"1\" playmode=\"normal\"/>\n"),
         4, "NORMAL, TIME_LIMIT, MOVE_LIMIT, SURVIVAL"},
        {"monster name", faultOf<LevelCollection>,
         level("<Level>\n<Enemies>\n<Enemy>\n<Type>BOSS</Type>\n<Name>ZOMBIE</Name>\n</Enemy>\n</Enemies>\n</"
               "Level>\n"),
         8, "<Name>"},
        {"monster name lower case", faultOf<LevelCollection>,
         level("<Level>\n<Enemies>\n<Enemy>\n<Name>cop</Name>\n</Enemy>\n</Enemies>\n</Level>\n"), 7,
         "\"cop\""},
        {"monster block", faultOf<LevelCollection>, enemy("<MonsterBlock>YELLOW</MonsterBlock>"), 8,
         "\"YELLOW\""},
        {"monster power empty", faultOf<MonsterCollection>, monster("<MonsterPower></MonsterPower>"), 4,
         "<MonsterPower>"},
        {"monster type", faultOf<MonsterCollection>, monster("<Type>GIANT</Type>"), 4, "\"GIANT\""},
        {"weapon owner", faultOf<WeaponCollection>,
         "<WeaponCollection>\n<Weapons>\n<Weapon name=\"RIFLE\" "
         "owner=\"ALICE\"/>\n</Weapons>\n</WeaponCollection>",
         3, "attribute \"owner\""},
        {"dialog speaker", faultOf<DialogCollection>,
         dialog("id=\"1\"", "<Actor name=\"ZOMBIE\">Brains</Actor>"), 4, "\"ZOMBIE\""},
        {"dialog speaker with blank", faultOf<DialogCollection>,
         dialog("id=\"1\"", "<Actor name=\"BOB \">Hi</Actor>"), 4, "not one of"},
    };
    for (const FaultCase& c : cases) {
        // The resource name is made up and matches no table, so finding it in the fault proves
        // that the argument was passed through and no default was used.
        const std::optional<TableLoadError> fault = c.load(c.text, "TheResource");
        // Without a fault there is nothing to dereference below. Moving on to the next row, where
        // an ASSERT would leave the test, lets one run show all the rows that fail.
        if (!fault.has_value()) {
            ADD_FAILURE() << c.what << ": a table came back";
            continue;
        }
        EXPECT_EQ(fault->resource, "TheResource") << c.what;
        EXPECT_EQ(fault->line, c.line) << c.what << ": " << fault->fault;
        // Only a telling piece is compared, so the rest of the wording may change without touching
        // this table.
        EXPECT_NE(fault->fault.find(c.faultPart), std::string::npos) << c.what << ": " << fault->fault;
        EXPECT_NE(fault->ToText().find("TheResource, line " + std::to_string(c.line) + ": "),
                  std::string::npos)
            << c.what << ": " << fault->ToText();
    }
}

// Fifty good records come first, so a loader that handed back what it had read so far would be
// caught here.
TEST(TableLoadFaultsTest, AFaultInTheLastRecordStillGivesNoTable) {
    std::string body;
    for (int id = 1; id <= 50; ++id) {
        body += "<Level id=\"" + std::to_string(id) + "\" playmode=\"NORMAL\"/>\n";
    }
    body +=
        "<Level id=\"51\" playmode=\"SURVIVAL\"><Enemies><Enemy><Rank>x</Rank></Enemy></Enemies></Level>\n";
    const auto result = LevelCollection::LoadFromText(level(body));
    // Has to stop the test when a table came back, since error() is read right after.
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().resource, "LevelCollection") << "the default resource name";
    EXPECT_EQ(result.error().line, 54);
}

// The bad id is 100001 characters long, while the full message, resource and line included, must
// stay under 200. The three dots directly before the closing quote show that the value was cut.
TEST(TableLoadFaultsTest, AHugeBadValueIsShownCutToOneShortLine) {
    const std::string huge(100000, '7');
    const auto result = DialogCollection::LoadFromText(dialog("id=\"" + huge + "x\"", ""));
    ASSERT_FALSE(result.hasValue());
    EXPECT_LT(result.error().ToText().size(), 200u) << result.error().ToText();
    EXPECT_NE(result.error().fault.find("...\""), std::string::npos);
}

TEST(TableLoadFaultsTest, TheFirstFaultIsTheOneReported) {
    const auto result = WeaponCollection::LoadFromText(
        weaponRank("id=\"1\"", "<Damage>bad</Damage>\n<Crit>worse</Crit>"), "WeaponCollection");
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().line, 6);
    EXPECT_NE(result.error().fault.find("\"bad\""), std::string::npos) << result.error().fault;
}

// The counterpart of the fault rows: blanks and line breaks around a number, an exponent, a plus
// sign and a negative zero must not be refused. So 2.5e1 reads as 25, and -0 passes as a mission
// number because it equals 0.
TEST(TableLoadFaultsTest, ValuesOfTheirKindWithBlanksAndSignsAreAccepted) {
    const auto result = WeaponCollection::LoadFromText(weaponRank(
        "id=\" 4 \"", "<Damage> 2.5e1 </Damage>\n<Crit>+3</Crit>\n<OpenAtMission>\n  -0\n</OpenAtMission>"));
    // The message is only built when the check fails, so error() is not called on a good result.
    ASSERT_TRUE(result.hasValue()) << result.error().ToText();
    const WeaponCollection::Rank& rank = result.value().weapons[0].Ranks[0];
    EXPECT_EQ(rank.Id, 4);
    EXPECT_FLOAT_EQ(rank.Damage, 25.0f);
    EXPECT_FLOAT_EQ(rank.Crit, 3.0f);
    EXPECT_EQ(rank.OpenAtMission, 0);
}

}  // namespace
