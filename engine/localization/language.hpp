#pragma once
// The seven languages the game's texts exist in, and their names as used in file names and
// resource names ("English" -> data/localization/English.xml, "DialogCollection" + "English").

#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class Language { English, French, German, Italian, Portuguese, Russian, Spanish };

inline constexpr std::array<Language, 7> kAllLanguages = {
    Language::English,    Language::French,  Language::German, Language::Italian,
    Language::Portuguese, Language::Russian, Language::Spanish};

// The language's English name with a capital initial, e.g. "Portuguese".
std::string_view languageName(Language language);

// The language with this name; letter case is ignored ("french" -> French). Empty when unknown.
std::optional<Language> languageFromName(std::string_view name);

}  // namespace engine
