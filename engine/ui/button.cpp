/*
 * Turns pointer events on an object into handler calls and into changes of a target widget's
 * colour and sprite. Hover, press and enable changes update hovered_ and pressed_ and choose a
 * state for show(), which works out the look from the saved normal look rather than from the
 * previous tint. Pointer clicks and clicks made by code both go through click(). A static list of
 * living buttons, kept by the constructor and destructor, serves the lookup by name.
 */
#include "engine/ui/button.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/queries.hpp"
#include "engine/ui/click_area.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

Button* Button::current_ = nullptr;

namespace {

std::vector<Button*>& liveButtons() {
    // Never freed: a button may end after static destruction has begun.
    static auto* buttons = new std::vector<Button*>();
    return *buttons;
}

}  // namespace

Button::Button() {
    liveButtons().push_back(this);
}

Button::~Button() {
    std::erase(liveButtons(), this);
}

std::vector<Button*> Button::named(World& world, std::string_view name) {
    std::vector<Button*> found;
    for (Button* button : liveButtons()) {
        // The list holds buttons from construction on, so attached() must be tested before world()
        // and gameObject() are used.
        if (button->attached() && !button->isDestroyed() && &button->world() == &world &&
            button->gameObject().name() == name && reachedByLookup(button->gameObject())) {
            found.push_back(button);
        }
    }
    sortInLookupOrder(found);
    return found;
}

void Button::awake() {
    ensureArea();
}

void Button::ensureArea() {
    if (gameObject().getComponent<ClickArea>() == nullptr) {
        gameObject().addComponent<ClickArea>();
    }
}

bool Button::isEnabled() const {
    const ClickArea* area = gameObject().getComponent<ClickArea>();
    return area == nullptr || area->isOn();
}

void Button::setIsEnabled(bool enabled) {
    // A layout may switch the button off before its awake (inside a scene build).
    ensureArea();
    // Every click area on the object is switched, while isEnabled() asks only the one that
    // getComponent returns.
    for (ClickArea* area : gameObject().getComponents<ClickArea>()) {
        area->setOn(enabled);
    }
    // Disabling drops a press in progress, so enabling again cannot bring back the Pressed look;
    // hovered_ is kept and decides between Hover and Normal.
    if (!enabled) {
        pressed_ = false;
        show(ButtonState::Disabled);
    } else {
        show(hovered_ ? ButtonState::Hover : ButtonState::Normal);
    }
}

int Button::addClickHandler(ClickHandler handler) {
    // Ids count up and are not reused after a removal, so an old id cannot remove a newer handler.
    const int id = nextId_++;
    handlers_.push_back(Entry{id, std::move(handler)});
    return id;
}

void Button::removeClickHandler(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
}

bool Button::click() {
    if (!isEnabled() || !isActiveAndEnabled()) {
        return false;
    }
    // A handler may add or remove handlers, or destroy this button: run a copy, check each time.
    const std::vector<Entry> handlers = handlers_;
    const ComponentRef<Button> self = refAs<Button>();
    // A handler may click another button; that inner call puts this button back as current_ when
    // it returns. The restore uses only a local and a static, so it works even after this button
    // is destroyed.
    Button* previous = current_;
    // Because the copy is walked, a handler removed by an earlier one still runs this time, and an
    // added one waits for the next click.
    for (const Entry& entry : handlers) {
        if (!self) {
            break;
        }
        current_ = this;
        entry.handler(*this);
    }
    current_ = previous;
    return true;
}

Widget* Button::target() const {
    if (Widget* chosen = target_.get()) {
        return chosen;
    }
    return gameObject().getComponent<Widget>();
}

void Button::onPointerHover(bool over) {
    hovered_ = over;
    // While pressed, only the flag changes; the release in onPointerPress then picks Hover or
    // Normal from it.
    if (isEnabled() && !pressed_) {
        show(over ? ButtonState::Hover : ButtonState::Normal);
    }
}

void Button::onPointerPress(bool down, const PointerEvent&) {
    pressed_ = down && isEnabled();
    if (!isEnabled()) {
        return;
    }
    show(pressed_ ? ButtonState::Pressed : (hovered_ ? ButtonState::Hover : ButtonState::Normal));
}

void Button::onPointerClick(const PointerEvent&) {
    click();
}

void Button::show(ButtonState state) {
    Widget* widget = target();
    if (widget == nullptr) {
        state_ = state;
        return;
    }
    auto* sprite = dynamic_cast<Sprite*>(widget);
    if (state_ == ButtonState::Normal || widget->color() != shownColor_ ||
        (sprite != nullptr && sprite->spriteName() != shownSprite_)) {
        // Leaving the normal look, or the game changed the look meanwhile: that is the normal look.
        normalColor_ = widget->color();
        normalSprite_ = sprite != nullptr ? sprite->spriteName() : std::string();
    }
    state_ = state;
    Color color = normalColor_;
    std::string spriteName = normalSprite_;
    const auto tinted = [&](Color tint, const std::string& look) {
        // Tints multiply the normal colour and keep its alpha, ignoring the tint's own. White
        // going from Hover (0.9) to Pressed (0.72) shows 0.72, not 0.9 * 0.72 = 0.648.
        color =
            Color{normalColor_.r * tint.r, normalColor_.g * tint.g, normalColor_.b * tint.b, normalColor_.a};
        if (!look.empty()) {
            spriteName = look;
        }
    };
    switch (state) {
        case ButtonState::Normal:
            break;
        case ButtonState::Hover:
            tinted(hoverColor_, hoverSprite_);
            break;
        case ButtonState::Pressed:
            tinted(pressedColor_, pressedSprite_);
            break;
        case ButtonState::Disabled:
            tinted(disabledColor_, disabledSprite_);
            break;
    }
    widget->setColor(color);
    if (sprite != nullptr) {
        sprite->setSpriteName(spriteName);
    }
    // The next show() compares the widget with these values, so they must be what was just set;
    // otherwise a tinted look would be taken for the normal one.
    shownColor_ = color;
    shownSprite_ = spriteName;
}

}  // namespace engine
