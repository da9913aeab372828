#pragma once
// The game's texts in the chosen language, looked up by text key. A component can own one; the
// app owns the run-wide one.

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/localization/language.hpp"
#include "engine/localization/localization_table.hpp"
#include "engine/localization/system_language.hpp"
#include "engine/localization/text_format.hpp"

namespace engine {

// Where diagnostics go. Empty: the engine's log, as warnings.
using LocalizationLog = std::function<void(const std::string& message)>;

class Localization {
  public:
    // Texts are read from <directory>/<Language>.xml (e.g. data/localization/French.xml).
    // Nothing is loaded before the first setLanguage.
    explicit Localization(std::filesystem::path directory, LocalizationLog log = {});

    // Loads the language's file and makes it current. A missing or malformed file is logged and
    // returned; the language loaded before stays, and when there was none, English is loaded.
    std::optional<LocalizationError> setLanguage(Language language);
    // The same by name ("French", any letter case); an unknown name is an error of the same kind.
    std::optional<LocalizationError> setLanguage(std::string_view name);
    // Chooses the language from the system's settings (see detectSystemLanguage).
    std::optional<LocalizationError> useSystemLanguage(const LocaleEnvironment& environment);

    // Whether the language's file loads, without making it current.
    std::optional<LocalizationError> checkLanguage(Language language) const;

    bool isLoaded() const { return loaded_; }
    // The current language; English while nothing is loaded.
    Language language() const { return language_; }
    std::string_view languageName() const { return engine::languageName(language_); }

    // The key's text in the current language. A key without a text comes back unchanged, and is
    // logged the first time it is asked for in this language.
    std::string get(std::string_view key) const;
    bool contains(std::string_view key) const { return table_.find(key) != nullptr; }

    // The key's text with {0}, {1} ... replaced by the arguments (texts, or numbers written with a
    // decimal point).
    template <typename... Args>
    std::string format(std::string_view key, const Args&... args) const {
        return formatPlaceholders(get(key), {placeholderText(args)...});
    }

    void setLog(LocalizationLog log) { log_ = std::move(log); }

  private:
    std::optional<LocalizationError> load(Language language);
    std::optional<LocalizationError> fail(LocalizationError error, std::optional<Language> attempted);
    void log(const std::string& message) const;

    std::filesystem::path directory_;
    LocalizationLog log_;
    LocalizationTable table_;
    Language language_ = Language::English;
    bool loaded_ = false;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
