#pragma once
// Reads data/AssetManifest.xml (format: docs/DATA_FORMATS.md) into an AssetManifest. The manifest is
// taken whole or not at all: one malformed entry refuses it, and every fault found is reported with
// the file, the line and the entry's name.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_manifest.hpp"

namespace engine {

struct ManifestError {
    std::string file;
    int line = 0;       // 1-based; 0 when the fault is not on a line (e.g. the file cannot be read)
    std::string entry;  // e.g. Sprite "block_red", Actor "Prefab/Heroes/bob" / Animation "idle"
    std::string message;
    // "file:line: entry: message"
    std::string describe() const;
};

struct ManifestLoadResult {
    std::optional<AssetManifest> manifest;  // empty when any error was found
    std::vector<ManifestError> errors;
    bool ok() const { return manifest.has_value(); }
    // All errors, one per line.
    std::string describeErrors() const;
};

// Parses manifest text; fileName only labels the errors.
ManifestLoadResult parseAssetManifest(std::string_view xmlText, const std::string& fileName);
// Reads and parses a manifest file.
ManifestLoadResult loadAssetManifest(const std::string& path);

// "#RRGGBB" or "#RRGGBBAA" (hex digits in either case).
std::optional<Rgba> parseHexColor(std::string_view text);

}  // namespace engine
