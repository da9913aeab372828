// Start-up cost of the data the game reads before its first screen: the mission table and the
// asset manifest, each parsed whole and checked.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include <vector>

#include "core/DialogCollection.hpp"
#include "core/LevelCollection.hpp"
#include "core/MonsterCollection.hpp"
#include "core/PowerStrikeCollection.hpp"
#include "core/WeaponCollection.hpp"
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

// Every table the game reads at start-up, as text (read once, outside the timing).
struct StartUpTexts {
    std::string levels = readWholeFile(kLevelCollectionPath);
    std::string manifest = readWholeFile(kAssetManifestPath);
    std::string strikes = readWholeFile(PD_SOURCE_DIR "/data/PowerStrikeCollection.xml");
    std::string dialogs = readWholeFile(PD_SOURCE_DIR "/data/DialogCollectionEnglish.xml");
    std::string weapons = readWholeFile(PD_SOURCE_DIR "/data/WeaponCollection.xml");
    std::string monsters = readWholeFile(PD_SOURCE_DIR "/data/MonsterCollection.xml");

    std::vector<const std::string*> all() const {
        return {&levels, &manifest, &strikes, &dialogs, &weapons, &monsters};
    }
    std::int64_t bytes() const {
        std::int64_t total = 0;
        for (const std::string* text : all()) {
            total += static_cast<std::int64_t>(text->size());
        }
        return total;
    }
};

// Guards the loaders' own cost (target: at most 1.3 times the bare parse below, measured in the same
// program): every start-up table parsed from its text into the game's structures and checked.
void BM_AllTablesFromText(benchmark::State& state) {
    const StartUpTexts texts;
    for (auto _ : state) {
        bool ok = LevelCollection::LoadFromText(texts.levels).hasValue();
        ok = engine::parseAssetManifest(texts.manifest, "AssetManifest.xml").ok() && ok;
        ok = PowerStrikeCollection::LoadFromText(texts.strikes).hasValue() && ok;
        ok = DialogCollection::LoadFromText(texts.dialogs).hasValue() && ok;
        ok = WeaponCollection::LoadFromText(texts.weapons).hasValue() && ok;
        ok = MonsterCollection::LoadFromText(texts.monsters).hasValue() && ok;
        if (!ok) {
            state.SkipWithError("a shipped table does not load");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * texts.bytes());
}
BENCHMARK(BM_AllTablesFromText)->Unit(benchmark::kMillisecond);

// The reference: pugixml's parse of the same texts with the loaders' options, nothing read from it.
void BM_BarePugixmlOfAllTables(benchmark::State& state) {
    const StartUpTexts texts;
    for (auto _ : state) {
        for (const std::string* text : texts.all()) {
            pugi::xml_document document;
            const pugi::xml_parse_result parsed =
                document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
            benchmark::DoNotOptimize(parsed.status);
        }
    }
    state.SetBytesProcessed(state.iterations() * texts.bytes());
}
BENCHMARK(BM_BarePugixmlOfAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
