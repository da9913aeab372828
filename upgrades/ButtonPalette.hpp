#pragma once
// The look of every buy button of the upgrade screens. A buy button is a price label whose parent
// object carries the click area and the background sprite, with a second label beside it naming
// the action. Enabled: click area on, background white, price in the light tone, action in the
// dark tone. Disabled: click area off, background grey, both labels in the disabled tone. Gold
// tones belong to buttons that spend gold, green tones to buttons that spend cash.

#include "engine/ui/color.hpp"

namespace engine {
class Label;
}

struct ButtonPalette {
    enum class Tone { GOLD, GREEN };

    static constexpr engine::Color kDisabledBackground{0.5f, 0.5f, 0.5f, 1.0f};

    engine::Color lightGold = engine::Color::fromBytes(248, 222, 102, 255);
    engine::Color darkGold = engine::Color::fromBytes(70, 58, 25, 255);
    engine::Color disabledGold = engine::Color::fromBytes(53, 43, 16, 255);
    engine::Color lightGreen = engine::Color::fromBytes(146, 235, 159, 255);
    engine::Color darkGreen = engine::Color::fromBytes(23, 75, 34, 255);
    engine::Color disabledGreen = engine::Color::fromBytes(13, 47, 20, 255);

    // Switches the button of `price` (its parent) as a whole; `action` may be missing.
    void Apply(engine::Label* price, engine::Label* action, Tone tone, bool enabled) const;
    // Only the label colours of an enabled button (the pages that recolour without switching).
    void Colour(engine::Label* price, engine::Label* action, Tone tone) const;
};
