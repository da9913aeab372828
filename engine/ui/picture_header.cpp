/*
 * Finds a picture's declared size from its leading bytes, so that a size outside the caller's
 * limits is refused before decodePicture runs. The PNG reader is tried first and the JPEG walk
 * after it; both read big-endian fields through one helper and check the input's length before
 * calling it.
 */
#include "engine/ui/picture_header.hpp"

#include <cstdint>

#include "engine/ui/picture_decoder.hpp"

namespace engine {
namespace {

// The caller must have checked that at + count stays within bytes. The bytes 0x01 0x2C give 1 *
// 256 + 44 = 300.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
    static constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, 4
    // of width and 4 of height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    const std::uint32_t width = bigEndian(bytes, 16, 4);
    const std::uint32_t height = bigEndian(bytes, 20, 4);
    // Larger values do not fit an int, so the largest int stands in for them and any lower limit
    // refuses the picture.
    if (width > 0x7fffffff || height > 0x7fffffff)
        return PictureSize{0x7fffffff, 0x7fffffff};
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureSize> jpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF)
            return std::nullopt;
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        // Extra 0xFF bytes may pad a marker: moving on by one pairs the last of them with the
        // marker code.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length field to skip by.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        const std::uint32_t length = bigEndian(bytes, at + 2, 2);
        // 0xC4, 0xC8 and 0xCC lie within the range of frame markers but carry no frame size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > bytes.size())
                return std::nullopt;
            // A frame header stores the height before the width.
            return PictureSize{static_cast<int>(bigEndian(bytes, at + 7, 2)),
                               static_cast<int>(bigEndian(bytes, at + 5, 2))};
        }
        if (length < 2)
            return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // puts the next marker at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> peekPictureSize(std::string_view bytes) {
    if (auto png = pngSize(bytes))
        return png;
    return jpegSize(bytes);
}

std::optional<Picture> decodeBoundedPicture(std::string_view bytes, std::size_t maxBytes, int maxWidth,
                                            int maxHeight) {
    if (bytes.size() > maxBytes)
        return std::nullopt;
    const std::optional<PictureSize> size = peekPictureSize(bytes);
    if (!size || size->width <= 0 || size->height <= 0 || size->width > maxWidth ||
        size->height > maxHeight) {
        return std::nullopt;
    }
    auto decoded = decodePicture(bytes);
    if (!decoded)
        return std::nullopt;
    return decoded.value();
}

}  // namespace engine
