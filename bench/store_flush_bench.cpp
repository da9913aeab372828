// The main thread's cost of a frame that writes the on-disk store, against the two ways of making
// its writes durable: the store's writer thread (rollback journal, synchronous FULL, committed off
// the frame), and a commit on the main thread in WAL mode with synchronous FULL. A guarded write is
// three entries (value, check digest, key index); the digest's own cost is in storage_bench.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/sqlite_preference_store.hpp"

namespace {

class TempFolder {
  public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() / ("pd-bench-store-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::string kCheck(32, 'c');  // the size of a check digest

void writeGuarded(engine::PreferenceStore& store, int slot, int value) {
    const std::string key = "Level" + std::to_string(slot) + "Stars";
    engine::PreferenceGroup group(store);
    store.setInt(key, value);
    store.setString(key + "_encryption_check", kCheck);
    store.setInt(key + "_used_key", value % 5);
}

// The frame's share as the game runs it: `range(0)` guarded writes, then endFrame(). Between frames
// (untimed) the writer commits, as it does within a 16.7 ms frame.
void BM_FrameWriteMainThread(benchmark::State& state) {
    TempFolder folder;
    auto opened = engine::SqlitePreferenceStore::open(folder.path() / "prefs.sqlite3");
    if (opened.status == engine::PreferenceStoreOpenStatus::MemoryFallback) {
        state.SkipWithError(("no SQLite store: " + opened.problem).c_str());
        return;
    }
    engine::PreferenceStore& store = *opened.store;
    const int writes = static_cast<int>(state.range(0));
    int value = 0;
    for (auto _ : state) {
        ++value;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < writes; ++i) writeGuarded(store, i, value);
        store.endFrame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        store.flush();  // the rest of the frame, in which the writer commits
    }
    state.counters["entriesPerFrame"] = writes * 3;
}
// A fixed count: each iteration also waits for the commit, which the timed part does not include.
BENCHMARK(BM_FrameWriteMainThread)
    ->Arg(1)
    ->Arg(10)
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The whole durable commit through the writer (what exit waits for; the frame does not).
void BM_DurableFlushThroughWriter(benchmark::State& state) {
    TempFolder folder;
    auto opened = engine::SqlitePreferenceStore::open(folder.path() / "prefs.sqlite3");
    engine::PreferenceStore& store = *opened.store;
    const int writes = static_cast<int>(state.range(0));
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int i = 0; i < writes; ++i) writeGuarded(store, i, value);
        store.flush();
    }
}
BENCHMARK(BM_DurableFlushThroughWriter)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// The other way considered: the frame commits itself, in WAL mode with synchronous=FULL (durable at
// commit), the same entries upserted in one transaction.
void BM_WalFullCommitOnMainThread(benchmark::State& state) {
    TempFolder folder;
    sqlite3* db = nullptr;
    const std::string file = (folder.path() / "wal.sqlite3").string();
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open a WAL file");
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "int_value INTEGER, real_value REAL, text_value TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT OR REPLACE INTO prefs(key, type, int_value, real_value, text_value) "
                       "VALUES(?1, ?2, ?3, NULL, ?4)",
                       -1, &upsert, nullptr);
    const int writes = static_cast<int>(state.range(0));
    int value = 0;
    auto put = [&](const std::string& key, int type, int number) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert, 2, type);
        if (type == 0)
            sqlite3_bind_int(upsert, 3, number);
        else
            sqlite3_bind_text(upsert, 4, kCheck.data(), static_cast<int>(kCheck.size()), SQLITE_TRANSIENT);
        sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
    };
    for (auto _ : state) {
        ++value;
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < writes; ++i) {
            const std::string key = "Level" + std::to_string(i) + "Stars";
            put(key, 0, value % 4);
            put(key + "_encryption_check", 2, 0);
            put(key + "_used_key", 0, value % 5);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_WalFullCommitOnMainThread)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
