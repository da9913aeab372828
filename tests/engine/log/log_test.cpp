/*
 * Drives the process-wide logger and compares what reaches its outputs: capturing sinks, an
 * optional log file and the text a streamed secret turns into. The level, the open file, the
 * stderr switch and the keys already used by once() outlive a test, so the fixture saves the level
 * first and puts the settings back at the end. A line passes the level for the file and the own
 * minimum of a sink, and redaction has to apply to both outputs alike. The last test needs no
 * fixture because it only converts between level names and values.
 */
#include "engine/log/log.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/log/capturing_log_sink.hpp"
#include "engine/log/secret.hpp"
#include "tests/engine/util/temp_dir.hpp"

namespace engine {
namespace {

// Restores the global log settings a test changes.
class LogTest : public ::testing::Test {
  protected:
    // The level is read back instead of assumed, so a test run started at another level continues
    // with that one.
    void SetUp() override { savedLevel_ = Log::level(); }
    void TearDown() override {
        Log::setLevel(savedLevel_);
        Log::closeFile();
        Log::setStderrEnabled(true);
        // Without this, a key used by one test would still count as written when the tests are
        // repeated in the same process.
        Log::resetOnce();
    }

  private:
    LogLevel savedLevel_ = LogLevel::Info;
};

TEST_F(LogTest, LinesCarryTheirLevelAndSinksFilterByTheirMinimum) {
    // No call attaches the sinks: they collect from construction on, so both have to exist before
    // the first line is logged.
    CapturingLogSink all;
    CapturingLogSink warningsUp(LogLevel::Warning);
    Log::setStderrEnabled(false);
    Log::debug("d1");
    Log::info("i1");
    // The pieces become one line and are joined without separators; the only blank is the streamed
    // ' ', which gives "w1 2.5".
    logWarning() << "w" << 1 << ' ' << 2.5;
    Log::error("e1");
    EXPECT_EQ(all.lines(),
              (std::vector<std::string>{"[debug] d1", "[info] i1", "[warning] w1 2.5", "[error] e1"}));
    EXPECT_EQ(warningsUp.lines(), (std::vector<std::string>{"[warning] w1 2.5", "[error] e1"}));
}

TEST_F(LogTest, FileReceivesLinesAtOrAboveTheLevel) {
    testing::TempDir dir;
    const auto file = dir / "game.log";
    ASSERT_TRUE(Log::openFile(file));
    Log::setStderrEnabled(false);
    Log::setLevel(LogLevel::Warning);
    Log::info("quiet");
    Log::warning("loud");
    Log::error("louder");
    // Closing comes before reading, so lines still held in a buffer are in the file when it is
    // compared.
    Log::closeFile();
    EXPECT_EQ(testing::readFile(file), "[warning] loud\n[error] louder\n");
    // A missing parent folder is not created; opening reports false.
    EXPECT_FALSE(Log::openFile(dir / "missing-folder" / "x.log"));
}

TEST_F(LogTest, OnceWritesEachKeyOnlyOnce) {
    CapturingLogSink sink;
    Log::setStderrEnabled(false);
    for (int frame = 0; frame < 5; ++frame) {
        Log::once(LogLevel::Warning, "missing-sprite:bob", "sprite bob is missing");
        Log::once(LogLevel::Warning, "missing-sprite:hunter", "sprite hunter is missing");
    }
    EXPECT_EQ(sink.count("bob is missing"), 1u);
    EXPECT_EQ(sink.count("hunter is missing"), 1u);
    // The key alone decides: a new text under a used key is still dropped, and the result false
    // tells the caller so.
    EXPECT_FALSE(Log::once(LogLevel::Warning, "missing-sprite:bob", "again"));
}

TEST_F(LogTest, SecretsNeverReachAnyOutput) {
    testing::TempDir dir;
    const auto file = dir / "game.log";
    ASSERT_TRUE(Log::openFile(file));
    Log::setStderrEnabled(false);
    CapturingLogSink sink;

    const Secret<std::string> key("Zq8#mW2!");
    logInfo() << "key in use: " << key;
    std::ostringstream shown;
    shown << key;
    EXPECT_EQ(shown.str(), "***");
    EXPECT_EQ(toString(key), "***");
    EXPECT_EQ(key.reveal(), "Zq8#mW2!");

    // A secret that reaches a message as plain text (a digest input, say) is still removed.
    Log::addRedaction(key.reveal());
    Log::addRedaction("Zq8#");  // contained in the longer one: the longer one goes whole
    // The key stands twice in a row at the end, and each occurrence becomes its own "***", hence
    // "******". If the shorter redaction were applied first, "***mW2!" would be left over.
    Log::error("signing type_" + key.reveal() + "_value with Zq8#mW2!Zq8#mW2!");
    Log::closeFile();

    for (const auto& output : {sink.text(), testing::readFile(file)}) {
        EXPECT_EQ(output.find("Zq8#"), std::string::npos) << output;
        EXPECT_NE(output.find("key in use: ***"), std::string::npos) << output;
        EXPECT_NE(output.find("signing type_***_value with ******"), std::string::npos) << output;
    }
}

TEST(LogLevelNames, ParseTheFlagValues) {
    struct Case {
        const char* text;
        std::optional<LogLevel> level;
    };
    // Matching is case-sensitive, "warn" is a second spelling of "warning", and empty or unknown
    // text gives no level instead of a default.
    for (const Case& c :
         {Case{"debug", LogLevel::Debug}, Case{"info", LogLevel::Info}, Case{"warning", LogLevel::Warning},
          Case{"warn", LogLevel::Warning}, Case{"error", LogLevel::Error}, Case{"", std::nullopt},
          Case{"INFO", std::nullopt}, Case{"verbose", std::nullopt}}) {
        EXPECT_EQ(parseLogLevel(c.text), c.level) << c.text;
    }
    EXPECT_EQ(logLevelName(LogLevel::Warning), "warning");
}

}  // namespace
}  // namespace engine
