// Behaviour both preference stores share, run against each of them; the on-disk store is also
// reopened to show that what it returns came back from the file.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>

#include "engine/storage/memory_preference_store.hpp"
#include "engine/storage/sqlite_preference_store.hpp"
#include "tests/engine/util/temp_dir.hpp"

namespace engine {
namespace {

// Opens a store and can simulate the end of the run and the next start.
class StoreUnderTest {
  public:
    // Virtual because subjects are owned and deleted through a pointer to this base.
    virtual ~StoreUnderTest() = default;
    virtual PreferenceStore& store() = 0;
    // Ends the run cleanly (flushing) and starts the next one.
    virtual void restart() = 0;
};

class MemoryStoreUnderTest : public StoreUnderTest {
  public:
    PreferenceStore& store() override { return store_; }
    // A crash keeps only what was flushed, so flushing first turns it into a clean end of the run.
    void restart() override {
        store_.flush();
        store_.crashAndRestart();
    }

  private:
    MemoryPreferenceStore store_;
};

class SqliteStoreUnderTest : public StoreUnderTest {
  public:
    SqliteStoreUnderTest() { reopen(); }
    PreferenceStore& store() override { return *store_; }
    void restart() override {
        // Closes the old store before the file is opened again; its pending writes go to disk
        // then, and no second connection competes for the file.
        store_.reset();
        reopen();
    }

  private:
    // A void function of its own because ASSERT_NE returns from the enclosing function and cannot
    // be used in a constructor.
    void reopen() {
        auto opened = SqlitePreferenceStore::open(dir_ / "prefs.sqlite3");
        // A fallback to memory would let the tests run without touching the file, so it counts as
        // a failure here.
        ASSERT_NE(opened.status, PreferenceStoreOpenStatus::MemoryFallback);
        store_ = std::move(opened.store);
    }
    // Declared before store_, so that the store is destroyed first and lets go of its file while
    // the folder is still there.
    testing::TempDir dir_;
    std::unique_ptr<PreferenceStore> store_;
};

struct StoreKind {
    const char* name;
    // Makes a new subject for each test instead of sharing one, so no entries carry over between
    // tests.
    std::function<std::unique_ptr<StoreUnderTest>()> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class PreferenceStoreContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override { subject_ = GetParam().make(); }
    // Ask for the store again after each restart: the SQLite subject replaces the object, so a
    // reference kept from before would dangle.
    PreferenceStore& store() { return subject_->store(); }
    void restart() { subject_->restart(); }

    std::unique_ptr<StoreUnderTest> subject_;
};

TEST_P(PreferenceStoreContract, IntegersAndDecimalsComeBackExactly) {
    const std::int32_t ints[] = {
        0, 1, -15, 600, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
    // Mixes values with no exact binary form, such as 0.1, with the edges of the range: the
    // smallest normal and denormal floats, the largest one and infinity.
    const float floats[] = {0.0f,
                            0.1f,
                            0.2f,
                            1.0f / 3.0f,
                            -7.25f,
                            10.057693f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity()};
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        store().setInt("int" + std::to_string(i), ints[i]);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        store().setFloat("float" + std::to_string(i), floats[i]);
    }
    // Kept out of the table because a NaN compares unequal even to itself. SQLite stores a NaN as
    // NULL, yet the key must still read as a NaN and not as absent.
    store().setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    restart();
    for (std::size_t i = 0; i < std::size(ints); ++i) {
        EXPECT_EQ(store().getInt("int" + std::to_string(i)), ints[i]);
    }
    for (std::size_t i = 0; i < std::size(floats); ++i) {
        const auto back = store().getFloat("float" + std::to_string(i));
        ASSERT_TRUE(back.has_value());
        // Bit for bit: a decimal kept as a double must read back as the same 32-bit float.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(floats[i])) << floats[i];
    }
    ASSERT_TRUE(store().getFloat("nan").has_value());
    EXPECT_TRUE(std::isnan(*store().getFloat("nan")));
}

TEST_P(PreferenceStoreContract, TextIsKeptByteForByte) {
    // The last text is given its length, 3 + 1 + 6 = 10 bytes, because construction from a plain
    // literal would stop at the embedded zero.
    const std::string texts[] = {"",
                                 "rifle",
                                 "Привет, мир",
                                 "日本語のテキスト",
                                 "emoji \xF0\x9F\x8E\xAE",
                                 "quote ' and \" and ; -- DROP TABLE prefs;",
                                 std::string("nul\0inside", 10)};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        store().setString("text" + std::to_string(i), texts[i]);
    }
    // Keys are data too: nothing in them is read as SQL.
    store().setInt("'); DROP TABLE prefs; --", 5);
    // Checks text outside ASCII in the key as well as in the value.
    store().setString("ключ_ü", "värde");
    restart();
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(store().getString("text" + std::to_string(i)), texts[i]) << i;
    }
    EXPECT_EQ(store().getInt("'); DROP TABLE prefs; --"), 5);
    EXPECT_EQ(store().getString("ключ_ü"), "värde");
}

TEST_P(PreferenceStoreContract, ReadsOfAnotherTypeAreAbsentAndWritesReplaceTheType) {
    store().setInt("gold", 600);
    store().setString("bob_weapon", "rifle");
    store().setFloat("volume", 0.8f);
    // Reads do not convert: a number asked for as text, or an integer asked for as a decimal,
    // gives the same empty result as a key that was never written.
    EXPECT_EQ(store().getString("gold"), std::nullopt);
    EXPECT_EQ(store().getFloat("gold"), std::nullopt);
    EXPECT_EQ(store().getInt("bob_weapon"), std::nullopt);
    EXPECT_EQ(store().getInt("volume"), std::nullopt);
    EXPECT_EQ(store().getInt("never_written"), std::nullopt);
    EXPECT_FALSE(store().hasKey("never_written"));

    // A key holds one entry, so writing text removes the integer. Checking after the restart shows
    // that no old integer comes back from storage.
    store().setString("gold", "lots");
    restart();
    EXPECT_EQ(store().getInt("gold"), std::nullopt);
    EXPECT_EQ(store().getString("gold"), "lots");
    EXPECT_TRUE(store().hasKey("volume"));
}

TEST_P(PreferenceStoreContract, DeletesLastAcrossRestarts) {
    store().setInt("a", 1);
    store().setInt("b", 2);
    store().setInt("c", 3);
    // Makes all three entries durable first, so that the delete has to remove a stored entry and
    // not just drop a pending write.
    store().flush();
    store().deleteKey("b");
    restart();
    EXPECT_EQ(store().keys(), (std::vector<std::string>{"a", "c"}));

    // The wipe and the write after it are saved together by the restart, so their order must be
    // kept: wiping last would lose "after".
    store().deleteAll();
    store().setInt("after", 9);  // written after the wipe: kept
    restart();
    EXPECT_EQ(store().keys(), (std::vector<std::string>{"after"}));
}

TEST_P(PreferenceStoreContract, NestedGroupsCommitAtTheOutermostCommit) {
    store().beginGroup();
    store().setInt("gold", 700);
    {
        // Opens a second level and commits it when the block ends. That only brings the depth from
        // 2 back to 1; the outer group stays open for the writes that follow.
        PreferenceGroup inner(store());
        store().setString("gold_encryption_check", "abc");
    }
    EXPECT_EQ(store().getInt("gold"), 700);  // reads see writes of an open group
    store().setInt("gold_used_key", 3);
    store().commitGroup();
    store().commitGroup();  // unmatched: ignored
    restart();
    EXPECT_EQ(store().getInt("gold"), 700);
    EXPECT_EQ(store().getString("gold_encryption_check"), "abc");
    EXPECT_EQ(store().getInt("gold_used_key"), 3);
}

// Runs every contract test once for each store. The last argument makes the kind's name part of
// the test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [] { return std::unique_ptr<StoreUnderTest>(new MemoryStoreUnderTest); }},
        StoreKind{"Sqlite", [] { return std::unique_ptr<StoreUnderTest>(new SqliteStoreUnderTest); }}),
    [](const auto& info) { return std::string(info.param.name); });

// After the second flush the durable state is gold 100 and cash 5. Gold 200 and bob_rank exist
// only in memory when the crash comes, so the restart goes back to exactly those two entries.
TEST(MemoryPreferenceStoreCrash, KeepsOnlyWhatWasFlushedAndNeverAHalfGroup) {
    MemoryPreferenceStore store;
    store.setInt("gold", 100);
    store.flush();
    store.setInt("cash", 5);
    store.beginGroup();
    store.setInt("gold", 200);
    store.flush();                // takes the write before the group, not the open group
    store.commitGroup();          // committed, but the crash comes before the next flush
    store.setInt("bob_rank", 2);  // never flushed
    store.crashAndRestart();
    EXPECT_EQ(store.getInt("gold"), 100);
    EXPECT_EQ(store.getInt("cash"), 5);
    EXPECT_FALSE(store.hasKey("bob_rank"));
    EXPECT_FALSE(store.groupOpen());
}

}  // namespace
}  // namespace engine
