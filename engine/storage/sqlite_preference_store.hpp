#pragma once
// The preference store on disk: one SQLite file (prefs.sqlite3 in the user's data folder) with one
// table
//   prefs(key TEXT PRIMARY KEY, type INTEGER, int_value INTEGER, real_value REAL, text_value TEXT)
// where type is 0 integer, 1 decimal (32-bit float kept as REAL), 2 text (UTF-8).
//
// Durability point: writes go to memory at once; flush() writes every change made since the last
// flush in one SQLite transaction (rollback journal, synchronous FULL), so after a crash the file
// holds exactly what the last completed flush wrote. The frame loop calls flush() at the end of each
// frame that wrote, and the store flushes when it is destroyed. A group's writes join the next flush
// only once the group's outermost commit has run: a flush while a group is open leaves the group
// out, so a group is never torn by a crash.
//
// Statements use bound parameters only; no SQL is ever built from keys or values.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/cached_preference_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class PreferenceStoreOpenStatus {
    Opened,          // an existing store was read
    Created,         // no file was there; a fresh store was made
    Recovered,       // the file was corrupt or unreadable: moved aside, fresh store made
    MemoryFallback,  // no usable file could be made: progress of this run will not be kept
};

struct OpenedPreferenceStore;

class SqlitePreferenceStore : public CachedPreferenceStore {
  public:
    // Opens or creates the store at file. Never throws and never deletes a file: a file that cannot
    // be read as a store is renamed to "<file>.bad-<n>" (with its journal) and a fresh store is made;
    // when even that fails, a memory store stands in. Every fault is logged as an error naming the
    // file. A file locked by another program is not touched: a memory store stands in. lockWait is
    // how long opening and each save wait for such a lock to go away.
    static OpenedPreferenceStore open(const std::filesystem::path& file,
                                      std::chrono::milliseconds lockWait = std::chrono::milliseconds(2000));

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // Commits the pending changes in one transaction. On failure the transaction is rolled back,
    // the changes stay pending for the next flush and an error is logged.
    void flush() override;

    // Whether the last flush failed (its changes are still pending).
    bool lastFlushFailed() const { return lastFlushFailed_; }

    const std::filesystem::path& file() const { return file_; }

  private:
    SqlitePreferenceStore(std::filesystem::path file, sqlite3* db);
    bool prepareStatements(std::string& error);
    bool writePending(std::string& error);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;
    bool lastFlushFailed_ = false;
};

struct OpenedPreferenceStore {
    std::unique_ptr<PreferenceStore> store;  // never null
    PreferenceStoreOpenStatus status = PreferenceStoreOpenStatus::Opened;
    std::optional<std::filesystem::path> movedAsideTo;  // where a bad file went
    std::string problem;                                // what was wrong, empty when nothing
};

}  // namespace engine
