/*
 * Parses whole texts into numbers with from_chars, which ignores the locale. Both parsers trim,
 * drop one leading plus and then require the conversion to use up every remaining character.
 */
#include "core/InvariantNumbers.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isXmlSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isXmlSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// from_chars takes "-" but not "+"; a "+" directly before the digits is allowed as well.
std::string_view withoutPlus(std::string_view text) {
    // "+-5" keeps its plus and is therefore refused; stripping it would let the text pass as -5. A
    // lone "+" is kept and refused as well.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    return text;
}

}  // namespace

std::optional<std::int32_t> ParseInvariantInt(std::string_view text) {
    const std::string_view digits = withoutPlus(trimmed(text));
    if (digits.empty()) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops quietly at the first character it cannot use: "12abc" yields 12 with end at
    // "a", so the end must be compared too.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> ParseInvariantDecimal(std::string_view text) {
    const std::string_view digits = withoutPlus(trimmed(text));
    if (digits.empty()) {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
    // from_chars accepts "inf" and "nan" without an error, hence the separate finite test.
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}
