#pragma once
// The thread that writes the on-disk store. The main thread hands it batches of changes and goes
// on; the writer commits each batch in one SQLite transaction. A batch that cannot commit (the file
// is locked by another program, the disk is full) stays queued with every later batch merged behind
// it, in order, and the writer tries again shortly; a group is never split, since a batch only ever
// holds whole groups.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "engine/storage/preference_entries.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceWriter {
  public:
    // Takes over db (an open, writable handle) and closes it when destroyed.
    PreferenceWriter(std::filesystem::path file, sqlite3* db);
    // Stops the thread; whatever is still queued is not written (call waitUntilWritten first).
    ~PreferenceWriter();
    PreferenceWriter(const PreferenceWriter&) = delete;
    PreferenceWriter& operator=(const PreferenceWriter&) = delete;

    // Queues a batch behind the earlier ones. Never waits for the disk or for a lock.
    void submit(PreferenceChanges&& batch);

    // Waits until everything submitted is on disk; asks for a retry at once when the writer is
    // pausing after a failure. Once `limit` has passed, only an attempt under way is waited for.
    // True when nothing is left to write.
    bool waitUntilWritten(std::chrono::milliseconds limit);

    // Waits for the batch being written to finish, at most `limit`, but not at all when the writer
    // is held up by a failure. True when nothing is left to write.
    bool waitUnlessHeldUp(std::chrono::milliseconds limit);

    // Whether everything submitted is on disk.
    bool allWritten() const;
    // Whether the last attempt failed (what it held is still queued), and why.
    bool heldUp() const;
    std::string lastError() const;

  private:
    void run();
    bool write(const PreferenceChanges& batch, std::string& error);
    bool idle() const { return queued_.empty() && !writing_; }

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    sqlite3_stmt* removeAll_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // the writer: new work, a retry asked for, or stop
    std::condition_variable progress_;  // the waiters: a batch was written or failed
    PreferenceChanges queued_;
    bool writing_ = false;
    bool heldUp_ = false;
    bool retryNow_ = false;
    bool stop_ = false;
    std::string lastError_;
    std::thread thread_;
};

}  // namespace engine
