/*
 * Keeps one renderer texture for each live picture, found again by the address of its pixels.
 * Entries hold the picture weakly, so the cache never keeps pixels alive; an expired entry is how
 * it learns that a texture can be freed.
 */
#include "engine/ui/picture_textures.hpp"

#include "engine/video/renderer.hpp"

namespace engine {

Picture makePicture(RgbaImage image) {
    return std::make_shared<const RgbaImage>(std::move(image));
}

TextureId PictureTextures::textureFor(const Picture& picture, Renderer& renderer) {
    if (!picture || picture->empty()) {
        return {};
    }
    for (Entry& entry : entries_) {
        // The address alone could belong to a new picture made where a freed one was.
        if (entry.address == picture.get() && !entry.picture.expired()) {
            // The renderer may no longer know the texture; it is then made again from the pixels
            // in the same entry.
            if (!renderer.hasTexture(entry.texture)) {
                entry.texture = renderer.createTexture(*picture);
            }
            return entry.texture;
        }
    }
    // Clearing expired entries before adding one keeps the list from growing with dead pictures.
    releaseUnused(renderer);
    Entry entry{picture, picture.get(), renderer.createTexture(*picture)};
    entries_.push_back(entry);
    return entry.texture;
}

void PictureTextures::releaseUnused(Renderer& renderer) {
    std::vector<Entry> kept;
    kept.reserve(entries_.size());
    for (Entry& entry : entries_) {
        if (entry.picture.expired()) {
            renderer.releaseTexture(entry.texture);
        } else {
            kept.push_back(entry);
        }
    }
    entries_ = std::move(kept);
}

void PictureTextures::releaseAll(Renderer& renderer) {
    for (Entry& entry : entries_) {
        renderer.releaseTexture(entry.texture);
    }
    entries_.clear();
}

}  // namespace engine
