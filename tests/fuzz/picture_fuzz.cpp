// Any bytes as a downloaded picture (the banner's, a friend's avatar): the size a header declares,
// and a decoded picture within the bounds, or none, never a crash or an allocation beyond them.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/ui/picture_header.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    (void)engine::peekPictureSize(bytes);
    const auto picture = engine::decodeBoundedPicture(bytes, 1u << 20, 512, 512);
    if (picture && ((*picture)->width() > 512 || (*picture)->height() > 512))
        __builtin_trap();
    return 0;
}
