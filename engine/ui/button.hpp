#pragma once
// A button: clicks on its object's click area call its click handlers with the button that raised
// them. isEnabled switches the click area on and off (a switched-off area catches clicks and does
// nothing) and shows the disabled look. Hover and pressed looks change the target widget's colour,
// and its sprite when looks name one; the normal look is whatever the target showed before the
// button changed it (so colours the game sets while the button rests are kept). The disabled look
// changes nothing unless set: the game's screens grey their disabled buttons themselves.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/color.hpp"
#include "engine/ui/pointer_handler.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class Button : public Component, public PointerHandler {
  public:
    using ClickHandler = std::function<void(Button& sender)>;

    // Every button is listed while it lives, so that finding buttons by name walks no scene.
    Button();
    ~Button() override;
    // The buttons on objects of this name that findComponents<Button>(world) lists (active objects,
    // enabled or not), in its order.
    static std::vector<Button*> named(World& world, std::string_view name);

    // Adds a click area to the object when it has none.
    void awake() override;

    // The click area is on (true before the button has one).
    bool isEnabled() const;
    void setIsEnabled(bool enabled);

    // Handlers run in the order added. Returns an id for removeClickHandler.
    int addClickHandler(ClickHandler handler);
    void removeClickHandler(int id);
    void clearClickHandlers() { handlers_.clear(); }
    // Runs the handlers as a tap would; false (and nothing runs) while the button is disabled.
    bool click();
    // The button whose handlers are running, or nullptr.
    static Button* current() { return current_; }

    // The widget whose look changes; by default the widget on the button's object.
    void setTarget(ComponentRef<Widget> target) { target_ = std::move(target); }
    Widget* target() const;

    void setHoverColor(Color color) { hoverColor_ = color; }
    void setPressedColor(Color color) { pressedColor_ = color; }
    void setDisabledColor(Color color) { disabledColor_ = color; }
    // Sprite names for the looks (empty: keep the normal sprite); only for sprite targets.
    void setHoverSprite(std::string name) { hoverSprite_ = std::move(name); }
    void setPressedSprite(std::string name) { pressedSprite_ = std::move(name); }
    void setDisabledSprite(std::string name) { disabledSprite_ = std::move(name); }

    ButtonState state() const { return state_; }

    void onPointerHover(bool over) override;
    void onPointerPress(bool down, const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;

  private:
    void ensureArea();
    void show(ButtonState state);

    struct Entry {
        int id;
        ClickHandler handler;
    };
    std::vector<Entry> handlers_;
    int nextId_ = 1;
    static Button* current_;

    ComponentRef<Widget> target_;
    Color hoverColor_{0.9f, 0.9f, 0.9f, 1.0f};
    Color pressedColor_{0.72f, 0.72f, 0.72f, 1.0f};
    Color disabledColor_{1.0f, 1.0f, 1.0f, 1.0f};
    std::string hoverSprite_;
    std::string pressedSprite_;
    std::string disabledSprite_;

    ButtonState state_ = ButtonState::Normal;
    bool hovered_ = false;
    bool pressed_ = false;
    // The target's look before the button changed it, and what the button put in its place.
    Color normalColor_;
    std::string normalSprite_;
    Color shownColor_;
    std::string shownSprite_;
};

}  // namespace engine
