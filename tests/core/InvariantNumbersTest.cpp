// Numbers of the game data read the same whatever the process locale.

#include "core/InvariantNumbers.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "core/WeaponCollection.hpp"

namespace {

TEST(InvariantNumbersTest, IntegersAreSignedDecimalDigitsOnly) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // An empty pair of braces means no value. Blanks around a number are dropped, but one inside
    // it is a fault. A leading zero doesn't mean octal: "007" is 7. 2147483647 is the largest
    // value that fits, and one more gives no value instead of wrapping round.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"-7", -7},
        {"+3", 3},
        {" 12\n", 12},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", {}},
        {"", {}},
        {"   ", {}},
        {"1.5", {}},
        {"12abc", {}},
        {"abc", {}},
        {"1 000", {}},
        {"1,000", {}},
        {"+-1", {}},
        {"--1", {}},
        {"+", {}},
        {"0x10", {}},
    };
    for (const Case& c : cases) {
        // The quotes in the message make blank or empty input visible.
        EXPECT_EQ(ParseInvariantInt(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(InvariantNumbersTest, DecimalsUseThePointAndAreFinite) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // "1e60" is well formed but beyond the range of a float, so it gives no value and not
    // infinity.
    const Case cases[] = {
        {"1.5", 1.5f}, {"-0.25", -0.25f}, {"+2", 2.0f},      {".5", 0.5f},
        {"5.", 5.0f},  {"2e3", 2000.0f},  {" 7.75 ", 7.75f}, {"10.057693", 10.057693f},
        {"0", 0.0f},   {"1,5", {}},       {"1.5.1", {}},     {"", {}},
        {"abc", {}},   {"NaN", {}},       {"inf", {}},       {"-INF", {}},
        {"1e60", {}},  {"0x1p3", {}},     {"1 5", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInvariantDecimal(c.text), c.value) << '"' << c.text << '"';
    }
}

// A C++ locale whose decimal mark is the comma, as on a German device.
struct CommaDecimals : std::numpunct<char> {
    // With these rules a locale-aware reader would take the point in "1.5" for a thousands
    // separator.
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class DecimalCommaLocale {
  public:
    // The locale owns the new facet and deletes it. A locale built this way has no name, so the C
    // locale can't be relied on to follow it and is set separately below.
    DecimalCommaLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimals))) {
        const char* current = std::setlocale(LC_ALL, nullptr);
        // Copied into a string, because a later setlocale call may overwrite the returned text.
        previousC_ = current ? current : "C";
        // The first installed name wins. If none is installed, cLocale_ stays empty and only the
        // C++ locale has changed.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr) {
                cLocale_ = name;
                break;
            }
        }
    }
    // Both locales are global to the process, so they are restored for the tests that follow.
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previous_);
    }
    const std::string& cLocale() const { return cLocale_; }

  private:
    std::locale previous_;
    std::string previousC_;
    std::string cLocale_;
};

TEST(InvariantNumbersTest, DecimalsParseTheSameUnderADecimalCommaLocale) {
    const char* weapon =
        "<WeaponCollection><Weapons><Weapon name='RIFLE' owner='BOB'><Ranks><Rank id='1'>"
        "<Damage>1.5</Damage><Crit>12.25</Crit><Price>1234.25</Price></Rank></Ranks></Weapon></Weapons>"
        "</WeaponCollection>";
    DecimalCommaLocale german;
    const auto table = WeaponCollection::LoadFromText(weapon);
    ASSERT_TRUE(table.hasValue()) << table.error().ToText();
    const WeaponCollection::Rank& rank = table.value().weapons[0].Ranks[0];
    // Exact comparison works, since all three numbers are exact in binary.
    EXPECT_EQ(rank.Damage, 1.5f);
    EXPECT_EQ(rank.Crit, 12.25f);
    EXPECT_EQ(rank.Price, 1234.25f);
    EXPECT_EQ(ParseInvariantDecimal("1,5"), std::nullopt);
    // Skips only now, when the checks under the C++ locale have already run.
    if (german.cLocale().empty()) {
        GTEST_SKIP() << "no C locale with a decimal comma is installed; checked the C++ locale only";
    }
    EXPECT_EQ(ParseInvariantDecimal("1.5"), 1.5f) << "under C locale " << german.cLocale();
}

}  // namespace
