// The one place that compiles the PNG encoder.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/video/image.hpp"

namespace engine {

// An empty image is refused before the encoder is called. The rows are tightly packed, so the
// stride is width * 4 bytes, and the caller may pass no error string if only the result matters.
bool writePng(const std::string& path, const RgbaImage& image, std::string* error) {
    if (image.empty()) {
        if (error)
            *error = "nothing to write: the image is empty";
        return false;
    }
    const int ok = stbi_write_png(path.c_str(), image.width(), image.height(), 4, image.bytes().data(),
                                  image.width() * 4);
    if (!ok) {
        if (error)
            *error = "cannot write PNG file " + path;
        return false;
    }
    return true;
}

}  // namespace engine
