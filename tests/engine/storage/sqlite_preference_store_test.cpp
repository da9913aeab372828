// The on-disk store against real crashes (a child process killed with SIGKILL) and damaged files.

#include "engine/storage/sqlite_preference_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/log/capturing_log_sink.hpp"
#include "tests/engine/util/temp_dir.hpp"
#include "tests/engine/util/write_protection.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<PreferenceStore> openStore(const fs::path& file) {
    auto opened = SqlitePreferenceStore::open(file);
    EXPECT_NE(opened.status, PreferenceStoreOpenStatus::MemoryFallback) << opened.problem;
    return std::move(opened.store);
}

// Runs work in a child process that reports progress through a pipe. Once the child has sent
// `signals` bytes it is killed with SIGKILL wherever it is. Returns the bytes received.
int runChildAndKill(const std::function<void(PreferenceStore&, int reportFd)>& work, const fs::path& file,
                    int signals) {
    int fds[2];
    if (::pipe(fds) != 0) {
        ADD_FAILURE() << "pipe failed";
        return 0;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        auto opened = SqlitePreferenceStore::open(file);
        work(*opened.store, fds[1]);
        for (;;) {
            ::pause();  // waits for the kill
        }
    }
    ::close(fds[1]);
    int received = 0;
    char byte = 0;
    while (received < signals && ::read(fds[0], &byte, 1) == 1) {
        ++received;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";
    return received;
}

void report(int fd) {
    const char byte = 'R';
    [[maybe_unused]] const auto written = ::write(fd, &byte, 1);
}

// One protected write: the value and its two check entries.
void writeTriple(PreferenceStore& store, const std::string& key, int value) {
    PreferenceGroup group(store);
    store.setInt(key, value);
    store.setString(key + "_encryption_check", "check-" + std::to_string(value));
    store.setInt(key + "_used_key", value % 5);
}

struct KillCase {
    const char* name;
    std::function<void(PreferenceStore&)> beforeKill;
    std::optional<int> goldAfterRestart;  // none: the key must be absent with both check entries
};

void PrintTo(const KillCase& c, std::ostream* out) {
    *out << c.name;
}

class SqliteKill : public ::testing::TestWithParam<KillCase> {};

TEST_P(SqliteKill, CommittedValuesSurviveAndGroupsAreWholeOrAbsent) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    const auto& c = GetParam();
    runChildAndKill(
        [&](PreferenceStore& store, int fd) {
            store.setInt("cash", 42);
            writeTriple(store, "gold", 100);
            store.flush();
            c.beforeKill(store);
            report(fd);
        },
        file, 1);

    auto store = openStore(file);
    EXPECT_EQ(store->getInt("cash"), 42);
    if (c.goldAfterRestart) {
        EXPECT_EQ(store->getInt("gold"), *c.goldAfterRestart);
        EXPECT_EQ(store->getString("gold_encryption_check"), "check-" + std::to_string(*c.goldAfterRestart));
        EXPECT_EQ(store->getInt("gold_used_key"), *c.goldAfterRestart % 5);
    }
    EXPECT_FALSE(store->hasKey("torn"));
}

INSTANTIATE_TEST_SUITE_P(
    Crashes, SqliteKill,
    ::testing::Values(KillCase{"NothingAfterTheFlush", [](PreferenceStore&) {}, 100},
                      KillCase{
                          "MidGroupWithAFlushInside",
                          [](PreferenceStore& store) {
                              store.beginGroup();
                              store.setInt("gold", 250);
                              store.setInt("torn", 1);
                              store.flush();  // a frame ends while the group is open: the group must stay out
                              store.setString("gold_encryption_check", "check-250");
                          },
                          100},
                      KillCase{"MidNestedGroupAfterTheInnerCommit",
                               [](PreferenceStore& store) {
                                   store.beginGroup();
                                   writeTriple(store, "gold", 300);  // inner group commits, outer does not
                                   store.setInt("torn", 1);
                                   store.flush();
                               },
                               100},
                      KillCase{"GroupCommittedButNotFlushed",
                               [](PreferenceStore& store) {
                                   writeTriple(store, "gold", 400);
                                   store.setInt("torn", 1);
                               },
                               100},
                      KillCase{"GroupCommittedAndFlushed",
                               [](PreferenceStore& store) {
                                   writeTriple(store, "gold", 500);
                                   store.flush();
                               },
                               500}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteKillDuringSaves, EveryGroupOnDiskIsWhole) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    // The child saves group after group as fast as it can and is killed at an arbitrary point,
    // often inside SQLite's commit; whatever the point, no group may be half there.
    const int confirmed = runChildAndKill(
        [](PreferenceStore& store, int fd) {
            for (int n = 1;; ++n) {
                writeTriple(store, "gold", n);
                for (int filler = 0; filler < 20; ++filler) {
                    store.setString("filler" + std::to_string(filler),
                                    std::string(200, 'x') + std::to_string(n));
                }
                store.flush();
                report(fd);  // n is on disk
            }
        },
        file, 40);
    ASSERT_EQ(confirmed, 40);

    auto store = openStore(file);
    const auto gold = store->getInt("gold");
    ASSERT_TRUE(gold.has_value());
    EXPECT_GE(*gold, confirmed);  // everything confirmed as flushed is there
    EXPECT_EQ(store->getString("gold_encryption_check"), "check-" + std::to_string(*gold));
    EXPECT_EQ(store->getInt("gold_used_key"), *gold % 5);
    EXPECT_EQ(store->getString("filler19"), std::string(200, 'x') + std::to_string(*gold));
}

// The frame path: the end of a frame only hands its changes over; the next frame's first write
// waits for them to be on disk. Whatever the kill point, what a frame wrote is there once the next
// frame has begun writing, and no group is half there.
TEST(SqliteKillDuringFrames, WhatAFrameWroteIsOnDiskOnceTheNextFrameWrites) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    const int confirmed = runChildAndKill(
        [](PreferenceStore& store, int fd) {
            for (int n = 1;; ++n) {
                writeTriple(store, "gold", n);
                if (n > 1)
                    report(fd);  // frame n-1 is on disk
                store.setString("filler", std::string(500, 'x') + std::to_string(n));
                store.endFrame();
            }
        },
        file, 40);
    ASSERT_EQ(confirmed, 40);

    auto store = openStore(file);
    const auto gold = store->getInt("gold");
    ASSERT_TRUE(gold.has_value());
    EXPECT_GE(*gold, confirmed);
    EXPECT_EQ(store->getString("gold_encryption_check"), "check-" + std::to_string(*gold));
    EXPECT_EQ(store->getInt("gold_used_key"), *gold % 5);
}

TEST(SqliteStoreFile, HasTheDocumentedSchema) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    {
        auto store = openStore(file);
        store->setInt("gold", 600);
        store->setFloat("volume", 0.5f);
        store->setString("bob_weapon", "rifle");
    }  // closing flushes
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(db, "SELECT key, type, int_value, real_value, text_value FROM prefs ORDER BY key",
                           -1, &row, nullptr),
        SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(row) == SQLITE_ROW) {
        std::string line;
        for (int column = 0; column < 5; ++column) {
            const auto* text = sqlite3_column_text(row, column);
            line += (text != nullptr ? reinterpret_cast<const char*>(text) : "NULL") + std::string("|");
        }
        rows.push_back(line);
    }
    sqlite3_finalize(row);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"bob_weapon|2|NULL|NULL|rifle|", "gold|0|600|NULL|NULL|",
                                              "volume|1|NULL|0.5|NULL|"}));
}

// Runs SQL against a store file from outside, as a user with the sqlite3 tool would.
void execute(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(SqliteStoreFile, HandEditedEntriesThatDoNotFitTheirTypeReadAsAbsent) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    openStore(file)->setInt("gold", 600);
    execute(file,
            "INSERT INTO prefs VALUES('text_in_int', 0, NULL, NULL, 'x');"
            "INSERT INTO prefs VALUES('too_big', 0, 4294967296, NULL, NULL);"
            "INSERT INTO prefs VALUES('unknown_type', 7, 1, NULL, NULL);"
            "INSERT INTO prefs VALUES('cash', 0, 12, NULL, NULL);");
    CapturingLogSink log;
    auto opened = SqlitePreferenceStore::open(file);
    EXPECT_EQ(opened.status, PreferenceStoreOpenStatus::Opened);  // the file is kept
    EXPECT_EQ(opened.store->getInt("gold"), 600);
    EXPECT_EQ(opened.store->getInt("cash"), 12);
    for (const char* key : {"text_in_int", "too_big", "unknown_type"}) {
        EXPECT_FALSE(opened.store->hasKey(key)) << key;
        EXPECT_TRUE(log.contains(key)) << key;
    }
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class SqliteDamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(SqliteDamagedFile, IsMovedAsideAndAFreshStoreStarts) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    GetParam().damage(file);
    const std::string badBytes = testing::readFile(file);

    CapturingLogSink log;
    auto opened = SqlitePreferenceStore::open(file);
    EXPECT_EQ(opened.status, PreferenceStoreOpenStatus::Recovered);
    ASSERT_TRUE(opened.movedAsideTo.has_value());
    EXPECT_EQ(*opened.movedAsideTo, dir / "prefs.sqlite3.bad-1");
    EXPECT_EQ(testing::readFile(*opened.movedAsideTo), badBytes);  // nothing of the old file is lost
    EXPECT_TRUE(log.contains("[error] preference store " + file.string()));
    EXPECT_TRUE(log.contains("prefs.sqlite3.bad-1"));

    EXPECT_TRUE(opened.store->keys().empty());
    opened.store->setInt("gold", 600);
    opened.store.reset();
    EXPECT_EQ(openStore(file)->getInt("gold"), 600);
}

void writeValidStore(const fs::path& file) {
    auto store = openStore(file);
    for (int i = 0; i < 400; ++i) {
        store->setString("key" + std::to_string(i), std::string(100, static_cast<char>('a' + i % 26)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SqliteDamagedFile,
    ::testing::Values(DamageCase{"NotADatabase",
                                 [](const fs::path& file) {
                                     std::ofstream(file, std::ios::binary) << std::string(5000, 'z');
                                 }},
                      DamageCase{"ForeignTable",
                                 [](const fs::path& file) {
                                     execute(file,
                                             "CREATE TABLE prefs(a, b); INSERT INTO prefs VALUES(1, 2);");
                                 }},
                      DamageCase{"OverwrittenPages",
                                 [](const fs::path& file) {
                                     writeValidStore(file);
                                     std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
                                     f.seekp(4096);  // the second page onwards: table data
                                     const std::string junk(8192, '\xA5');
                                     f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteDamagedFileTwice, NeverOverwritesAnEarlierBadFile) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    dir.write("prefs.sqlite3.bad-1", "earlier");
    dir.write("prefs.sqlite3", std::string(3000, 'q'));
    auto opened = SqlitePreferenceStore::open(file);
    ASSERT_TRUE(opened.movedAsideTo.has_value());
    EXPECT_EQ(*opened.movedAsideTo, dir / "prefs.sqlite3.bad-2");
    EXPECT_EQ(testing::readFile(dir / "prefs.sqlite3.bad-1"), "earlier");
}

TEST(SqliteStoreUnavailable, FallsBackToMemoryWithAnError) {
    testing::TempDir dir;
    dir.write("not-a-folder", "x");
    CapturingLogSink log;
    auto opened = SqlitePreferenceStore::open(dir / "not-a-folder" / "prefs.sqlite3");
    EXPECT_EQ(opened.status, PreferenceStoreOpenStatus::MemoryFallback);
    ASSERT_NE(opened.store, nullptr);
    opened.store->setInt("gold", 1);
    EXPECT_EQ(opened.store->getInt("gold"), 1);
    EXPECT_TRUE(log.contains("will not be saved"));
}

// Another program holding the file's write lock (the sqlite3 tool inside a transaction, say).
class ForeignLock {
  public:
    explicit ForeignLock(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ForeignLock() { release(); }
    void release() {
        if (db_ != nullptr) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }

  private:
    sqlite3* db_ = nullptr;
};

constexpr std::chrono::milliseconds kShortLockWait(10);

TEST(SqliteStoreLocked, ASaveThatCannotGetTheLockKeepsItsChangesForTheNextSave) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    auto opened = SqlitePreferenceStore::open(file, kShortLockWait);
    auto& store = dynamic_cast<SqlitePreferenceStore&>(*opened.store);
    store.setInt("gold", 600);
    store.flush();

    CapturingLogSink log;
    ForeignLock lock(file);
    store.setInt("gold", 700);
    store.flush();
    EXPECT_TRUE(store.lastFlushFailed());
    store.flush();
    EXPECT_EQ(log.count("[error] preference store"), 1u);  // one error, not one per frame

    lock.release();
    store.flush();
    EXPECT_FALSE(store.lastFlushFailed());
    EXPECT_TRUE(log.contains("saving works again"));
    opened.store.reset();
    EXPECT_EQ(openStore(file)->getInt("gold"), 700);
}

TEST(SqliteStoreLocked, AFileInUseIsNeitherMovedNorOverwritten) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    openStore(file)->setInt("gold", 600);
    {
        ForeignLock lock(file);
        CapturingLogSink log;
        auto opened = SqlitePreferenceStore::open(file, kShortLockWait);
        EXPECT_EQ(opened.status, PreferenceStoreOpenStatus::MemoryFallback);
        EXPECT_FALSE(opened.movedAsideTo.has_value());
        EXPECT_TRUE(log.contains("in use"));
        opened.store->setInt("gold", 1);
    }
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.bad-1"));
    EXPECT_EQ(openStore(file)->getInt("gold"), 600);
}

// Another program reading: an open read transaction in the sqlite3 shell, or a backup tool.
class ForeignReader {
  public:
    explicit ForeignReader(const fs::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, "SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
    }
    ~ForeignReader() { release(); }
    void release() {
        if (db_ != nullptr) {
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }

  private:
    sqlite3* db_ = nullptr;
};

// The gold value in the file, read by a connection of its own.
int goldOnDisk(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(db, 2000);  // the writer's retries hold the file for moments
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT int_value FROM prefs WHERE key = 'gold'", -1, &select, nullptr);
    const int gold = sqlite3_step(select) == SQLITE_ROW ? sqlite3_column_int(select, 0) : -1;
    sqlite3_finalize(select);
    sqlite3_close(db);
    return gold;
}

// Frames go on while another program holds the file: their writes queue in order, groups whole, and
// reach the file once it is free. The lock wait is far longer than the test's time limit, so a frame
// that waited for the lock would hang the test instead of passing it.
TEST(SqliteStoreLocked, FramesNeverWaitForAReaderAndTheirWritesLandInOrderAfterIt) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    auto opened = SqlitePreferenceStore::open(file, std::chrono::minutes(30));
    auto& store = dynamic_cast<SqlitePreferenceStore&>(*opened.store);
    store.setInt("gold", 600);
    store.flush();
    ASSERT_FALSE(store.lastFlushFailed());

    CapturingLogSink log;
    ForeignReader reader(file);
    for (int frame = 1; frame <= 300; ++frame) {
        writeTriple(store, "gold", 600 + frame);
        if (frame % 3 == 0)
            store.setInt("gone", frame);
        if (frame % 10 == 0)
            store.deleteKey("gone");
        store.endFrame();
    }
    EXPECT_EQ(goldOnDisk(file), 600);  // nothing landed while the reader held the file

    reader.release();
    store.flush();
    EXPECT_FALSE(store.lastFlushFailed());
    opened.store.reset();
    auto reopened = openStore(file);
    EXPECT_EQ(reopened->getInt("gold"), 900);
    EXPECT_EQ(reopened->getString("gold_encryption_check"), "check-900");
    EXPECT_EQ(reopened->getInt("gold_used_key"), 900 % 5);
    EXPECT_FALSE(reopened->hasKey("gone"));  // the last change of a key wins, whatever the queue held
    EXPECT_LE(log.count("[error] preference store"), 1u);
}

// A store that can be read but not written (left owned by another user, a read-only copy), or that
// lies in a folder that cannot be written, keeps its progress: its values are read, nothing is
// renamed, and the player is told that this run's progress will not be saved.
TEST(SqliteStoreReadOnly, IsReadAndNeverMovedAside) {
    for (const bool protectFolder : {false, true}) {
        SCOPED_TRACE(protectFolder ? "folder" : "file");
        testing::TempDir dir;
        const auto file = dir / "prefs.sqlite3";
        writeTriple(*openStore(file), "gold", 4321);
        const std::string before = testing::readFile(file);

        CapturingLogSink log;
        OpenedPreferenceStore opened;
        {
            testing::WriteProtection protection(protectFolder ? dir.path() : file);
            if (!protection.active())
                GTEST_SKIP() << "no way to write-protect a file here";
            opened = SqlitePreferenceStore::open(file);
            EXPECT_EQ(opened.status, PreferenceStoreOpenStatus::ReadOnly) << opened.problem;
            EXPECT_EQ(opened.store->getInt("gold"), 4321);
            EXPECT_EQ(opened.store->getString("gold_encryption_check"), "check-4321");
            writeTriple(*opened.store, "gold", 5);
            opened.store->flush();
            EXPECT_EQ(opened.store->getInt("gold"), 5);  // the run goes on in memory
            opened.store.reset();
        }
        EXPECT_TRUE(log.contains("will not be saved"));
        EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3.bad-1"));
        EXPECT_EQ(testing::readFile(file), before);
        EXPECT_EQ(openStore(file)->getInt("gold"), 4321);
    }
}

TEST(SqliteStoreOpen, ReportsCreatedThenOpened) {
    testing::TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    EXPECT_EQ(SqlitePreferenceStore::open(file).status, PreferenceStoreOpenStatus::Created);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(SqlitePreferenceStore::open(file).status, PreferenceStoreOpenStatus::Opened);
}

}  // namespace
}  // namespace engine
