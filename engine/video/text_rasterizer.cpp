/*
 * Turns UTF-8 text into a picture: the text is cut to a byte limit, rendered by SDL_ttf in white,
 * reduced to glyph coverage, then coloured and outlined pixel by pixel. Open fonts are kept per
 * clamped size and weight and belong to the rasterizer, with null entries standing for fonts that
 * failed to open. If SDL_ttf does not start, no font is handed out and rasterizing gives empty
 * pictures. A font pointer stays valid only until a later lookup empties the full cache, so it is
 * fetched anew for each text.
 */
#include "engine/video/text_rasterizer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "engine/resources/file_reader.hpp"

namespace engine {
namespace {

constexpr int kMinFontSize = 4;
constexpr int kMaxFontSize = 256;
constexpr std::size_t kMaxOpenFonts = 48;

// Glyph coverage (0..255) of the text rendered in white, or empty on failure.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

Coverage renderCoverage(TTF_Font* font, const std::string& text, TextAlign align, int wrapWidth) {
    Coverage out;
    const int ttfAlign = align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                         : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                     : TTF_WRAPPED_ALIGN_LEFT;
    // Alignment is stored in the font, which styles with different alignments share, so it is set
    // before every render.
    TTF_SetFontWrappedAlign(font, ttfAlign);
    // White leaves the style's colour to the compositing step. A negative width would become a
    // huge unsigned one; 0 breaks lines only at newlines.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(std::max(0, wrapWidth)));
    if (!rendered)
        return out;
    // RGBA32 fixes the byte order as R, G, B, A on any endianness, so alpha is byte 3 of each
    // pixel below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba)
        return out;
    // Cropped so that every texture backend can hold the picture.
    out.width = std::min(rgba->w, kMaxTextSide);
    out.height = std::min(rgba->h, kMaxTextSide);
    out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
    SDL_LockSurface(rgba);
    for (int y = 0; y < out.height; ++y) {
        // Rows are stepped by pitch, which may exceed width * 4 because of padding.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<std::size_t>(y) * out.width + x] = row[x * 4 + 3];
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

// Returns a view into the caller's bytes, so it must not outlive them. Cutting an "a" followed by
// a two-byte character at 2 bytes lands on a continuation byte, steps back and keeps just "a".
std::string_view truncateUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) so that the cut falls before a lead byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
    return text.substr(0, end);
}

TextRasterizer::TextRasterizer(std::string regularFontPath, std::string boldFontPath)
    : regularPath_(std::move(regularFontPath)), boldPath_(std::move(boldFontPath)) {
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "text: TTF_Init failed: %s", TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    // Fonts have to be closed before TTF_Quit shuts the library down.
    for (auto& [key, f] : fonts_) {
        if (f)
            TTF_CloseFont(f);
    }
    fonts_.clear();
    if (ttfStarted_)
        TTF_Quit();
}

bool TextRasterizer::available() {
    // Really opens the regular font, or reuses the cached result, including a remembered failure.
    return font(16, false) != nullptr;
}

int TextRasterizer::outlineWidthFor(const TextStyle& style) {
    if (style.outlineWidth > 0)
        return std::min(style.outlineWidth, 16);
    const int size = std::clamp(style.fontSize, kMinFontSize, kMaxFontSize);
    // Roughly a sixteenth of the font size, rounded: 24 gives 2, the largest size 256 gives 16,
    // and small sizes still get 1.
    return std::max(1, (size + 8) / 16);
}

TTF_Font* TextRasterizer::font(int size, bool bold) {
    if (!ttfStarted_)
        return nullptr;
    // Clamped before the key is made, so sizes 300 and 256 share one entry.
    size = std::clamp(size, kMinFontSize, kMaxFontSize);
    const auto key = std::make_pair(size, bold);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second;
    // Everything is dropped at once, remembered failures included, so those fonts are tried again
    // on their next use.
    if (fonts_.size() >= kMaxOpenFonts) {
        for (auto& [k, f] : fonts_) {
            if (f)
                TTF_CloseFont(f);
        }
        fonts_.clear();
    }
    // SDL_ttf opens the path itself: the reader's checks come first (no pipe, no device, a size cap).
    auto openFont = [size](const std::string& path) -> TTF_Font* {
        if (auto checked = FileReader::check(path, FileKind::Font); !checked) {
            // TTF_GetError reads SDL's error text, so setting it here puts the check's message
            // into the warning below.
            SDL_SetError("%s", checked.error().message.c_str());
            return nullptr;
        }
        return TTF_OpenFont(path.c_str(), size);
    };
    // Without a usable bold file the regular face is used and stored under the bold key, so the
    // fallback is not repeated per text.
    TTF_Font* opened = openFont(bold ? boldPath_ : regularPath_);
    if (!opened && bold)
        opened = openFont(regularPath_);
    if (!opened) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "text: cannot open font %s: %s",
                    (bold ? boldPath_ : regularPath_).c_str(), TTF_GetError());
    }
    fonts_[key] = opened;  // a failure is remembered too, so it is reported once
    return opened;
}

RgbaImage TextRasterizer::rasterize(std::string_view text, const TextStyle& style, int wrapWidth) {
    const std::string plain(truncateUtf8(text, kMaxTextBytes));
    if (plain.empty())
        return {};
    TTF_Font* f = font(style.fontSize, style.bold);
    if (!f)
        return {};
    const Coverage glyphs = renderCoverage(f, plain, style.align, wrapWidth);
    if (glyphs.width == 0 || glyphs.height == 0)
        return {};

    // Outline room on every side; a wrapped block is always wrapWidth wide, its lines placed in it
    // by the alignment (the font library makes short texts only as wide as they are).
    const int pad = style.outline ? outlineWidthFor(style) : 0;
    // For wrapWidth 200 and glyphs 120 wide, the block is 200 and the shift is 40 when centred, 80
    // when right-aligned, 0 when left-aligned.
    const int blockWidth = std::max(glyphs.width, std::min(wrapWidth, kMaxTextSide));
    const int shift = style.align == TextAlign::Center  ? (blockWidth - glyphs.width) / 2
                      : style.align == TextAlign::Right ? blockWidth - glyphs.width
                                                        : 0;
    RgbaImage image(blockWidth + 2 * pad, glyphs.height + 2 * pad);
    // Takes block coordinates and gives 0 outside the glyphs, so the outline can sample beyond the
    // text without bounds checks of its own.
    auto glyphAlpha = [&](int gx, int gy) -> int {
        gx -= shift;
        if (gx < 0 || gy < 0 || gx >= glyphs.width || gy >= glyphs.height)
            return 0;
        return glyphs.alpha[static_cast<std::size_t>(gy) * glyphs.width + gx];
    };
    static constexpr int kDirections[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                              {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            Rgba out{0, 0, 0, 0};
            if (pad > 0) {
                // The outline is the text shifted in eight directions: the strongest copy wins.
                int a = 0;
                for (const auto& d : kDirections)
                    a = std::max(a, glyphAlpha(x - pad - d[0] * pad, y - pad - d[1] * pad));
                // Glyph coverage scales the style's alpha: 128 at alpha 200 gives 100. The product
                // divided by 255 cannot exceed 255.
                out = {style.outlineColor.r, style.outlineColor.g, style.outlineColor.b,
                       static_cast<std::uint8_t>(a * style.outlineColor.a / 255)};
            }
            const int a = glyphAlpha(x - pad, y - pad);
            // The fill goes over the outline, so soft glyph edges blend into the outline colour;
            // pixels without glyph coverage keep the outline or stay transparent.
            if (a > 0) {
                out = blendOver(out, Rgba{style.color.r, style.color.g, style.color.b,
                                          static_cast<std::uint8_t>(a * style.color.a / 255)});
            }
            image.set(x, y, out);
        }
    }
    return image;
}

}  // namespace engine
