// The animation players advanced as the animation phase does each frame: the battle's skeletal
// actors and the board tiles' animation controllers, with their notifications delivered.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/battle_scene.hpp"
#include "engine/anim/animator.hpp"
#include "engine/anim/skeleton_animation.hpp"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

// Guards the skeleton part of a 16.7 ms frame: 8 actors (heroes, monsters, bus, wall) playing a
// looping idle with attacks queued behind it, so that events and ends fire along the way.
void BM_SkeletonAnimationAdvance(benchmark::State& state) {
    const auto manifest = bench::loadGameManifest();
    static const char* const kActors[] = {"Prefab/Heroes/bob",
                                          "Prefab/Heroes/hunter",
                                          "Prefab/Heroes/crashgirl",
                                          "Prefab/Monsters/Basic",
                                          "Prefab/Monsters/Bully",
                                          "Prefab/Monsters/Cop",
                                          "Prefab/Bus",
                                          "Prefab/Wall"};
    std::vector<std::unique_ptr<engine::SkeletonAnimation>> actors;
    std::size_t notices = 0;
    for (const char* path : kActors) {
        auto actor = std::make_unique<engine::SkeletonAnimation>(manifest->actors.at(path));
        actor->addListener([&notices](const engine::AnimationNotification&) { ++notices; });
        actor->setAnimation("idle", true);
        actors.push_back(std::move(actor));
    }
    for (auto _ : state) {
        for (auto& actor : actors) {
            if (actor->queuedCount() == 0) {
                // Every actor goes back and forth between idle and its first clip.
                actor->addAnimation(actor->clips().front().name, false);
                actor->addAnimation("idle", true);
            }
            actor->advance(kFrameSeconds);
            actor->deliverNotifications();
        }
    }
    state.counters["noticesPerFrame"] =
        benchmark::Counter(static_cast<double>(notices), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SkeletonAnimationAdvance)->Unit(benchmark::kMicrosecond);

// Guards the tile part of a 16.7 ms frame: the 49 board tiles' Block controllers, some blinking.
void BM_BoardAnimatorsAdvance(benchmark::State& state) {
    const auto manifest = bench::loadGameManifest();
    std::vector<std::unique_ptr<engine::Animator>> tiles;
    for (int i = 0; i < 49; ++i) {
        auto tile = std::make_unique<engine::Animator>(manifest->animators.at("Block"));
        tile->setMethodCallback([](const std::string&) {});
        tile->setInteger("blink", i % 5);
        tiles.push_back(std::move(tile));
    }
    float alphaSum = 0.0f;
    for (auto _ : state) {
        for (auto& tile : tiles) {
            tile->advance(kFrameSeconds);
            tile->deliverEvents();
            alphaSum += tile->alpha();
        }
    }
    benchmark::DoNotOptimize(alphaSum);
}
BENCHMARK(BM_BoardAnimatorsAdvance)->Unit(benchmark::kMicrosecond);

}  // namespace
