#pragma once
// How a label's text looks. Texts are always plain: nothing in them is read as markup.

#include "engine/assets/asset_manifest.hpp"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    int fontSize = 24;  // pixels; clamped to 4..256 when drawn
    bool bold = false;
    Rgba color{255, 255, 255, 255};
    // The 8-direction outline: the text drawn in outlineColor shifted by outlineWidth pixels in
    // each of the eight directions, under the text itself.
    bool outline = false;
    Rgba outlineColor{0, 0, 0, 255};
    int outlineWidth = 0;               // 0: chosen from the font size (about 1/16 of it, at least 1)
    TextAlign align = TextAlign::Left;  // of the lines within the text block
    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
