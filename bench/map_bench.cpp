// The map screen's frame costs with the game's own scene and data: the first frame after the scene
// is built (the layout pass over 260 buttons) with its drawing, a frame at rest at the widest zoom
// (update alone and with headless drawing, and how many guarded store reads it makes), and the
// briefing's refresh frames.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "app/GameScenes.hpp"
#include "bench/battle_scene.hpp"
#include "bench/headless_renderer_for_bench.hpp"
#include "core/EncryptedPlayerPrefs.hpp"
#include "core/InternetChecker.hpp"
#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/queries.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "engine/ui/draggable_camera.hpp"
#include "engine/ui/scene_drawer.hpp"
#include "engine/ui/widget_assets.hpp"
#include "map/MapMissions.hpp"
#include "map/SliderPopup.hpp"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// The memory store, counting the reads of keys outside the plain store's few.
class CountingStore final : public engine::PreferenceStore {
  public:
    std::optional<std::int32_t> getInt(const std::string& key) const override {
        count(key);
        return inner_.getInt(key);
    }
    std::optional<float> getFloat(const std::string& key) const override {
        count(key);
        return inner_.getFloat(key);
    }
    std::optional<std::string> getString(const std::string& key) const override {
        count(key);
        return inner_.getString(key);
    }
    bool hasKey(const std::string& key) const override {
        count(key);
        return inner_.hasKey(key);
    }
    void setInt(const std::string& key, std::int32_t value) override { inner_.setInt(key, value); }
    void setFloat(const std::string& key, float value) override { inner_.setFloat(key, value); }
    void setString(const std::string& key, const std::string& value) override {
        inner_.setString(key, value);
    }
    void deleteKey(const std::string& key) override { inner_.deleteKey(key); }
    void deleteAll() override { inner_.deleteAll(); }
    void beginGroup() override { inner_.beginGroup(); }
    void commitGroup() override { inner_.commitGroup(); }
    void flush() override { inner_.flush(); }
    std::vector<std::string> keys() const override { return inner_.keys(); }

    mutable long guardedReads = 0;

  private:
    void count(const std::string& key) const {
        static const std::set<std::string> plain{"musicVolume", "sfxVolume", "fb_invite_shown"};
        if (plain.count(key) == 0) {
            ++guardedReads;
        }
    }
    engine::MemoryPreferenceStore inner_;
};

struct OfflineProbe : engine::ReachabilityProbe {
    engine::ProbeStatus start(const std::string&, int) override {
        return {engine::ProbeState::Failed, 0.0f, "offline"};
    }
    engine::ProbeStatus poll() override { return {engine::ProbeState::Failed, 0.0f, "offline"}; }
    void cancel() override {}
};

// A headless run of the game with the shipped data, offline, on the map at mission 50.
struct MapRun {
    std::shared_ptr<engine::AssetManifest> manifest = bench::loadGameManifest();
    std::shared_ptr<CountingStore> store = std::make_shared<CountingStore>();
    engine::Engine engine;
    engine::CurrentEngineScope current{engine};
    std::unique_ptr<engine::Renderer> renderer = bench::makeHeadlessRenderer();
    std::unique_ptr<engine::SceneDrawer> drawer;

    MapRun() {
        engine::Resources::setDataDir(PD_SOURCE_DIR "/data");
        auto settings = engine::Settings::loadFile(engine::Settings::defaultFile(PD_SOURCE_DIR "/data"));
        if (!settings) {
            std::fprintf(stderr, "settings refused: %s\n", settings.error().message().c_str());
            std::abort();
        }
        engine::Settings::setCurrent(std::move(*settings));
        InternetChecker::SetProbeFactory([] { return std::make_unique<OfflineProbe>(); });
        engine.setService(manifest);
        engine::setWidgetManifest(manifest.get());
        app::installGameServices(engine, store);
        app::registerGameScenes(engine);
        drawer = std::make_unique<engine::SceneDrawer>(engine, renderer.get(), manifest.get());
        drawer->setDrawsEachFrame(false);
        // The run-wide manager first: the store is usable from here on.
        LevelManager::Instance();
        EncryptedPlayerPrefs::SetInt("lastLevelComplete", 49);
        EncryptedPlayerPrefs::SetInt("lastLevelPointer", 50);
    }
    ~MapRun() {
        drawer.reset();
        engine::setWidgetManifest(nullptr);
        InternetChecker::SetProbeFactory({});
    }

    MapMissions* missions() { return engine::findComponent<MapMissions>(engine.world()); }

    // Loads the map and runs until its layout pass has run (the run-wide tables load once).
    void enterMap() {
        engine.loadSceneNow("_map");
        for (int frame = 0; frame < 120 && !(missions() != nullptr && missions()->initMissions); ++frame) {
            engine.runFrame(kFrameSeconds);
        }
    }
    void runSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrameSeconds) {
            engine.runFrame(kFrameSeconds);
        }
    }
};

// Guards entering the map (aim: the first frame with its drawing within 33 ms): the frame that
// lays out the 260 buttons, then its drawing; building the scene's objects is left out.
void BM_FirstMapFrame(benchmark::State& state) {
    MapRun run;
    run.enterMap();
    for (auto _ : state) {
        state.PauseTiming();
        run.engine.loadSceneNow("_map");
        state.ResumeTiming();
        run.engine.runFrame(kFrameSeconds);
        run.drawer->drawNow();
        if (run.missions() == nullptr || !run.missions()->initMissions) {
            state.SkipWithError("the layout pass did not run on the first frame");
            return;
        }
    }
    state.counters["objects"] = static_cast<double>(run.engine.world().objectCount());
}
BENCHMARK(BM_FirstMapFrame)->Unit(benchmark::kMillisecond);

// Guards the map at rest at its widest zoom (aims: update 1 ms, frame with headless drawing
// 8 ms, no guarded store read): the marker bobs, the backdrop's border breathes.
void BM_MapFrameAtRest(benchmark::State& state, bool draw) {
    MapRun run;
    run.enterMap();
    run.runSeconds(LevelManager::unbusyDelaySeconds + 0.5f);
    if (engine::Viewport* view = run.missions()->uiCamera->gameObject().getComponent<engine::Viewport>()) {
        view->setFullSize(1.05f);
    }
    run.runSeconds(0.5f);
    run.store->guardedReads = 0;
    for (auto _ : state) {
        run.engine.runFrame(kFrameSeconds);
        if (draw) {
            run.drawer->drawNow();
        }
    }
    if (draw) {
        state.counters["entries"] = static_cast<double>(run.drawer->lastFrame().size());
    }
    state.counters["guarded_reads_per_frame"] =
        benchmark::Counter(static_cast<double>(run.store->guardedReads), benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_MapFrameAtRest, update, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MapFrameAtRest, with_drawing, true)->Unit(benchmark::kMillisecond);

// Guards the briefing's refresh (aim: 4 ms of update): every page redraws from the stored loadout,
// the top-weapon page with the weapon table. Two frames: the popup's request, then the pages'.
void BM_BriefingRefresh(benchmark::State& state) {
    MapRun run;
    run.enterMap();
    run.runSeconds(LevelManager::unbusyDelaySeconds + 0.5f);
    SliderPopup* briefing = PopupsContainer::OfScene(run.engine.world())->sliderPopup.get();
    LevelManager::Instance().currentLevel = 50;
    briefing->RequestOpening();
    run.runSeconds(1.0f);
    for (auto _ : state) {
        briefing->initSliderPopup = false;
        run.engine.runFrame(kFrameSeconds);
        run.engine.runFrame(kFrameSeconds);
    }
}
BENCHMARK(BM_BriefingRefresh)->Unit(benchmark::kMicrosecond);

// The same two frames with nothing to refresh, for comparison.
void BM_BriefingAtRest(benchmark::State& state) {
    MapRun run;
    run.enterMap();
    run.runSeconds(LevelManager::unbusyDelaySeconds + 0.5f);
    SliderPopup* briefing = PopupsContainer::OfScene(run.engine.world())->sliderPopup.get();
    LevelManager::Instance().currentLevel = 50;
    briefing->RequestOpening();
    run.runSeconds(1.0f);
    for (auto _ : state) {
        run.engine.runFrame(kFrameSeconds);
        run.engine.runFrame(kFrameSeconds);
    }
}
BENCHMARK(BM_BriefingAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
