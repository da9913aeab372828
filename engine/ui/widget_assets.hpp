#pragma once
// The asset manifest that widgets look their sprite and picture names up in when they need a size
// outside drawing (makePixelPerfect). The application (or a test) installs it once; drawing uses the
// scene drawer's manifest, or this one when the drawer has none.

#include <string>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

// The manifest must outlive its use; null uninstalls.
void setWidgetManifest(const AssetManifest* manifest);
const AssetManifest* widgetManifest();

// The look of a sprite name: the manifest's entry, or the stable fallback look of the name.
SpriteLook spriteLookFor(const AssetManifest* manifest, const std::string& spriteName);
// The look of a picture path; a path the manifest lacks gets a neutral grey gradient captioned with
// the path's last part.
PictureLook pictureLookFor(const AssetManifest* manifest, const std::string& path);

}  // namespace engine
