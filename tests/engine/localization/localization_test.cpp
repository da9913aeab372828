/*
 * Checks localisation from the bottom up: filling placeholders in a pattern, parsing one XML
 * table, then the Localization service that loads a table per language and looks texts up in it.
 * Failures do not throw here: a bad file comes back as an error with file and line, and a missing
 * key shows as the key itself. The service reports both through a log function, which the tests
 * replace with a list to count messages. The fixture folder holds good files as well as
 * deliberately faulty ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/localization.hpp"
#include "engine/log/capturing_log_sink.hpp"

namespace engine {
namespace {

// The build has to define PD_TEST_DATA_DIR as the path of the test data folder.
const std::string kFixtures = std::string(PD_TEST_DATA_DIR) + "/localization";

TEST(TextFormat, FillsPlaceholdersInOnePass) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* expected;
    };
    // In the "Hello" case a second pass over the result would turn the inserted {1} into 5 and
    // give "Hello 5, you have 5". The huge index does not fit in 64 bits, so it has to be left as
    // text and not wrap round to a valid argument.
    const Case cases[] = {
        {"Wave {0} of {1}", {"3", "10"}, "Wave 3 of 10"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
        {"{0}{0}", {"x"}, "xx"},
        {"no placeholders", {"x"}, "no placeholders"},
        // An argument that looks like a placeholder is shown as it is (names come from the network).
        {"Hello {0}, you have {1}", {"{1}", "5"}, "Hello {1}, you have 5"},
        // Faulty texts show their fault rather than failing.
        {"missing {1}", {"only zero"}, "missing {1}"},
        {"huge {99999999999999999999}", {"a"}, "huge {99999999999999999999}"},
        {"braces { } {} {x} {0", {"a"}, "braces { } {} {x} {0"},
        {"trailing {", {}, "trailing {"},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatPlaceholders(c.pattern, c.args), c.expected) << c.pattern;
    }
}

TEST(TextFormat, NumbersUseADecimalPointAndNoPadding) {
    EXPECT_EQ(placeholderText(110), "110");
    EXPECT_EQ(placeholderText(-3), "-3");
    EXPECT_EQ(placeholderText(1.5f), "1.5");
    // The short form is expected, not the digits of the nearest float, which is slightly more than
    // 0.1.
    EXPECT_EQ(placeholderText(0.1f), "0.1");
    EXPECT_EQ(placeholderText(2538.5), "2538.5");
    EXPECT_EQ(placeholderText(true), "true");
    // The cast gives the null pointer the type of a C string; a null string becomes empty text.
    EXPECT_EQ(placeholderText(static_cast<const char*>(nullptr)), "");
}

TEST(LocalizationTable, RefusesMalformedFilesNamingTheLine) {
    struct Case {
        const char* what;
        const char* xml;
        int line;
        const char* messagePart;
    };
    const Case cases[] = {
        {"broken XML", "<Localization>\n<Text key=\"a\">A</Text>\n<Text key=\"b\">B\n</Localization>\n", 4,
         "broken XML"},
        {"wrong root", "\n<Texts>\n</Texts>\n", 2, "<Localization>"},
        {"empty file", "", 1, "broken XML"},
        {"element other than Text",
         "<Localization>\n<Text key=\"a\">A</Text>\n<Txt key=\"b\">B</Txt>\n</Localization>", 3, "<Txt>"},
        {"Text without key", "<Localization>\n\n<Text>A</Text>\n</Localization>", 3, "without a key"},
        {"Text with empty key", "<Localization>\n<Text key=\"\">A</Text>\n</Localization>", 2,
         "without a key"},
        {"repeated key",
         "<Localization>\n<Text key=\"a\">A</Text>\n<Text key=\"a\">B</Text>\n</Localization>", 3,
         "first on line 2"},
        {"markup inside a text", "<Localization>\n<Text key=\"a\">A <b>bold</b></Text>\n</Localization>", 2,
         "plain text"},
    };
    for (const Case& c : cases) {
        LocalizationTableResult result = LocalizationTable::parse(c.xml, "Fixture.xml");
        ASSERT_FALSE(result.table.has_value()) << c.what;
        EXPECT_EQ(result.error.file, "Fixture.xml") << c.what;
        EXPECT_EQ(result.error.line, c.line) << c.what << ": " << result.error.describe();
        EXPECT_NE(result.error.message.find(c.messagePart), std::string::npos)
            << c.what << ": " << result.error.describe();
        // rfind() with start position 0 can match only at the very beginning, so this checks that
        // the description starts with file and line.
        EXPECT_EQ(result.error.describe().rfind("Fixture.xml:" + std::to_string(c.line) + ": ", 0), 0u)
            << c.what;
    }
}

TEST(LocalizationTable, KeepsTextsExactlyAsPlainText) {
    // Entities are decoded once, CDATA is taken as it stands, and spaces and line breaks inside a
    // text are kept.
    LocalizationTableResult result = LocalizationTable::parse(
        "<?xml version=\"1.0\"?>\n<Localization language=\"English\">\n"
        "  <!-- comments are fine -->\n"
        "  <Text key=\"escaped\">&lt;color=red&gt; &amp; [b]</Text>\n"
        "  <Text key=\"cdata\"><![CDATA[<i>as is</i>]]></Text>\n"
        "  <Text key=\"spaced\">  two\nlines </Text>\n"
        "  <Text key=\"empty\"/>\n"
        "</Localization>\n",
        "Inline.xml");
    ASSERT_TRUE(result.table.has_value()) << result.error.describe();
    // This refers into `result`, which has to stay alive while the table is read.
    const LocalizationTable& table = *result.table;
    EXPECT_EQ(table.declaredLanguage(), "English");
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(*table.find("escaped"), "<color=red> & [b]");
    EXPECT_EQ(*table.find("cdata"), "<i>as is</i>");
    EXPECT_EQ(*table.find("spaced"), "  two\nlines ");
    EXPECT_EQ(*table.find("empty"), "");
    // find() tells an empty text from a missing one: the first is a pointer to "", the second is
    // null.
    EXPECT_EQ(table.find("absent"), nullptr);
}

// A localisation service over the fixture folder that records what it logs.
class LocalizationFixture : public ::testing::Test {
  protected:
    // Declared before `texts` because the log function writes into it: members are destroyed in
    // reverse order, so the list outlives the service that uses it.
    std::vector<std::string> logged;
    Localization texts{kFixtures, [this](const std::string& message) { logged.push_back(message); }};
};

TEST_F(LocalizationFixture, LooksUpAndFormatsInTheChosenLanguage) {
    EXPECT_FALSE(texts.isLoaded());
    EXPECT_EQ(texts.get("next"), "next") << "nothing loaded yet: keys show";

    // setLanguage() takes a name or a Language and returns an error only on refusal, so nullopt
    // means the table is loaded.
    EXPECT_EQ(texts.setLanguage("French"), std::nullopt);
    EXPECT_EQ(texts.language(), Language::French);
    EXPECT_EQ(texts.get("next"), "Suivant");
    EXPECT_EQ(texts.format("wave_msg", 3, 10), "Vague 3 sur 10");
    EXPECT_EQ(texts.format("markup_name", "<i>Bob</i>"), "<b><i>Bob</i></b>") << "no markup is interpreted";

    EXPECT_EQ(texts.setLanguage(Language::Russian), std::nullopt);
    EXPECT_EQ(texts.format("level", 12), "Уровень 12");
}

TEST_F(LocalizationFixture, MissingKeyShowsTheKeyAndLogsOncePerLanguage) {
    ASSERT_EQ(texts.setLanguage(Language::French), std::nullopt);
    // Drops anything logged while loading, so that the count below covers lookups alone.
    logged.clear();
    EXPECT_EQ(texts.get("english_only"), "english_only");
    EXPECT_EQ(texts.get("english_only"), "english_only");
    EXPECT_EQ(texts.format("no_such_key", 1), "no_such_key");
    EXPECT_EQ(texts.format("no_such_key", 1), "no_such_key");
    // Four failed lookups leave two messages, one per key, whether the key came through get() or
    // format().
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_NE(logged[0].find("\"english_only\""), std::string::npos);
    EXPECT_NE(logged[1].find("\"no_such_key\""), std::string::npos);

    ASSERT_EQ(texts.setLanguage(Language::Russian), std::nullopt);
    EXPECT_EQ(texts.get("english_only"), "english_only");
    EXPECT_EQ(logged.size(), 3u) << "a new language reports its own gaps";
}

TEST_F(LocalizationFixture, RefusedFileKeepsThePreviousLanguage) {
    ASSERT_EQ(texts.setLanguage(Language::French), std::nullopt);
    struct Case {
        Language language;
        int line;
    };
    // German.xml has a <Text> without a key on line 4; Italian.xml is broken XML; Spanish.xml is absent.
    const Case cases[] = {{Language::German, 4}, {Language::Italian, 4}, {Language::Spanish, 0}};
    for (const Case& c : cases) {
        logged.clear();
        std::optional<LocalizationError> error = texts.setLanguage(c.language);
        ASSERT_TRUE(error.has_value()) << languageName(c.language);
        EXPECT_NE(error->file.find(std::string(languageName(c.language)) + ".xml"), std::string::npos);
        EXPECT_EQ(error->line, c.line) << error->describe();
        EXPECT_EQ(texts.language(), Language::French);
        EXPECT_EQ(texts.get("next"), "Suivant");
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find(error->describe()), std::string::npos);
    }
    // A name that matches no language is refused too, and the current language stays.
    EXPECT_TRUE(texts.setLanguage("Klingon").has_value());
    EXPECT_EQ(texts.language(), Language::French);
}

TEST_F(LocalizationFixture, RefusedFirstLanguageFallsBackToEnglish) {
    // There is no earlier language to keep here, so English is loaded instead. The error for
    // German is still returned: an error does not mean that nothing is loaded.
    std::optional<LocalizationError> error = texts.setLanguage(Language::German);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(texts.isLoaded());
    EXPECT_EQ(texts.language(), Language::English);
    EXPECT_EQ(texts.get("next"), "Next");
}

TEST(Localization, WithoutAnyReadableFileEveryKeyShowsItself) {
    std::vector<std::string> logged;
    Localization texts(kFixtures + "/no_such_folder",
                       [&](const std::string& message) { logged.push_back(message); });
    // Here the English fallback fails as well, so the service stays unloaded and lookups return
    // their keys.
    EXPECT_TRUE(texts.setLanguage(Language::French).has_value());
    EXPECT_FALSE(texts.isLoaded());
    EXPECT_EQ(texts.format("wave_msg", 1, 2), "wave_msg");
    EXPECT_EQ(logged.size(), 3u) << "French refused, English refused, the missing key";
}

TEST(Localization, SystemLanguageChoosesTheFile) {
    Localization texts(kFixtures, [](const std::string&) {});
    LocaleEnvironment environment;
    // Only LANG is set; any other variable is reported as unset, so the machine's own locale
    // cannot affect the result.
    environment.variable = [](const std::string& name) -> std::optional<std::string> {
        if (name == "LANG")
            return "ru_RU.UTF-8";
        return std::nullopt;
    };
    EXPECT_EQ(texts.useSystemLanguage(environment), std::nullopt);
    EXPECT_EQ(texts.languageName(), "Russian");
    EXPECT_EQ(texts.get("next"), "Далее");
}

TEST(Localization, ReportsToTheEngineLogByDefault) {
    // The sink is made before the service, and no log function is passed, so the messages have to
    // arrive through the engine log. The key is looked up twice but counted once.
    CapturingLogSink sink;
    Localization texts(kFixtures);
    EXPECT_TRUE(texts.setLanguage(Language::German).has_value());
    EXPECT_EQ(texts.get("absent_key"), "absent_key");
    EXPECT_EQ(texts.get("absent_key"), "absent_key");
    EXPECT_EQ(sink.count("German.xml:4"), 1u) << sink.text();
    EXPECT_EQ(sink.count("\"absent_key\""), 1u) << sink.text();
}

}  // namespace
}  // namespace engine
