#pragma once
// A previous/next arrow of a paged popup (the mission briefing, the how-to-play pages): the page it
// leads to, which way it steps, and its caption. A disabled arrow is greyed and cannot be pressed. A disabled
// arrow is greyed and cannot be pressed.

#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/ui/label.hpp"

class SliderButton : public engine::Component {
  public:
    enum class Direction : std::int32_t { NONE = 0, NEXT = 1, PREV = 2 };

    // The page this arrow leads to; the popups read 0 and 6 as their ends.
    std::int32_t slideNumber = 0;
    Direction direction = Direction::NONE;
    // The arrow's caption.
    engine::ComponentRef<engine::Label> label;

    bool disabled() const { return _disabled; }
    // true greys the arrow's sprite and switches its click area off; false restores both.
    void setDisabled(bool value);

  private:
    bool _disabled = false;
};
