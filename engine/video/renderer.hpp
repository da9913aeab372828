#pragma once
// Draws frames: a DrawList onto the fixed virtual canvas, then the canvas letterboxed into the
// output (a window or an off-screen surface). The backends (WindowRenderer, HeadlessRenderer) only
// make the output; everything drawn is the same for both.

#include <cstdint>
#include <memory>
#include <string>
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
    std::size_t cachedTexts = 0;
    std::size_t cachedShapes = 0;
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
        SdlTexturePtr texture;
        int width = 0;
        int height = 0;
        std::uint32_t generation = 0;
    };

    void drawSprite(const SpriteDraw& sprite);
    void drawPicture(const PictureDraw& picture);
    void drawTexture(const TextureDraw& draw);
    void drawText(const TextDraw& text);
    // Draws the filled part of a placed box with the texture, tinted and faded.
    void drawBox(SDL_Texture* texture, const Placement& placement, const Fill& fill, const Appearance& look);
    bool applyClip(const Appearance& look);
    const CachedTexture* textTexture(const std::string& text, const TextStyle& style, int wrapWidth);
    const CachedTexture* gradientTexture(Rgba top, Rgba bottom);
    const CachedTexture* shapeTexture(const SpriteDraw& sprite, int width, int height);
    SdlTexturePtr upload(const RgbaImage& image);
    void composeOutput();

    SDL_Renderer* sdl_ = nullptr;
    std::string backendName_;
    SdlTexturePtr canvas_;
    Rgba letterbox_{0, 0, 0, 255};
    TextRasterizer text_;
    TextureCache textCache_;
    TextureCache shapeCache_;
    std::vector<RuntimeTexture> runtime_;
    std::uint32_t nextGeneration_ = 1;
    RendererStats stats_;
};

}  // namespace engine
