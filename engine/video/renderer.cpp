/*
 * Draws a frame's commands onto a fixed-size canvas texture, then scales that canvas into the
 * output and presents it. Sprites, backdrops and texts are first turned into textures held in
 * keyed caches, while run-time pictures sit in slots reached by index and generation; all of them
 * end in drawBox, which chooses the cheapest way to copy. Two sets of names, for this frame and
 * the last, tell a resting size from one that is changing. initCanvas must succeed before frames
 * are drawn, and shutdown releases the textures before the SDL renderer.
 */
#include "engine/video/renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/video/fill_geometry.hpp"
#include "engine/video/modulated_copy.hpp"

namespace engine {
namespace {

constexpr std::size_t kTextCacheEntries = 512;
constexpr std::size_t kTextCacheBytes = 48u << 20;
constexpr std::size_t kShapeCacheEntries = 384;
constexpr std::size_t kShapeCacheBytes = 96u << 20;
constexpr std::size_t kModulatedCacheEntries = 256;
constexpr std::size_t kModulatedCacheBytes = 64u << 20;
constexpr int kGradientRows = 256;
// Gradients larger than this on a side are stretched from a strip instead of built at size.
constexpr int kMaxGradientSide = 4096;

// Shapes are built near the size they are drawn at, on a coarse grid so that a size tween builds a
// handful of pictures, not one per frame (the error stays within about 6%).
int quantizedSide(float side) {
    // Sides up to 64 are kept as they are. Above that the step doubles with the size: 205 gets
    // step 8 and becomes 208.
    const int n = std::clamp(static_cast<int>(std::lround(side)), 1, kMaxShapeSide);
    if (n <= 64)
        return n;
    int step = 1;
    while (step * 32 < n) step *= 2;
    return std::clamp((n + step / 2) / step * step, 1, kMaxShapeSide);
}

// The side the backend copies a box to (it truncates); a picture of that size needs no stretching.
int drawnSide(float side) {
    // The clamp comes before the conversion so that a huge side cannot overflow the int; 99.9
    // becomes 99.
    return static_cast<int>(std::clamp(side, 1.0f, static_cast<float>(kMaxShapeSide)));
}

// Eight hex digits; built by hand because cache keys are made for every box of every frame.
std::string colorKey(Rgba c) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const std::uint8_t channels[] = {c.r, c.g, c.b, c.a};
    std::string key(8, '0');
    for (int i = 0; i < 4; ++i) {
        // The high half of the byte comes first, so {255, 0, 16, 128} becomes "ff001080".
        key[2 * i] = kDigits[channels[i] >> 4];
        key[2 * i + 1] = kDigits[channels[i] & 15];
    }
    return key;
}

// The key names what the picture is built from, so a change of colour, size or caption leads to
// another cache entry. The caption is free text and therefore goes last, where a "|" inside it
// cannot be taken for a separator.
std::string shapeKey(const SpriteDraw& sprite, int width, int height) {
    return "s|" + std::string(shapeKindName(sprite.shape)) + "|" + std::to_string(width) + "x" +
           std::to_string(height) + "|" + colorKey(sprite.color) + colorKey(sprite.accent) + "|" +
           sprite.caption;
}

// Boxes with NaN or absurd coordinates (a broken tween, say) are skipped: the backends convert
// coordinates to integers, which such values would overflow.
bool isDrawable(const Placement& p) {
    constexpr float kLimit = 1.0e6f;
    const float values[] = {p.position.x, p.position.y, p.width, p.height, p.rotationDegrees};
    for (float v : values) {
        if (!std::isfinite(v) || std::abs(v) > kLimit)
            return false;
    }
    return p.width > 0.0f && p.height > 0.0f;
}

// std::clamp would hand a NaN straight back, so it is turned into fully transparent first.
float clampedAlpha(float alpha) {
    return std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

}  // namespace

// Takes over the SDL renderer, which shutdown destroys. There is no canvas until initCanvas makes
// one, and renderFrame does nothing before that.
Renderer::Renderer(SDL_Renderer* renderer, std::string backendName)
    : sdl_(renderer),
      backendName_(std::move(backendName)),
      textCache_(kTextCacheEntries, kTextCacheBytes),
      shapeCache_(kShapeCacheEntries, kShapeCacheBytes),
      modulatedCache_(kModulatedCacheEntries, kModulatedCacheBytes) {}

Renderer::~Renderer() {
    shutdown();
}

// SDL_DestroyRenderer also frees the renderer's textures, so everything that owns one is emptied
// first; the other order would destroy textures twice. Clearing sdl_ lets a derived destructor
// call this before the base destructor calls it again.
void Renderer::shutdown() {
    textCache_.clear();
    shapeCache_.clear();
    modulatedCache_.clear();
    runtime_.clear();
    canvas_.reset();
    if (sdl_) {
        SDL_DestroyRenderer(sdl_);
        sdl_ = nullptr;
    }
}

bool Renderer::initCanvas(std::string* error) {
    if (!sdl_) {
        if (error)
            *error = "no renderer";
        return false;
    }
    canvas_.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kCanvasWidth,
                                    kCanvasHeight));
    if (!canvas_) {
        if (error)
            *error = std::string("cannot create the canvas: ") + SDL_GetError();
        return false;
    }
    SDL_SetTextureScaleMode(canvas_.get(), SDL_ScaleModeLinear);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // This flag decides whether makeCached keeps pixels and looks for opaque cores; a failed query
    // counts as not software.
    softwareBlending_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return true;
}

CanvasMapping Renderer::mapping() const {
    // The canvas size stands in when there is no renderer to ask.
    int w = kCanvasWidth, h = kCanvasHeight;
    if (sdl_)
        SDL_GetRendererOutputSize(sdl_, &w, &h);
    return CanvasMapping(w, h);
}

SdlTexturePtr Renderer::upload(const RgbaImage& image) {
    if (image.empty() || !sdl_)
        return nullptr;
    SdlTexturePtr tex(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(),
                                        image.height()));
    if (!tex) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "video: cannot create a %dx%d texture: %s", image.width(),
                    image.height(), SDL_GetError());
        return nullptr;
    }
    // RGBA32 means bytes in R, G, B, A order on any platform, which is how RgbaImage stores them,
    // so the bytes go up unconverted.
    SDL_UpdateTexture(tex.get(), nullptr, image.bytes().data(), image.width() * 4);
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    return tex;
}

// Uploads the image and records what drawBox needs to choose a copy path. The size is recorded
// even if the upload fails, so callers that draw must test the texture itself.
CachedTexture Renderer::makeCached(RgbaImage image, bool keepPixels) {
    CachedTexture cached;
    cached.texture = upload(image);
    cached.width = image.width();
    cached.height = image.height();
    cached.opaque = isFullyOpaque(image);
    if (softwareBlending_ && !cached.opaque)
        cached.opaqueCore = opaqueCore(image);
    // Each picture made gets its own serial, so a tinted copy cached for an older picture is not
    // found for its replacement.
    cached.serial = nextSerial_++;
    // The pixels are moved out last, since the upload and the opacity checks above still read
    // them.
    if (keepPixels && softwareBlending_ && cached.texture)
        cached.pixels = std::make_shared<const RgbaImage>(std::move(image));
    return cached;
}

void Renderer::renderFrame(const DrawList& list, Rgba clearColor) {
    if (!sdl_ || !canvas_)
        return;
    SDL_SetRenderTarget(sdl_, canvas_.get());
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(sdl_);
    for (std::size_t index : list.drawingOrder()) {
        const DrawCommand& command = list.entries()[index].command;
        if (const auto* s = std::get_if<SpriteDraw>(&command)) {
            drawSprite(*s);
        } else if (const auto* p = std::get_if<PictureDraw>(&command)) {
            drawPicture(*p);
        } else if (const auto* t = std::get_if<TextureDraw>(&command)) {
            drawTexture(*t);
        } else if (const auto* x = std::get_if<TextDraw>(&command)) {
            drawText(*x);
        }
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    composeOutput();
    SDL_RenderPresent(sdl_);
    // The names drawn in this frame become those of the last one, and the older set is emptied for
    // reuse. Without this step a tween could not be told from a box at rest.
    std::swap(drawnLastFrame_, drawnThisFrame_);
    drawnThisFrame_.clear();
    ++stats_.frames;
}

// Leaves the render target on the output, which readOutputPixels relies on when it reads back
// without presenting.
void Renderer::composeOutput() {
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    const CanvasMapping m = mapping();
    const PixelRect v = m.viewport();
    if (v.x > 0 || v.y > 0 || v.w < m.outputWidth() || v.h < m.outputHeight()) {
        // Bars show around the canvas; without bars the canvas covers every pixel anyway.
        SDL_SetRenderDrawColor(sdl_, letterbox_.r, letterbox_.g, letterbox_.b, letterbox_.a);
        SDL_RenderClear(sdl_);
    }
    const SDL_Rect dst{v.x, v.y, v.w, v.h};
    // The canvas replaces what lies beneath it, so any transparency in its pixels does not let the
    // letterbox colour through.
    SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl_, canvas_.get(), nullptr, &dst);
}

// Returns false when the clip hides everything; the caller must then skip its draw, because the
// clip rectangle set earlier is still in place.
bool Renderer::applyClip(const Appearance& look) {
    if (!look.clip) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return true;
    }
    const CanvasRect& c = *look.clip;
    // Rounds outwards so that partly covered pixels stay visible: x = 10.4 with a width of 5
    // becomes pixels 10 up to 16. Limiting to the canvas first keeps the conversions in range.
    const int x0 = static_cast<int>(std::floor(std::max(c.x, 0.0f)));
    const int y0 = static_cast<int>(std::floor(std::max(c.y, 0.0f)));
    const int x1 = static_cast<int>(std::ceil(std::min(c.x + c.w, static_cast<float>(kCanvasWidth))));
    const int y1 = static_cast<int>(std::ceil(std::min(c.y + c.h, static_cast<float>(kCanvasHeight))));
    if (!(c.w > 0.0f) || !(c.h > 0.0f) || x1 <= x0 || y1 <= y0)
        return false;  // nothing shows
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(sdl_, &rect);
    return true;
}

// Needs source.pixels to be set, which drawBox checks. A null result makes drawBox fall back to
// SDL's own modulation of the source.
const CachedTexture* Renderer::modulatedTexture(const CachedTexture& source, Rgba modulation) {
    const std::string key = std::to_string(source.serial) + "|" + colorKey(modulation);
    if (const CachedTexture* hit = modulatedCache_.find(key))
        return hit;
    ++stats_.modulatedCopies;
    // The copy keeps no pixels of its own, as it is drawn without further modulation.
    CachedTexture copy = makeCached(modulatedCopy(*source.pixels, modulation), false);
    if (!copy.texture)
        return nullptr;
    return modulatedCache_.insert(key, std::move(copy));
}

// Every textured draw ends here. Unrotated, fully filled boxes are copied as rectangles; the rest
// go through triangles.
void Renderer::drawBox(const CachedTexture& source, const Placement& placement, const Fill& fill,
                       const Appearance& look) {
    const float alpha = clampedAlpha(look.alpha);
    if (!source.texture || alpha <= 0.0f || look.tint.a == 0 || !isDrawable(placement))
        return;
    // Fade and tint alpha are combined into one value: tint alpha 200 at alpha 0.5 gives 100.
    Rgba mod{look.tint.r, look.tint.g, look.tint.b, static_cast<Uint8>(std::lround(look.tint.a * alpha))};
    const CachedTexture* picture = &source;
    // The AND of the four channels is 255 only if each one is 255, that is, when there is no tint
    // or fade to apply.
    if (source.pixels && (mod.r & mod.g & mod.b & mod.a) != 255) {
        if (const CachedTexture* copy = modulatedTexture(source, mod)) {
            // The copy lives in modulatedCache_, apart from the caches and slots that hold
            // sources, so inserting it does not disturb the source reference.
            picture = copy;
            mod = Rgba{255, 255, 255, 255};
        }
    }
    SDL_Texture* texture = picture->texture.get();
    // Read from the picture actually drawn: a faded copy of an opaque source is no longer opaque.
    const bool opaque = picture->opaque;
    // Blending an opaque picture changes nothing but costs a read of every covered pixel.
    SDL_SetTextureBlendMode(texture, opaque && mod.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const Uint8 a = mod.a;
    if (placement.rotationDegrees == 0.0f && fill.clampedAmount() >= 1.0f) {
        // The common case: a plain copy, which the software renderer does far faster than triangles.
        if (!applyClip(look))
            return;
        // With flipX set, placeBoxPoint would return the right edge for u = 0. The flips are
        // therefore removed to find the true top-left corner, and SDL mirrors the picture inside
        // the rectangle instead.
        Placement unflipped = placement;
        unflipped.flipX = unflipped.flipY = false;
        const CanvasPoint topLeft = placeBoxPoint(unflipped, 0.0f, 0.0f);
        const SDL_FRect dst{topLeft.x, topLeft.y, placement.width, placement.height};
        // Modulation stays on a texture between draws, and one cached texture may serve many
        // boxes, so it is set again each time.
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(texture, a);
        // The core is measured in picture pixels, so it can be used only when picture and box have
        // the same size and neither axis is mirrored. With a fade, even the core would need
        // blending.
        if (mod.a == 255 && !opaque && !placement.flipX && !placement.flipY && picture->opaqueCore.w > 0 &&
            static_cast<int>(dst.w) == picture->width && static_cast<int>(dst.h) == picture->height) {
            copyAroundCore(*picture, static_cast<int>(dst.x), static_cast<int>(dst.y));
        } else if (placement.flipX || placement.flipY) {
            const int flip =
                (placement.flipX ? SDL_FLIP_HORIZONTAL : 0) | (placement.flipY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(sdl_, texture, nullptr, &dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        } else {
            SDL_RenderCopyF(sdl_, texture, nullptr, &dst);
        }
        return;
    }
    const std::vector<FillVertex> triangles = fillTriangles(placement, fill);
    if (triangles.empty() || !applyClip(look))
        return;
    // Tint and fade travel in the vertex colours on this path, so modulation left by an earlier
    // plain copy is put back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size());
    for (const FillVertex& t : triangles) {
        vertices.push_back(SDL_Vertex{SDL_FPoint{t.position.x, t.position.y},
                                      SDL_Color{mod.r, mod.g, mod.b, a}, SDL_FPoint{t.u, t.v}});
    }
    // Without an index list SDL takes the vertices three by three, which is the order
    // fillTriangles gives.
    SDL_RenderGeometry(sdl_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Renderer::copyAroundCore(const CachedTexture& picture, int x, int y) {
    const PixelRect& c = picture.opaqueCore;
    const int w = picture.width;
    const int h = picture.height;
    // The strips above and below take the full width, and the side strips only the core's rows, so
    // no pixel is blended twice. A 100x60 picture with core {10, 5, 80, 50} gives two 100x5 strips
    // and two of 10x50.
    const SDL_Rect edges[] = {
        {0, 0, w, c.y},                        // above the core
        {0, c.y + c.h, w, h - c.y - c.h},      // below
        {0, c.y, c.x, c.h},                    // left of it
        {c.x + c.w, c.y, w - c.x - c.w, c.h},  // right of it
    };
    SDL_Texture* texture = picture.texture.get();
    for (const SDL_Rect& src : edges) {
        // A core that touches an edge of the picture leaves an empty strip there.
        if (src.w <= 0 || src.h <= 0)
            continue;
        const SDL_Rect dst{x + src.x, y + src.y, src.w, src.h};
        SDL_RenderCopy(sdl_, texture, &src, &dst);
    }
    // The blend mode is taken when a copy is queued, so the edges above still blend.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect src{c.x, c.y, c.w, c.h};
    const SDL_Rect dst{x + c.x, y + c.y, c.w, c.h};
    SDL_RenderCopy(sdl_, texture, &src, &dst);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

const CachedTexture* Renderer::gradientTexture(Rgba top, Rgba bottom, const Placement& placement) {
    if (!isDrawable(placement))
        return nullptr;
    // The size the backend copies to (it truncates), so that the copy needs no stretching.
    const int width = std::max(1, static_cast<int>(placement.width));
    const int height = std::max(1, static_cast<int>(placement.height));
    const std::string look = "g|" + colorKey(top) + colorKey(bottom);
    std::string key = look + "|" + std::to_string(width) + "x" + std::to_string(height);
    // Steady means the same size was drawn last frame, or the look was not drawn then at all. A
    // look first seen at 400x300 is built at size; moving to 410x300 uses the strip, and a second
    // frame at 410x300 is steady again.
    const bool steady = drawnLastFrame_.count(key) != 0 || drawnLastFrame_.count(look) == 0;
    // Recorded before the cache lookups and before key is rewritten, so that cache hits count as
    // drawn and the next frame compares real sizes.
    drawnThisFrame_.insert(look);
    drawnThisFrame_.insert(key);
    if ((width > kCanvasWidth || height > kCanvasHeight) && height <= kMaxGradientSide) {
        // A backdrop larger than the canvas (the map's) is kept as one column of its height and
        // stretched sideways: the rows are the same, and it takes kilobytes instead of megabytes.
        key = look + "|1x" + std::to_string(height);
        if (const CachedTexture* hit = shapeCache_.find(key))
            return hit;
        if (steady)
            return shapeCache_.insert(key, makeCached(verticalGradient(top, bottom, 1, height), true));
    } else if (width <= kMaxGradientSide && height <= kMaxGradientSide) {
        if (const CachedTexture* hit = shapeCache_.find(key))
            return hit;
        if (steady)
            return shapeCache_.insert(key, makeCached(verticalGradient(top, bottom, width, height), true));
    }
    // Absurd sizes, and sizes that tween (a picture a frame would flood the cache), stretch a strip:
    // 256 rows are finer than the 8-bit steps of any gradient once stretched.
    key = look + "|strip";
    if (const CachedTexture* hit = shapeCache_.find(key))
        return hit;
    return shapeCache_.insert(key, makeCached(verticalGradient(top, bottom, 1, kGradientRows), true));
}

const CachedTexture* Renderer::sizedShapeTexture(const SpriteDraw& sprite) {
    const Placement& p = sprite.placement;
    // Two candidate sizes: the exact one the backend copies to, and the coarse one used while the
    // size is changing.
    const int width = drawnSide(p.width);
    const int height = drawnSide(p.height);
    const int coarseWidth = quantizedSide(p.width);
    const int coarseHeight = quantizedSide(p.height);
    std::string key = shapeKey(sprite, width, height);
    // Size 0x0 stands for the look at any size. Real sides are at least 1, so it cannot clash with
    // the key of a picture.
    std::string look = shapeKey(sprite, 0, 0);
    const bool steady = drawnLastFrame_.count(key) != 0 || drawnLastFrame_.count(look) == 0;
    drawnThisFrame_.insert(std::move(look));
    drawnThisFrame_.insert(key);
    // When the exact size already lies on the coarse grid there is nothing to choose between.
    if (coarseWidth == width && coarseHeight == height)
        return shapeTexture(sprite, width, height, std::move(key));
    // An exact picture that is already cached is used even in the middle of a tween.
    if (const CachedTexture* hit = shapeCache_.find(key))
        return hit;
    // A box gets a picture of exactly its drawn size, copied rather than stretched, unless the same
    // look was drawn at another size last frame: a size tween stays on the coarse grid.
    if (steady)
        return shapeTexture(sprite, width, height, std::move(key));
    return shapeTexture(sprite, coarseWidth, coarseHeight, shapeKey(sprite, coarseWidth, coarseHeight));
}

const CachedTexture* Renderer::shapeTexture(const SpriteDraw& sprite, int width, int height,
                                            std::string key) {
    // Rasterizing is the costly part, so it happens only on a miss, and the counter below counts
    // misses.
    if (const CachedTexture* hit = shapeCache_.find(key))
        return hit;
    RgbaImage image = rasterizeShape(sprite.shape, width, height, sprite.color, sprite.accent);
    ++stats_.shapeRasterizations;
    if (!sprite.caption.empty()) {
        // The caption: white with a dark outline, as large as fits in the middle of the shape.
        TextStyle style;
        style.bold = true;
        style.align = TextAlign::Center;
        style.outline = true;
        style.outlineColor =
            Rgba{static_cast<std::uint8_t>(sprite.color.r / 3), static_cast<std::uint8_t>(sprite.color.g / 3),
                 static_cast<std::uint8_t>(sprite.color.b / 3), 230};
        // About a third of the height, within limits: 100 gives 34, while 20 would give 6 and is
        // raised to 8.
        style.fontSize = std::clamp(height * 34 / 100, 8, 72);
        RgbaImage caption = text_.rasterize(sprite.caption, style);
        const int room = std::max(1, width * 88 / 100);
        if (caption.width() > room && caption.width() > 0) {
            // Shrinks in proportion to the room: size 34 with a caption 110 wide and room for 88
            // becomes 27. There is one retry, and a caption still too wide at the minimum size is
            // cut at the picture's edges by blendOver.
            style.fontSize = std::max(6, style.fontSize * room / caption.width());
            caption = text_.rasterize(sprite.caption, style);
        }
        image.blendOver(caption, (width - caption.width()) / 2, (height - caption.height()) / 2);
    }
    return shapeCache_.insert(key, makeCached(std::move(image), true));
}

void Renderer::drawSprite(const SpriteDraw& sprite) {
    const Placement& p = sprite.placement;
    // Written as negated comparisons so that a NaN side is rejected too, before any side is
    // converted to an integer.
    if (!(p.width >= 0.5f) || !(p.height >= 0.5f))
        return;
    const CachedTexture* tex = sizedShapeTexture(sprite);
    if (!tex || !tex->texture)
        return;
    drawBox(*tex, p, sprite.fill, sprite.appearance);
}

void Renderer::drawPicture(const PictureDraw& draw) {
    const Placement& p = draw.placement;
    // A missing gradient skips the backdrop only; the caption has its own checks.
    if (const CachedTexture* gradient = gradientTexture(draw.picture.top, draw.picture.bottom, p))
        drawBox(*gradient, p, Fill{}, draw.appearance);
    if (draw.picture.caption.empty() || !(p.height > 0.0f))
        return;
    // The caption sits quietly at the bottom, so that the picture reads as a backdrop.
    TextDraw caption;
    caption.text = draw.picture.caption;
    // A height of 1080 gives 33; small and very large backdrops are held to 12 and 40.
    caption.style.fontSize = std::clamp(static_cast<int>(p.height / 32.0f), 12, 40);
    caption.style.bold = true;
    caption.style.align = TextAlign::Center;
    caption.style.color = Rgba{255, 255, 255, 110};
    // The anchor is mapped through the placement, so it follows the backdrop's pivot and position,
    // just above the lower edge.
    caption.position = placeBoxPoint(p, 0.5f, 0.985f);
    caption.pivot = Pivot::Bottom;
    caption.wrapWidth = static_cast<int>(p.width * 0.9f);
    caption.appearance = draw.appearance;
    drawText(caption);
}

void Renderer::drawTexture(const TextureDraw& draw) {
    // An id whose texture was released draws nothing, even if its slot has been filled again.
    if (!hasTexture(draw.texture))
        return;
    const RuntimeTexture& rt = runtime_[draw.texture.index];
    drawBox(rt.picture, draw.placement, draw.fill, draw.appearance);
}

const CachedTexture* Renderer::textTexture(const std::string& text, const TextStyle& style, int wrapWidth) {
    // The text colour is part of the key because it is drawn into the picture. Without an outline
    // its colour is replaced by "-", so styles that differ only there share an entry, and negative
    // wrap widths count as 0.
    std::string key = "t|" + std::to_string(style.fontSize) + (style.bold ? "b" : "r") + "|" +
                      colorKey(style.color) + "|" + (style.outline ? colorKey(style.outlineColor) : "-") +
                      "|" + std::to_string(style.outlineWidth) + "|" +
                      std::to_string(static_cast<int>(style.align)) + "|" +
                      std::to_string(std::max(0, wrapWidth)) + "|" + text;
    if (const CachedTexture* hit = textCache_.find(key))
        return hit;
    RgbaImage image = text_.rasterize(text, style, wrapWidth);
    ++stats_.textRasterizations;
    return textCache_.insert(key, makeCached(std::move(image), true));
}

void Renderer::drawText(const TextDraw& draw) {
    if (draw.text.empty())
        return;
    const CachedTexture* tex = textTexture(draw.text, draw.style, draw.wrapWidth);
    if (!tex || !tex->texture)
        return;
    Placement p;
    p.position = draw.position;
    // Scale and rotation are applied when drawing and are not part of the cache key, so a pulsing
    // text reuses one picture.
    p.width = static_cast<float>(tex->width) * draw.scale;
    p.height = static_cast<float>(tex->height) * draw.scale;
    p.pivot = draw.pivot;
    p.rotationDegrees = draw.rotationDegrees;
    drawBox(*tex, p, Fill{}, draw.appearance);
}

// Measures by building the real picture, unscaled, through the same cache as drawText; drawing the
// text afterwards with the same style and wrap width can then reuse it.
CanvasPoint Renderer::measureText(const std::string& text, const TextStyle& style, int wrapWidth) {
    if (text.empty())
        return {};
    const CachedTexture* tex = textTexture(text, style, wrapWidth);
    if (!tex)
        return {};
    return {static_cast<float>(tex->width), static_cast<float>(tex->height)};
}

TextureId Renderer::createTexture(const RgbaImage& image) {
    // The upload comes first, so a failure returns an invalid id without touching the slots.
    CachedTexture picture = makeCached(image, true);
    if (!picture.texture)
        return {};
    std::size_t slot = runtime_.size();
    for (std::size_t i = 0; i < runtime_.size(); ++i) {
        // The first slot without a texture is reused; otherwise a new one is added at the end.
        if (!runtime_[i].picture.texture) {
            slot = i;
            break;
        }
    }
    if (slot == runtime_.size())
        runtime_.emplace_back();
    RuntimeTexture& rt = runtime_[slot];
    rt.picture = std::move(picture);
    // A new generation makes older ids for this slot stale: if {2, 5} was released and slot 2 is
    // filled again as generation 9, hasTexture refuses {2, 5}.
    rt.generation = nextGeneration_++;
    // Generation 0 marks a released slot, so the counter skips it when it wraps round.
    if (nextGeneration_ == 0)
        nextGeneration_ = 1;
    return TextureId{static_cast<std::uint32_t>(slot), rt.generation};
}

void Renderer::releaseTexture(TextureId id) {
    if (!hasTexture(id))
        return;
    // Assigning an empty picture drops the texture, but the slot stays in the vector so that the
    // indices in other ids remain right.
    runtime_[id.index].picture = CachedTexture{};
    runtime_[id.index].generation = 0;
}

bool Renderer::hasTexture(TextureId id) const {
    // The index is checked before runtime_ is read, so an id from elsewhere cannot reach past the
    // end.
    return id.valid() && id.index < runtime_.size() && runtime_[id.index].generation == id.generation &&
           runtime_[id.index].picture.texture != nullptr;
}

CanvasPoint Renderer::textureSize(TextureId id) const {
    if (!hasTexture(id))
        return {};
    const RuntimeTexture& rt = runtime_[id.index];
    return {static_cast<float>(rt.picture.width), static_cast<float>(rt.picture.height)};
}

RgbaImage Renderer::readCanvasPixels() {
    if (!sdl_ || !canvas_)
        return {};
    RgbaImage image(kCanvasWidth, kCanvasHeight);
    SDL_SetRenderTarget(sdl_, canvas_.get());
    const int rc =
        SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes().data(), kCanvasWidth * 4);
    // The target goes back to the output before the result is checked, so a failed read does not
    // leave the canvas selected.
    SDL_SetRenderTarget(sdl_, nullptr);
    if (rc != 0)
        return {};
    return image;
}

RgbaImage Renderer::readOutputPixels() {
    if (!sdl_ || !canvas_)
        return {};
    // The output's contents are not dependable after a present, so the canvas is composed again;
    // nothing is presented here.
    composeOutput();
    const CanvasMapping m = mapping();
    RgbaImage image(m.outputWidth(), m.outputHeight());
    if (SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes().data(),
                             image.width() * 4) != 0) {
        return {};
    }
    return image;
}

bool Renderer::saveScreenshotPng(const std::string& path, std::string* error) {
    // Reads the canvas rather than the output, so a screenshot has the canvas size and no
    // letterbox bars.
    const RgbaImage image = readCanvasPixels();
    if (image.empty()) {
        if (error)
            *error = std::string("cannot read the canvas back: ") + SDL_GetError();
        return false;
    }
    return writePng(path, image, error);
}

RendererStats Renderer::stats() const {
    // Running counters are copied, and the cache sizes are filled in at the moment of the call.
    RendererStats s = stats_;
    s.cachedTexts = textCache_.size();
    s.cachedShapes = shapeCache_.size();
    s.cachedModulated = modulatedCache_.size();
    return s;
}

}  // namespace engine
