#pragma once
// The game's command-line flags. Parsing never exits or prints: the caller decides what to do with
// help, version and errors, so tests can drive it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    std::optional<std::int64_t> frames;  // stop after this many frames
    std::optional<std::uint64_t> seed;
    std::string dataDir;       // empty: the default data folder
    std::string saveDir;       // empty: the user's data folder
    std::string settingsFile;  // empty: <data>/settings.json
    std::string logLevel = "info";
    std::string logFile;
    std::string screenshot;  // PNG written from the last frame
    bool help = false;
    bool version = false;
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the arguments were understood
};

CommandLineResult parseCommandLine(const std::vector<std::string>& args);

// The text printed by --help.
std::string commandLineHelp();

}  // namespace app
