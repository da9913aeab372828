// Any text as the downloaded banner catalogue: another game's picture and store addresses, or
// nothing, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "online/CrossPromotionBanner.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto choice = CrossPromotionBanner::ChooseFromCatalog({reinterpret_cast<const char*>(data), size});
    if (choice && (choice->imageUrl.size() > size || choice->storeUrl.size() > size))
        __builtin_trap();  // addresses come from the text itself
    return 0;
}
