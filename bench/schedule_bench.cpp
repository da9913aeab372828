// The schedule phases of a frame on their own: tweens advancing, routines resuming, delayed calls
// coming due. Each benchmark starts the frame on the clock and runs one phase, as runFrame does.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.hpp"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Owns routines and delayed calls, as game scripts do.
class Script : public engine::Component {
  public:
    int steps = 0;
};

engine::Routine everyFrame(Script& script) {
    for (;;) {
        ++script.steps;
        co_await engine::nextFrame();
    }
}

// Guards the tween phase of a 16.7 ms frame with a busy screen: 1000 looping tweens (positions,
// scales and plain values with a callback) on 1000 objects.
void BM_TweensAdvance(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine::CurrentEngineScope current(engine);
    float sink = 0.0f;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = engine.world().createObject("Tweened" + std::to_string(i));
        const float seconds = 0.5f + 0.001f * i;
        engine::TweenHandle tween;
        switch (i % 5) {
            case 0:
            case 1:
                tween = engine.tweens().moveLocal(object, {100.0f, 50.0f, 0.0f}, seconds);
                break;
            case 2:
                tween = engine.tweens().scaleLocal(object, {1.3f, 1.3f, 1.0f}, seconds);
                break;
            case 3:
                tween = engine.tweens().moveLocal(object, {-40.0f, 90.0f, 0.0f}, seconds);
                tween.setEase(engine::Ease::OutBack);
                break;
            default:
                tween = engine.tweens().value(object, 0.0f, 1.0f, seconds, [&sink](float v) { sink += v; });
                break;
        }
        tween.setLoops(-1, engine::LoopMode::PingPong);
    }
    engine.runFrame(kFrameSeconds);
    for (auto _ : state) {
        engine.clock().advance(kFrameSeconds);
        engine.tweens().step();
    }
    benchmark::DoNotOptimize(sink);
    state.counters["tweens"] = static_cast<double>(engine.tweens().activeCount());
}
BENCHMARK(BM_TweensAdvance)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Guards the routine phase of a 16.7 ms frame: 500 routines on 50 scripts, each resumed every frame.
void BM_RoutinesResume(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine::CurrentEngineScope current(engine);
    std::vector<engine::ComponentRef<Script>> scripts;
    for (int i = 0; i < 50; ++i) {
        engine::GameObject& object = engine.world().createObject("Script" + std::to_string(i));
        scripts.emplace_back(&object.addComponent<Script>());
    }
    for (int i = 0; i < count; ++i) {
        Script& script = *scripts[i % scripts.size()];
        (void)script.startRoutine("Loop", everyFrame(script));
    }
    engine.runFrame(kFrameSeconds);
    for (auto _ : state) {
        engine.clock().advance(kFrameSeconds);
        engine.routines().run();
    }
    state.counters["routines"] = static_cast<double>(engine.routines().runningCount());
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RoutinesResume)->Arg(500)->Unit(benchmark::kMicrosecond);

// Guards the delayed-call phase of a 16.7 ms frame: 300 pending calls, a few coming due each frame
// and scheduling themselves again, as repeating game timers do.
void BM_DelayedCallsDue(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    engine::CurrentEngineScope current(engine);
    engine::GameObject& object = engine.world().createObject("Timers");
    Script& script = object.addComponent<Script>();
    std::function<void(int)> arm = [&](int i) {
        script.invoke("Timer" + std::to_string(i % 20), 0.5f + 0.01f * (i % 50), [&, i] {
            ++script.steps;
            arm(i);
        });
    };
    for (int i = 0; i < count; ++i) {
        arm(i);
    }
    engine.runFrame(kFrameSeconds);
    for (auto _ : state) {
        engine.clock().advance(kFrameSeconds);
        engine.delayedCalls().run();
    }
    state.counters["pending"] = static_cast<double>(engine.delayedCalls().pendingCount());
    state.counters["callsPerFrame"] =
        benchmark::Counter(static_cast<double>(script.steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DelayedCallsDue)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
