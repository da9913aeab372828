/*
 * Saves batches of changes to SQLite on a thread of its own. submit() merges a batch into queued_
 * and wakes run(), which takes the whole queue, releases the mutex and commits it through write()
 * in one transaction. A failed batch returns to the front of the queue and is retried after a
 * pause, or at once when waitUntilWritten() asks. mutex_ guards the queue and the flags, while the
 * database handle and the statements are used by the thread alone from its start until it is
 * joined.
 */
#include "engine/storage/preference_writer.hpp"

#include <sqlite3.h>

namespace engine {
namespace {

// REPLACE drops the whole old row of the key, so a key that changes from integer to text keeps no
// stale int_value.
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, type, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// How long one attempt waits for another program's lock, and the pause before the next attempt.
// Short, so that a stop or a waiter's deadline is never held up long.
constexpr int kLockWaitPerAttemptMs = 5;
constexpr std::chrono::milliseconds kRetryPause(50);

std::string errorText(sqlite3* db, int code) {
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text + " (code " + std::to_string(code) + ")";
}

bool stepOnce(sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    if (statement == nullptr) {
        error = "statement not prepared";
        return false;
    }
    const int code = sqlite3_step(statement);
    // The statement is reused for the next key, so it must be reset first. Clearing the bindings
    // matters as well: bindValue() fills one of the three value columns and relies on the other
    // two being NULL.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
        error = errorText(db, code);
        return false;
    }
    return true;
}

void bindValue(sqlite3_stmt* upsert, const std::string& key, const PreferenceValue& value) {
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // The stored type is the variant index, 0 for integer, 1 for float and 2 for string, which is
    // what the loader expects.
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(upsert, 3, *number);
    } else if (const auto* decimal = std::get_if<float>(&value)) {
        // Widening a float to double is exact, so narrowing it on load gives the same float back.
        // SQLite stores NaN as NULL.
        sqlite3_bind_double(upsert, 4, static_cast<double>(*decimal));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 5, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

bool execute(sqlite3* db, const char* sql, std::string& error) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        error = errorText(db, code);
    return code == SQLITE_OK;
}

}  // namespace

PreferenceWriter::PreferenceWriter(std::filesystem::path file, sqlite3* db)
    : file_(std::move(file)), db_(db) {
    // Replaces the longer lock wait that was in force while the file was opened and read.
    sqlite3_busy_timeout(db_, kLockWaitPerAttemptMs);
    // Preparing needs the prefs table to exist already. A statement that fails to prepare stays
    // null, and stepOnce() then fails any batch that needs it.
    for (auto [sql, statement] :
         {std::pair{kUpsert, &upsert_}, std::pair{kDelete, &remove_}, std::pair{kDeleteAll, &removeAll_}}) {
        if (sqlite3_prepare_v2(db_, sql, -1, statement, nullptr) != SQLITE_OK) {
            lastError_ = errorText(db_, sqlite3_errcode(db_));
        }
    }
    // Started last, so that the thread finds the statements ready.
    thread_ = std::thread([this] { run(); });
}

PreferenceWriter::~PreferenceWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    // The thread must have ended before its statements are finalized, and they must be finalized
    // before the close, because sqlite3_close refuses a handle that still has statements.
    thread_.join();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(removeAll_);
    sqlite3_close(db_);
}

void PreferenceWriter::submit(PreferenceChanges&& batch) {
    if (batch.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.append(std::move(batch));
    }
    wake_.notify_one();
}

bool PreferenceWriter::waitUntilWritten(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (idle())
        return true;
    // Set under the mutex, so the request is not lost if the writer is in the middle of an
    // attempt: it is seen before the next pause.
    retryNow_ = true;
    wake_.notify_one();
    if (progress_.wait_for(lock, limit, [this] { return idle(); }))
        return true;
    // The limit is for other programs' locks, not for the disk: an attempt under way is let finish.
    progress_.wait(lock, [this] { return !writing_; });
    return idle();
}

bool PreferenceWriter::waitUnlessHeldUp(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    // heldUp_ stays set until an attempt succeeds, so this returns at once even while a retry is
    // running.
    progress_.wait_for(lock, limit, [this] { return idle() || heldUp_; });
    return idle();
}

bool PreferenceWriter::allWritten() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return idle();
}

bool PreferenceWriter::heldUp() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return heldUp_;
}

std::string PreferenceWriter::lastError() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastError_;
}

void PreferenceWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // A failed batch keeps the queue non-empty, so this wait passes straight through after a
        // failure and the pause below is what prevents a busy loop.
        wake_.wait(lock, [this] { return stop_ || !queued_.empty(); });
        if (stop_)
            return;
        if (heldUp_ && !retryNow_) {
            // After a failure, pause before trying again unless a waiter asks for a retry now.
            wake_.wait_for(lock, kRetryPause, [this] { return stop_ || retryNow_; });
            if (stop_)
                return;
        }
        retryNow_ = false;
        PreferenceChanges batch = std::move(queued_);
        // The move does not reset clearAll; left set, it would turn the next batch into a wipe.
        queued_.clear();
        writing_ = true;
        // Released during the disk work so that submit() does not have to wait for it.
        lock.unlock();
        std::string error;
        const bool written = write(batch, error);
        lock.lock();
        writing_ = false;
        if (written) {
            heldUp_ = false;
        } else {
            // Later batches go on top of the failed one, so the order of changes is kept.
            batch.append(std::move(queued_));
            queued_ = std::move(batch);
            heldUp_ = true;
            lastError_ = error;
        }
        progress_.notify_all();
    }
}

bool PreferenceWriter::write(const PreferenceChanges& batch, std::string& error) {
    // Takes the write lock up front, so another program's lock shows here, before any row is
    // changed.
    if (!execute(db_, "BEGIN IMMEDIATE", error))
        return false;
    // The wipe comes before the keys, which hold what was written after it.
    bool ok = !batch.clearAll || stepOnce(db_, removeAll_, error);
    for (auto it = batch.byKey.begin(); ok && it != batch.byKey.end(); ++it) {
        const auto& [key, change] = *it;
        if (change) {
            if (upsert_ != nullptr)
                bindValue(upsert_, key, *change);
            ok = stepOnce(db_, upsert_, error);
        } else {
            if (remove_ != nullptr) {
                sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            }
            ok = stepOnce(db_, remove_, error);
        }
    }
    ok = ok && execute(db_, "COMMIT", error);
    // A COMMIT that fails on a lock leaves the transaction open, and the next BEGIN would then
    // fail. If SQLite has already rolled back, this statement fails harmlessly.
    if (!ok)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

}  // namespace engine
