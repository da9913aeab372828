#pragma once
// Draws frames: a DrawList onto the fixed virtual canvas, then the canvas letterboxed into the
// output (a window or an off-screen surface). The backends (WindowRenderer, HeadlessRenderer) only
// make the output; everything drawn is the same for both.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/video/canvas.hpp"
#include "engine/video/draw_list.hpp"
#include "engine/video/image.hpp"
#include "engine/video/text_rasterizer.hpp"
#include "engine/video/texture_cache.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Counters for tests and benchmarks: how often pictures had to be built rather than reused.
struct RendererStats {
    std::uint64_t frames = 0;
    std::uint64_t textRasterizations = 0;
    std::uint64_t shapeRasterizations = 0;
    // Tinted or faded copies built (software backends only; see modulated_copy.hpp).
    std::uint64_t modulatedCopies = 0;
    std::size_t cachedTexts = 0;
    std::size_t cachedShapes = 0;
    std::size_t cachedModulated = 0;
};

class Renderer {
  public:
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame: clears the canvas to clearColor, draws the list in its drawing order
    // (draw_list.hpp), letterboxes the canvas into the output and presents it.
    void renderFrame(const DrawList& list, Rgba clearColor = {0, 0, 0, 255});

    // The canvas as last drawn (kCanvasWidth x kCanvasHeight).
    RgbaImage readCanvasPixels();
    // The whole output: the canvas scaled into its viewport, letterbox bars around it.
    RgbaImage readOutputPixels();
    // Writes the last frame's canvas as a PNG file.
    bool saveScreenshotPng(const std::string& path, std::string* error = nullptr);

    // Placement of the canvas in the output as it is now (the window may have been resized):
    // use it to turn mouse and touch positions into canvas positions.
    CanvasMapping mapping() const;
    void setLetterboxColor(Rgba color) { letterbox_ = color; }

    // A texture from a picture built at run time; an empty picture gives an invalid handle.
    TextureId createTexture(const RgbaImage& image);
    // Frees the texture; the handle (and copies of it) then draw nothing.
    void releaseTexture(TextureId id);
    bool hasTexture(TextureId id) const;
    // The texture's own pixel size; (0, 0) for an invalid or released handle.
    CanvasPoint textureSize(TextureId id) const;

    // The size in canvas pixels that a TextDraw with this text and style takes (outline included).
    CanvasPoint measureText(const std::string& text, const TextStyle& style, int wrapWidth = 0);

    // "window/accelerated (opengl)", "window/software", "headless/software", ...
    const std::string& backendName() const { return backendName_; }
    RendererStats stats() const;

  protected:
    // Takes ownership of renderer. Call initCanvas() before drawing.
    Renderer(SDL_Renderer* renderer, std::string backendName);
    bool initCanvas(std::string* error);
    // Frees every texture and the SDL renderer; backends call it before they free their output.
    void shutdown();

  private:
    struct RuntimeTexture {
        CachedTexture picture;
        std::uint32_t generation = 0;
    };

    void drawSprite(const SpriteDraw& sprite);
    void drawPicture(const PictureDraw& picture);
    void drawTexture(const TextureDraw& draw);
    void drawText(const TextDraw& text);
    // Draws the filled part of a placed box with the texture, tinted and faded.
    void drawBox(const CachedTexture& source, const Placement& placement, const Fill& fill,
                 const Appearance& look);
    // Copies the picture unscaled with its top-left at (x, y): blending around its opaque core,
    // copying the core plainly.
    void copyAroundCore(const CachedTexture& picture, int x, int y);
    // The source with the modulation applied, from the cache or built now; null when it cannot be.
    const CachedTexture* modulatedTexture(const CachedTexture& source, Rgba modulation);
    bool applyClip(const Appearance& look);
    const CachedTexture* textTexture(const std::string& text, const TextStyle& style, int wrapWidth);
    // The gradient at the size it is drawn at (a stretched strip for absurd or tweening sizes), so that it is
    // copied rather than stretched.
    const CachedTexture* gradientTexture(Rgba top, Rgba bottom, const Placement& placement);
    // The sprite's picture: at its drawn size, or on a coarse size grid while its size tweens.
    const CachedTexture* sizedShapeTexture(const SpriteDraw& sprite);
    const CachedTexture* shapeTexture(const SpriteDraw& sprite, int width, int height, std::string key);
    SdlTexturePtr upload(const RgbaImage& image);
    // The picture as a texture; keepPixels keeps it in memory for modulated copies (software only).
    CachedTexture makeCached(RgbaImage image, bool keepPixels);
    void composeOutput();

    SDL_Renderer* sdl_ = nullptr;
    std::string backendName_;
    SdlTexturePtr canvas_;
    Rgba letterbox_{0, 0, 0, 255};
    TextRasterizer text_;
    TextureCache textCache_;
    TextureCache shapeCache_;
    TextureCache modulatedCache_;
    // The backend blends in software: tints and fades are drawn from premodulated copies.
    bool softwareBlending_ = false;
    std::uint64_t nextSerial_ = 1;
    // Shapes drawn this frame and the one before: their keys at drawn size and their looks (keys
    // without a size), to tell a steady size from a tween.
    std::unordered_set<std::string> drawnThisFrame_;
    std::unordered_set<std::string> drawnLastFrame_;
    std::vector<RuntimeTexture> runtime_;
    std::uint32_t nextGeneration_ = 1;
    RendererStats stats_;
};

}  // namespace engine
