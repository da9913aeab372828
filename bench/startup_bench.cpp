// Start-up cost of the data the game reads before its first screen: the mission table and the
// asset manifest, each parsed whole and checked.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/LevelCollection.hpp"
#include "engine/assets/asset_manifest_loader.hpp"

namespace {

const std::string kLevelCollectionPath = PD_SOURCE_DIR "/data/LevelCollection.xml";
const std::string kAssetManifestPath = PD_SOURCE_DIR "/data/AssetManifest.xml";

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::abort();
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Guards start-up (the loading screen shows while it runs; aim: well under a second): the table of
// 260 missions parsed from its text.
void BM_LoadLevelCollection(benchmark::State& state) {
    const std::string text = readWholeFile(kLevelCollectionPath);
    std::size_t levels = 0;
    for (auto _ : state) {
        auto table = LevelCollection::LoadFromText(text);
        if (!table) {
            state.SkipWithError(table.error().ToText().c_str());
            return;
        }
        levels = table->levels.size();
        benchmark::DoNotOptimize(levels);
    }
    state.counters["levels"] = static_cast<double>(levels);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_LoadLevelCollection)->Unit(benchmark::kMillisecond);

// Guards start-up: the asset manifest read from its file, parsed and checked.
void BM_LoadAssetManifest(benchmark::State& state) {
    std::size_t sprites = 0;
    for (auto _ : state) {
        engine::ManifestLoadResult loaded = engine::loadAssetManifest(kAssetManifestPath);
        if (!loaded.ok()) {
            state.SkipWithError(loaded.describeErrors().c_str());
            return;
        }
        sprites = loaded.manifest->sprites.size();
        benchmark::DoNotOptimize(sprites);
    }
    state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(BM_LoadAssetManifest)->Unit(benchmark::kMillisecond);

}  // namespace
