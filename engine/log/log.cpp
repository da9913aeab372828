/*
 * Formats log lines, hides registered secrets and sends the result to stderr, a file and the
 * registered sinks. One process-wide LogState holds the settings, and its mutex is held while a
 * line is written, so lines from different threads do not mix. addRedaction affects only lines
 * written after it.
 */
#include "engine/log/log.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <vector>

#include "engine/log/secret.hpp"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogLevel level = LogLevel::Info;
    bool stderrEnabled = true;
    std::ofstream file;
    std::vector<LogSink*> sinks;
    std::vector<std::string> redactions;
    std::set<std::string, std::less<>> onceKeys;
};

// A local static is built on first use, so logging works even from the constructors of other
// static objects.
LogState& state() {
    static LogState instance;
    return instance;
}

// Searching on from after the replacement avoids an endless loop if a secret occurs inside
// kRedacted. An empty secret would match without end, so addRedaction refuses it.
void redact(std::string& line, const std::vector<std::string>& redactions) {
    for (const auto& secret : redactions) {
        std::size_t at = 0;
        while ((at = line.find(secret, at)) != std::string::npos) {
            line.replace(at, secret.size(), kRedacted);
            at += std::char_traits<char>::length(kRedacted);
        }
    }
}

}  // namespace

std::string_view logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "unknown";
}

std::optional<LogLevel> parseLogLevel(std::string_view text) {
    for (const auto level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error}) {
        if (text == logLevelName(level)) {
            return level;
        }
    }
    if (text == "warn") {
        return LogLevel::Warning;
    }
    return std::nullopt;
}

void Log::setLevel(LogLevel level) {
    std::lock_guard lock(state().mutex);
    state().level = level;
}

LogLevel Log::level() {
    std::lock_guard lock(state().mutex);
    return state().level;
}

void Log::setStderrEnabled(bool enabled) {
    std::lock_guard lock(state().mutex);
    state().stderrEnabled = enabled;
}

bool Log::openFile(const std::filesystem::path& file) {
    std::lock_guard lock(state().mutex);
    auto& s = state();
    s.file.close();
    s.file.clear();
    s.file.open(file, std::ios::out | std::ios::app);
    if (!s.file) {
        // Goes straight to stderr because Log::write would lock the mutex already held here.
        std::cerr << "[error] cannot open log file " << file.string() << '\n';
        return false;
    }
    return true;
}

void Log::closeFile() {
    std::lock_guard lock(state().mutex);
    state().file.close();
}

void Log::addSink(LogSink* sink) {
    std::lock_guard lock(state().mutex);
    auto& sinks = state().sinks;
    // The list does not own its sinks, so a sink must be removed before it is destroyed.
    if (sink != nullptr && std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) {
        sinks.push_back(sink);
    }
}

void Log::removeSink(LogSink* sink) {
    std::lock_guard lock(state().mutex);
    auto& sinks = state().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void Log::addRedaction(std::string_view secretText) {
    if (secretText.empty()) {
        return;
    }
    std::lock_guard lock(state().mutex);
    auto& redactions = state().redactions;
    if (std::find(redactions.begin(), redactions.end(), secretText) == redactions.end()) {
        redactions.emplace_back(secretText);
        // Longest first, so that a secret containing another one is replaced whole.
        std::stable_sort(redactions.begin(), redactions.end(),
                         [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    }
}

void Log::write(LogLevel level, std::string_view message) {
    std::lock_guard lock(state().mutex);
    auto& s = state();
    std::string line = "[";
    line += logLevelName(level);
    line += "] ";
    line += message;
    // Has to run before the line goes anywhere, as stderr, the file and the sinks share this one
    // string.
    redact(line, s.redactions);
    // The global level governs stderr and the file only. At level Info, a Debug line still reaches
    // a sink whose minimum is Debug.
    if (level >= s.level) {
        if (s.stderrEnabled) {
            std::cerr << line << '\n';
        }
        if (s.file.is_open()) {
            s.file << line << '\n';
            s.file.flush();
        }
    }
    // Sinks run with the mutex held, so a sink's write() must not call Log: the mutex is not
    // recursive.
    for (LogSink* sink : s.sinks) {
        if (level >= sink->minimumLevel()) {
            sink->write(level, line);
        }
    }
}

bool Log::once(LogLevel level, std::string_view key, std::string_view message) {
    {
        // The inner scope releases the mutex before write() locks it again.
        std::lock_guard lock(state().mutex);
        if (!state().onceKeys.emplace(key).second) {
            return false;
        }
    }
    write(level, message);
    // True means the key was new, not that the message passed the level filter.
    return true;
}

void Log::resetOnce() {
    std::lock_guard lock(state().mutex);
    state().onceKeys.clear();
}

}  // namespace engine
