/*
 * Checks how a start-up language is chosen from locale names. languageFromLocale() maps one name
 * to a Language, and detectSystemLanguage() decides which name counts, first from environment
 * variables and then from the preferred locales. Both sources are functions in a
 * LocaleEnvironment, so fakeEnvironment() can replace them and the results do not depend on the
 * machine.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/localization/system_language.hpp"

namespace engine {
namespace {

TEST(SystemLanguage, MapsLocaleNamesToTheSevenLanguages) {
    struct Case {
        const char* locale;
        Language expected;
    };
    // The language part decides and the region does not: ru_UA is Russian while uk_UA falls back
    // to English. The whole part has to match, not its first two letters, or frr_DE would come out
    // as French. Letter case is ignored, and a full name such as Italian_Italy.1252 is understood
    // too.
    const Case cases[] = {
        {"fr_CA.UTF-8", Language::French},
        {"fr", Language::French},
        {"pt_BR", Language::Portuguese},
        {"pt-PT", Language::Portuguese},
        {"ru_RU", Language::Russian},
        {"ru_UA.KOI8-U", Language::Russian},
        {"de", Language::German},
        {"de_AT@euro", Language::German},
        {"it_IT.UTF-8", Language::Italian},
        {"es_MX", Language::Spanish},
        {"ES_es", Language::Spanish},
        {"en_GB.UTF-8", Language::English},
        {"Italian_Italy.1252", Language::Italian},
        // Everything else is English: the C locale, unset values, other languages.
        {"C", Language::English},
        {"C.UTF-8", Language::English},
        {"POSIX", Language::English},
        {"", Language::English},
        {"zz", Language::English},
        {"uk_UA", Language::English},
        {"zh_CN.UTF-8", Language::English},
        {"frr_DE", Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageFromLocale(c.locale), c.expected) << c.locale;
    }
}

LocaleEnvironment fakeEnvironment(std::map<std::string, std::string> variables,
                                  std::vector<std::string> preferred) {
    LocaleEnvironment environment;
    // Both functions capture copies, because they are called after this function has returned and
    // its parameters are gone.
    environment.variable = [variables](const std::string& name) -> std::optional<std::string> {
        auto found = variables.find(name);
        if (found == variables.end())
            return std::nullopt;
        return found->second;
    };
    environment.preferredLocales = [preferred] { return preferred; };
    return environment;
}

TEST(SystemLanguage, FirstSetVariableDecidesThenPreferredLocales) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> variables;
        std::vector<std::string> preferred;
        Language expected;
    };
    // The first variable that is not empty settles the matter, even when its value only leads to
    // the English default: LANG=C wins over a preferred fr_FR. Likewise only the first preferred
    // locale is looked at, so en_US before fr_FR gives English.
    const Case cases[] = {
        {"LC_ALL beats the others",
         {{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "es_ES"}},
         {"it"},
         Language::German},
        {"LC_MESSAGES beats LANG", {{"LC_MESSAGES", "fr_FR"}, {"LANG", "es_ES"}}, {}, Language::French},
        {"an empty variable does not count",
         {{"LC_ALL", ""}, {"LANG", "ru_RU.UTF-8"}},
         {},
         Language::Russian},
        {"C in LANG means English even with preferred locales",
         {{"LANG", "C"}},
         {"fr_FR"},
         Language::English},
        {"no variables: the first preferred locale", {}, {"pt_BR", "en_US"}, Language::Portuguese},
        {"the first preferred locale only", {}, {"en_US", "fr_FR"}, Language::English},
        {"nothing at all", {}, {}, Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(detectSystemLanguage(fakeEnvironment(c.variables, c.preferred)), c.expected) << c.what;
    }
    EXPECT_EQ(detectSystemLanguage(LocaleEnvironment{}), Language::English) << "no sources given";
}

TEST(SystemLanguage, LanguageNamesRoundTrip) {
    // Every language's name has to lead back to the same language, since names are also accepted
    // as input.
    for (Language language : kAllLanguages) {
        EXPECT_EQ(languageFromName(languageName(language)), language);
    }
    EXPECT_EQ(languageFromName("sPaNiSh"), Language::Spanish);
    // Unknown and empty names give nullopt here, unlike locale names, which fall back to English.
    EXPECT_EQ(languageFromName("Klingon"), std::nullopt);
    EXPECT_EQ(languageFromName(""), std::nullopt);
}

}  // namespace
}  // namespace engine
