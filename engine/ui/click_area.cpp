/*
 * Works out the hit box at each call, so without an explicit box it follows the widget.
 */
#include "engine/ui/click_area.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

LocalRect ClickArea::localBox() const {
    if (box_) {
        return *box_;
    }
    if (const Widget* widget = gameObject().getComponent<Widget>()) {
        return widget->localRect();
    }
    return {};
}

}  // namespace engine
