/*
 * Checks which links may be opened and how they are handed on. A link first passes a check of
 * scheme, host, characters and length, then goes to the opener of the current engine; without an
 * installed one it is merely recorded. The system opener starts a program with the link as an
 * argument, which is tested with a small script in place of a browser.
 */
#include "engine/platform/link_opener.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/engine.hpp"
#include "engine/log/capturing_log_sink.hpp"
#include "tests/engine/util/temp_dir.hpp"

namespace engine {
namespace {

TEST(LinkOpener, OnlyHttpsLinksWithAHostAndNoBlanksAreOpenable) {
    struct Case {
        std::string url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.invalid/page?ref=banner&x=1", true},
        {"HTTPS://example.invalid", true},
        {"https://user@example.invalid:8443/a", true},
        {"https://example.invalid/$(touch%20x);rm", true},  // passed as one argument, never run
        {"http://example.invalid/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443/", false},
        {"https://example.invalid/a b", false},
        {"https://example.invalid/\n--flag", false},
        {"-https://example.invalid", false},
        {"", false},
        {"https://example.invalid/" + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOpenableLink(c.url), c.openable) << c.url;
    }
}

TEST(LinkOpener, AnEngineWithoutOpenerRecordsLinksAndRefusesOthersWithoutTheirQuery) {
    Engine engine;
    // openLink() takes no engine argument and works on the current one, so the scope has to be
    // open before the calls.
    CurrentEngineScope current(engine);
    CapturingLogSink log;
    EXPECT_TRUE(openLink("https://example.invalid/store"));
    EXPECT_FALSE(openLink("http://example.invalid/store?token=abc"));
    RecordingLinkOpener* recorder = RecordingLinkOpener::of(engine);
    ASSERT_NE(recorder, nullptr);
    // The list holds the accepted link only; the refused one appears in the log, cut before its
    // query.
    EXPECT_EQ(recorder->links(), std::vector<std::string>{"https://example.invalid/store"});
    EXPECT_TRUE(log.contains("http://example.invalid/store"));
    EXPECT_FALSE(log.contains("token=abc"));
}

TEST(LinkOpener, TheSystemOpenerPassesTheLinkAsOneArgumentWithoutAShell) {
    testing::TempDir folder;
    const auto output = folder / "received";
    const auto browser = folder / "browser";
    {
        std::ofstream script(browser);
        // The script writes its argument count, a bar and the first argument, so "1|" followed by
        // the link shows that the text was neither split nor changed.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << output.string() << "'\n";
    }
    ::chmod(browser.c_str(), 0700);
    // The characters ; $( ) & and the backticks all have a meaning in a shell, which would split
    // or replace parts of the link.
    const std::string link = "https://example.invalid/a;$(touch%20" + (folder / "ran").string() + ")&b=`id`";
    {
        SystemLinkOpener opener(browser.string());
        ASSERT_TRUE(opener.open(link));
        // The opener does not wait for the program to finish, so the test polls for its output,
        // for 5 seconds at most.
        for (int i = 0; i < 500 && !std::filesystem::exists(output); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // The shell creates the output file before printf fills it, so existence alone does not mean
    // that the content is there.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(output);
    std::stringstream got;
    got << in.rdbuf();
    EXPECT_EQ(got.str(), "1|" + link);
    EXPECT_FALSE(std::filesystem::exists(folder / "ran"));
    // A program that cannot be started is reported by open() itself, as false.
    EXPECT_FALSE(SystemLinkOpener((folder / "missing").string()).open("https://example.invalid"));
}

}  // namespace
}  // namespace engine
