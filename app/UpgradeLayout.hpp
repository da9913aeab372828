#pragma once
// Small builders the upgrade pages' layouts share: labels, sprites, buy buttons (a background
// sprite with a click area whose child is the price label), and buttons that call a handler on a
// component while it exists. Every object gets the name it is given; the callers make button names
// unique in the scene.

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/vec.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

namespace app::layout {

engine::Label& label(engine::World& world, engine::GameObject& parent, const std::string& name,
                     engine::Vec3 position, int fontSize = 26, const std::string& text = "");
engine::Sprite& sprite(engine::World& world, engine::GameObject& parent, const std::string& name,
                       const std::string& spriteName, engine::Vec3 position, int width, int height);
// The render-order bands of the pages: over the map and its buttons, under the message box and the
// loading overlay (which a purchase or an opening shows over a page).
inline constexpr int kPageRenderOrder = 5000;
inline constexpr int kPageOverlayRenderOrder = 5050;

// Lifts `object`'s subtree into a render-order band.
void band(engine::GameObject& object, int renderOrder);

// A plain holder object (for blocks shown and hidden together).
engine::GameObject& holder(engine::World& world, engine::GameObject& parent, const std::string& name,
                           engine::Vec3 position);
// A fixed caption that takes the text of its key each time it shows (the language is chosen after
// the scene is built).
engine::Label& caption(engine::World& world, engine::GameObject& parent, const std::string& name,
                       engine::Vec3 position, const std::string& key, int fontSize = 24);

// A button object with a background sprite and a click that calls `handler` on `target`.
template <class T>
engine::GameObject& button(engine::World& world, engine::GameObject& parent, const std::string& name,
                           const std::string& spriteName, engine::Vec3 position, int width, int height,
                           T& target, void (T::*handler)()) {
    engine::Sprite& background = sprite(world, parent, name, spriteName, position, width, height);
    engine::GameObject& object = background.gameObject();
    object.addComponent<engine::Button>().addClickHandler(
        [ref = engine::ComponentRef<T>(&target), handler](engine::Button&) {
            if (T* live = ref.get()) {
                (live->*handler)();
            }
        });
    return object;
}

}  // namespace app::layout
