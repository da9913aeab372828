#pragma once
// Value names of the game's enumerations. The upper-case name of a value is its text in the XML game
// data; its lower-case name is its identity in stored keys, skins, sprites and localisation keys.
// An enumeration joins by specialising EnumNames with its value names in value order (0, 1, 2 ...).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::names.size();
};

// The exact value name ("TIME_LIMIT"); empty for a number that is no value of the enumeration.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto number = static_cast<std::underlying_type_t<E>>(value);
    if (number < 0 || static_cast<std::size_t>(number) >= EnumNames<E>::names.size()) {
        return {};
    }
    return EnumNames<E>::names[static_cast<std::size_t>(number)];
}

// The value whose name is exactly the text (case-sensitive, no trimming), or none.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// The lower-case value name ("advanced_bow"), as stored keys and resource names use it.
template <NamedEnum E>
std::string EnumLowerName(E value) {
    std::string text(EnumName(value));
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}
