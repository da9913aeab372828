#include "app/CommandLine.hpp"

#include <charconv>
#include <functional>
#include <map>

namespace app {
namespace {

template <typename Number>
bool parseNumber(const std::string& text, Number& out) {
    if (text.empty())
        return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool isLogLevel(const std::string& level) {
    return level == "debug" || level == "info" || level == "warning" || level == "error";
}

}  // namespace

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    CommandLine& o = result.options;

    using Setter = std::function<std::string(const std::string&)>;
    const std::map<std::string, Setter> valued = {
        {"--frames",
         [&](const std::string& v) {
             std::int64_t n = 0;
             if (!parseNumber(v, n) || n < 0)
                 return std::string("--frames takes a whole number >= 0");
             o.frames = n;
             return std::string();
         }},
        {"--seed",
         [&](const std::string& v) {
             std::uint64_t n = 0;
             if (!parseNumber(v, n))
                 return std::string("--seed takes a whole number >= 0");
             o.seed = n;
             return std::string();
         }},
        {"--data",
         [&](const std::string& v) {
             o.dataDir = v;
             return std::string();
         }},
        {"--save-dir",
         [&](const std::string& v) {
             o.saveDir = v;
             return std::string();
         }},
        {"--settings",
         [&](const std::string& v) {
             o.settingsFile = v;
             return std::string();
         }},
        {"--log-file",
         [&](const std::string& v) {
             o.logFile = v;
             return std::string();
         }},
        {"--screenshot",
         [&](const std::string& v) {
             o.screenshot = v;
             return std::string();
         }},
        {"--log-level",
         [&](const std::string& v) {
             if (!isLogLevel(v))
                 return std::string("--log-level takes debug, info, warning or error");
             o.logLevel = v;
             return std::string();
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (auto it = valued.find(arg); it != valued.end()) {
            if (!hasInlineValue) {
                if (i + 1 >= args.size()) {
                    result.error = arg + " needs a value";
                    return result;
                }
                value = args[++i];
            }
            if (std::string error = it->second(value); !error.empty()) {
                result.error = error;
                return result;
            }
        } else {
            result.error = "unknown argument: " + args[i];
            return result;
        }
    }
    return result;
}

std::string commandLineHelp() {
    return "Usage: game [options]\n"
           "  --headless          run without a window (also chosen when no display is found)\n"
           "  --frames N          stop after N frames\n"
           "  --seed N            seed of the random streams (default: from the clock)\n"
           "  --data DIR          the data folder (tables, localisation, asset manifest)\n"
           "  --save-dir DIR      where progress is saved (default: $XDG_DATA_HOME/puzzle-defence)\n"
           "  --settings FILE     the settings file (default: <data>/settings.json)\n"
           "  --screenshot FILE   write the last frame as PNG\n"
           "  --log-level LEVEL   debug, info, warning or error (default: info)\n"
           "  --log-file FILE     also write the log to FILE\n"
           "  --help              show this text\n"
           "  --version           show the version\n";
}

}  // namespace app
