#pragma once
// The plain (unprotected) preferences: the volumes "musicVolume" and "sfxVolume" and a few flags
// kept without a check entry. They share the platform store with EncryptedPlayerPrefs. Before a
// store is installed, reads give their defaults and writes are dropped. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/storage/preference_store.hpp"

class PlayerPrefs {
  public:
    PlayerPrefs() = delete;

    // Installs the platform store (shared, so it cannot dangle); null uninstalls it.
    static void InstallStore(std::shared_ptr<engine::PreferenceStore> store);
    static engine::PreferenceStore* Store();

    // The stored value when the key holds one of this type, else defaultValue.
    static float GetFloat(const std::string& key, float defaultValue);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);

    static void SetFloat(const std::string& key, float value);
    static void SetInt(const std::string& key, std::int32_t value);
};
