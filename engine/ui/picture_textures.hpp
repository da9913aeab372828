#pragma once
// Pictures built at run time (downloaded avatars, banners) and the renderer textures made from them.
// Widgets hold a Picture (shared, immutable pixels); the scene drawer turns each one into a texture
// once and frees the texture when the last holder of the picture has let it go.

#include <memory>
#include <vector>

#include "engine/video/image.hpp"
#include "engine/video/texture_id.hpp"

namespace engine {

class Renderer;

using Picture = std::shared_ptr<const RgbaImage>;

// A picture from pixels (copied once into shared storage).
Picture makePicture(RgbaImage image);

class PictureTextures {
  public:
    // The texture of the picture on this renderer, made on first use; invalid for an empty picture.
    TextureId textureFor(const Picture& picture, Renderer& renderer);
    // Frees the textures of pictures nobody holds any more.
    void releaseUnused(Renderer& renderer);
    // Frees every texture (before the renderer goes).
    void releaseAll(Renderer& renderer);
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<const RgbaImage> picture;
        const RgbaImage* address = nullptr;
        TextureId texture;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
