// Preference reads and writes as the game makes them: the integrity-guarded store (one MD5 per read
// and per write) over the platform store, and the SQLite flush that ends each frame that wrote.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "engine/storage/sqlite_preference_store.hpp"

namespace {

const std::string kPrivateKey = "BenchPrivateKey-23chars";
const std::vector<std::string> kKeys = {"bench0AA", "bench1BB", "bench2CC", "bench3DD", "bench4EE"};

// A save of the usual size: stars of 260 missions, upgrades, currencies.
constexpr int kSavedMissions = 260;

// Installs the guarded store over `store` for a benchmark's lifetime and fills it like a save.
class GuardedPrefs {
  public:
    explicit GuardedPrefs(std::shared_ptr<engine::PreferenceStore> store) {
        EncryptedPlayerPrefs::InstallStore(store);
        if (auto refused = EncryptedPlayerPrefs::InstallKeys(kPrivateKey, kKeys)) {
            std::fprintf(stderr, "keys refused: %s\n", refused->c_str());
            std::abort();
        }
        EncryptedPlayerPrefs::SeedKeyIndexDraw(7);
        for (int i = 0; i < kSavedMissions; ++i) {
            EncryptedPlayerPrefs::SetInt("Level" + std::to_string(i) + "Stars", i % 4);
        }
        EncryptedPlayerPrefs::SetInt("Coins", 1250);
        store->flush();
    }
    ~GuardedPrefs() { EncryptedPlayerPrefs::Reset(); }
    GuardedPrefs(const GuardedPrefs&) = delete;
    GuardedPrefs& operator=(const GuardedPrefs&) = delete;
};

// A fresh folder under the system's temp folder, removed at the end.
class TempFolder {
  public:
    TempFolder() {
        path_ = std::filesystem::temp_directory_path() / ("pd-bench-" + std::to_string(::getpid()));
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

// Guards reads inside a 16.7 ms frame: a screen opening reads tens of guarded values (the map reads
// one per mission), each checked with an MD5.
void BM_ProtectedGetInt(benchmark::State& state) {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    GuardedPrefs prefs(store);
    std::int64_t total = 0;
    for (auto _ : state) {
        total += EncryptedPlayerPrefs::GetInt("Coins", 0);
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_ProtectedGetInt);

// Guards writes inside a 16.7 ms frame: each guarded write stores value, digest and key index as
// one group.
void BM_ProtectedSetInt(benchmark::State& state) {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    GuardedPrefs prefs(store);
    std::int32_t coins = 0;
    for (auto _ : state) {
        EncryptedPlayerPrefs::SetInt("Coins", ++coins);
    }
}
BENCHMARK(BM_ProtectedSetInt);

// The same read from the platform store alone: what the guard adds on top.
void BM_PlainStoreGetInt(benchmark::State& state) {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    GuardedPrefs prefs(store);
    std::int64_t total = 0;
    for (auto _ : state) {
        total += store->getInt("Coins").value_or(0);
    }
    benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_PlainStoreGetInt);

// Reading the whole map's stars at once, as the world map does when it opens.
void BM_ProtectedGetIntAllMissions(benchmark::State& state) {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    GuardedPrefs prefs(store);
    std::vector<std::string> keys;
    for (int i = 0; i < kSavedMissions; ++i) {
        keys.push_back("Level" + std::to_string(i) + "Stars");
    }
    std::int64_t total = 0;
    for (auto _ : state) {
        for (const std::string& key : keys) {
            total += EncryptedPlayerPrefs::GetInt(key, 0);
        }
    }
    benchmark::DoNotOptimize(total);
    state.SetItemsProcessed(state.iterations() * kSavedMissions);
}
BENCHMARK(BM_ProtectedGetIntAllMissions)->Unit(benchmark::kMicrosecond);

// Guards the end of a frame that wrote: `range(0)` guarded writes (3 entries each) committed to the
// SQLite file in one durable transaction. The disk's sync time dominates and varies with the disk.
void BM_SqliteFlushFrameWrites(benchmark::State& state) {
    TempFolder folder;
    engine::OpenedPreferenceStore opened =
        engine::SqlitePreferenceStore::open(folder.path() / "prefs.sqlite3");
    std::shared_ptr<engine::PreferenceStore> store = std::move(opened.store);
    if (opened.status == engine::PreferenceStoreOpenStatus::MemoryFallback) {
        state.SkipWithError(("no SQLite store: " + opened.problem).c_str());
        return;
    }
    GuardedPrefs prefs(store);
    const int writes = static_cast<int>(state.range(0));
    std::int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (int i = 0; i < writes; ++i) {
            EncryptedPlayerPrefs::SetInt("Level" + std::to_string(i) + "Stars", value % 4);
        }
        store->flush();
    }
    state.counters["entriesPerFlush"] = writes * 3;
}
BENCHMARK(BM_SqliteFlushFrameWrites)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

// The same frame's writes into the memory store: the flush without the disk.
void BM_MemoryFlushFrameWrites(benchmark::State& state) {
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    GuardedPrefs prefs(store);
    const int writes = static_cast<int>(state.range(0));
    std::int32_t value = 0;
    for (auto _ : state) {
        ++value;
        for (int i = 0; i < writes; ++i) {
            EncryptedPlayerPrefs::SetInt("Level" + std::to_string(i) + "Stars", value % 4);
        }
        store->flush();
    }
}
BENCHMARK(BM_MemoryFlushFrameWrites)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
