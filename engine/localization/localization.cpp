/*
 * Keeps one language's texts in memory and answers lookups by key. A language change goes through
 * load, which replaces the table only after the new file has parsed; a refused one goes to fail,
 * which logs it and tries English if nothing is loaded yet. get writes to reportedMissing_
 * although it is const, so calls from several threads need a lock outside.
 */
#include "engine/localization/localization.hpp"

#include <utility>

#include "engine/log/log.hpp"

namespace engine {

Localization::Localization(std::filesystem::path directory, LocalizationLog log)
    : directory_(std::move(directory)), log_(std::move(log)) {}

std::optional<LocalizationError> Localization::setLanguage(Language language) {
    std::optional<LocalizationError> error = load(language);
    if (!error)
        return std::nullopt;
    return fail(std::move(*error), language);
}

std::optional<LocalizationError> Localization::setLanguage(std::string_view name) {
    std::optional<Language> language = languageFromName(name);
    if (!language) {
        return fail(
            LocalizationError{directory_.string(), 0, "unknown language \"" + std::string(name) + "\""},
            std::nullopt);
    }
    return setLanguage(*language);
}

std::optional<LocalizationError> Localization::useSystemLanguage(const LocaleEnvironment& environment) {
    return setLanguage(detectSystemLanguage(environment));
}

// Parses into a temporary table and drops it, so the current texts stay as they are.
std::optional<LocalizationError> Localization::checkLanguage(Language language) const {
    LocalizationTableResult result =
        LocalizationTable::load(directory_ / (std::string(engine::languageName(language)) + ".xml"));
    if (!result.table)
        return std::move(result.error);
    return std::nullopt;
}

std::optional<LocalizationError> Localization::load(Language language) {
    std::filesystem::path path = directory_ / (std::string(engine::languageName(language)) + ".xml");
    LocalizationTableResult result = LocalizationTable::load(path);
    if (!result.table)
        return std::move(result.error);
    table_ = std::move(*result.table);
    language_ = language;
    loaded_ = true;
    // A key missing from the new table is then reported again, even if the previous language
    // lacked it too.
    reportedMissing_.clear();
    return std::nullopt;
}

// Reports a refused language and makes sure some language is loaded when one can be.
std::optional<LocalizationError> Localization::fail(LocalizationError error,
                                                    std::optional<Language> attempted) {
    // Must be worked out before the load below, which sets loaded_. An unknown name arrives as
    // nullopt, which differs from English and so also gets the fallback; a failed English load is
    // not tried twice.
    std::string kept = loaded_                          ? "keeping " + std::string(languageName())
                       : attempted != Language::English ? "falling back to English"
                                                        : "texts show their keys";
    log("Localization: " + error.describe() + "; " + kept);
    if (!loaded_ && attempted != Language::English) {
        if (std::optional<LocalizationError> fallback = load(Language::English)) {
            log("Localization: " + fallback->describe() + "; texts show their keys");
        }
    }
    // The first error is returned even when the English fallback succeeded, so an error does not
    // mean that no texts are loaded.
    return error;
}

std::string Localization::get(std::string_view key) const {
    // A key whose text is empty counts as found and gives an empty string.
    if (const std::string* text = table_.find(key))
        return *text;
    if (reportedMissing_.find(key) == reportedMissing_.end()) {
        reportedMissing_.emplace(key);
        log("Localization: no text for key \"" + std::string(key) + "\" in " + std::string(languageName()));
    }
    return std::string(key);
}

void Localization::log(const std::string& message) const {
    if (log_) {
        log_(message);
    } else {
        Log::warning(message);
    }
}

}  // namespace engine
