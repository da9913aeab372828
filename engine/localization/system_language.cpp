/*
 * Works out which game language suits the system's locale settings. detectSystemLanguage asks the
 * environment's two callbacks in turn and passes the first usable locale name to
 * languageFromLocale, which reduces it to a language code and looks that up. Both fall back to
 * English, so a caller gets a language whatever the system reports.
 */
#include "engine/localization/system_language.hpp"

#include <SDL_locale.h>
#include <SDL_stdinc.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Two- and three-letter language codes (ISO 639-1 and 639-2) of the six languages besides English.
constexpr std::array<std::pair<std::string_view, Language>, 16> kLanguageCodes = {{
    {"en", Language::English},
    {"eng", Language::English},
    {"fr", Language::French},
    {"fra", Language::French},
    {"fre", Language::French},
    {"de", Language::German},
    {"deu", Language::German},
    {"ger", Language::German},
    {"it", Language::Italian},
    {"ita", Language::Italian},
    {"pt", Language::Portuguese},
    {"por", Language::Portuguese},
    {"ru", Language::Russian},
    {"rus", Language::Russian},
    {"es", Language::Spanish},
    {"spa", Language::Spanish},
}};

}  // namespace

LocaleEnvironment LocaleEnvironment::system() {
    LocaleEnvironment environment;
    environment.variable = [](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr)
            return std::nullopt;
        return std::string(value);
    };
    environment.preferredLocales = [] {
        std::vector<std::string> locales;
        SDL_Locale* list = SDL_GetPreferredLocales();
        if (list == nullptr)
            return locales;
        // SDL ends the list with an entry whose language is null. In a real entry country may be
        // null; "fr" with "CA" becomes "fr_CA".
        for (const SDL_Locale* entry = list; entry->language != nullptr; ++entry) {
            std::string name = entry->language;
            if (entry->country != nullptr)
                name += std::string("_") + entry->country;
            locales.push_back(std::move(name));
        }
        // SDL allocated the list, so SDL_free must release it, after the names have been copied
        // out.
        SDL_free(list);
        return locales;
    };
    return environment;
}

Language languageFromLocale(std::string_view locale) {
    // "pt-BR" is cut at index 2 to "pt"; with no separator, end is npos and the whole name is
    // kept. "C" becomes "c", matches nothing and ends as English.
    std::size_t end = locale.find_first_of("_-.@");
    std::string code = lowerCase(locale.substr(0, end));
    for (const auto& [name, language] : kLanguageCodes) {
        if (code == name)
            return language;
    }
    // Windows-style names spell the language out: "Italian_Italy.1252".
    if (auto named = languageFromName(code))
        return *named;
    return Language::English;
}

Language detectSystemLanguage(const LocaleEnvironment& environment) {
    // An empty std::function throws when called, so the test lets either source be left unset.
    if (environment.variable) {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            std::optional<std::string> value = environment.variable(name);
            // The first non-empty variable settles it even if its language is unknown: LC_ALL=C
            // with LANG=fr_FR gives English.
            if (value && !value->empty())
                return languageFromLocale(*value);
        }
    }
    if (environment.preferredLocales) {
        std::vector<std::string> locales = environment.preferredLocales();
        // Later entries are not tried, so "ja" followed by "fr" gives English.
        if (!locales.empty())
            return languageFromLocale(locales.front());
    }
    return Language::English;
}

}  // namespace engine
