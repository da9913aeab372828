#pragma once
// The preference store on disk: one SQLite file (prefs.sqlite3 in the user's data folder) with one
// table
//   prefs(key TEXT PRIMARY KEY, type INTEGER, int_value INTEGER, real_value REAL, text_value TEXT)
// where type is 0 integer, 1 decimal (32-bit float kept as REAL), 2 text (UTF-8).
//
// Durability point: writes go to memory at once. At the end of each frame endFrame() hands the
// frame's changes to a writer thread (PreferenceWriter), which commits them in one SQLite
// transaction (rollback journal, synchronous FULL); the frame never waits for the disk or for a lock.
// The next change after such a hand-over first lets the writer finish (a bounded wait, skipped while
// the writer is held up by a lock), so what a frame wrote is on disk before the next frame that
// writes goes on. flush() hands over and waits, bounded by lockWait, and the store flushes when it is
// destroyed. After a crash the file holds exactly what the last completed commit wrote. A group's
// writes join a hand-over only once the group's outermost commit has run, so a group is never torn.
// Changes that cannot commit (another program holds the file) stay queued, in order, and the writer
// retries them.
//
// Statements use bound parameters only; no SQL is ever built from keys or values.

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/storage/cached_preference_store.hpp"
#include "engine/storage/preference_writer.hpp"

struct sqlite3;

namespace engine {

enum class PreferenceStoreOpenStatus {
    Opened,          // an existing store was read
    Created,         // no file was there; a fresh store was made
    Recovered,       // the file was damaged (not a database, failed its check): moved aside, fresh store made
    ReadOnly,        // the file (or its folder) cannot be written: its values are read, progress of this
                     // run is kept in memory only
    MemoryFallback,  // no usable file could be read or made: progress of this run will not be kept
};

struct OpenedPreferenceStore;

class SqlitePreferenceStore : public CachedPreferenceStore {
  public:
    // Opens or creates the store at file. Never throws and never deletes a file. Only a file that is
    // really damaged (SQLite says it is not a database, or its check fails) is renamed to
    // "<file>.bad-<n>" (with its journal) and replaced by a fresh store. A file that can be read but
    // not written, or one in a folder that cannot be written, is read into a memory store (status
    // ReadOnly); one that cannot be read, or is locked by another program, leaves a memory store
    // with no values. Nothing is renamed in those cases. Every fault is logged as an error naming the
    // file. lockWait is how long opening and flush() wait for another program's lock.
    static OpenedPreferenceStore open(const std::filesystem::path& file,
                                      std::chrono::milliseconds lockWait = std::chrono::milliseconds(2000));

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    // Hands the pending changes to the writer and waits, at most lockWait, until they are on disk.
    // On failure the changes stay queued for the writer's next try and an error is logged once.
    void flush() override;
    // Hands the pending changes to the writer without waiting.
    void endFrame() override;

    // Whether changes handed over are still not on disk after the last flush (they stay queued).
    bool lastFlushFailed() const { return !writer_->allWritten(); }

    const std::filesystem::path& file() const { return file_; }

  protected:
    void beforeChange() override;

  private:
    SqlitePreferenceStore(std::filesystem::path file, sqlite3* db, std::chrono::milliseconds lockWait);
    void handOver();
    // Logs the writer's failures once and its recovery, from the main thread.
    void reportWriterState();

    std::filesystem::path file_;
    std::chrono::milliseconds lockWait_;
    std::unique_ptr<PreferenceWriter> writer_;
    bool awaitingWriter_ = false;
    bool failureReported_ = false;
};

struct OpenedPreferenceStore {
    std::unique_ptr<PreferenceStore> store;  // never null
    PreferenceStoreOpenStatus status = PreferenceStoreOpenStatus::Opened;
    std::optional<std::filesystem::path> movedAsideTo;  // where a bad file went
    std::string problem;                                // what was wrong, empty when nothing
};

}  // namespace engine
