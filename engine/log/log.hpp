#pragma once
// The engine's log: levels, standard error, an optional file, and extra sinks (tests capture lines
// with CapturingLogSink). Registered secret texts are replaced by "***" in every line before any
// sink sees it, so a secret that slips into a message is still never written.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// "debug", "info", "warning", "error".
std::string_view logLevelName(LogLevel level);

// Parses a level name as given to --log-level (also accepts "warn"); none for anything else.
std::optional<LogLevel> parseLogLevel(std::string_view text);

// Receives every line at or above its own minimum level. Called under the log's lock: must not log.
class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual LogLevel minimumLevel() const { return LogLevel::Debug; }
    // line is the formatted line without its trailing newline: "[warning] text".
    virtual void write(LogLevel level, std::string_view line) = 0;
};

class Log {
  public:
    // Threshold for standard error and the log file (default Info).
    static void setLevel(LogLevel level);
    static LogLevel level();

    // Standard error output is on by default.
    static void setStderrEnabled(bool enabled);

    // Also appends every line to this file; false (with an error on standard error) when it cannot
    // be opened. A second call replaces the first file.
    static bool openFile(const std::filesystem::path& file);
    static void closeFile();

    // Sinks are not owned; remove them before they are destroyed.
    static void addSink(LogSink* sink);
    static void removeSink(LogSink* sink);

    // Every later line has each occurrence of this text replaced by "***". Empty texts are ignored.
    static void addRedaction(std::string_view secretText);

    static void write(LogLevel level, std::string_view message);
    static void debug(std::string_view message) { write(LogLevel::Debug, message); }
    static void info(std::string_view message) { write(LogLevel::Info, message); }
    static void warning(std::string_view message) { write(LogLevel::Warning, message); }
    static void error(std::string_view message) { write(LogLevel::Error, message); }

    // Writes the message only the first time this key is used in the run (repeated faults in a frame
    // loop, for example). Returns whether it was written.
    static bool once(LogLevel level, std::string_view key, std::string_view message);

    // Forgets the keys of once() (tests).
    static void resetOnce();
};

// Builds one line with operator<< and writes it when it goes out of scope:
//   logWarning() << "resource " << name << " is missing";
class LogLine {
  public:
    explicit LogLine(LogLevel level) : level_(level) {}
    LogLine(const LogLine&) = delete;
    LogLine& operator=(const LogLine&) = delete;
    ~LogLine() { Log::write(level_, text_.str()); }

    template <class T>
    LogLine& operator<<(const T& part) {
        text_ << part;
        return *this;
    }

  private:
    LogLevel level_;
    std::ostringstream text_;
};

inline LogLine logDebug() {
    return LogLine(LogLevel::Debug);
}
inline LogLine logInfo() {
    return LogLine(LogLevel::Info);
}
inline LogLine logWarning() {
    return LogLine(LogLevel::Warning);
}
inline LogLine logError() {
    return LogLine(LogLevel::Error);
}

}  // namespace engine
