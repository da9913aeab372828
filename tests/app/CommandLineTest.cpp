/*
 * These tests feed argument lists to parseCommandLine and check the two halves of its result: the
 * parsed options and an error text that is empty on success. They cover the accepted spellings,
 * malformed input, the numeric limits on both sides, and the help text. No state is shared between
 * them, so their order doesn't matter.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

using app::parseCommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    // Both spellings of a value are used, "--seed=42" and "--frames 10". The switches --headless
    // and --bot take no value, so the argument after them must be read as a flag of its own.
    auto r = parseCommandLine({"--headless", "--frames", "10", "--seed=42", "--data", "d", "--save-dir", "s",
                               "--settings", "x.json", "--log-level", "debug", "--screenshot", "o.png",
                               "--bot", "--mission", "14"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.bot);
    EXPECT_EQ(r.options.frames, 10);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.saveDir, "s");
    EXPECT_EQ(r.options.settingsFile, "x.json");
    EXPECT_EQ(r.options.logLevel, "debug");
    EXPECT_EQ(r.options.screenshot, "o.png");
    EXPECT_EQ(r.options.mission, 14);
}

TEST(CommandLine, RejectsBadInput) {
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},   {"--frames", "ten"},     {"--frames", "-1"}, {"--frames", "5x"},
        {"--seed", ""}, {"--log-level", "loud"}, {"--bogus"},        {"stray"},
    };
    for (const auto& args : cases) {
        EXPECT_NE(parseCommandLine(args).error, "") << args[0];
    }
}

// Numbers that do not fit are refused with the flag named, never cut to fit; empty paths are refused
// instead of meaning the default.
TEST(CommandLine, RefusesOutOfRangeNumbersAndEmptyPathsNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        const char* flag;
    };
    // 2147483648 is one more than a 32-bit int holds, and 4294967496 is 2^32 + 200, which would
    // pass as 200 if cut to 32 bits. 18446744073709551616 is 2^64, one past the largest 64-bit
    // seed.
    const std::vector<Case> cases = {
        {{"--frames", "2147483648"}, "--frames"},
        {{"--frames", "4294967496"}, "--frames"},
        {{"--frames=99999999999999999999999"}, "--frames"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--seed", "-1"}, "--seed"},
        {{"--save-dir", ""}, "--save-dir"},
        {{"--data="}, "--data"},
        {{"--settings", ""}, "--settings"},
        {{"--screenshot="}, "--screenshot"},
        {{"--headless=1"}, "--headless"},
        {{"--mission", "261"}, "--mission"},
        {{"--mission", "-1"}, "--mission"},
    };
    for (const auto& c : cases) {
        const std::string error = parseCommandLine(c.args).error;
        // rfind with position 0 matches only at the start, so the error must begin with the flag;
        // an empty error fails here too.
        EXPECT_EQ(error.rfind(c.flag, 0), 0u) << c.args[0] << ": " << error;
    }
    // The largest accepted values sit right beside the refused ones above: 2147483647 frames, seed
    // 2^64 - 1, and missions 0 and 260.
    EXPECT_EQ(parseCommandLine({"--frames", "2147483647"}).options.frames, 2147483647);
    EXPECT_EQ(parseCommandLine({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615u);
    EXPECT_EQ(parseCommandLine({"--mission", "0"}).options.mission, 0);
    EXPECT_EQ(parseCommandLine({"--mission=260"}).options.mission, 260);
}

TEST(CommandLine, HelpListsTheFlags) {
    const std::string help = app::commandLineHelp();
    for (const char* flag : {"--headless", "--frames", "--seed", "--data", "--save-dir", "--settings",
                             "--log-level", "--screenshot", "--bot", "--mission", "--help", "--version"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}
