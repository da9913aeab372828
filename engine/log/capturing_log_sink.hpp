#pragma once
// A log sink that keeps the lines it receives, for tests that assert on log output. It registers
// itself for its lifetime.

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.hpp"

namespace engine {

class CapturingLogSink : public LogSink {
  public:
    explicit CapturingLogSink(LogLevel minimum = LogLevel::Debug) : minimum_(minimum) { Log::addSink(this); }
    ~CapturingLogSink() override { Log::removeSink(this); }
    CapturingLogSink(const CapturingLogSink&) = delete;
    CapturingLogSink& operator=(const CapturingLogSink&) = delete;

    LogLevel minimumLevel() const override { return minimum_; }
    void write(LogLevel level, std::string_view line) override {
        std::lock_guard lock(mutex_);
        lines_.emplace_back(line);
    }

    std::vector<std::string> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }

    // All lines joined with newlines.
    std::string text() const {
        std::lock_guard lock(mutex_);
        std::string all;
        for (const auto& line : lines_) {
            all += line;
            all += '\n';
        }
        return all;
    }

    // Whether any line contains this text.
    bool contains(std::string_view part) const { return text().find(part) != std::string::npos; }

    // Number of lines that contain this text.
    std::size_t count(std::string_view part) const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& line : lines_) {
            n += line.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

  private:
    LogLevel minimum_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace engine
