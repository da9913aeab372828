/*
 * Tests the settings reader against faulty fixture files, a valid fixture with secrets in it, and
 * the file shipped with the game. Loads and reads return either a value or an error, so a test
 * takes the value or searches the error's message. Secrets follow a separate path: plain getters
 * refuse them, wrapped getters hand them out, and the log masks them. The last test exchanges the
 * shared current settings and puts the earlier ones back.
 */
#include "engine/config/settings.hpp"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "engine/log/capturing_log_sink.hpp"
#include "engine/log/log.hpp"

namespace engine {
namespace {

// Both folders come from macros that the build has to define, so the tests do not depend on the
// working folder.
const std::filesystem::path kFixtures = std::filesystem::path(PD_TEST_DATA_DIR) / "settings";
const std::filesystem::path kShipped = std::filesystem::path(PD_DATA_DIR) / "settings.json";

// A fatal assertion cannot be used in a function that returns a value, so a failed load is
// recorded as a test failure and empty settings are returned. The calling test then goes on with
// reads that fail as missing.
Settings loadFixture(const char* name) {
    auto settings = Settings::loadFile(kFixtures / name);
    EXPECT_TRUE(settings.hasValue()) << (settings ? "" : settings.error().message());
    return settings ? settings.value() : Settings();
}

TEST(SettingsLoad, FileFaultsNameTheFileAndTheFault) {
    struct Case {
        std::filesystem::path file;
        const char* fault;
    };
    // Faults are matched as parts of the message, so the text around them may change. The fixture
    // folder itself serves as the path that exists but is no file.
    const Case cases[] = {
        {kFixtures / "no_such_file.json", "does not exist"},
        {kFixtures, "is a folder"},
        {kFixtures / "empty.json", "malformed JSON at line 1, column 1"},
        {kFixtures / "malformed.json", "malformed JSON at line 3"},
        {kFixtures / "trailing_comma.json", "malformed JSON at line 4"},
        {kFixtures / "top_level_array.json", "the top level must be an object"},
    };
    for (const auto& c : cases) {
        const auto settings = Settings::loadFile(c.file);
        ASSERT_FALSE(settings.hasValue()) << c.file;
        const std::string message = settings.error().message();
        // The full path has to be in the message, not just the file name.
        EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
}

TEST(SettingsLoad, DeeplyNestedTextIsAnErrorNotACrash) {
    // The brackets are balanced and the text is well formed, so depth alone can be the reason for
    // refusing it. With 300000 levels, a parser that recursed without a limit would run out of
    // stack.
    const std::string deep = "{\"a\": " + std::string(300000, '[') + std::string(300000, ']') + "}";
    const auto settings = Settings::fromText(deep, "deep.json");
    ASSERT_FALSE(settings.hasValue());
    EXPECT_NE(settings.error().message().find("nested deeper than"), std::string::npos)
        << settings.error().message();
}

TEST(SettingsLoad, ASyntaxErrorNextToASecretDoesNotQuoteIt) {
    const auto settings = Settings::loadFile(kFixtures / "malformed.json");
    ASSERT_FALSE(settings.hasValue());
    // An error that quoted the text around the fault would give away the neighbouring value, so a
    // piece of that value is searched for and must be absent.
    EXPECT_EQ(settings.error().message().find("leaky"), std::string::npos) << settings.error().message();
}

TEST(SettingsRead, TypedValuesByDottedPath) {
    const Settings settings = loadFixture("valid.json");
    EXPECT_EQ(settings.getString("backend.baseUrl").value(), "http://127.0.0.1:9000");
    EXPECT_EQ(settings.getInt("probe.port").value(), 80);
    EXPECT_EQ(settings.getInt("limits.negative").value(), -12);
    EXPECT_EQ(settings.getNumber("probe.slowSeconds").value(), 2.5);
    EXPECT_EQ(settings.getNumber("probe.timeoutSeconds").value(), 10.0);
    EXPECT_TRUE(settings.getBool("probe.enabled").value());
    EXPECT_EQ(settings.getStringArray("names").value(), (std::vector<std::string>{"Привет", "b", "c"}));
    // The expected names are not in alphabetical order, so keys must not come back sorted.
    EXPECT_EQ(settings.getKeys("adverts.zones").value(),
              (std::vector<std::string>{"ContinueGame", "BusCharge", "Gold", "Skullmint"}));
    EXPECT_TRUE(settings.has("adverts.zones.Gold"));
    EXPECT_FALSE(settings.has("adverts.zones.Silver"));
}

TEST(SettingsRead, MissingAndMistypedValuesAreErrorsNamingFileAndPath) {
    const Settings settings = loadFixture("valid.json");
    struct Case {
        // The getters return results of different types, so each case holds a function that boils
        // its read down to an optional error.
        std::function<std::optional<SettingsError>()> read;
        const char* path;
        const char* fault;
    };
    // Accepts the result of any getter. An empty optional means the read succeeded, which the loop
    // below treats as a failure.
    auto errorOf = [](const auto& result) -> std::optional<SettingsError> {
        if (result.hasValue()) {
            return std::nullopt;
        }
        return result.error();
    };
    const Case cases[] = {
        {[&] { return errorOf(settings.getString("backend.host")); }, "backend.host", "is missing"},
        {[&] { return errorOf(settings.getString("probe.port")); }, "probe.port",
         "must be text but is a whole number"},
        {[&] { return errorOf(settings.getInt("probe.slowSeconds")); }, "probe.slowSeconds",
         "must be a whole number but is a decimal number"},
        {[&] { return errorOf(settings.getInt("limits.big")); }, "limits.big", "out of the 32-bit range"},
        {[&] { return errorOf(settings.getBool("probe.host")); }, "probe.host", "must be a true/false value"},
        {[&] { return errorOf(settings.getStringArray("mixed")); }, "mixed", "must be a list of texts"},
        {[&] { return errorOf(settings.getString("backend.baseUrl.deeper")); }, "backend.baseUrl.deeper",
         "is missing"},
        {[&] { return errorOf(settings.getString("")); }, "", "is missing"},
        {[&] { return errorOf(settings.getString("backend..baseUrl")); }, "backend..baseUrl", "is missing"},
    };
    // A path that goes on below a text value, such as "backend.baseUrl.deeper", counts as missing
    // and not as mistyped. So do an empty path and one with an empty part between two dots.
    for (const auto& c : cases) {
        const auto error = c.read();
        ASSERT_TRUE(error.has_value()) << c.path;
        const std::string message = error->message();
        EXPECT_NE(message.find((kFixtures / "valid.json").string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.path), std::string::npos) << message;
        EXPECT_NE(message.find(c.fault), std::string::npos) << message;
    }
}

TEST(SettingsRead, RequiredValuesAreCheckedTogether) {
    const Settings settings = loadFixture("valid.json");
    const RequiredSetting required[] = {
        {"backend.baseUrl", SettingType::Text},   {"banner.baseUrl", SettingType::Text},
        {"probe.port", SettingType::Integer},     {"probe.host", SettingType::Integer},
        {"secrets.keys", SettingType::TextArray}, {"adverts.zones", SettingType::Object},
    };
    // Checking does not stop at the first fault, and errors keep the order of the list: entries
    // two and four of the six fail. The secret list passes, so a secret's type can be checked
    // without handing out its value.
    const auto errors = settings.check(required);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].path, "banner.baseUrl");
    EXPECT_EQ(errors[1].path, "probe.host");
}

TEST(SettingsSecrets, AreOnlyHandedOutWrappedAndNeverLogged) {
    // Created before the fixture is loaded, so that anything logged during loading is captured
    // too.
    CapturingLogSink log;
    const Settings settings = loadFixture("valid.json");

    const auto plain = settings.getString("secrets.privateKey");
    ASSERT_FALSE(plain.hasValue());
    EXPECT_NE(plain.error().message().find("is secret"), std::string::npos);
    // Lists are refused in the same way as single texts when read through a plain getter.
    EXPECT_FALSE(settings.getStringArray("secrets.keys").hasValue());

    const auto privateKey = settings.getSecret("secrets.privateKey");
    const auto keys = settings.getSecretArray("secrets.keys");
    ASSERT_TRUE(privateKey.hasValue());
    ASSERT_TRUE(keys.hasValue());
    EXPECT_EQ(privateKey->reveal(), "fixture-private-key-123");
    ASSERT_EQ(keys->reveal().size(), 5u);
    EXPECT_EQ(keys->reveal()[2], "fxKey#03");

    // Printed through the wrapper, quoted by mistake in a message, or in an error about the value:
    logInfo() << "private key " << privateKey.value() << ", keys " << keys.value();
    // Here the raw values go into an ordinary message, past the wrapper. They can be masked only
    // if the log itself recognises the secret texts, which gives "int_***_***_600".
    Log::warning("digest input int_" + privateKey->reveal() + "_" + keys->reveal()[4] + "_600");
    // A read with the wrong type makes an error about a secret, and that message must not quote
    // the value either.
    Log::error(settings.getInt("secrets.privateKey").error().message());
    const std::string output = log.text();
    EXPECT_EQ(output.find("fixture-private-key-123"), std::string::npos) << output;
    EXPECT_EQ(output.find("fxKey#"), std::string::npos) << output;
    // These two checks make sure the lines were captured and masked; the searches above would also
    // succeed on an empty log.
    EXPECT_NE(output.find("private key ***, keys ***"), std::string::npos) << output;
    EXPECT_NE(output.find("int_***_***_600"), std::string::npos) << output;
}

// Writes each digest byte as two lower-case hex digits, the high half first: 0x9F gives indexes 9
// and 15, hence "9f". The 16 bytes of an MD5 digest become 32 characters.
std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::ostringstream hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex << "0123456789abcdef"[digest[i] >> 4] << "0123456789abcdef"[digest[i] & 0xF];
    }
    return hex.str();
}

bool printableWithoutQuotes(const std::string& text) {
    for (const char c : text) {
        // Accepts visible ASCII only, so spaces and control characters fail. A byte above 0x7F
        // fails as well: it is negative where char is signed and greater than 0x7E where it is
        // not. Quotes and backslashes are barred because JSON would need them escaped. Empty text
        // passes, so callers check the length themselves.
        if (c < 0x21 || c > 0x7E || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

TEST(ShippedSettings, HoldEveryConfigurationValueTheGameNeeds) {
    const auto loaded = Settings::loadFile(kShipped);
    ASSERT_TRUE(loaded.hasValue()) << loaded.error().message();
    const Settings& settings = loaded.value();
    const RequiredSetting required[] = {
        {"secrets.privateKey", SettingType::Text},
        {"secrets.keys", SettingType::TextArray},
        {"backend.baseUrl", SettingType::Text},
        {"banner.baseUrl", SettingType::Text},
        {"probe.host", SettingType::Text},
        {"probe.port", SettingType::Integer},
        {"probe.timeoutSeconds", SettingType::Number},
        {"adverts.zones.ContinueGame", SettingType::Text},
        {"adverts.zones.BusCharge", SettingType::Text},
        {"adverts.zones.Gold", SettingType::Text},
        {"adverts.zones.Skullmint", SettingType::Text},
        {"adverts.rewardNames.ContinueGame", SettingType::Text},
        {"adverts.rewardNames.BusCharge", SettingType::Text},
        {"adverts.fallbackPlacement", SettingType::Text},
        {"social.appId", SettingType::Text},
        {"social.pages.LIKE_TZ", SettingType::Text},
        {"social.pages.LIKE_VEL", SettingType::Text},
        {"social.pages.FOLLOW_TZ", SettingType::Text},
        {"social.pages.FOLLOW_VEL", SettingType::Text},
        {"achievements.bundleId", SettingType::Text},
        {"achievements.ids", SettingType::Object},
    };
    // Each fault becomes a failure of its own without ending the test, so one run lists everything
    // the shipped file lacks.
    for (const auto& error : settings.check(required)) {
        ADD_FAILURE() << error.message();
    }
    // Compared letter for letter, so a change of spelling in the shipped file fails here.
    EXPECT_EQ(settings.getString("adverts.rewardNames.ContinueGame").value(), "Resurection");
    EXPECT_EQ(settings.getString("adverts.rewardNames.BusCharge").value(), "Charge");
    EXPECT_EQ(settings.getString("adverts.fallbackPlacement").value(), "rewardedVideo");
    EXPECT_EQ(settings.getNumber("probe.timeoutSeconds").value(), 10.0);
}

TEST(ShippedSettings, IntegrityKeysHaveTheirShapeAndNeverChange) {
    const auto loaded = Settings::loadFile(kShipped);
    ASSERT_TRUE(loaded.hasValue());
    // Copied into a local string because the result that holds it is a temporary and dies at the
    // end of this statement.
    const std::string privateKey = loaded->getSecret("secrets.privateKey")->reveal();
    const std::vector<std::string> keys = loaded->getSecretArray("secrets.keys")->reveal();
    EXPECT_EQ(privateKey.size(), 23u);
    EXPECT_TRUE(printableWithoutQuotes(privateKey));
    ASSERT_EQ(keys.size(), 5u);
    // The digest covers the private key, then each key with a bar before it, in file order: 23 + 5
    // * 9 = 68 characters. Reordering the keys changes it as much as editing one.
    std::string joined = privateKey;
    for (const auto& key : keys) {
        EXPECT_EQ(key.size(), 8u);
        EXPECT_TRUE(printableWithoutQuotes(key));
        joined += "|" + key;
    }
    // Stored progress and the backend's signatures depend on these values: changing them makes every
    // saved value read as its default. The digest pins them without repeating them here.
    EXPECT_EQ(md5Hex(joined), "882d942f2e4a074d417bc37482159dd0");
}

TEST(ShippedSettings, NameOneServiceIdPerAchievementTier) {
    const auto loaded = Settings::loadFile(kShipped);
    ASSERT_TRUE(loaded.hasValue());
    const auto names = loaded->getKeys("achievements.ids").value();
    EXPECT_EQ(names.size(), 35u);
    // These 13 achievements have three tiers each and the other 22 have one, which gives 13 * 3 +
    // 22 = 61 ids.
    const std::set<std::string> tiered = {"ACHIEVEMENT_ZOMBIE_KILLER", "ACHIEVEMENT_SURVIVOR",
                                          "ACHIEVEMENT_BUILDER",       "ACHIEVEMENT_SUPPORT_SPECIALIST",
                                          "ACHIEVEMENT_STORM_TROOPER", "ACHIEVEMENT_ARCHER",
                                          "ACHIEVEMENT_CRUSADER",      "ACHIEVEMENT_NINJA",
                                          "ACHIEVEMENT_BUTCHER",       "ACHIEVEMENT_SAMURAI",
                                          "ACHIEVEMENT_BULLS_EYE",     "ACHIEVEMENT_ARROW_DESTROYER",
                                          "ACHIEVEMENT_COMBO_MASTER"};
    std::set<std::string> allIds;
    std::size_t count = 0;
    for (const auto& name : names) {
        const auto ids = loaded->getStringArray("achievements.ids." + name);
        ASSERT_TRUE(ids.hasValue()) << ids.error().message();
        // A name outside the set above must have exactly one id, so giving an achievement more
        // tiers means extending the set and the totals too.
        EXPECT_EQ(ids->size(), tiered.count(name) ? 3u : 1u) << name;
        count += ids->size();
        // The set drops duplicates while the counter does not, so the two totals agree only if
        // every id is unique.
        allIds.insert(ids->begin(), ids->end());
    }
    EXPECT_EQ(count, 61u);
    EXPECT_EQ(allIds.size(), 61u);  // no two tiers share an id
    // The first and last names pin the order of the keys, which is not alphabetical.
    EXPECT_EQ(names.front(), "ACHIEVEMENT_ZOMBIE_KILLER");
    EXPECT_EQ(names.back(), "ACHIEVEMENT_UPGRADED");
}

TEST(SettingsCurrent, IsEmptyUntilInstalled) {
    // Keeps a copy of what was installed, so that tests run later in the same process find it
    // again.
    const Settings saved = Settings::current();
    Settings::setCurrent(loadFixture("valid.json"));
    EXPECT_EQ(Settings::current().getInt("probe.port").value(), 80);
    // Default settings bring back the empty state, in which a read gives an error instead of a
    // value.
    Settings::setCurrent(Settings());
    EXPECT_FALSE(Settings::current().getInt("probe.port").hasValue());
    Settings::setCurrent(saved);
}

}  // namespace
}  // namespace engine
