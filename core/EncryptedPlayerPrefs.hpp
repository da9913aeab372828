#pragma once
// The integrity-guarded preference store. Each protected key K takes three entries of the platform
// store: the value under K (integer or text), K + "_encryption_check" (MD5 over the type word, the
// private key, one of five keys and the value text, joined by "_") and K + "_used_key" (the index of
// that key). A value that is missing or fails its check reads as the caller's default; nothing is
// enciphered, an edited value only falls back. Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/preference_store.hpp"

class EncryptedPlayerPrefs {
  public:
    EncryptedPlayerPrefs() = delete;

    static constexpr std::size_t privateKeyLength = 23;
    static constexpr std::size_t keyLength = 8;
    static constexpr std::size_t keyCount = 5;

    // Installs the platform store that holds the entries (shared, so it cannot dangle).
    static void InstallStore(std::shared_ptr<engine::PreferenceStore> store);

    // Installs `privateKey` and the five `keys` from the settings. Refuses, giving the reason but never
    // the key text, a private key that is not 23 printable ASCII characters or keys that are not five
    // of 8 such characters; the keys installed before stay then. These values must never change
    // between versions: a change reads every stored value as its default.
    static std::optional<std::string> InstallKeys(const std::string& privateKey,
                                                  const std::vector<std::string>& keys);

    // Forgets the store and the keys (end of run; tests).
    static void Reset();

    // True once a store and the keys are installed. Before that reads give their defaults and writes
    // are dropped: using the store that early is a calling-order error of the caller.
    static bool IsReady();

    // The installed keys, in index order (empty before installation); the backup signs with them.
    static const std::vector<std::string>& keys();
    static const std::string& privateKey();

    // Reseeds the draw of key indices, so that a test or a replay writes the same indices.
    static void SeedKeyIndexDraw(std::uint32_t seed);

    // Stores the value and a fresh check entry and key index, as one atomic group of the store.
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetString(const std::string& key, const std::string& value);

    // Writes made while a Group lives become durable together or not at all (a restore of many
    // values, for example). Without a store it does nothing.
    class Group {
      public:
        Group();
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

      private:
        std::shared_ptr<engine::PreferenceStore> store_;
    };

    // The stored value when it passes its check, else defaultValue. Never writes.
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    static std::string GetString(const std::string& key, const std::string& defaultValue);

    // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static std::string Md5(std::string_view text);

    // Decimal form of an integer as it enters the digest: "-15", "0", "42".
    static std::string IntText(std::int32_t value);

    // The check digest of a value text written with key index `index` (0..4) and the type word
    // "int" or "string"; empty when the keys are not installed or the index is out of range.
    static std::string CheckDigest(std::string_view typeWord, std::int32_t index, std::string_view valueText);

  private:
    static bool PassesCheck(const std::string& key, std::string_view typeWord, std::string_view valueText);
    static std::int32_t DrawKeyIndex();
};
