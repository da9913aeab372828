#pragma once
// The area of an object that touches and clicks hit. Switched on while the component is enabled.
//
// Routing rule: a touch goes to the top-most click area under it, in drawing order (the order of the
// widget on the same object, else the area's own depth in its panel's band). A switched-off area
// still catches the touch and does nothing with it: a click on a disabled button never falls
// through to whatever lies below. Areas on inactive objects, or outside the clip window of their
// scroll view, catch nothing.

#include <optional>

#include "engine/core/component.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

class ClickArea : public Component {
  public:
    bool isOn() const { return enabled(); }
    void setOn(bool on) { setEnabled(on); }

    // An explicit box in local units (centre and size); without one the area is the box of the
    // widget on the same object (an object with neither has an empty area).
    void setBox(Vec2 center, Vec2 size) {
        box_ = LocalRect{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    }
    void fitWidget() { box_.reset(); }
    LocalRect localBox() const;

    // Drawing depth used for routing when no widget shares the object.
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }

  private:
    std::optional<LocalRect> box_;
    int depth_ = 0;
};

}  // namespace engine
