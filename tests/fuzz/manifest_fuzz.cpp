// Any text as the asset manifest: a manifest or errors naming their lines, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/asset_manifest_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = engine::parseAssetManifest(text, "AssetManifest.xml");
    if (!result.ok() && result.describeErrors().empty())
        __builtin_trap();
    return 0;
}
