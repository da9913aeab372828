#pragma once
// The shipped game in one process, set up as a headless run without --screenshot sets it up: shipped
// settings, data and manifest, a memory store, the silent audio backend, the UI runtime that draws
// nothing each frame, the game's scenes and the store's end-of-frame hand-over. Frames are run one
// by one and timed, so that a benchmark can report the spread of frame costs, not only their mean.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "achievements/GameServices.hpp"
#include "app/GameScenes.hpp"
#include "app/MissionShortcut.hpp"
#include "core/LevelManager.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/sdl_audio_backend.hpp"
#include "engine/components/audio_pump.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/memory_preference_store.hpp"
#include "engine/ui/ui_runtime.hpp"
#include "engine/ui/widget_assets.hpp"
#include "engine/util/random.hpp"

namespace bench {

inline constexpr float kGameFrameSeconds = 1.0f / 60.0f;

[[noreturn]] inline void stop(const std::string& why) {
    std::fprintf(stderr, "game_run: %s\n", why.c_str());
    std::abort();
}

// Frame costs in microseconds and their summary.
struct FrameTimes {
    std::vector<double> us;

    void add(double micros) { us.push_back(micros); }
    double mean() const {
        double sum = 0.0;
        for (double v : us) {
            sum += v;
        }
        return us.empty() ? 0.0 : sum / static_cast<double>(us.size());
    }
    // The q-quantile (0.5 for the median) by the nearest rank.
    double quantile(double q) const {
        if (us.empty()) {
            return 0.0;
        }
        std::vector<double> sorted = us;
        std::sort(sorted.begin(), sorted.end());
        const auto rank = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(rank, sorted.size() - 1)];
    }
};

class GameRun {
  public:
    explicit GameRun(std::uint64_t seed = 1) {
        engine::Resources::setDataDir(PD_SOURCE_DIR "/data");
        const std::filesystem::path dataDir = engine::Resources::dataDir();
        auto settings = engine::Settings::loadFile(engine::Settings::defaultFile(dataDir));
        if (!settings) {
            stop(settings.error().message());
        }
        engine::Settings::setCurrent(std::move(*settings));
        auto loaded = engine::loadAssetManifest((dataDir / "AssetManifest.xml").string());
        if (!loaded.ok()) {
            stop(loaded.describeErrors());
        }
        manifest_ = std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest));
        engine::RandomStreams::setSeed(seed);
        saveDir_ = std::filesystem::temp_directory_path() /
                   ("pd-bench-" + std::to_string(static_cast<unsigned long>(::getpid())));
        std::filesystem::create_directories(saveDir_);

        engine_.setService(manifest_);
        engine::setWidgetManifest(manifest_.get());
        app::installGameServices(engine_, store_);
        engine::installGameServicesClient(engine_,
                                          GameServices::MakeClient(engine::Settings::current(), saveDir_));
        engine::SdlAudioOptions audioOptions;
        audioOptions.dataDirectory = dataDir;
        auto audio = engine::AudioSystem::create(engine::openAudioBackend(true, audioOptions));
        audio->setClips(manifest_->clips);
        engine::installAudio(engine_, audio);
        ui_ = std::make_unique<engine::UiRuntime>(engine_, nullptr, manifest_.get(),
                                                  engine::UiRuntimeOptions{.pollSdlEvents = false});
        ui_->drawer().setDrawsEachFrame(false);
        engine_.hooks().add(engine::FramePhase::FrameEnd,
                            [store = store_](engine::Engine&, float) { store->endFrame(); });
        app::registerGameScenes(engine_);
    }

    ~GameRun() {
        engine_.shutdown();
        ui_.reset();
        engine::setWidgetManifest(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(saveDir_, ignored);
    }

    engine::Engine& engine() { return engine_; }

    // Runs one frame and returns its cost in microseconds.
    double frame() {
        const auto start = std::chrono::steady_clock::now();
        engine_.runFrame(kGameFrameSeconds);
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }

    // Runs frames until `done` holds; stops the program when it does not within `limit` frames.
    template <class Done>
    void runUntil(Done done, int limit, const char* what) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return;
            }
            frame();
        }
        if (!done()) {
            stop(std::string("no ") + what + " within " + std::to_string(limit) + " frames");
        }
    }

    // Runs frames until the scene `name` is loaded; returns the cost of the frame that built it.
    double runUntilSceneLoaded(const std::string& name, int limit) {
        for (int i = 0; i < limit; ++i) {
            const bool before = engine_.activeSceneName() == name;
            const double cost = frame();
            if (!before && engine_.activeSceneName() == name) {
                return cost;
            }
        }
        stop("no scene " + name + " within " + std::to_string(limit) + " frames");
    }

    // From the splash to a settled map (the manager loaded, the missions laid out).
    void startOnMap() {
        if (!engine_.loadSceneNow(app::kFirstScene)) {
            stop("no first scene");
        }
        runUntil([this] { return engine_.activeSceneName() == "_map" && LevelManager::Instance().LMLoaded; },
                 3000, "map");
        // Let the map's opening (popups, marker) settle.
        for (int i = 0; i < 120; ++i) {
            frame();
        }
    }

    // From the map into a mission's battle as the --mission option does (the map's start routine).
    void startBattle(int mission) {
        app::MissionShortcut::Install(engine_, mission);
        runUntil([this] { return engine_.activeSceneName() == "_zombies"; }, 3000, "battle");
    }

  private:
    std::shared_ptr<engine::AssetManifest> manifest_;
    std::shared_ptr<engine::MemoryPreferenceStore> store_ = std::make_shared<engine::MemoryPreferenceStore>();
    std::filesystem::path saveDir_;
    engine::Engine engine_;
    engine::CurrentEngineScope current_{engine_};
    std::unique_ptr<engine::UiRuntime> ui_;
};

}  // namespace bench
