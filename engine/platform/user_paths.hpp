#pragma once
// Where the player's progress is kept: the user's data folder (XDG base directories), or a folder
// the caller names (the game's --save-dir).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/util/expected.hpp"

namespace engine {

inline constexpr const char* kUserDataFolderName = "puzzle-defence";
inline constexpr const char* kPreferenceFileName = "prefs.sqlite3";

// Reads an environment variable; none when unset. Injectable so that tests need not change the
// process environment.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
EnvironmentLookup processEnvironment();

// $XDG_DATA_HOME/puzzle-defence when XDG_DATA_HOME is set to an absolute path (relative values are
// invalid and ignored), else $HOME/.local/share/puzzle-defence; an error text when neither is usable.
// Nothing is created.
Expected<std::filesystem::path, std::string> defaultUserDataDir(
    const EnvironmentLookup& environment = processEnvironment());

// The folder to save in: the override when given, else the default; created (with parents) when
// missing. An error text names the folder and the fault when it cannot be made or is not a folder.
Expected<std::filesystem::path, std::string> prepareUserDataDir(
    const std::optional<std::filesystem::path>& overrideDir,
    const EnvironmentLookup& environment = processEnvironment());

// The preference store's file inside a save folder.
inline std::filesystem::path preferenceFilePath(const std::filesystem::path& saveDir) {
    return saveDir / kPreferenceFileName;
}

}  // namespace engine
