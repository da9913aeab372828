// The hero page's share of a map frame on the game's own "_map" scene: the refill frame (hero
// block, health block, 8 icons and 8 cards, each reading the weapon table) and a frame at rest with
// the page shut and the three hero buttons drawn, which must read and write nothing guarded.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameScenes.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/InternetChecker.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/config/settings.hpp"
#include "engine/harness/scenario.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "upgrades/HeroPopup.hpp"
#include "upgrades/WeaponButton.hpp"
#include "upgrades/WeaponUpgrade.hpp"

namespace {

const std::string kDataDir = PD_SOURCE_DIR "/data";

[[noreturn]] void die(const std::string& why) {
    std::fprintf(stderr, "upgrade_pages_bench: %s\n", why.c_str());
    std::abort();
}

// The memory store, counting what reaches it (every guarded read or write does).
class CountingStore : public engine::MemoryPreferenceStore {
  public:
    std::optional<std::int32_t> getInt(const std::string& key) const override {
        ++reads;
        return MemoryPreferenceStore::getInt(key);
    }
    std::optional<std::string> getString(const std::string& key) const override {
        ++reads;
        return MemoryPreferenceStore::getString(key);
    }
    void setInt(const std::string& key, std::int32_t value) override {
        ++writes;
        MemoryPreferenceStore::setInt(key, value);
    }
    void setString(const std::string& key, const std::string& value) override {
        ++writes;
        MemoryPreferenceStore::setString(key, value);
    }

    mutable long reads = 0;
    long writes = 0;
};

struct OfflineProbe : engine::ReachabilityProbe {
    engine::ProbeStatus start(const std::string&, int) override {
        return {engine::ProbeState::Failed, 0.0f, "offline"};
    }
    engine::ProbeStatus poll() override { return {engine::ProbeState::Failed, 0.0f, "offline"}; }
    void cancel() override {}
};

void useShippedSettingsOffline() {
    engine::Resources::setDataDir(kDataDir);
    std::ifstream file(engine::Settings::defaultFile(kDataDir));
    std::stringstream text;
    text << file.rdbuf();
    nlohmann::json shipped = nlohmann::json::parse(text.str(), nullptr, false);
    if (!shipped.is_object()) {
        die("the shipped settings do not load");
    }
    shipped["net"]["loopbackOnly"] = true;
    auto settings = engine::Settings::fromText(shipped.dump(), "settings.json");
    if (!settings.hasValue()) {
        die("the shipped settings do not load");
    }
    engine::Settings::setCurrent(std::move(*settings));
    InternetChecker::SetProbeFactory([] { return std::make_unique<OfflineProbe>(); });
}

// The map scene of a player at mission 50 with BOB at rank 10, run until it is idle.
struct MapRun {
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    engine::Scenario scenario;

    MapRun() {
        useShippedSettingsOffline();
        app::installGameServices(scenario.engine(), store);
        app::registerGameScenes(scenario.engine());
        scenario.startScene("_map");
        scenario.runUntil([] { return LevelManager::Instance().LMLoaded; }, 120, "tables loaded");
        EncryptedPlayerPrefs::SetInt("fb_connect_shown", 1);
        EncryptedPlayerPrefs::SetInt("lastLevelComplete", 49);
        EncryptedPlayerPrefs::SetInt("bob_rank", 10);
        EncryptedPlayerPrefs::SetInt("rifle_rank", 2);
        scenario.startScene("_map");
        scenario.runUntil([] { return !LevelManager::Instance().isMapBusy; }, 1200, "map idle");
        // Tweens of the walk and the buttons' first draw settle.
        scenario.runFrames(120);
    }
    ~MapRun() {
        InternetChecker::SetProbeFactory({});
        EncryptedPlayerPrefs::Reset();
    }

    HeroPopup& page() { return *PopupsContainer::OfScene(scenario.world())->heroPopup; }
};

// Guards the frame in which the hero page fills itself behind the loading overlay (aim: at most
// 4 ms of update): the hero block and the health block of BOB, his 5 icons and 5 cards drawn and
// the other 3 of each hidden.
void BM_HeroPageRefillFrame(benchmark::State& state) {
    MapRun run;
    HeroPopup& page = run.page();
    page.heroName = HeroName::BOB;
    page.doSpring = true;
    page.show(true);
    run.scenario.runFrames(30);
    const auto refill = [&] {
        page.initHeroUpgrade = false;
        page.initHpParams = false;
        run.scenario.runFrames(1);
    };
    // The page marks its icons and cards and they draw themselves in the same frame.
    refill();
    if (page.weapons.empty() || page.weapons.front()->startInit || page.weaponButtons.front()->startInit) {
        die("the refill frame left the cards undrawn");
    }
    for (auto _ : state) {
        refill();
    }
}
BENCHMARK(BM_HeroPageRefillFrame)->Unit(benchmark::kMicrosecond);

// Guards a map frame at rest with the hero page shut (aim: at most 1 ms of update, no guarded read
// or write): the page's health check of three heroes and three drawn hero buttons.
void BM_MapFrameAtRest(benchmark::State& state) {
    MapRun run;
    const long readsBefore = run.store->reads;
    const long writesBefore = run.store->writes;
    long frames = 0;
    for (auto _ : state) {
        run.scenario.runFrames(1);
        ++frames;
    }
    state.counters["store_reads_per_frame"] =
        static_cast<double>(run.store->reads - readsBefore) / static_cast<double>(frames);
    state.counters["store_writes_per_frame"] =
        static_cast<double>(run.store->writes - writesBefore) / static_cast<double>(frames);
}
BENCHMARK(BM_MapFrameAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
