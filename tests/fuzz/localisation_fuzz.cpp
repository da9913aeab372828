// Any text as a localisation file: a table of texts or an error naming the line, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/localization/localization_table.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = engine::LocalizationTable::parse(text, "French.xml");
    if (result.table) {
        (void)result.table->find("map_title");
    } else if (result.error.describe().empty()) {
        __builtin_trap();
    }
    return 0;
}
