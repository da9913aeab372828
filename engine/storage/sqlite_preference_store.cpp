/*
 * Opens the preference file, loads all its rows into memory and saves later changes through a
 * PreferenceWriter. open() tries the file for writing and, by the kind of fault, falls back to an
 * empty memory store, to a memory store filled from a read-only load, or to a fresh file after
 * moving a damaged one aside. Once running, endFrame() and flush() hand the pending changes to the
 * writer, and the first change after a hand-over waits briefly for that batch. This keeps the
 * batches of separate frames apart on disk unless the writer falls behind.
 */
#include "engine/storage/sqlite_preference_store.hpp"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/log/log.hpp"
#include "engine/storage/memory_preference_store.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The type column tells which of the three value columns holds the value. The primary key is what
// lets the writer's INSERT OR REPLACE find the old row.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT)";
// loadRow() reads these columns by position, so their order must stay as it is.
constexpr const char* kSelectAll = "SELECT key, type, int_value, real_value, text_value FROM prefs";

using Values = std::map<std::string, PreferenceValue, std::less<>>;

// The result of one try at opening: db is null on failure, and code then decides what open() does
// next.
struct OpenAttempt {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    std::string problem;
};

std::string errorText(sqlite3* db, int code) {
    // sqlite3_errmsg describes the latest fault on a handle; without a handle there is just the
    // general text for the code.
    std::string text = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return text + " (code " + std::to_string(code) + ")";
}

bool exec(sqlite3* db, const char* sql, OpenAttempt& attempt) {
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        attempt.code = code;
        attempt.problem = errorText(db, code);
        return false;
    }
    return true;
}

// Runs a statement that yields rows, calling onRow for each; false (with the problem) on a fault.
template <class OnRow>
bool query(sqlite3* db, const char* sql, OpenAttempt& attempt, OnRow onRow) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // A prepare error skips the loop. Each row resets code to SQLITE_OK so that the loop goes on,
    // and the sole good ending is SQLITE_DONE; any other code is a fault, even after some rows
    // were delivered.
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        onRow(statement);
        code = SQLITE_OK;
    }
    const bool ok = code == SQLITE_DONE;
    if (!ok) {
        attempt.code = code;
        // The text is taken before the finalize below, which is itself a call on the same handle
        // and could change the message.
        attempt.problem = errorText(db, code);
    }
    sqlite3_finalize(statement);
    return ok;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // The byte count is asked for after the text, since sqlite3_column_text may convert the value
    // and so change its length. Using the count keeps text that contains zero bytes whole.
    return bytes == nullptr ? std::string() : std::string(bytes, sqlite3_column_bytes(statement, column));
}

// Reads one row; an entry that does not fit its type (edited by hand) is skipped and reads as absent.
void loadRow(sqlite3_stmt* row, Values& values, const fs::path& file) {
    if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
        return;
    }
    std::string key = columnText(row, 0);
    const sqlite3_int64 type = sqlite3_column_int64(row, 1);
    const int intType = sqlite3_column_type(row, 2);
    const int realType = sqlite3_column_type(row, 3);
    const int textType = sqlite3_column_type(row, 4);
    if (type == 0 && intType == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        // A number outside 32 bits, such as 3000000000, is not cut down to fit: it falls through
        // to the warning and the key reads as absent.
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            values.insert_or_assign(std::move(key), static_cast<std::int32_t>(number));
            return;
        }
    } else if (type == 1 && (realType == SQLITE_FLOAT || realType == SQLITE_INTEGER)) {
        values.insert_or_assign(std::move(key), static_cast<float>(sqlite3_column_double(row, 3)));
        return;
    } else if (type == 1 && realType == SQLITE_NULL) {
        // SQLite keeps NaN as NULL.
        values.insert_or_assign(std::move(key), std::numeric_limits<float>::quiet_NaN());
        return;
    } else if (type == 2 && textType == SQLITE_TEXT) {
        values.insert_or_assign(std::move(key), columnText(row, 4));
        return;
    }
    logWarning() << "preference store " << file.string() << ": entry \"" << key
                 << "\" does not match its type and is ignored";
}

enum class OpenMode { ReadWrite, Create, ReadOnly };

bool isBusy(int code) {
    // With extended result codes on, the low byte holds the primary code: SQLITE_BUSY_SNAPSHOT is
    // 517, and 517 & 0xFF is 5, SQLITE_BUSY.
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Whether the file can take a write: a write transaction that changes nothing still needs the file
// and, for its journal, the folder to be writable.
bool probeWrite(sqlite3* db, OpenAttempt& attempt) {
    int version = 0;
    if (!query(db, "PRAGMA user_version", attempt,
               [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); })) {
        return false;
    }
    // The value just read is written back, so the probe leaves the number in the file unchanged.
    const std::string set = "PRAGMA user_version = " + std::to_string(version);
    bool ok = exec(db, "BEGIN IMMEDIATE", attempt);
    // A rollback is needed only when BEGIN succeeded; otherwise no transaction is open.
    if (ok && !(exec(db, set.c_str(), attempt) && exec(db, "COMMIT", attempt))) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        ok = false;
    }
    // Another program reading or writing the file says nothing about whether it can be written:
    // the writer queues until it is free.
    if (!ok && isBusy(attempt.code)) {
        // The fault is cleared as well, so that the attempt reads as a success to the caller.
        attempt.code = SQLITE_OK;
        attempt.problem.clear();
        return true;
    }
    return ok;
}

// Opens the file and reads the whole table; on any fault the handle is closed and the problem kept.
OpenAttempt openAndLoad(const fs::path& file, OpenMode mode, std::chrono::milliseconds lockWait,
                        Values& values) {
    OpenAttempt attempt;
    const bool readOnly = mode == OpenMode::ReadOnly;
    // Without the CREATE flag, a file that disappears in the meantime gives an error and not a new
    // empty store.
    const int flags = readOnly ? SQLITE_OPEN_READONLY
                               : SQLITE_OPEN_READWRITE | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
    attempt.code = sqlite3_open_v2(file.c_str(), &attempt.db, flags, nullptr);
    bool ok = attempt.code == SQLITE_OK;
    if (!ok) {
        attempt.problem = errorText(attempt.db, attempt.code);
    }
    if (ok) {
        // Extended codes say more in the log; isBusy() and isDamaged() mask them back to the
        // primary code.
        sqlite3_extended_result_codes(attempt.db, 1);
        // Lets the checks and the load wait this long for another program's lock. The writer sets
        // a much shorter wait when it takes the handle over.
        sqlite3_busy_timeout(attempt.db, static_cast<int>(lockWait.count()));
        // Both settings are for writing, so a read-only open skips them. FULL makes SQLite sync to
        // disk at the critical moments of a commit, so that a power cut does not damage the file.
        ok = readOnly || (exec(attempt.db, "PRAGMA journal_mode=DELETE", attempt) &&
                          exec(attempt.db, "PRAGMA synchronous=FULL", attempt));
    }
    // SQLite may open a write-protected file read-only although read-write was asked for.
    // Reporting this as SQLITE_READONLY sends open() on to its read-only attempt.
    if (ok && !readOnly && sqlite3_db_readonly(attempt.db, "main") == 1) {
        ok = false;
        attempt.code = SQLITE_READONLY;
        attempt.problem = "the file cannot be written";
    }
    if (ok) {
        std::string verdict;
        ok = query(attempt.db, "PRAGMA quick_check", attempt, [&](sqlite3_stmt* row) {
            // quick_check gives a single row "ok" for a sound file and otherwise a row for each
            // problem; the first one is enough for the message.
            if (verdict.empty()) {
                verdict = columnText(row, 0);
            }
        });
        if (ok && verdict != "ok") {
            ok = false;
            attempt.code = SQLITE_CORRUPT;
            attempt.problem = "integrity check failed: " + verdict;
        }
    }
    // Does nothing when the table exists. A read-only handle could not create it.
    ok = ok && (readOnly || exec(attempt.db, kCreateTable, attempt));
    bool hasTable = true;
    if (ok) {
        std::set<std::string> columns;
        // Column 1 of table_info is the column's name. A table that does not exist gives no rows
        // and no error.
        ok = query(attempt.db, "PRAGMA table_info(prefs)", attempt,
                   [&](sqlite3_stmt* row) { columns.insert(columnText(row, 1)); });
        // A read-only file without the table (an empty file) simply holds no values.
        hasTable = !(readOnly && columns.empty());
        for (const char* needed : {"key", "type", "int_value", "real_value", "text_value"}) {
            if (ok && hasTable && columns.count(needed) == 0) {
                ok = false;
                // Counted as damage, so that open() moves a file with a foreign table layout aside
                // and starts a fresh one.
                attempt.code = SQLITE_CORRUPT;
                attempt.problem = std::string("table prefs has no column ") + needed;
            }
        }
    }
    // Only a file found sound is written to, so that a damaged one is set aside exactly as it was.
    ok = ok && (readOnly || probeWrite(attempt.db, attempt));
    if (ok && hasTable) {
        ok = query(attempt.db, kSelectAll, attempt, [&](sqlite3_stmt* row) { loadRow(row, values, file); });
    }
    if (!ok) {
        // SQLite usually returns a handle even when opening fails, and it has to be closed;
        // closing a null handle does nothing.
        sqlite3_close(attempt.db);
        attempt.db = nullptr;
        // A fault part way through the select may have left some rows in values, and a partial
        // load must not pass for the whole store.
        values.clear();
    }
    return attempt;
}

// Only these mean the file itself is bad; every other fault (permissions, a full disk, a folder that
// cannot be written) leaves the file as it is.
bool isDamaged(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Renames the bad file (and any journal of it) to the first free "<file>.bad-<n>".
std::optional<fs::path> moveAside(const fs::path& file) {
    std::error_code ec;
    // Tries the suffixes 1 to 999 and gives up when all are taken, so an earlier bad file is not
    // overwritten.
    for (int n = 1; n < 1000; ++n) {
        fs::path target = file;
        target += ".bad-" + std::to_string(n);
        if (fs::exists(target, ec)) {
            continue;
        }
        fs::rename(file, target, ec);
        if (ec) {
            return std::nullopt;
        }
        // SQLite finds a journal by the database's file name. One left behind under the old name
        // could be taken for the fresh file's own, and the set-aside file would lack it.
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            fs::path companion = file;
            companion += suffix;
            if (fs::exists(companion, ec)) {
                fs::path companionTarget = target;
                companionTarget += suffix;
                fs::rename(companion, companionTarget, ec);
            }
        }
        return target;
    }
    return std::nullopt;
}

OpenedPreferenceStore memoryFallback(const fs::path& file, std::string problem) {
    // Logged before problem is moved into the result below.
    logError() << "preference store " << file.string() << ": " << problem
               << "; progress of this run will not be saved";
    OpenedPreferenceStore opened;
    opened.store = std::make_unique<MemoryPreferenceStore>();
    opened.status = PreferenceStoreOpenStatus::MemoryFallback;
    opened.problem = std::move(problem);
    return opened;
}

}  // namespace

OpenedPreferenceStore SqlitePreferenceStore::open(const std::filesystem::path& file,
                                                  std::chrono::milliseconds lockWait) {
    OpenedPreferenceStore opened;
    std::error_code ec;
    Values values;
    // fs::exists follows links, so a link whose target is gone counts as absent there. The second
    // test keeps such a link on the path for existing files, where no new file is created through
    // it.
    if (fs::exists(file, ec) || fs::is_symlink(file, ec)) {
        OpenAttempt attempt = openAndLoad(file, OpenMode::ReadWrite, lockWait, values);
        if (attempt.db != nullptr) {
            std::unique_ptr<SqlitePreferenceStore> store(
                new SqlitePreferenceStore(file, attempt.db, lockWait));
            // load() records no changes, so the values just read are not queued to be written
            // again.
            store->entries_.load(std::move(values));
            opened.store = std::move(store);
            opened.status = PreferenceStoreOpenStatus::Opened;
            return opened;
        }
        // A locked file is neither damaged nor read-only, so it is left alone and this run starts
        // with an empty memory store.
        if (isBusy(attempt.code)) {
            return memoryFallback(file, "the file is in use by another program: " + attempt.problem);
        }
        // A file that cannot be written may still be readable, and then its values are worth
        // having for this run. A damaged one skips this and is moved aside.
        if (!isDamaged(attempt.code)) {
            values.clear();
            OpenAttempt reading = openAndLoad(file, OpenMode::ReadOnly, lockWait, values);
            if (reading.db != nullptr) {
                // All rows are in values by now, so the handle is no longer needed.
                sqlite3_close(reading.db);
                opened.problem = "it cannot be written (" + attempt.problem + ")";
                logError() << "preference store " << file.string() << ": " << opened.problem
                           << "; its progress is read, but progress of this run will not be saved";
                opened.store = std::make_unique<MemoryPreferenceStore>(std::move(values));
                opened.status = PreferenceStoreOpenStatus::ReadOnly;
                return opened;
            }
            if (!isDamaged(reading.code)) {
                return memoryFallback(file, "cannot be read (" + attempt.problem + "); it is left as it is");
            }
            // The read-only attempt got further and found damage, so its fault is the one to
            // report and act on.
            attempt = reading;
        }
        // Kept in the result, so that the caller learns why the old file was replaced although the
        // new store works.
        opened.problem = attempt.problem;
        opened.movedAsideTo = moveAside(file);
        // Without a successful rename the bad file still has the name, so no fresh file can be
        // started there.
        if (!opened.movedAsideTo) {
            return memoryFallback(file, "cannot be read (" + attempt.problem + ") nor moved aside");
        }
        logError() << "preference store " << file.string() << " is damaged (" << attempt.problem
                   << "); it was moved to " << opened.movedAsideTo->string() << " and a fresh store started";
        opened.status = PreferenceStoreOpenStatus::Recovered;
    } else {
        opened.status = PreferenceStoreOpenStatus::Created;
    }
    values.clear();
    OpenAttempt attempt = openAndLoad(file, OpenMode::Create, lockWait, values);
    if (attempt.db == nullptr) {
        auto fallback = memoryFallback(file, "cannot be created: " + attempt.problem);
        // The old file was already renamed, and the caller has to learn where it went even though
        // no new file could be made.
        fallback.movedAsideTo = opened.movedAsideTo;
        return fallback;
    }
    opened.store.reset(new SqlitePreferenceStore(file, attempt.db, lockWait));
    return opened;
}

// The writer takes over db and closes it. It is built from file_, not from the moved-from
// parameter, so file_ must be declared before writer_.
SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, sqlite3* db,
                                             std::chrono::milliseconds lockWait)
    : file_(std::move(file)), lockWait_(lockWait), writer_(std::make_unique<PreferenceWriter>(file_, db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (entries_.groupOpen()) {
        Log::warning("preference store: an unfinished group of writes was not saved");
        // Half a group must not be saved, so it is dropped before the final flush. Changes
        // committed earlier are in the pending batch and are still written.
        entries_.abandonGroup();
    }
    // Must come before the writer is destroyed, since its destructor drops whatever is still
    // queued. The wait for another program's lock is limited by lockWait_.
    flush();
    if (lastFlushFailed()) {
        logError() << "preference store " << file_.string() << ": the last changes could not be saved";
    }
}

namespace {
// The longest a change waits for the previous frame's write: far longer than a commit takes, far
// shorter than the lock wait that once froze frames.
constexpr std::chrono::milliseconds kNextChangeWaitLimit(50);
}  // namespace

// Writes of an open group are not in pending() yet, so they stay behind until the outermost
// commit.
void SqlitePreferenceStore::handOver() {
    auto& pending = entries_.pending();
    if (pending.empty())
        return;
    writer_->submit(std::move(pending));
    // The move does not reset clearAll. After a deleteAll() it would stay set, and the next batch
    // would wipe what was saved since.
    pending.clear();
    awaitingWriter_ = true;
}

void SqlitePreferenceStore::beforeChange() {
    if (!awaitingWriter_)
        return;
    // Cleared before the wait, so one hand-over costs at most one wait: the first change of a
    // frame may pause and the rest go straight on. If the wait runs out, the new changes later
    // merge behind the old batch in the writer's queue.
    awaitingWriter_ = false;
    writer_->waitUnlessHeldUp(kNextChangeWaitLimit);
}

void SqlitePreferenceStore::endFrame() {
    // The writer runs on its own thread, so the report that follows may still show the outcome of
    // an earlier batch; this one's then shows at a later frame.
    handOver();
    reportWriterState();
}

void SqlitePreferenceStore::flush() {
    handOver();
    if (writer_->waitUntilWritten(lockWait_))
        awaitingWriter_ = false;  // nothing left for the next change to wait for
    reportWriterState();
}

void SqlitePreferenceStore::reportWriterState() {
    const bool heldUp = writer_->heldUp();
    // Logs changes of state, not each failure: held-up readings of false, true, true, false give
    // one error and one "works again".
    if (heldUp && !failureReported_) {
        logError() << "preference store " << file_.string() << ": saving failed (" << writer_->lastError()
                   << "); will retry";
    } else if (!heldUp && failureReported_) {
        logInfo() << "preference store " << file_.string() << ": saving works again";
    }
    failureReported_ = heldUp;
}

}  // namespace engine
