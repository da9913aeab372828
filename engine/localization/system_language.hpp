#pragma once
// Maps the system's language settings to one of the game's seven languages. Anything that is not
// French, German, Italian, Portuguese, Russian or Spanish is English.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/language.hpp"

namespace engine {

// Where the system's language settings are read from; tests inject their own.
struct LocaleEnvironment {
    // The value of an environment variable; empty when it is not set.
    std::function<std::optional<std::string>(const std::string& name)> variable;
    // The user's preferred locales, most preferred first ("fr_CA", "en").
    std::function<std::vector<std::string>()> preferredLocales;

    // The process environment and SDL's preferred locales.
    static LocaleEnvironment system();
};

// The language of a locale name: "fr_CA.UTF-8", "pt-BR", "de", "ru_RU@euro" or a Windows-style
// "French_France.1252". "C", "POSIX", an empty name and unknown languages give English.
Language languageFromLocale(std::string_view locale);

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides (as for any POSIX
// program); when none is, the first of the preferred locales; when there are none, English.
Language detectSystemLanguage(const LocaleEnvironment& environment);

}  // namespace engine
