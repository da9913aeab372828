#pragma once
// A headless engine with a renderer, a scene drawer and a small manifest, for widget tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/ui/scene_drawer.hpp"
#include "engine/ui/widget_assets.hpp"
#include "engine/video/canvas.hpp"
#include "engine/video/headless_renderer.hpp"

namespace engine::testing_ui {

// Screen point (canvas pixels, origin bottom-left, y up) of a UI-space point.
inline Vec2 screenAt(float x, float y) {
    return {x + kCanvasWidth * 0.5f, y + kCanvasHeight * 0.5f};
}

inline SpriteLook flatLook(std::string name, Rgba color, int width = 64, int height = 64) {
    SpriteLook look;
    look.name = name;
    look.shape = "rect";
    look.color = color;
    look.accent = color;
    look.width = width;
    look.height = height;
    return look;
}

inline AssetManifest galleryManifest() {
    AssetManifest manifest;
    for (const SpriteLook& look :
         {flatLook("red", {230, 20, 20, 255}), flatLook("blue", {20, 40, 230, 255}),
          flatLook("green", {20, 200, 40, 255}), flatLook("white", {255, 255, 255, 255}),
          flatLook("odd_size", {200, 200, 0, 255}, 37, 53)}) {
        manifest.sprites[look.name] = look;
    }
    PictureLook sky;
    sky.path = "Backgrounds/sky";
    sky.top = {40, 40, 40, 255};
    sky.bottom = {40, 40, 40, 255};
    manifest.pictures[sky.path] = sky;
    return manifest;
}

class UiScene : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer_ = HeadlessRenderer::create();
        ASSERT_NE(renderer_, nullptr);
        drawer_ = std::make_unique<SceneDrawer>(engine_, renderer_.get(), &manifest_);
        setWidgetManifest(&manifest_);
    }
    void TearDown() override {
        setWidgetManifest(nullptr);
        drawer_.reset();
    }

    World& world() { return engine_.world(); }
    GameObject& object(const std::string& name, GameObject* parent = nullptr, Vec3 position = {}) {
        GameObject& made = world().createObject(name, parent);
        made.transform().setLocalPosition(position);
        return made;
    }
    // Runs one frame and returns the canvas it drew.
    RgbaImage frame() {
        engine_.runFrame(1.0f / 60.0f);
        return renderer_->readCanvasPixels();
    }
    // The canvas pixel at a UI-space point (origin at the centre, y up).
    static Rgba atUi(const RgbaImage& image, float x, float y) {
        const CanvasPoint p = uiToCanvas(x, y);
        return image.at(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    AssetManifest manifest_ = galleryManifest();
    Engine engine_;
    CurrentEngineScope current_{engine_};
    std::unique_ptr<HeadlessRenderer> renderer_;
    std::unique_ptr<SceneDrawer> drawer_;
};

// Colour tests tolerate the placeholder shading.
inline bool isReddish(Rgba c) {
    return c.r > 150 && c.g < 90 && c.b < 90;
}
inline bool isBluish(Rgba c) {
    return c.b > 150 && c.r < 90 && c.g < 110;
}
inline bool isGreenish(Rgba c) {
    return c.g > 130 && c.r < 90 && c.b < 110;
}
inline bool isBackground(Rgba c) {
    return c.r < 60 && c.g < 60 && c.b < 60;
}

}  // namespace engine::testing_ui
