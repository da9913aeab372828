// Where the headless renderer's frame time goes: the fixed cost of a frame (clearing the canvas,
// composing it into the output) and the cost per drawn box of each kind, so that a slow scene can
// be told apart from a slow renderer.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/headless_renderer_for_bench.hpp"

namespace {

enum class BoxKind { Plain, Faded, Stretched, PartFilled, Text, Background, NightBackground };

// `count` boxes of one kind spread over the canvas, 84 px tiles like the board's.
engine::DrawList boxes(BoxKind kind, int count) {
    engine::DrawList list;
    for (int i = 0; i < count; ++i) {
        engine::Placement placement;
        placement.position = {60.0f + (i * 97) % 600, 60.0f + (i * 53) % 1160};
        placement.width = kind == BoxKind::Stretched ? 130.0f : 84.0f;
        placement.height = kind == BoxKind::Stretched ? 130.0f : 84.0f;
        if (kind == BoxKind::Background || kind == BoxKind::NightBackground) {
            // A backdrop filling the canvas, as every screen has; night missions tint the battle's blue.
            engine::PictureDraw picture;
            picture.picture.path = "Backgrounds/Farm";
            picture.picture.top = {155, 211, 240, 255};
            picture.picture.bottom = {110, 154, 58, 255};
            picture.placement.position = {engine::kCanvasWidth * 0.5f, engine::kCanvasHeight * 0.5f};
            picture.placement.width = engine::kCanvasWidth;
            picture.placement.height = engine::kCanvasHeight;
            if (kind == BoxKind::NightBackground) {
                picture.appearance.tint = {26, 81, 236, 255};
            }
            list.add({}, picture);
            continue;
        }
        if (kind == BoxKind::Text) {
            engine::TextDraw text;
            text.text = "Score " + std::to_string(i % 10);
            text.style.fontSize = 22;
            text.position = placement.position;
            list.add({}, text);
            continue;
        }
        engine::SpriteDraw sprite;
        sprite.shape = engine::ShapeKind::Circle;
        sprite.color = {217, 74, 58, 255};
        sprite.accent = {255, 217, 210, 255};
        sprite.placement = placement;
        if (kind == BoxKind::Faded) {
            sprite.appearance.alpha = 0.5f;
            sprite.appearance.tint = {230, 230, 230, 255};
        }
        if (kind == BoxKind::PartFilled) {
            sprite.fill.amount = 0.6f;
        }
        list.add({}, sprite);
    }
    return list;
}

// The fixed part of every rendered frame: canvas clear, compose into the output, present.
void BM_RenderEmptyFrame(benchmark::State& state) {
    auto renderer = bench::makeHeadlessRenderer();
    const engine::DrawList empty;
    for (auto _ : state) {
        renderer->renderFrame(empty);
    }
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMicrosecond);

// Cost of `range(0)` boxes of one kind; subtract the empty frame for the cost per box.
void BM_RenderBoxes(benchmark::State& state, BoxKind kind) {
    auto renderer = bench::makeHeadlessRenderer();
    const engine::DrawList list = boxes(kind, static_cast<int>(state.range(0)));
    renderer->renderFrame(list);
    for (auto _ : state) {
        renderer->renderFrame(list);
    }
    state.counters["boxes"] = static_cast<double>(list.size());
}
BENCHMARK_CAPTURE(BM_RenderBoxes, plain, BoxKind::Plain)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderBoxes, faded, BoxKind::Faded)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderBoxes, stretched, BoxKind::Stretched)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderBoxes, part_filled, BoxKind::PartFilled)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderBoxes, text, BoxKind::Text)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderBoxes, background, BoxKind::Background)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderBoxes, night_background, BoxKind::NightBackground)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
