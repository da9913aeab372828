/*
 * Gives the benchmarks one fixed scene, with positions, colours and numbers computed from loop
 * indices, so that each run measures the same work. A caller loads the manifest, installs it as a
 * service, makes the engine current and then calls buildBattleScene, which hands one "Battle" root
 * to the four part builders. These share makeObject, addSprite and addLabel, and stack their
 * sprites by depth: board 1 to 3, health bars 10 to 12, HUD 20 to 23, strikes 30 to 32, dots 40.
 * Some object names and the order of the roots are relied on by frame_bench.cpp.
 */
#pragma once
// A battle screen of the usual size for the frame benchmarks: a 7x7 board of tiles (cell, tile
// sprite with its Block animator, shine overlay) over a background picture, eight actors with
// health bars, a HUD of labels and buttons, the wave queue, power-strike buttons with gauges and a few
// effects gliding on looping tweens. About 300 objects in all.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/components/animator_component.hpp"
#include "engine/components/skeleton_animation_component.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/camera.hpp"
#include "engine/ui/grid.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/texture_widget.hpp"

namespace bench {

// The game's own manifest; a benchmark without it would measure fallback looks only.
inline std::shared_ptr<engine::AssetManifest> loadGameManifest() {
    // The path is built from the PD_SOURCE_DIR macro at compile time, so the benchmark can be
    // started from a different working directory.
    engine::ManifestLoadResult loaded = engine::loadAssetManifest(PD_SOURCE_DIR "/data/AssetManifest.xml");
    // A refused manifest ends the process after printing its errors, so callers use the returned
    // pointer without a null check.
    if (!loaded.ok()) {
        std::fprintf(stderr, "manifest refused:\n%s\n", loaded.describeErrors().c_str());
        std::abort();
    }
    return std::make_shared<engine::AssetManifest>(std::move(*loaded.manifest));
}

// Stands in for a game script: a little work in update, as the board's tiles and actors do.
class Bobbing : public engine::Component {
  protected:
    void update(float dtSeconds) override {
        phase_ += dtSeconds;
        // Subtracting 1 instead of resetting to 0 keeps the overshoot: 0.995 plus a 1/60 s frame
        // gives about 1.012, which wraps to 0.012. One subtraction is enough as long as a frame
        // lasts no more than a second.
        if (phase_ > 1.0f) {
            phase_ -= 1.0f;
        }
        // The position is read back first so that x and y survive; just z changes, by 0.01 at
        // most, which writes the transform every frame without shifting the layout.
        engine::Vec3 p = transform().localPosition();
        p.z = phase_ * 0.01f;
        transform().setLocalPosition(p);
    }

  private:
    float phase_ = 0.0f;
};

// The position is local to the parent, and a null parent makes the object a root of the world.
inline engine::GameObject& makeObject(engine::World& world, const std::string& name,
                                      engine::GameObject* parent, float x, float y) {
    engine::GameObject& object = world.createObject(name, parent);
    object.transform().setLocalPosition({x, y, 0.0f});
    return object;
}

// Returns the sprite so that a caller can chain what differs, such as the cell's alpha or a bar's
// fill amount.
inline engine::Sprite& addSprite(engine::GameObject& object, const std::string& spriteName, int width,
                                 int height, int depth) {
    auto& sprite = object.addComponent<engine::Sprite>();
    sprite.setSpriteName(spriteName);
    sprite.setSize(width, height);
    sprite.setDepth(depth);
    return sprite;
}

inline engine::Label& addLabel(engine::GameObject& object, const std::string& text, int fontSize, int depth) {
    auto& label = object.addComponent<engine::Label>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setDepth(depth);
    // The box is 200 wide for every label and 8 taller than the font, so size 22 gives a height of
    // 30.
    label.setSize(200, fontSize + 8);
    return label;
}

inline void buildBoard(engine::World& world, engine::GameObject& root, float cellAlpha) {
    static const char* const kBlocks[] = {"block_red", "block_blue", "block_green", "block_purple",
                                          "block_orange"};
    engine::GameObject& board = makeObject(world, "Board", &root, 0.0f, -300.0f);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 7; ++column) {
            // Subtracting 3, the middle index of seven, centres the board on its parent: column 0
            // lies at -270, column 3 at 0 and column 6 at 270.
            const float x = (column - 3) * 90.0f;
            const float y = (row - 3) * 90.0f;
            const std::string cellName = std::to_string(column) + "," + std::to_string(row);
            engine::GameObject& cell = makeObject(world, "Cell " + cellName, &board, x, y);
            addSprite(cell, "block_fixed", 88, 88, 1).setColor({1.0f, 1.0f, 1.0f, cellAlpha});
            engine::GameObject& tile = makeObject(world, "Block " + cellName, &board, x, y);
            // A step right adds 3 and a step up adds 7, which is 2 modulo 5, so neighbouring tiles
            // never share a colour and the board holds no runs. Row 1, column 2 gives 13 % 5 = 3,
            // "block_purple".
            addSprite(tile, kBlocks[(row * 7 + column * 3) % 5], 84, 84, 2);
            tile.addComponent<engine::AnimatorComponent>("Block");
            tile.addComponent<Bobbing>();
            // The shine is a child of the tile, not of the board, so it follows the tile's
            // bobbing.
            engine::GameObject& shine = makeObject(world, "Shine", &tile, 0.0f, 0.0f);
            addSprite(shine, "block_shine", 84, 84, 3);
        }
    }
}

inline void buildActors(engine::World& world, engine::GameObject& root) {
    static const char* const kActors[] = {"Prefab/Heroes/bob",
                                          "Prefab/Heroes/hunter",
                                          "Prefab/Heroes/crashgirl",
                                          "Prefab/Monsters/Basic",
                                          "Prefab/Monsters/Bully",
                                          "Prefab/Monsters/Cop",
                                          "Prefab/Bus",
                                          "Prefab/Wall"};
    engine::GameObject& field = makeObject(world, "TopField", &root, 0.0f, 250.0f);
    field.addComponent<engine::AnimatorComponent>("TopField");
    // The 8 has to match the length of kActors; a larger bound would read past the array.
    for (int i = 0; i < 8; ++i) {
        const float x = -300.0f + i * 85.0f;
        engine::GameObject& actor = makeObject(world, std::string("Actor ") + kActors[i], &field, x, 0.0f);
        auto& skeleton = actor.addComponent<engine::SkeletonAnimationComponent>(kActors[i]);
        skeleton.skeleton().setAnimation("idle", true);
        actor.addComponent<Bobbing>();
        engine::GameObject& bar = makeObject(world, "HealthBar", &actor, 0.0f, 110.0f);
        addSprite(bar, "block_fixed", 80, 10, 10);
        engine::GameObject& fill = makeObject(world, "Fill", &bar, 0.0f, 0.0f);
        // Fill runs from 0.3 for the first actor to 0.86 for the last, so the bars are drawn
        // partly filled; it isn't tied to the number in the label, which runs from 40 to 89.
        addSprite(fill, "block_red", 78, 8, 11).setFillAmount(0.3f + 0.08f * i);
        engine::GameObject& hp = makeObject(world, "Hp", &bar, 0.0f, 16.0f);
        addLabel(hp, std::to_string(40 + i * 7), 16, 12);
    }
}

inline void buildHud(engine::World& world, engine::GameObject& root) {
    engine::GameObject& hud = makeObject(world, "Hud", &root, 0.0f, 560.0f);
    // Each caption also becomes part of its slot's name. The counting-label benchmark finds its
    // text by the path "Hud/Hud 48210/Text", so changing that last caption makes it stop with an
    // error.
    static const char* const kCaptions[] = {"Stage 3/5", "Mission 27", "Coins", "1250",  "Gems",
                                            "37",        "Turn",       "12",    "Score", "48210"};
    for (int i = 0; i < 10; ++i) {
        // Two rows of five: i % 5 picks the column and i < 5 the upper row, so i = 7 ("12") lands
        // at x 0, y -30.
        engine::GameObject& slot = makeObject(world, std::string("Hud ") + kCaptions[i], &hud,
                                              -300.0f + (i % 5) * 150.0f, i < 5 ? 30.0f : -30.0f);
        addSprite(slot, "orb_center", 130, 44, 20);
        engine::GameObject& text = makeObject(world, "Text", &slot, 0.0f, 0.0f);
        addLabel(text, kCaptions[i], 22, 21);
    }
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& button =
            makeObject(world, "HudButton" + std::to_string(i), &hud, -270.0f + i * 180.0f, -100.0f);
        addSprite(button, "block_fixed", 160, 56, 20);
        button.addComponent<engine::Button>();
        engine::GameObject& caption = makeObject(world, "Caption", &button, 0.0f, 0.0f);
        addLabel(caption, i == 0 ? "Pause" : i == 1 ? "Shop" : i == 2 ? "Help" : "Sound", 24, 21);
    }
    // Starting at -315 centres eight icons spaced 90 apart, as the last one lies 630 further
    // right, at 315.
    engine::GameObject& queue = makeObject(world, "MonsterQueue", &hud, -315.0f, -170.0f);
    for (int i = 0; i < 8; ++i) {
        engine::GameObject& icon = makeObject(world, "Wave" + std::to_string(i), &queue, i * 90.0f, 0.0f);
        addSprite(icon, "orb_center", 48, 48, 22);
        engine::GameObject& number = makeObject(world, "Number", &icon, 0.0f, -34.0f);
        addLabel(number, "x" + std::to_string(i + 1), 16, 23);
    }
    engine::GameObject& strikes = makeObject(world, "PowerStrikes", &root, 0.0f, 20.0f);
    // The four strikes are all created at 0,0; their spacing is left to the grid's cells.
    auto& grid = strikes.addComponent<engine::Grid>();
    grid.setCellSize(170.0f, 120.0f);
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& strike = makeObject(world, "Strike" + std::to_string(i), &strikes, 0.0f, 0.0f);
        addSprite(strike, "orb_center", 110, 110, 30);
        strike.addComponent<engine::Button>();
        engine::GameObject& gauge = makeObject(world, "Gauge", &strike, 0.0f, 0.0f);
        auto& gaugeSprite = addSprite(gauge, "block_blue", 100, 100, 31);
        gaugeSprite.setFillDirection(engine::FillDirection::Radial);
        // The gauges stand at 0, 0.25, 0.5 and 0.75, so the scene holds an empty one and three
        // partly filled radial ones.
        gaugeSprite.setFillAmount(0.25f * i);
        engine::GameObject& name = makeObject(world, "Name", &strike, 0.0f, -60.0f);
        addLabel(name, "Strike " + std::to_string(i + 1), 18, 32);
        engine::GameObject& count = makeObject(world, "Count", &strike, 40.0f, 40.0f);
        addLabel(count, std::to_string(i * 3), 18, 32);
    }
}

// Effects in flight: each has a looping position tween, as flying dots and projectiles do.
inline void buildEffects(engine::Engine& engine, engine::GameObject& root) {
    engine::World& world = engine.world();
    engine::GameObject& layer = makeObject(world, "Effects", &root, 0.0f, 0.0f);
    layer.addComponent<engine::Panel>().setRenderOrder(4000);
    for (int i = 0; i < 48; ++i) {
        engine::GameObject& dot =
            makeObject(world, "Dot" + std::to_string(i), &layer, -300.0f + i * 12.5f, -500.0f);
        addSprite(dot, "flying_dot", 20, 20, 40);
        // Start and target mirror each other, so the paths cross: dot 0 goes from x -300 to 300,
        // dot 47 from 287.5 to -287.5. Durations grow from 0.8 to 1.27 s, which lets the dots
        // drift out of step, and -1 loops without end, so all 48 tweens stay active however long
        // the measurement runs.
        engine.tweens()
            .moveLocal(dot, {300.0f - i * 12.5f, 400.0f, 0.0f}, 0.8f + 0.01f * i)
            .setLoops(-1, engine::LoopMode::PingPong);
    }
}

// How the board's cells are drawn: see-through over the background, or opaque (to tell the cost
// of fading from the cost of drawing).
enum class Cells { SeeThrough, Opaque };

// Builds the screen into `engine` (which must be current and hold the manifest service).
inline void buildBattleScene(engine::Engine& engine, Cells cells = Cells::SeeThrough) {
    engine::World& world = engine.world();
    // The scope object needs its name: a nameless temporary would end on this line, while this one
    // lasts until all the builders below have returned.
    engine::World::BuildScope build(world);
    // The camera has to be created before "Battle": frame_bench.cpp takes the battle root as
    // roots()[1].
    engine::GameObject& cameraObject = makeObject(world, "Main Camera", nullptr, 0.0f, 0.0f);
    cameraObject.addComponent<engine::Camera>();
    engine::GameObject& root = makeObject(world, "Battle", nullptr, 0.0f, 0.0f);
    engine::GameObject& background = makeObject(world, "Background", &root, 0.0f, 0.0f);
    auto& picture = background.addComponent<engine::TextureWidget>();
    picture.setPicturePath("Backgrounds/Farm");
    picture.setSize(engine::kCanvasWidth, engine::kCanvasHeight);
    picture.setDepth(-10);
    // Cell alpha is the one thing the two modes change, so the difference in their timings comes
    // from fading the 49 cells.
    buildBoard(world, root, cells == Cells::SeeThrough ? 0.35f : 1.0f);
    buildActors(world, root);
    buildHud(world, root);
    buildEffects(engine, root);
}

}  // namespace bench
