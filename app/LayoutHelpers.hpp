#pragma once
// Small builders the map's layouts share: placed objects, sprites, labels, captions looked up in the
// run's language when they show, and buttons whose click calls a component's handler while that
// component still exists.

#include <string>
#include <utility>

#include "core/LevelManager.hpp"
#include "core/PopupsContainer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

namespace app::layout {

inline engine::GameObject& place(engine::World& world, const std::string& name, engine::GameObject* parent,
                                 float x, float y) {
    engine::GameObject& object = world.createObject(name, parent);
    object.transform().setLocalPosition({x, y, 0.0f});
    return object;
}

inline engine::Sprite& sprite(engine::GameObject& object, const std::string& spriteName, int width,
                              int height, int depth = 0) {
    auto& picture = object.addComponent<engine::Sprite>();
    picture.setSpriteName(spriteName);
    picture.setSize(width, height);
    picture.setDepth(depth);
    return picture;
}

inline engine::Label& label(engine::GameObject& object, const std::string& text, int fontSize,
                            int depth = 1) {
    auto& caption = object.addComponent<engine::Label>();
    caption.setText(text);
    caption.setFontSize(fontSize);
    caption.setDepth(depth);
    return caption;
}

inline engine::Label& childLabel(engine::World& world, engine::GameObject& parent, const std::string& name,
                                 float x, float y, int fontSize, int depth = 1) {
    return label(place(world, name, &parent, x, y), "", fontSize, depth);
}

// A caption in the run's language: the language is chosen only once the run-wide manager has
// loaded, after the scene is built, so the text is looked up on the first frame after that in
// which the caption shows.
class LocalizedLabel : public engine::Component {
  public:
    std::string key;

  protected:
    void onEnable() override { shown_ = false; }
    void update(float) override {
        if (shown_ || !LevelManager::Instance().LMLoaded) {
            return;
        }
        if (engine::Label* caption = gameObject().getComponent<engine::Label>()) {
            caption->setText(PopupsContainer::LocalizedText(engine(), key));
        }
        shown_ = true;
    }

  private:
    bool shown_ = false;
};

inline engine::Label& localizedLabel(engine::World& world, engine::GameObject& parent,
                                     const std::string& name, float x, float y, int fontSize, std::string key,
                                     int depth = 1) {
    engine::Label& caption = childLabel(world, parent, name, x, y, fontSize, depth);
    caption.gameObject().addComponent<LocalizedLabel>().key = std::move(key);
    return caption;
}

// A click area of the given size with a button whose click calls `handler` on `target`.
template <class T, class Handler>
engine::Button& clickable(engine::GameObject& object, T& target, Handler handler, int width, int height) {
    object.addComponent<engine::ClickArea>().setBox({0.0f, 0.0f},
                                                    {static_cast<float>(width), static_cast<float>(height)});
    auto& button = object.addComponent<engine::Button>();
    button.addClickHandler([ref = engine::ComponentRef<T>(&target), handler](engine::Button&) {
        if (T* live = ref.get()) {
            (live->*handler)();
        }
    });
    return button;
}

// A sprite button: picture, click area of the picture's size, and the handler.
template <class T, class Handler>
engine::GameObject& spriteButton(engine::World& world, engine::GameObject& parent, const std::string& name,
                                 const std::string& spriteName, float x, float y, int width, int height,
                                 T& target, Handler handler) {
    engine::GameObject& object = place(world, name, &parent, x, y);
    sprite(object, spriteName, width, height);
    clickable(object, target, handler, width, height);
    return object;
}

// A full-canvas area under a popup's content: touches on the popup never reach what lies below.
engine::GameObject& touchBlocker(engine::World& world, engine::GameObject& popup);

}  // namespace app::layout
