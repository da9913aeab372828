// The shipped game-data tables load through the game's own loaders, and every lookup the game
// makes on them finds its record: each mission the map offers, every weapon rank the hero page,
// the briefing and the battle ask for, every strike rank, every survival wave.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "core/EnumText.hpp"
#include "core/LevelCollection.hpp"
#include "core/MonsterCollection.hpp"
#include "core/PowerStrikeCollection.hpp"
#include "core/WeaponCollection.hpp"

namespace {

// The battle scene's grid; the preset boards fill it.
constexpr int kBoardColumns = 7;
constexpr int kBoardRows = 7;
// Missions run from 1 to this number. Level 0 is the survival level and is not counted, so the
// table holds 261 records.
constexpr int kMissionCount = 260;
// Wave icons on the battle screen.
constexpr std::size_t kMaxWaves = 5;

// A file that cannot be opened gives an empty string and no error, which the caller checks for.
// Binary mode keeps the line ends as they are on disk.
std::string readShipped(const std::string& name) {
    std::ifstream file(std::string(PD_DATA_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Uses EXPECT and ADD_FAILURE because the ASSERT macros work only in functions that return void.
// After a failed load an empty table comes back, so the failure is on record and the tests still
// have an object to look at.
template <class Table>
Table loadShipped(const std::string& name) {
    const std::string text = readShipped(name);
    EXPECT_FALSE(text.empty()) << name << " is missing";
    auto result = Table::LoadFromText(text);
    if (!result.hasValue()) {
        ADD_FAILURE() << result.error().ToText();
        return Table{};
    }
    return std::move(result).value();
}

// The tables are loaded once for the whole suite and shared by its tests, so a test must only read
// them; a change would be seen by the tests that run after it.
class ShippedTablesTest : public ::testing::Test {
  protected:
    // GoogleTest calls this once before the first test of the suite and the matching teardown
    // after the last, which is why the tables are static.
    static void SetUpTestSuite() {
        levels_ = new LevelCollection(loadShipped<LevelCollection>("LevelCollection.xml"));
        monsters_ = new MonsterCollection(loadShipped<MonsterCollection>("MonsterCollection.xml"));
        weapons_ = new WeaponCollection(loadShipped<WeaponCollection>("WeaponCollection.xml"));
        strikes_ = new PowerStrikeCollection(loadShipped<PowerStrikeCollection>("PowerStrikeCollection.xml"));
    }
    static void TearDownTestSuite() {
        delete levels_;
        delete monsters_;
        delete weapons_;
        delete strikes_;
    }

    static LevelCollection* levels_;
    static MonsterCollection* monsters_;
    static WeaponCollection* weapons_;
    static PowerStrikeCollection* strikes_;
};

// Static members declared in a class need a definition outside it; the real tables arrive in
// SetUpTestSuite.
LevelCollection* ShippedTablesTest::levels_ = nullptr;
MonsterCollection* ShippedTablesTest::monsters_ = nullptr;
WeaponCollection* ShippedTablesTest::weapons_ = nullptr;
PowerStrikeCollection* ShippedTablesTest::strikes_ = nullptr;

TEST_F(ShippedTablesTest, EveryMissionOfTheMapAndSurvivalHasItsLevel) {
    // The count, together with a successful lookup of each number from 0 to 260, leaves no room
    // for a duplicate or stray level.
    ASSERT_EQ(levels_->levels.size(), static_cast<std::size_t>(kMissionCount + 1));
    const LevelCollection::LevelContainer* survival = levels_->GetLevelByName(0);
    ASSERT_NE(survival, nullptr);
    EXPECT_EQ(survival->PlayMode, PlayMode::SURVIVAL);
    for (int mission = 1; mission <= kMissionCount; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        const LevelCollection::LevelContainer* level = levels_->GetLevelByName(mission);
        // Leaves the test at the first gap, since the record is dereferenced from here on.
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->Name, mission);
        EXPECT_NE(level->PlayMode, PlayMode::SURVIVAL);
        EXPECT_FALSE(level->FieldTexture.empty());
        EXPECT_FALSE(level->MusicTheme.empty());
        // The flag is kept as text, so another spelling such as "true" would load without a fault
        // and is caught only here.
        EXPECT_TRUE(level->IsNight == "TRUE" || level->IsNight == "FALSE") << level->IsNight;
        ASSERT_GE(level->enemies.size(), 1u);
        EXPECT_LE(level->enemies.size(), kMaxWaves);
        if (level->PlayMode != PlayMode::NORMAL) {
            // the limit counter stops at the first kill, so a limit mission has one monster
            EXPECT_EQ(level->enemies.size(), 1u);
        }
        for (const LevelCollection::Enemy& enemy : level->enemies) {
            EXPECT_FALSE(enemy.PrefabName.empty());
            EXPECT_GE(enemy.Rank, 1);
            EXPECT_LE(enemy.Rank, 50);
        }
    }
    // The first number past the map must give null and not the nearest level.
    EXPECT_EQ(levels_->GetLevelByName(kMissionCount + 1), nullptr);
}

TEST_F(ShippedTablesTest, BossesStandWhereTheMapShowsThem) {
    // The list is written out here independently of the data, so moving a boss in the table means
    // changing it here as well.
    const std::set<int> bossMissions{50, 100, 150, 210, 250, 260};
    for (const LevelCollection::LevelContainer& level : levels_->levels) {
        // The survival level is not a place on the map and has no entry in the set.
        if (level.Name == 0) {
            continue;
        }
        SCOPED_TRACE("mission " + std::to_string(level.Name));
        bool hasBoss = false;
        for (const LevelCollection::Enemy& enemy : level.enemies) {
            hasBoss = hasBoss || enemy.Type == MonsterType::BOSS;
        }
        // Compares both ways: a listed mission without a boss fails, and so does a boss in an
        // unlisted mission.
        EXPECT_EQ(hasBoss, bossMissions.count(level.Name) == 1);
        if (hasBoss) {
            EXPECT_EQ(level.PlayMode, PlayMode::NORMAL);
            // The boss must be the last wave. The list cannot be empty here, because hasBoss was
            // set by one of its entries.
            EXPECT_EQ(level.enemies.back().Type, MonsterType::BOSS);
        }
    }
}

// Covers the survival level too, as no record is skipped.
TEST_F(ShippedTablesTest, PresetBoardsFillTheGridWithKnownTiles) {
    for (const LevelCollection::LevelContainer& level : levels_->levels) {
        SCOPED_TRACE("mission " + std::to_string(level.Name));
        // Collects the distinct cells of one board. With each cell inside the 7 by 7 grid and none
        // set twice, a final count of 49 means that the grid is full.
        std::set<std::pair<int, int>> cells;
        for (const LevelCollection::Tile& tile : level.tiles) {
            // The three tile kinds stay plain text in the level record, so a misspelt name passes
            // the loader and has to be looked up here.
            EXPECT_TRUE(EnumFromName<CommonBlock>(tile.Type).has_value()) << tile.Type;
            EXPECT_TRUE(EnumFromName<SpecialBlock>(tile.SpecialType).has_value()) << tile.SpecialType;
            EXPECT_TRUE(EnumFromName<ClosedBlock>(tile.ClosedType).has_value()) << tile.ClosedType;
            // A position is written as column, comma, row: "3,6" is column 3, row 6. Without a
            // comma the split below makes no sense, so the test stops there.
            const std::size_t comma = tile.Position.find(',');
            ASSERT_NE(comma, std::string::npos) << tile.Position;
            // std::stoi throws when the text does not start with a number, which GoogleTest also
            // reports as a failure.
            const int column = std::stoi(tile.Position.substr(0, comma));
            const int row = std::stoi(tile.Position.substr(comma + 1));
            EXPECT_TRUE(column >= 0 && column < kBoardColumns && row >= 0 && row < kBoardRows)
                << tile.Position;
            // insert() returns false in second when the pair is already in the set, so a repeated
            // cell is named at once and not only noticed as a short count.
            EXPECT_TRUE(cells.insert({column, row}).second) << "cell set twice: " << tile.Position;
        }
        // the battle places no random tile at set-up, and touches expect a full grid
        EXPECT_EQ(cells.size(), static_cast<std::size_t>(kBoardColumns * kBoardRows));
    }
}

TEST_F(ShippedTablesTest, EveryWeaponRankTheGameAsksForIsThere) {
    // Pairs each weapon with the hero who must own it. A new weapon is not checked until it is
    // added here and the array size raised.
    const std::array<std::pair<WeaponName, HeroName>, 16> owners{{
        {WeaponName::RIFLE, HeroName::BOB},
        {WeaponName::MOSSBERG, HeroName::BOB},
        {WeaponName::SHOTGUN, HeroName::BOB},
        {WeaponName::M16, HeroName::BOB},
        {WeaponName::AK74, HeroName::BOB},
        {WeaponName::BOW, HeroName::HUNTER},
        {WeaponName::ADVANCED_BOW, HeroName::HUNTER},
        {WeaponName::CROSSBOW, HeroName::HUNTER},
        {WeaponName::ADVANCED_CROSSBOW, HeroName::HUNTER},
        {WeaponName::AUTOCROSSBOW, HeroName::HUNTER},
        {WeaponName::KNIFE_MELEE, HeroName::CRASHGIRL},
        {WeaponName::KNIFE_RANGE, HeroName::CRASHGIRL},
        {WeaponName::SHURIKEN, HeroName::CRASHGIRL},
        {WeaponName::AXE, HeroName::CRASHGIRL},
        {WeaponName::CHAINSAW, HeroName::CRASHGIRL},
        {WeaponName::KATANA, HeroName::CRASHGIRL},
    }};
    for (const auto& [weapon, owner] : owners) {
        // The lookup goes by the enumerator's own name, so the name in the table has to match it
        // exactly.
        const std::string name(EnumName(weapon));
        SCOPED_TRACE(name);
        const WeaponCollection::WeaponContainer* record = weapons_->GetWeaponByName(name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->Owner, owner);
        // ranks 1..5 are bought, the top weapons are rented at rank 5, rank 0 reads rank 1
        int lastOpening = 0;
        for (int rank = 1; rank <= 5; ++rank) {
            const WeaponCollection::Rank* stats = record->GetRankById(rank);
            ASSERT_NE(stats, nullptr) << "rank " << rank;
            EXPECT_GT(stats->Damage, 0.0f);
            EXPECT_GT(stats->Price, 0.0f);
            // Openings must rise strictly from rank to rank. Starting at 0, rank 1 has to open at
            // mission 1 or later, and openings of 4, 9, 9 would fail at rank 3.
            EXPECT_GT(stats->OpenAtMission, lastOpening) << "rank " << rank << " opens out of order";
            EXPECT_LE(stats->OpenAtMission, kMissionCount);
            lastOpening = stats->OpenAtMission;
        }
        // The table holds no rank 0 and the lookup does not fall back to another, so reading rank
        // 1 in its place is left to the caller.
        EXPECT_EQ(record->GetRankById(0), nullptr);
    }
}

TEST_F(ShippedTablesTest, StrikesOpenInTheirChainWithAllRanks) {
    // The order of this array is the order in which the strikes must open.
    const std::array<PowerStrikeName, 5> chain{PowerStrikeName::MINIGUN, PowerStrikeName::MEDKIT,
                                               PowerStrikeName::FLAMETHROWER, PowerStrikeName::ICETHROWER,
                                               PowerStrikeName::LAUNCHER};
    // Carried from strike to strike, unlike in the weapon test, where it starts again for each
    // weapon.
    int lastOpening = 0;
    for (PowerStrikeName strike : chain) {
        const std::string name(EnumName(strike));
        SCOPED_TRACE(name);
        const PowerStrikeCollection::PowerStrikeContainer* record = strikes_->GetPowerStrikeByName(name);
        ASSERT_NE(record, nullptr);
        for (int rank = 1; rank <= 5; ++rank) {
            const PowerStrikeCollection::Rank* stats = record->GetRankById(rank);
            ASSERT_NE(stats, nullptr) << "rank " << rank;
            EXPECT_TRUE(stats->Invulnarable == "TRUE" || stats->Invulnarable == "FALSE");
            // The medkit is judged by what it restores, the other strikes by their damage; a
            // medkit with zero damage is therefore fine.
            if (strike == PowerStrikeName::MEDKIT) {
                EXPECT_GT(stats->HealthRestore, 0.0f);
            } else {
                EXPECT_GT(stats->Damage, 0.0f);
            }
            // Only this strike is required to have a positive Moves value at each rank.
            if (strike == PowerStrikeName::ICETHROWER) {
                EXPECT_GE(stats->Moves, 1);
            }
            // Rank 1 may be free, so its price is not checked; each later rank must cost
            // something.
            if (rank > 1) {
                EXPECT_GT(stats->Price, 0.0f);
            }
        }
        // Only the opening of rank 1 counts for the chain. The pointer needs no check of its own,
        // because the loop above has already left the test if rank 1 was not found.
        const int opens = record->GetRankById(1)->OpenAtMission;
        EXPECT_GT(opens, lastOpening) << "the map opens strikes only in chain order";
        lastOpening = opens;
    }
    // "NONE" must not name a record, so asking for no strike finds nothing.
    EXPECT_EQ(strikes_->GetPowerStrikeByName("NONE"), nullptr);
}

TEST_F(ShippedTablesTest, SurvivalWavesFindTheirMonstersInBothCycles) {
    const std::size_t count = monsters_->monsters.size();
    // With a single entry, the cycle that leaves out the last one would have nothing to go
    // through.
    ASSERT_GE(count, 2u);
    // before mission 260 the waves cycle through all but the last entry, after it through all
    for (std::size_t id = 1; id <= count; ++id) {
        // Ids count from 1 and the list from 0, so id 1 reads entry 0 and the last id reads the
        // last entry.
        const MonsterCollection::MonsterContainer& monster = monsters_->monsters[id - 1];
        SCOPED_TRACE(monster.Name);
        EXPECT_TRUE(EnumFromName<MonsterName>(monster.Name).has_value());
        EXPECT_FALSE(monster.PrefabName.empty());
        // Compares two yes-or-no answers: a monster has both a power and the block against it, or
        // neither. One without the other fails in either direction.
        EXPECT_EQ(monster.MonsterPower == MonsterPower::NONE, monster.MonsterBlock == PowerStrikePower::NONE);
    }
}

}  // namespace
