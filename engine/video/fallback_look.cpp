#include "engine/video/fallback_look.hpp"

#include <cctype>
#include <cstdint>

namespace engine {

SpriteLook fallbackSpriteLook(const std::string& name, int width, int height) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    // Muted colours: each channel in 70..189.
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(70 + ((hash >> shift) & 0xFFu) % 120);
    };
    SpriteLook look;
    look.name = name;
    look.shape = "roundrect";
    look.color = Rgba{channel(0), channel(8), channel(16), 255};
    look.accent = Rgba{235, 235, 235, 255};
    look.width = width > 0 ? width : 64;
    look.height = height > 0 ? height : 64;
    // The caption: up to three letters of the last path part ("Prefab/UI/coin" -> "coi").
    const std::size_t slash = name.find_last_of('/');
    const std::string tail = slash == std::string::npos ? name : name.substr(slash + 1);
    for (char c : tail) {
        if (look.caption.size() == 3)
            break;
        if (std::isalnum(static_cast<unsigned char>(c)))
            look.caption += c;
    }
    return look;
}

}  // namespace engine
