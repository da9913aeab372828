// The frame cost of the game's own scenes in a headless run (bench/game_run.hpp): the battle of a
// seeded mission built by app::buildBattleScene from the shipped data, idle and played by the bot
// through real touches, and the map with its 260 mission buttons. Each frame is timed on its own:
// the counters give the median, the 99th percentile and the mean in microseconds, the scene load,
// and how many times faster than real time (16,667 us a frame) the run goes.

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "app/BattleBot.hpp"
#include "bench/game_run.hpp"

namespace {

constexpr double kRealFrameMicros = 1e6 / 60.0;
constexpr int kMission = 2;

void report(benchmark::State& state, const bench::FrameTimes& frames, double loadMicros) {
    state.counters["p50_us"] = frames.quantile(0.5);
    state.counters["p99_us"] = frames.quantile(0.99);
    state.counters["mean_us"] = frames.mean();
    state.counters["max_us"] = frames.quantile(1.0);
    state.counters["frames"] = static_cast<double>(frames.us.size());
    state.counters["load_ms"] = loadMicros / 1000.0;
    const double total = frames.mean() * static_cast<double>(frames.us.size()) + loadMicros;
    state.counters["x_realtime"] = kRealFrameMicros * static_cast<double>(frames.us.size() + 1) / total;
}

// Guards the battle's logic frame and the battle load. The load is the frame that builds the scene
// (tables already parsed: the map loaded them); the frames after it until the battle ends or
// `frameLimit` are the battle's. With the bot, the frames include its drags and the board's answers
// to them (matches, falls, power strikes, waves), the end popup and its exit.
void playBattles(benchmark::State& state, bool withBot, int frameLimit) {
    bench::GameRun run(7);
    run.startOnMap();
    bench::FrameTimes frames;
    bench::FrameTimes loads;
    int battles = 0;
    for (auto _ : state) {
        app::MissionShortcut::Install(run.engine(), kMission);
        engine::Engine& engine = run.engine();
        loads.add(run.runUntilSceneLoaded("_zombies", 3000));
        std::optional<app::BattleBot> bot;
        if (withBot) {
            bot.emplace(engine, app::BattleBot::Options{.seed = 11u + static_cast<unsigned>(battles)});
        }
        for (int i = 0; i < frameLimit; ++i) {
            const double cost = run.frame();
            if (engine.activeSceneName() != "_zombies") {
                break;  // that frame loaded the map
            }
            frames.add(cost);
        }
        bot.reset();
        ++battles;
        if (engine.activeSceneName() == "_zombies") {
            continue;  // an idle battle does not end by itself (the idle benchmark plays one)
        }
        run.runUntil([&] { return engine.activeSceneName() == "_map" && LevelManager::Instance().LMLoaded; },
                     3000, "map after the battle");
    }
    report(state, frames, loads.mean());
    state.counters["battles"] = battles;
}

void BM_BattleIdle(benchmark::State& state) {
    playBattles(state, false, 3600);
}
BENCHMARK(BM_BattleIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BattlePlayedByBot(benchmark::State& state) {
    playBattles(state, true, 20000);
}
BENCHMARK(BM_BattlePlayedByBot)->Iterations(3)->Unit(benchmark::kMillisecond);

// Guards the map's frame with its 260 mission buttons, nothing touched, and its load from the splash
// (the frame that builds it; the tables are parsed by the loading screen before).
void BM_MapIdle(benchmark::State& state) {
    bench::GameRun run(7);
    engine::Engine& engine = run.engine();
    if (!engine.loadSceneNow(app::kFirstScene)) {
        bench::stop("no first scene");
    }
    const double load = run.runUntilSceneLoaded("_map", 3000);
    run.runUntil([&] { return LevelManager::Instance().LMLoaded; }, 3000, "the manager");
    for (int i = 0; i < 300; ++i) {
        run.frame();  // the map's opening
    }
    bench::FrameTimes frames;
    for (auto _ : state) {
        for (int i = 0; i < 3600; ++i) {
            frames.add(run.frame());
        }
    }
    report(state, frames, load);
}
BENCHMARK(BM_MapIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
