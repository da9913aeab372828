#pragma once
// Pictures from downloaded bytes (avatars, banners): PNG or JPEG into a Picture for a texture
// widget. Bytes from the network are untrusted: anything that is not a whole PNG or JPEG of at most
// kMaxPictureSide pixels per side is refused with a reason, never a crash.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ui/picture_textures.hpp"
#include "engine/util/expected.hpp"

namespace engine {

inline constexpr int kMaxPictureSide = 4096;

Expected<Picture, std::string> decodePicture(std::string_view bytes);

}  // namespace engine
