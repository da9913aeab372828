// Any text as the WeaponCollection table: a table or an error with its line, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/WeaponCollection.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = WeaponCollection::LoadFromText(text, "WeaponCollection");
    if (!table.hasValue() && table.error().ToText().empty())
        __builtin_trap();  // a refusal always says why
    return 0;
}
