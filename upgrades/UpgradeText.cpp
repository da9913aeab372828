/*
 * Builds the strings of the upgrade cards: a key is looked up first, and the arguments then go
 * into the pattern that the lookup returned.
 */
#include "upgrades/UpgradeText.hpp"

#include "core/PopupsContainer.hpp"
#include "engine/localization/text_format.hpp"

std::string UpgradeText::Number(float value) {
    return engine::placeholderText(value);
}

std::string UpgradeText::Localized(engine::Engine& engine, std::string_view key) {
    return PopupsContainer::LocalizedText(engine, key);
}

std::string UpgradeText::Format(engine::Engine& engine, std::string_view key,
                                const std::vector<std::string>& args) {
    return engine::formatPlaceholders(Localized(engine, key), args);
}
