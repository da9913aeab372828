/*
 * Resolves sprite and picture names to the looks they are drawn with, building a substitute look
 * when the manifest has no entry for the name.
 */
#include "engine/ui/widget_assets.hpp"

#include "engine/core/engine.hpp"
#include "engine/video/fallback_look.hpp"

namespace engine {

namespace {
// Not owned, and shared by the whole process: a second install replaces the first for every caller
// that falls back to it.
const AssetManifest* installedManifest = nullptr;
}

void setWidgetManifest(const AssetManifest* manifest) {
    installedManifest = manifest;
}

const AssetManifest* widgetManifest() {
    return installedManifest;
}

const AssetManifest* manifestFor(const Engine& engine) {
    if (const AssetManifest* service = engine.service<AssetManifest>()) {
        return service;
    }
    return installedManifest;
}

SpriteLook spriteLookFor(const AssetManifest* manifest, const std::string& spriteName) {
    if (const SpriteLook* look = findEntry(manifest, &AssetManifest::sprites, spriteName)) {
        return *look;
    }
    return fallbackSpriteLook(spriteName);
}

PictureLook pictureLookFor(const AssetManifest* manifest, const std::string& path) {
    if (const PictureLook* found = findEntry(manifest, &AssetManifest::pictures, path)) {
        return *found;
    }
    PictureLook look;
    look.path = path;
    look.top = {96, 104, 112, 255};
    look.bottom = {48, 52, 58, 255};
    const auto slash = path.find_last_of('/');
    // "maps/town.png" is captioned "town.png" and a path without a slash is used whole; a path
    // that ends in a slash gets an empty caption.
    look.caption = slash == std::string::npos ? path : path.substr(slash + 1);
    return look;
}

}  // namespace engine
