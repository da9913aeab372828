#include "engine/ui/picture_decoder.hpp"

#include <climits>
#include <cstring>

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 4096
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace engine {

static_assert(kMaxPictureSide == STBI_MAX_DIMENSIONS);

Expected<Picture, std::string> decodePicture(std::string_view bytes) {
    if (bytes.empty()) {
        return unexpected(std::string("picture: no data"));
    }
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return unexpected(std::string("picture: too large"));
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        const char* reason = stbi_failure_reason();
        return unexpected(std::string("picture: not a readable PNG or JPEG (") +
                          (reason != nullptr ? reason : "unknown") + ")");
    }
    RgbaImage image(width, height);
    std::memcpy(image.bytes().data(), pixels,
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u);
    stbi_image_free(pixels);
    return makePicture(std::move(image));
}

}  // namespace engine
