// A whole mission of the real game, headless and without drawing: the game starts as a run does,
// the map starts a mission once it is up (as --mission does) and the bot plays it by touch until
// its end popup. Every battle frame's logic is timed: the counters give the median, the 99th
// percentile and the worst frame of the frames in which the board resolves a move (a cascade) and
// of those in which the monster takes its turn, and the battle's speed against real time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "achievements/GameServices.hpp"
#include "app/BattleBot.hpp"
#include "app/GameScenes.hpp"
#include "app/MissionShortcut.hpp"
#include "battle/GameEndPopup.hpp"
#include "battle/MainGameSystem.hpp"
#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/sdl_audio_backend.hpp"
#include "engine/components/audio_pump.hpp"
#include "engine/config/settings.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/queries.hpp"
#include "engine/log/log.hpp"
#include "engine/platform/game_services_client.hpp"
#include "engine/resources/resources.hpp"
#include "engine/storage/user_preference_store.hpp"
#include "engine/ui/ui_runtime.hpp"
#include "engine/ui/widget_assets.hpp"
#include "engine/util/random.hpp"

namespace {

namespace fs = std::filesystem;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFrameCap = 60 * 60 * 10;

struct Percentiles {
    double p50 = 0, p99 = 0, worst = 0;
};

Percentiles percentiles(std::vector<double> micros) {
    if (micros.empty()) {
        return {};
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
    return {at(0.5), at(0.99), micros.back()};
}

// One mission from the start of the run to its end popup; false when the run did not get there.
bool playMission(int mission, std::vector<double>& cascade, std::vector<double>& monsterTurn,
                 double& battleSeconds, double& battleWall) {
    engine::Resources::setDataDir(PD_SOURCE_DIR "/data");
    auto settings = engine::Settings::loadFile(engine::Settings::defaultFile(engine::Resources::dataDir()));
    if (!settings) {
        return false;
    }
    engine::Settings::setCurrent(std::move(*settings));
    auto loaded = engine::loadAssetManifest(PD_SOURCE_DIR "/data/AssetManifest.xml");
    if (!loaded.ok()) {
        return false;
    }
    auto manifest = std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest));
    const fs::path saveDir = fs::temp_directory_path() / "pd-battle-mission-bench";
    fs::remove_all(saveDir);
    fs::create_directories(saveDir);
    auto opened = engine::openUserPreferenceStore(saveDir);
    std::shared_ptr<engine::PreferenceStore> store = std::move(opened.store);
    engine::RandomStreams::setSeed(5);

    bool reached = false;
    {
        engine::Engine engine;
        engine::CurrentEngineScope current(engine);
        engine.setService(manifest);
        engine::setWidgetManifest(manifest.get());
        app::installGameServices(engine, store);
        engine::installGameServicesClient(engine,
                                          GameServices::MakeClient(engine::Settings::current(), saveDir));
        engine::SdlAudioOptions audioOptions;
        audioOptions.dataDirectory = engine::Resources::dataDir();
        auto audio = engine::AudioSystem::create(engine::openAudioBackend(true, audioOptions));
        audio->setClips(manifest->clips);
        engine::installAudio(engine, audio);
        // Pointer routing without a renderer: nothing is drawn.
        engine::UiRuntime ui(engine, nullptr, manifest.get(), {.pollSdlEvents = false});
        ui.drawer().setDrawsEachFrame(false);
        engine.hooks().add(engine::FramePhase::FrameEnd,
                           [store](engine::Engine&, float) { store->endFrame(); });
        app::registerGameScenes(engine);
        app::MissionShortcut::Install(engine, mission);
        if (!engine.loadSceneNow(app::kFirstScene)) {
            return false;
        }
        app::BattleBot bot(engine, {.seed = 5});
        for (int frame = 0; frame < kFrameCap && !reached; ++frame) {
            const bool inBattle = engine.activeSceneName() == "_zombies";
            const MainGameSystem* mgs =
                inBattle ? engine::findComponent<MainGameSystem>(engine.world(), engine::Inactive::Include)
                         : nullptr;
            const GameState state = mgs != nullptr ? mgs->_gameState : GameState::GAME_ENTRY;
            const auto start = std::chrono::steady_clock::now();
            engine.runFrame(kFrameSeconds);
            const double micros =
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
            if (mgs == nullptr) {
                continue;
            }
            battleSeconds += kFrameSeconds;
            battleWall += micros / 1e6;
            if (state == GameState::GAME_BUSY) {
                cascade.push_back(micros);
            } else if (state == GameState::GAME_MONSTER_ANIMATING) {
                monsterTurn.push_back(micros);
            }
            const auto* popup = engine::findComponent<GameEndPopup>(engine.world());
            reached = popup != nullptr && popup->shown();
        }
        engine.shutdown();
    }
    store->endFrame();
    fs::remove_all(saveDir);
    return reached;
}

// Guards the battle's frame budget (goals: p50 <= 20 us, p99 <= 80 us, no frame above 4 ms) and a
// headless mission's speed (goal: 2,000x real time) on the real scene: story mission 2 (two waves).
void BM_StoryMissionPlayedByTheBot(benchmark::State& state) {
    engine::Log::setLevel(engine::LogLevel::Warning);
    std::vector<double> cascade;
    std::vector<double> monsterTurn;
    double battleSeconds = 0;
    double battleWall = 0;
    for (auto _ : state) {
        if (!playMission(static_cast<int>(state.range(0)), cascade, monsterTurn, battleSeconds, battleWall)) {
            state.SkipWithError("the mission did not reach its end popup");
            return;
        }
    }
    const Percentiles busy = percentiles(cascade);
    const Percentiles turn = percentiles(monsterTurn);
    state.counters["cascade_p50_us"] = busy.p50;
    state.counters["cascade_p99_us"] = busy.p99;
    state.counters["cascade_max_us"] = busy.worst;
    state.counters["monster_p50_us"] = turn.p50;
    state.counters["monster_p99_us"] = turn.p99;
    state.counters["monster_max_us"] = turn.worst;
    state.counters["battle_x_realtime"] = battleWall > 0 ? battleSeconds / battleWall : 0;
}
BENCHMARK(BM_StoryMissionPlayedByTheBot)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
