#pragma once
// The asset manifest that widgets look their sprite and picture names up in: the engine's
// AssetManifest service when it has one, else the manifest installed here (tests, tools). The scene
// drawer's own manifest, when given, wins for drawing.

#include <string>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

class Engine;

// The manifest must outlive its use; null uninstalls.
void setWidgetManifest(const AssetManifest* manifest);
const AssetManifest* widgetManifest();
// The engine's manifest service, else the installed manifest; may be null.
const AssetManifest* manifestFor(const Engine& engine);

// The look of a sprite name: the manifest's entry, or the stable fallback look of the name.
SpriteLook spriteLookFor(const AssetManifest* manifest, const std::string& spriteName);
// The look of a picture path; a path the manifest lacks gets a neutral grey gradient captioned with
// the path's last part.
PictureLook pictureLookFor(const AssetManifest* manifest, const std::string& path);

}  // namespace engine
