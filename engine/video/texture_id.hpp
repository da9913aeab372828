#pragma once
// A checked handle to a texture built at run time (e.g. a downloaded avatar). A released or stale
// handle draws nothing instead of touching freed memory.

#include <cstdint>

namespace engine {

struct TextureId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0: no texture
    bool valid() const { return generation != 0; }
    bool operator==(const TextureId&) const = default;
};

}  // namespace engine
