/*
 * Feeds hostile, broken and valid texts to JsonReader's two parse functions and checks that they
 * accept and refuse the same ones. Faults come back as an error value whose message gives a
 * position but none of the text.
 */
#include "engine/json/json_reader.hpp"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// nested(2, "[", "]") gives "[[]]"; nothing is put inside the innermost pair.
std::string nested(int levels, const char* open, const char* close) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

// Hundreds of thousands of levels once overflowed the stack; they are now an error like any other.
TEST(JsonReader, RefusesTextNestedDeeperThanTheLimitWithoutRecursing) {
    struct Case {
        std::string text;
        bool accepted;
        const char* fault;
    };
    const Case cases[] = {
        {nested(300000, "[", "]"), false, "line 1, column 65: nested deeper than 64 levels"},
        {nested(300000, "{\"a\":", "}"), false, "nested deeper than 64 levels"},
        {std::string(300000, '['), false, "nested deeper than 64 levels"},
        {nested(64, "[", "]"), true, ""},
        {"{\"a\":\n" + nested(65, "[", "]") + "}", false, "line 2, column 64"},
        // Brackets inside strings, escaped quotes included, are text, not nesting.
        {"[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]", true, ""},
        {"{\"k\": [1, 2", false, "malformed JSON at line 1, column 12"},
        {"", false, "malformed JSON at line 1, column 1"},
    };
    for (const auto& c : cases) {
        const auto parsed = JsonReader::parse(c.text);
        const auto ordered = JsonReader::parseOrdered(c.text);
        EXPECT_EQ(parsed.hasValue(), c.accepted) << c.text.substr(0, 40);
        EXPECT_EQ(ordered.hasValue(), c.accepted) << c.text.substr(0, 40);
        // error() is read only when there is one; a text accepted by mistake has already failed
        // the checks above.
        if (!c.accepted && !parsed.hasValue()) {
            EXPECT_NE(parsed.error().message().find(c.fault), std::string::npos) << parsed.error().message();
        }
    }
}

TEST(JsonReader, ErrorsNeverQuoteTheTextAndOrderedObjectsKeepTheirOrder) {
    // The stray x after the string value is the fault, so the value stands right beside the place
    // the message describes.
    const auto broken = JsonReader::parse("{\"token\": \"s3cr3t-value\" x}");
    ASSERT_FALSE(broken.hasValue());
    EXPECT_EQ(broken.error().message().find("s3cr3t"), std::string::npos) << broken.error().message();

    const auto ordered = JsonReader::parseOrdered("{\"z\": 1, \"a\": 2}");
    ASSERT_TRUE(ordered.hasValue());
    EXPECT_EQ(ordered->begin().key(), "z");
    // The plain parse puts "a" first although the text has "z" first; only parseOrdered() keeps
    // the order of the text.
    EXPECT_EQ(JsonReader::parse("{\"z\": 1, \"a\": 2}")->begin().key(), "a");
}

}  // namespace
}  // namespace engine
