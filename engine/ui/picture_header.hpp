#pragma once
// The size a PNG or JPEG declares in its header, read without decoding, so that a downloaded
// picture whose declared size is too large is refused before any pixel memory is taken.

#include <optional>
#include <string_view>

#include "engine/ui/picture_textures.hpp"

namespace engine {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The declared size; none when the bytes are neither a PNG nor a JPEG with a frame header.
std::optional<PictureSize> peekPictureSize(std::string_view bytes);

// Decodes bytes of at most `maxBytes` whose declared size is within maxWidth x maxHeight (checked
// before decoding); none for anything else.
std::optional<Picture> decodeBoundedPicture(std::string_view bytes, std::size_t maxBytes, int maxWidth,
                                            int maxHeight);

}  // namespace engine
