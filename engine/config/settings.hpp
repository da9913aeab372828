#pragma once
// Configuration values from a JSON settings file (data/settings.json ships with the game; the game's
// --settings FILE names another). Values are read by dotted path ("backend.baseUrl"). Everything
// under the top-level "secrets" object is secret: it is only handed out wrapped in Secret, its texts
// are registered with the log for redaction, and no error message ever quotes a value.
//
// Faults never throw: loading and every getter return an error that names the file and the fault.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/secret.hpp"
#include "engine/util/expected.hpp"

namespace engine {

struct SettingsError {
    std::string file;  // the settings file (or the name given to fromText)
    std::string path;  // dotted path of the value, empty for a fault of the whole file
    std::string fault;

    // "settings file <file>: <path>: <fault>"
    std::string message() const;
};

enum class SettingType { Text, Integer, Number, Boolean, TextArray, Object };

// A value the game cannot run without, checked once after loading.
struct RequiredSetting {
    std::string path;
    SettingType type;
};

class Settings {
  public:
    // An empty settings object: every getter reports the value as missing.
    Settings();

    // Reads and parses the file. Missing, unreadable or malformed files, and a top level that is not
    // an object, give an error.
    static Expected<Settings, SettingsError> loadFile(const std::filesystem::path& file);

    // Parses settings text; sourceName stands for the file in messages.
    static Expected<Settings, SettingsError> fromText(std::string_view text, std::string sourceName);

    // The shipped settings file inside a data folder.
    static std::filesystem::path defaultFile(const std::filesystem::path& dataDir) {
        return dataDir / "settings.json";
    }

    // The run's settings, installed by the app at start-up (empty until then).
    static const Settings& current();
    static void setCurrent(Settings settings);

    const std::string& source() const;

    bool has(std::string_view path) const;

    // Whether the path lies under "secrets".
    static bool isSecretPath(std::string_view path);

    // Typed reads. A missing value, a value of another type, and a secret path all give an error.
    Expected<std::string, SettingsError> getString(std::string_view path) const;
    // A whole number that fits 32 bits.
    Expected<std::int32_t, SettingsError> getInt(std::string_view path) const;
    // Any number.
    Expected<double, SettingsError> getNumber(std::string_view path) const;
    Expected<bool, SettingsError> getBool(std::string_view path) const;
    Expected<std::vector<std::string>, SettingsError> getStringArray(std::string_view path) const;
    // The member names of an object, in file order.
    Expected<std::vector<std::string>, SettingsError> getKeys(std::string_view path) const;

    // Reads of secret values (any path is accepted; the result must be revealed explicitly).
    Expected<Secret<std::string>, SettingsError> getSecret(std::string_view path) const;
    Expected<Secret<std::vector<std::string>>, SettingsError> getSecretArray(std::string_view path) const;

    // One error per required value that is missing or of the wrong type; empty when all are fine.
    std::vector<SettingsError> check(std::span<const RequiredSetting> required) const;

  private:
    struct Content;
    explicit Settings(std::shared_ptr<const Content> content);

    std::shared_ptr<const Content> content_;
};

}  // namespace engine
