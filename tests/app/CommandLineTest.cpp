#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

using app::parseCommandLine;

TEST(CommandLine, ReadsEveryFlag) {
    auto r = parseCommandLine({"--headless", "--frames", "10", "--seed=42", "--data", "d", "--save-dir", "s",
                               "--settings", "x.json", "--log-level", "debug", "--screenshot", "o.png"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 10);
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.dataDir, "d");
    EXPECT_EQ(r.options.saveDir, "s");
    EXPECT_EQ(r.options.settingsFile, "x.json");
    EXPECT_EQ(r.options.logLevel, "debug");
    EXPECT_EQ(r.options.screenshot, "o.png");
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

TEST(CommandLine, HelpListsTheFlags) {
    const std::string help = app::commandLineHelp();
    for (const char* flag : {"--headless", "--frames", "--seed", "--data", "--save-dir", "--settings",
                             "--log-level", "--screenshot", "--help", "--version"}) {
        EXPECT_NE(help.find(flag), std::string::npos) << flag;
    }
}
