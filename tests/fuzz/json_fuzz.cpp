// Any text through the JSON reader that every outside JSON goes through (settings, server replies,
// catalogues): a document or an error, never a stack overflow.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/json/json_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto ordered = engine::JsonReader::parseOrdered(text);
    const auto sorted = engine::JsonReader::parse(text);
    if (ordered.hasValue() != sorted.hasValue())
        __builtin_trap();
    if (ordered)
        (void)ordered->dump();
    return 0;
}
