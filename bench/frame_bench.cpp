// The per-frame cost of a battle screen of about 300 objects: the engine's frame without drawing,
// gathering the draw list, rendering it headless, and the whole frame with drawing.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <variant>

#include "bench/battle_scene.hpp"
#include "bench/headless_renderer_for_bench.hpp"
#include "engine/ui/scene_drawer.hpp"
#include "engine/ui/ui_input_router.hpp"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// An engine holding the battle screen, current for the fixture's lifetime.
struct BattleEngine {
    std::shared_ptr<engine::AssetManifest> manifest = bench::loadGameManifest();
    engine::Engine engine;
    engine::CurrentEngineScope current{engine};

    explicit BattleEngine(bench::Cells cells = bench::Cells::SeeThrough) {
        engine.setService<engine::AssetManifest>(manifest);
        bench::buildBattleScene(engine, cells);
        // Starts, first tween steps and first animation steps are one-off work.
        for (int i = 0; i < 3; ++i) {
            engine.runFrame(kFrameSeconds);
        }
    }
};

// Entries the software renderer must tint or fade per pixel (its slow path, see render_cost_bench).
double modulatedEntries(const engine::DrawList& list) {
    double count = 0;
    for (const engine::DrawList::Entry& entry : list.entries()) {
        const engine::Appearance& look = std::visit(
            [](const auto& draw) -> const engine::Appearance& { return draw.appearance; }, entry.command);
        const bool tinted = look.tint.r != 255 || look.tint.g != 255 || look.tint.b != 255;
        const bool faded = look.tint.a != 255 || look.alpha < 1.0f;
        count += (tinted || faded) ? 1 : 0;
    }
    return count;
}

// Guards the update side of a 16.7 ms frame: starts, updates, routines, tweens, animators,
// skeletons, pointer routing (hover hit tests walk the scene) and late updates of the whole screen,
// with nothing drawn. Without the router: what the scene's own components cost.
void BM_BattleFrameWithoutDrawing(benchmark::State& state, bool routePointer) {
    BattleEngine battle;
    std::unique_ptr<engine::PointerRouter> router;
    if (routePointer) {
        router = std::make_unique<engine::PointerRouter>(battle.engine);
    }
    for (auto _ : state) {
        battle.engine.runFrame(kFrameSeconds);
    }
    state.counters["objects"] = static_cast<double>(battle.engine.world().objectCount());
    state.counters["tweens"] = static_cast<double>(battle.engine.tweens().activeCount());
}
BENCHMARK_CAPTURE(BM_BattleFrameWithoutDrawing, with_pointer_routing, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BattleFrameWithoutDrawing, without_pointer_routing, false)
    ->Unit(benchmark::kMicrosecond);

// Guards the scene walk of a 16.7 ms frame: every active drawable adds its entries to the list.
void BM_CollectBattleSceneDraws(benchmark::State& state) {
    BattleEngine battle;
    auto renderer = bench::makeHeadlessRenderer();
    engine::DrawList list;
    for (auto _ : state) {
        list.clear();
        engine::collectSceneDraws(battle.engine.world(), list, battle.manifest.get(), renderer.get());
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["entries"] = static_cast<double>(list.size());
}
BENCHMARK(BM_CollectBattleSceneDraws)->Unit(benchmark::kMicrosecond);

// Guards the drawing of a 16.7 ms frame (aim: under half of it): the gathered list rendered by the
// software renderer, with every text and shape picture already cached.
void BM_RenderBattleSceneHeadless(benchmark::State& state, bench::Cells cells) {
    BattleEngine battle(cells);
    auto renderer = bench::makeHeadlessRenderer();
    engine::DrawList list;
    engine::collectSceneDraws(battle.engine.world(), list, battle.manifest.get(), renderer.get());
    renderer->renderFrame(list);
    renderer->renderFrame(list);
    const engine::RendererStats warm = renderer->stats();
    for (auto _ : state) {
        renderer->renderFrame(list);
    }
    const engine::RendererStats after = renderer->stats();
    state.counters["entries"] = static_cast<double>(list.size());
    state.counters["modulated"] = modulatedEntries(list);
    // Both stay 0 when the caches hold: a rise means pictures are rebuilt each frame.
    state.counters["textBuilds"] =
        benchmark::Counter(static_cast<double>(after.textRasterizations - warm.textRasterizations),
                           benchmark::Counter::kAvgIterations);
    state.counters["shapeBuilds"] =
        benchmark::Counter(static_cast<double>(after.shapeRasterizations - warm.shapeRasterizations),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK_CAPTURE(BM_RenderBattleSceneHeadless, see_through_cells, bench::Cells::SeeThrough)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderBattleSceneHeadless, opaque_cells, bench::Cells::Opaque)
    ->Unit(benchmark::kMicrosecond);

// Guards the whole 16.7 ms frame as the headless game runs it: update side, walk and rendering.
void BM_BattleFrameWithHeadlessDrawing(benchmark::State& state) {
    BattleEngine battle;
    auto renderer = bench::makeHeadlessRenderer();
    engine::PointerRouter router(battle.engine);
    engine::SceneDrawer drawer(battle.engine, renderer.get(), battle.manifest.get());
    battle.engine.runFrame(kFrameSeconds);
    for (auto _ : state) {
        battle.engine.runFrame(kFrameSeconds);
    }
}
BENCHMARK(BM_BattleFrameWithHeadlessDrawing)->Unit(benchmark::kMicrosecond);

// Guards the drawing of a frame in which one number label counts (score, coins): its text picture
// is new every frame.
void BM_RenderBattleSceneWithCountingLabel(benchmark::State& state) {
    BattleEngine battle;
    auto renderer = bench::makeHeadlessRenderer();
    engine::GameObject* scoreText = battle.engine.world().roots()[1]->findPath("Hud/Hud 48210/Text");
    if (scoreText == nullptr || scoreText->getComponent<engine::Label>() == nullptr) {
        state.SkipWithError("score label not found");
        return;
    }
    engine::DrawList list;
    int score = 48210;
    for (auto _ : state) {
        scoreText->getComponent<engine::Label>()->setText(std::to_string(++score));
        list.clear();
        engine::collectSceneDraws(battle.engine.world(), list, battle.manifest.get(), renderer.get());
        renderer->renderFrame(list);
    }
    state.counters["cachedTexts"] = static_cast<double>(renderer->stats().cachedTexts);
}
BENCHMARK(BM_RenderBattleSceneWithCountingLabel)->Unit(benchmark::kMicrosecond);

}  // namespace
