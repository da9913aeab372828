#pragma once
// A bounded least-recently-used cache of textures built from pictures (texts, shapes). It keeps
// per-frame cost low: a label or sprite that looks the same as last frame reuses its texture.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/video/canvas.hpp"
#include "engine/video/image.hpp"

namespace engine {

struct SdlTextureDeleter {
    void operator()(SDL_Texture* t) const {
        if (t)
            SDL_DestroyTexture(t);
    }
};
using SdlTexturePtr = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

struct CachedTexture {
    SdlTexturePtr texture;  // null when the picture was empty (nothing to draw)
    int width = 0;
    int height = 0;
    // Every pixel has alpha 255: drawn unfaded, it is copied rather than blended.
    bool opaque = false;
    // Opaque pixels about the centre (software only): a blended copy copies these plainly.
    PixelRect opaqueCore;
    // Names this picture for the copies made of it; never reused while the renderer lives.
    std::uint64_t serial = 0;
    // The picture itself, kept only where tinted and faded copies are built from it (software).
    std::shared_ptr<const RgbaImage> pixels;
};

class TextureCache {
  public:
    // Keeps at most maxEntries textures and about maxBytes of pixels (the newest entry always stays).
    TextureCache(std::size_t maxEntries, std::size_t maxBytes)
        : maxEntries_(maxEntries), maxBytes_(maxBytes) {}

    // The entry for key, marked as most recently used; null when absent.
    const CachedTexture* find(const std::string& key) {
        auto it = index_.find(key);
        if (it == index_.end())
            return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    // Stores (or replaces) the entry for key and evicts the least recently used beyond the bounds.
    const CachedTexture* insert(const std::string& key, CachedTexture value) {
        if (auto it = index_.find(key); it != index_.end())
            erase(it->second);
        bytes_ += bytesOf(value);
        order_.push_front(Node{key, std::move(value)});
        index_[key] = order_.begin();
        while (order_.size() > 1 && (order_.size() > maxEntries_ || bytes_ > maxBytes_))
            erase(std::prev(order_.end()));
        return &order_.front().value;
    }

    void clear() {
        order_.clear();
        index_.clear();
        bytes_ = 0;
    }
    std::size_t size() const { return order_.size(); }
    std::size_t bytes() const { return bytes_; }

  private:
    struct Node {
        std::string key;
        CachedTexture value;
    };
    static std::size_t bytesOf(const CachedTexture& v) {
        const std::size_t picture =
            static_cast<std::size_t>(v.width) * static_cast<std::size_t>(v.height) * 4u;
        return v.pixels ? picture * 2u : picture;  // the kept pixels count too
    }
    void erase(std::list<Node>::iterator it) {
        bytes_ -= bytesOf(it->value);
        index_.erase(it->key);
        order_.erase(it);
    }

    std::size_t maxEntries_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::list<Node> order_;
    std::unordered_map<std::string, std::list<Node>::iterator> index_;
};

}  // namespace engine
