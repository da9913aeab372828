/*
 * Turns the argument list into a CommandLine by looking each argument up in one of two tables:
 * switches, which point at a bool, and valued flags, which hold a setter that checks the text and
 * stores it. Both tables refer into the one result being built, so a setter writes straight into
 * the options the caller gets back. Arguments are taken from left to right and parsing stops at
 * the first error, so the options may be only partly filled when an error is set. The one check
 * that needs two flags waits until the loop is over.
 */
#include "app/CommandLine.hpp"

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <string>

namespace app {
namespace {

// Reads a whole decimal number in [min, max] into `out`; on failure returns what is wrong with it.
template <typename Number>
std::string readWholeNumber(const std::string& flag, const std::string& text, Number min, Number max,
                            Number& out) {
    const std::string range = std::to_string(min) + ".." + std::to_string(max);
    // One leading minus is let through the digit check, so -5 is reported as out of range rather
    // than as no number. A lone "-", an empty text, a plus sign or a space is malformed.
    const std::size_t firstDigit = !text.empty() && text[0] == '-' ? 1 : 0;
    const bool wellFormed =
        text.size() > firstDigit && text.find_first_not_of("0123456789", firstDigit) == std::string::npos;
    if (!wellFormed)
        return flag + " takes a whole number (" + range + "), not \"" + text + "\"";
    const std::string outOfRange = flag + " " + text + " is out of range (" + range + ")";
    // An unsigned number takes no minus at all: --seed -0 is refused here, while --frames -0
    // passes as 0.
    if (firstDigit == 1 && !std::numeric_limits<Number>::is_signed)
        return outOfRange;
    Number value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Too many digits for the type set ec; the limits then catch what fits the type but not the
    // flag. For --mission, 99999999999 fails the first test and 261 the last. ptr needs no check,
    // since the text is known to be digits to its end.
    if (ec != std::errc() || value < min || value > max)
        return outOfRange;
    // Written only after every check, so the caller's variable keeps its value on an error.
    out = value;
    return {};
}

bool isLogLevel(const std::string& level) {
    return level == "debug" || level == "info" || level == "warning" || level == "error";
}

using Setter = std::function<std::string(const std::string& flag, const std::string& value)>;

// A flag that takes a path: an empty value is refused (it would silently mean the default).
Setter pathFlag(std::string& target) {
    // The setter keeps a reference to the target, so it must not outlive the options it writes to.
    return [&target](const std::string& flag, const std::string& value) {
        if (value.empty())
            return flag + " needs a path, not an empty value";
        target = value;
        return std::string();
    };
}

// A flag that takes a mission number of the campaign, 1..260.
Setter missionFlag(int& target) {
    return [&target](const std::string& flag, const std::string& value) {
        std::int64_t n = 0;
        // The lower bound is 1, so survival (0) is refused here although --mission takes it. The
        // range also makes the cast to int exact.
        std::string error = readWholeNumber<std::int64_t>(flag, value, 1, kLastMission, n);
        if (error.empty())
            target = static_cast<int>(n);
        return error;
    };
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;

    // A setter returns an empty string on success, or the message for the user. The setters
    // capture locals of this function by reference, so the table must stay local to the call.
    const std::map<std::string, Setter> valued = {
        {"--frames",
         [&](const std::string& flag, const std::string& v) {
             std::int64_t n = 0;
             std::string error = readWholeNumber<std::int64_t>(flag, v, 0, kMaxFrames, n);
             // The optional stays unset unless the number passes, which lets the caller tell a
             // missing flag from --frames 0.
             if (error.empty())
                 o.frames = n;
             return error;
         }},
        {"--seed",
         [&](const std::string& flag, const std::string& v) {
             std::uint64_t n = 0;
             // The whole unsigned 64-bit range is allowed: 18446744073709551615 is taken and one
             // more is refused.
             std::string error =
                 readWholeNumber<std::uint64_t>(flag, v, 0, std::numeric_limits<std::uint64_t>::max(), n);
             if (error.empty())
                 o.seed = n;
             return error;
         }},
        {"--mission",
         [&](const std::string& flag, const std::string& v) {
             std::int32_t n = 0;
             std::string error = readWholeNumber<std::int32_t>(flag, v, 0, kLastMission, n);
             if (error.empty())
                 o.mission = n;
             return error;
         }},
        {"--from", missionFlag(o.campaignFrom)},
        {"--to", missionFlag(o.campaignTo)},
        {"--tries",
         [&](const std::string& flag, const std::string& v) {
             std::int64_t n = 0;
             std::string error = readWholeNumber<std::int64_t>(flag, v, 1, 100, n);
             if (error.empty())
                 o.campaignTries = static_cast<int>(n);
             return error;
         }},
        {"--report", pathFlag(o.campaignReport)},
        {"--data", pathFlag(o.dataDir)},
        {"--save-dir", pathFlag(o.saveDir)},
        {"--settings", pathFlag(o.settingsFile)},
        {"--log-file", pathFlag(o.logFile)},
        {"--screenshot", pathFlag(o.screenshot)},
        {"--log-level",
         [&](const std::string& flag, const std::string& v) {
             // The comparison is exact, so "Info" is refused as well.
             if (!isLogLevel(v))
                 return flag + " takes debug, info, warning or error";
             o.logLevel = v;
             return std::string();
         }},
    };
    const std::map<std::string, bool*> switches = {
        {"--headless", &o.headless}, {"--bot", &o.bot}, {"--play-campaign", &o.playCampaign},
        {"--help", &o.help},         {"-h", &o.help},   {"--version", &o.version}};

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Only arguments that start with two dashes are split, and at the first '=': --data=a=b
        // gives the value a=b, while -h=1 stays whole and ends as an unknown argument.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        if (auto sw = switches.find(arg); sw != switches.end()) {
            // The flag decides, not the text of the value, so --bot= is refused too.
            if (hasInlineValue) {
                result.error = arg + " takes no value";
                return result;
            }
            *sw->second = true;
        } else if (auto it = valued.find(arg); it != valued.end()) {
            if (!hasInlineValue) {
                if (i + 1 >= args.size()) {
                    result.error = arg + " needs a value";
                    return result;
                }
                // The next argument is the value whatever it looks like, so --frames --bot fails
                // as a bad number. Moving i on keeps the loop from reading the value again as a
                // flag.
                value = args[++i];
            }
            if (std::string error = it->second(arg, value); !error.empty()) {
                result.error = error;
                return result;
            }
        } else {
            // Quotes the argument as it was given, so --foo=1 is shown whole and not as --foo.
            result.error = "unknown argument: " + args[i];
            return result;
        }
    }
    // Checked after the loop because the two flags may come in either order. A flag not given
    // keeps its default, so --from 200 alone means 200..260, and equal ends mean a single mission.
    if (o.campaignFrom > o.campaignTo) {
        result.error =
            "--from " + std::to_string(o.campaignFrom) + " is after --to " + std::to_string(o.campaignTo);
    }
    return result;
}

std::string commandLineHelp() {
    // The ranges and defaults are typed in here, not built from kMaxFrames, kLastMission or the
    // CommandLine defaults, so a change to those has to be repeated in this text.
    return "Usage: game [options]\n"
           "  --headless          run without a window (also chosen when no display is found)\n"
           "  --frames N          stop after N frames (0..2147483647)\n"
           "  --seed N            seed of the random streams (default: from the clock)\n"
           "  --data DIR          the data folder (tables, localisation, asset manifest)\n"
           "  --save-dir DIR      where progress is saved (default: $XDG_DATA_HOME/puzzle-defence)\n"
           "  --settings FILE     the settings file (default: <data>/settings.json)\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --mission N         development: play mission N (0..260, 0 = survival) once the map is up\n"
           "  --bot               let a bot play the battles by touch (headless or in the window);\n"
           "                      with --mission N the run ends once that battle is over\n"
           "  --play-campaign     climb the campaign from the map by touch (with --from N, --to M,\n"
           "                      --tries N, --report FILE; the run ends when it is done)\n"
           "  --log-level LEVEL   debug, info, warning or error (default: info)\n"
           "  --log-file FILE     also write the log to FILE\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

}  // namespace app
