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

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT)";
constexpr const char* kSelectAll = "SELECT key, type, int_value, real_value, text_value FROM prefs";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs(key, type, int_value, real_value, text_value) VALUES(?1, ?2, ?3, ?4, ?5)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

using Values = std::map<std::string, PreferenceValue, std::less<>>;

struct OpenAttempt {
    sqlite3* db = nullptr;
    int code = SQLITE_OK;
    std::string problem;
};

std::string errorText(sqlite3* db, int code) {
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
    while (code == SQLITE_OK && (code = sqlite3_step(statement)) == SQLITE_ROW) {
        onRow(statement);
        code = SQLITE_OK;
    }
    const bool ok = code == SQLITE_DONE;
    if (!ok) {
        attempt.code = code;
        attempt.problem = errorText(db, code);
    }
    sqlite3_finalize(statement);
    return ok;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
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

// Opens the file and reads the whole table; on any fault the handle is closed and the problem kept.
OpenAttempt openAndLoad(const fs::path& file, bool create, std::chrono::milliseconds lockWait,
                        Values& values) {
    OpenAttempt attempt;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    attempt.code = sqlite3_open_v2(file.c_str(), &attempt.db, flags, nullptr);
    bool ok = attempt.code == SQLITE_OK;
    if (!ok) {
        attempt.problem = errorText(attempt.db, attempt.code);
    }
    if (ok) {
        sqlite3_extended_result_codes(attempt.db, 1);
        sqlite3_busy_timeout(attempt.db, static_cast<int>(lockWait.count()));
        ok = exec(attempt.db, "PRAGMA journal_mode=DELETE", attempt) &&
             exec(attempt.db, "PRAGMA synchronous=FULL", attempt);
    }
    if (ok && sqlite3_db_readonly(attempt.db, "main") == 1) {
        ok = false;
        attempt.code = SQLITE_READONLY;
        attempt.problem = "the file cannot be written";
    }
    if (ok) {
        std::string verdict;
        ok = query(attempt.db, "PRAGMA quick_check", attempt, [&](sqlite3_stmt* row) {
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
    ok = ok && exec(attempt.db, kCreateTable, attempt);
    if (ok) {
        std::set<std::string> columns;
        ok = query(attempt.db, "PRAGMA table_info(prefs)", attempt,
                   [&](sqlite3_stmt* row) { columns.insert(columnText(row, 1)); });
        for (const char* needed : {"key", "type", "int_value", "real_value", "text_value"}) {
            if (ok && columns.count(needed) == 0) {
                ok = false;
                attempt.code = SQLITE_CORRUPT;
                attempt.problem = std::string("table prefs has no column ") + needed;
            }
        }
    }
    if (ok) {
        ok = query(attempt.db, kSelectAll, attempt, [&](sqlite3_stmt* row) { loadRow(row, values, file); });
    }
    if (!ok) {
        sqlite3_close(attempt.db);
        attempt.db = nullptr;
        values.clear();
    }
    return attempt;
}

bool isBusy(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Renames the bad file (and any journal of it) to the first free "<file>.bad-<n>".
std::optional<fs::path> moveAside(const fs::path& file) {
    std::error_code ec;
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
    if (fs::exists(file, ec) || fs::is_symlink(file, ec)) {
        OpenAttempt attempt = openAndLoad(file, false, lockWait, values);
        if (attempt.db != nullptr) {
            std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, attempt.db));
            store->entries_.load(std::move(values));
            opened.store = std::move(store);
            opened.status = PreferenceStoreOpenStatus::Opened;
            return opened;
        }
        if (isBusy(attempt.code)) {
            return memoryFallback(file, "the file is in use by another program: " + attempt.problem);
        }
        opened.problem = attempt.problem;
        opened.movedAsideTo = moveAside(file);
        if (!opened.movedAsideTo) {
            return memoryFallback(file, "cannot be read (" + attempt.problem + ") nor moved aside");
        }
        logError() << "preference store " << file.string() << " cannot be read (" << attempt.problem
                   << "); it was moved to " << opened.movedAsideTo->string() << " and a fresh store started";
        opened.status = PreferenceStoreOpenStatus::Recovered;
    } else {
        opened.status = PreferenceStoreOpenStatus::Created;
    }
    values.clear();
    OpenAttempt attempt = openAndLoad(file, true, lockWait, values);
    if (attempt.db == nullptr) {
        auto fallback = memoryFallback(file, "cannot be created: " + attempt.problem);
        fallback.movedAsideTo = opened.movedAsideTo;
        return fallback;
    }
    opened.store.reset(new SqlitePreferenceStore(file, attempt.db));
    return opened;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, sqlite3* db)
    : file_(std::move(file)), db_(db) {
    std::string error;
    if (!prepareStatements(error)) {
        logError() << "preference store " << file_.string() << ": " << error;
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (entries_.groupOpen()) {
        Log::warning("preference store: an unfinished group of writes was not saved");
        entries_.abandonGroup();
    }
    flush();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_finalize(removeAll_);
    sqlite3_close(db_);
}

bool SqlitePreferenceStore::prepareStatements(std::string& error) {
    for (auto [sql, statement] :
         {std::pair{kUpsert, &upsert_}, std::pair{kDelete, &remove_}, std::pair{kDeleteAll, &removeAll_}}) {
        const int code = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr);
        if (code != SQLITE_OK) {
            error = errorText(db_, code);
            return false;
        }
    }
    return true;
}

namespace {

bool stepOnce(sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    if (statement == nullptr) {
        error = "statement not prepared";
        return false;
    }
    const int code = sqlite3_step(statement);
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
    sqlite3_bind_int(upsert, 2, static_cast<int>(value.index()));
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(upsert, 3, *number);
    } else if (const auto* decimal = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert, 4, static_cast<double>(*decimal));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert, 5, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

}  // namespace

bool SqlitePreferenceStore::writePending(std::string& error) {
    const auto& pending = entries_.pending();
    if (pending.clearAll && !stepOnce(db_, removeAll_, error)) {
        return false;
    }
    for (const auto& [key, change] : pending.byKey) {
        if (change) {
            if (upsert_ != nullptr) {
                bindValue(upsert_, key, *change);
            }
            if (!stepOnce(db_, upsert_, error)) {
                return false;
            }
        } else {
            if (remove_ != nullptr) {
                sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            }
            if (!stepOnce(db_, remove_, error)) {
                return false;
            }
        }
    }
    return true;
}

void SqlitePreferenceStore::flush() {
    if (entries_.pending().empty()) {
        return;
    }
    std::string error;
    int code = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    bool ok = code == SQLITE_OK;
    if (!ok) {
        error = errorText(db_, code);
    }
    ok = ok && writePending(error);
    if (ok) {
        code = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        ok = code == SQLITE_OK;
        if (!ok) {
            error = errorText(db_, code);
        }
    }
    if (!ok) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        if (!lastFlushFailed_) {
            logError() << "preference store " << file_.string() << ": saving failed (" << error
                       << "); will retry at the next save";
        }
        lastFlushFailed_ = true;
        return;
    }
    if (lastFlushFailed_) {
        logInfo() << "preference store " << file_.string() << ": saving works again";
    }
    lastFlushFailed_ = false;
    entries_.pending().clear();
}

}  // namespace engine
