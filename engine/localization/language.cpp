/*
 * Converts between Language values and their English names. languageFromName compares its input
 * with what languageName returns for each entry of kAllLanguages, so the switch is the one list of
 * spellings. Localization builds its file names from them too.
 */
#include "engine/localization/language.hpp"

#include <cctype>

namespace engine {

std::string_view languageName(Language language) {
    switch (language) {
        case Language::English:
            return "English";
        case Language::French:
            return "French";
        case Language::German:
            return "German";
        case Language::Italian:
            return "Italian";
        case Language::Portuguese:
            return "Portuguese";
        case Language::Russian:
            return "Russian";
        case Language::Spanish:
            return "Spanish";
    }
    return "English";
}

std::optional<Language> languageFromName(std::string_view name) {
    for (Language language : kAllLanguages) {
        std::string_view candidate = languageName(language);
        // Equal lengths keep candidate[i] in range below and stop a prefix such as "Fr" from
        // matching.
        if (candidate.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) {
            // The casts are needed because std::tolower is undefined for negative char values
            // other than EOF.
            same = std::tolower(static_cast<unsigned char>(name[i])) ==
                   std::tolower(static_cast<unsigned char>(candidate[i]));
        }
        if (same)
            return language;
    }
    return std::nullopt;
}

}  // namespace engine
