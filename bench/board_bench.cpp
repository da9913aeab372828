// The board's logic on the real battle scene (bench/game_run.hpp: the shipped data through the
// game's own set-up): the run scan over every row and column of a settled 7x7 board, and the
// cascades the bot's swaps start, each cascade's logic summed over its frames (from the frame the
// board leaves GAME_PLAYING to the one it is back) and the heaviest single frame among them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "app/BattleBot.hpp"
#include "bench/game_run.hpp"
#include "board/GameSystem_3Match.hpp"
#include "engine/core/queries.hpp"

namespace {

constexpr int kMission = 9;  // covers and monsters that slime tiles

GameSystem_3Match* board(bench::GameRun& run) {
    return engine::findComponent<GameSystem_3Match>(run.engine().world());
}

bool settled(const GameSystem_3Match* b) {
    return b != nullptr && b->_gameState == GameState::GAME_PLAYING && !b->isBlocksMoveToAnim() &&
           !b->hasEmptyCell();
}

// Guards the scan: one pass over the 7 rows and 7 columns of a settled board, every run closed.
void BM_ScanPass(benchmark::State& state) {
    bench::GameRun run(7);
    run.startOnMap();
    run.startBattle(kMission);
    run.runUntil([&] { return settled(board(run)); }, 6000, "settled board");
    GameSystem_3Match& b = *board(run);
    for (auto _ : state) {
        std::vector<GameSystem_3Match::BlockList> runs;
        for (bool rows : {true, false}) {
            const int lines = rows ? b.rows() : b.columns();
            const int cells = rows ? b.columns() : b.rows();
            for (int line = 0; line < lines; ++line) {
                CommonBlock pending = CommonBlock::NONE;
                for (int cell = 0; cell < cells; ++cell) {
                    pending = rows ? b.checkDestroyBlock(pending, runs, cell, line)
                                   : b.checkDestroyBlock(pending, runs, line, cell);
                }
            }
        }
        benchmark::DoNotOptimize(runs);
    }
}
BENCHMARK(BM_ScanPass)->Unit(benchmark::kMicrosecond);

// Guards the cascades the bot's swaps start, through real touches, over whole battles.
void BM_CascadesPlayedByBot(benchmark::State& state) {
    bench::GameRun run(7);
    run.startOnMap();
    bench::FrameTimes cascades;
    double heaviest = 0.0;
    int battle = 0;
    for (auto _ : state) {
        run.startBattle(kMission);
        app::BattleBot bot(run.engine(),
                           app::BattleBot::Options{.seed = 21u + static_cast<unsigned>(battle++)});
        std::optional<double> cascade;
        for (int i = 0; i < 20000 && run.engine().activeSceneName() == "_zombies"; ++i) {
            const bool before = settled(board(run));
            const double cost = run.frame();
            GameSystem_3Match* b = board(run);
            if (b == nullptr || b->_gameEnd) {
                break;
            }
            if (before && !settled(b)) {
                cascade = 0.0;
            }
            if (cascade) {
                *cascade += cost;
                heaviest = std::max(heaviest, cost);
                if (settled(b)) {
                    cascades.add(*cascade);
                    cascade.reset();
                }
            }
        }
        run.runUntil(
            [&] { return run.engine().activeSceneName() == "_map" && LevelManager::Instance().LMLoaded; },
            6000, "map after the battle");
    }
    state.counters["cascades"] = static_cast<double>(cascades.us.size());
    state.counters["cascade_p50_us"] = cascades.quantile(0.5);
    state.counters["cascade_p99_us"] = cascades.quantile(0.99);
    state.counters["heaviest_frame_us"] = heaviest;
}
BENCHMARK(BM_CascadesPlayedByBot)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
