#pragma once
// The look of a sprite name that the manifest does not describe: a calm rounded tile in a colour
// derived from the name, captioned with the name's first letters, so that a missing entry is easy
// to spot and to tell apart from its neighbours without looking broken.

#include <string>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

// The same name always gives the same look; size is the picture's own pixel size.
SpriteLook fallbackSpriteLook(const std::string& name, int width = 64, int height = 64);

}  // namespace engine
