/*
 * Holds one process-wide pointer to the preference store and sends each read and write through
 * Store(), which is asked anew on every call, so a newly installed store takes effect at once.
 */
#include "core/PlayerPrefs.hpp"

namespace {

// A function-local static is built on first use, so a call made during static initialisation still
// finds it constructed.
std::shared_ptr<engine::PreferenceStore>& installed() {
    static std::shared_ptr<engine::PreferenceStore> store;
    return store;
}

}  // namespace

void PlayerPrefs::InstallStore(std::shared_ptr<engine::PreferenceStore> store) {
    installed() = std::move(store);
}

// The raw pointer does not keep the store alive. Installing another store may destroy this one, so
// fetch it for each use and do not keep it.
engine::PreferenceStore* PlayerPrefs::Store() {
    return installed().get();
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    if (engine::PreferenceStore* store = Store()) {
        return store->getFloat(key).value_or(defaultValue);
    }
    return defaultValue;
}

std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    if (engine::PreferenceStore* store = Store()) {
        return store->getInt(key).value_or(defaultValue);
    }
    return defaultValue;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    if (engine::PreferenceStore* store = Store()) {
        store->setFloat(key, value);
    }
}

void PlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    if (engine::PreferenceStore* store = Store()) {
        store->setInt(key, value);
    }
}
