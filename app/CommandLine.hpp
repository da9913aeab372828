#pragma once
// The game's command-line flags. Parsing never exits, prints or touches the file system: the caller
// decides what to do with help, version and errors, so tests can drive it. Numbers are range
// checked (a value that does not fit is an error naming the flag, never cut to fit), and a flag
// that takes a path refuses an empty one instead of taking it as the default.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The largest --frames value: the frame runner counts frames in an int.
inline constexpr std::int64_t kMaxFrames = 2147483647;
// The last mission --mission accepts.
inline constexpr std::int32_t kLastMission = 260;

struct CommandLine {
    bool headless = false;
    std::optional<std::int64_t> frames;  // stop after this many frames, 0..kMaxFrames
    std::optional<std::uint64_t> seed;
    std::string dataDir;       // empty: the default data folder
    std::string saveDir;       // empty: the user's data folder
    std::string settingsFile;  // empty: <data>/settings.json
    std::string logLevel = "info";
    std::string logFile;
    std::string screenshot;  // PNG written from the last frame
    // Development: start this mission (0 = survival) once the map has loaded.
    std::optional<std::int32_t> mission;
    bool bot = false;  // a bot plays the battles through touch input
    // The campaign player climbs missions campaignFrom..campaignTo from the map by touch.
    bool playCampaign = false;
    int campaignFrom = 1;
    int campaignTo = 260;
    int campaignTries = 3;
    std::string campaignReport;  // JSON report; empty: <save-dir>/campaign-report.json
    bool help = false;
    bool version = false;
};

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the arguments were understood; names the flag otherwise
};

CommandLineResult parseCommandLine(const std::vector<std::string>& args);

// The text printed by --help.
std::string commandLineHelp();

}  // namespace app
