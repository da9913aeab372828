/*
 * Answers reads from the in-memory entries_ and records changes there for a subclass to save. A
 * read finds the entry and then checks which type it holds, so nothing is converted between types.
 * Each set, deletion and group start calls beforeChange() first, which lets a subclass hold the
 * change back until an earlier batch is written.
 */
#include "engine/storage/cached_preference_store.hpp"

#include "engine/log/log.hpp"

namespace engine {

std::optional<std::int32_t> CachedPreferenceStore::getInt(const std::string& key) const {
    const auto* value = entries_.find(key);
    // The type check comes before std::get, which throws on a mismatch: after setFloat("a", 1.5f),
    // getInt("a") is empty although hasKey("a") is true.
    if (value == nullptr || !std::holds_alternative<std::int32_t>(*value)) {
        return std::nullopt;
    }
    return std::get<std::int32_t>(*value);
}

std::optional<float> CachedPreferenceStore::getFloat(const std::string& key) const {
    const auto* value = entries_.find(key);
    if (value == nullptr || !std::holds_alternative<float>(*value)) {
        return std::nullopt;
    }
    return std::get<float>(*value);
}

std::optional<std::string> CachedPreferenceStore::getString(const std::string& key) const {
    const auto* value = entries_.find(key);
    if (value == nullptr || !std::holds_alternative<std::string>(*value)) {
        return std::nullopt;
    }
    return std::get<std::string>(*value);
}

bool CachedPreferenceStore::hasKey(const std::string& key) const {
    return entries_.find(key) != nullptr;
}

std::optional<PreferenceType> CachedPreferenceStore::typeOf(const std::string& key) const {
    const auto* value = entries_.find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    // The engine:: qualifier is needed because this member hides the free function of the same
    // name.
    return engine::typeOf(*value);
}

void CachedPreferenceStore::setInt(const std::string& key, std::int32_t value) {
    beforeChange();
    entries_.set(key, value);
}

void CachedPreferenceStore::setFloat(const std::string& key, float value) {
    beforeChange();
    entries_.set(key, value);
}

void CachedPreferenceStore::setString(const std::string& key, const std::string& value) {
    beforeChange();
    entries_.set(key, value);
}

void CachedPreferenceStore::deleteKey(const std::string& key) {
    beforeChange();
    entries_.erase(key);
}

void CachedPreferenceStore::deleteAll() {
    beforeChange();
    entries_.eraseAll();
}

void CachedPreferenceStore::beginGroup() {
    beforeChange();
    entries_.beginGroup();
}

void CachedPreferenceStore::commitGroup() {
    // No beforeChange() here: the group's writes ran it when they were made, and a commit leaves
    // the current values alone.
    if (!entries_.commitGroup()) {
        Log::warning("preference store: commitGroup without beginGroup ignored");
    }
}

std::vector<std::string> CachedPreferenceStore::keys() const {
    return entries_.keys();
}

}  // namespace engine
