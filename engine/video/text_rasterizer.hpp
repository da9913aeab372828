#pragma once
// Turns plain UTF-8 text into pictures with SDL_ttf and the DejaVu fonts. Needs no video device,
// so it works headless.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/video/image.hpp"
#include "engine/video/text_style.hpp"

struct _TTF_Font;

namespace engine {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Longer texts are cut (at a character boundary) so that a hostile name cannot make huge pictures.
inline constexpr std::size_t kMaxTextBytes = 2000;
// Text pictures are cropped to this many pixels per side.
inline constexpr int kMaxTextSide = 4096;

class TextRasterizer {
  public:
    explicit TextRasterizer(std::string regularFontPath = kDefaultFontPath,
                            std::string boldFontPath = kDefaultBoldFontPath);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // False when the font library or the regular font cannot be opened; texts then draw as nothing.
    bool available();

    // The text block as a picture: glyphs in style.color over the optional 8-direction outline.
    // wrapWidth 0 breaks lines only at '\n' and makes the block as wide as its longest line; a
    // positive wrapWidth breaks longer lines and makes the block exactly that wide (plus outline).
    // Empty text (or no font) gives an empty picture.
    RgbaImage rasterize(std::string_view text, const TextStyle& style, int wrapWidth = 0);

    // The outline shift in pixels that rasterize uses for a style.
    static int outlineWidthFor(const TextStyle& style);

  private:
    _TTF_Font* font(int size, bool bold);

    std::string regularPath_;
    std::string boldPath_;
    bool ttfStarted_ = false;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
};

// Cuts text to at most maxBytes without splitting a UTF-8 sequence.
std::string_view truncateUtf8(std::string_view text, std::size_t maxBytes);

}  // namespace engine
