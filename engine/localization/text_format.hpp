#pragma once
// Filling the {0}, {1} ... placeholders of a localised text.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces each {n} in the pattern with args[n], in one pass: text that an argument brings in
// (a player's name such as "{1}") is never expanded again. A placeholder without an argument and
// any other brace stay as written, so a faulty text shows its fault instead of failing.
std::string formatPlaceholders(std::string_view pattern, const std::vector<std::string>& args);

// How a value is written into a placeholder: texts as they are, numbers in the shortest form that
// reads back the same, always with a decimal point whatever the system's locale.
inline std::string placeholderText(std::string_view text) {
    return std::string(text);
}
inline std::string placeholderText(const std::string& text) {
    return text;
}
inline std::string placeholderText(const char* text) {
    return text == nullptr ? std::string() : text;
}
inline std::string placeholderText(bool value) {
    return value ? "true" : "false";
}

template <typename Number>
requires(std::integral<Number> || std::floating_point<Number>) && (!std::same_as<Number, bool>)std::string
    placeholderText(Number value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return std::string();
    return std::string(buffer, end);
}

}  // namespace engine
