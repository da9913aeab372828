/*
 * Loads resources by name from one data folder and checks that no name can lead out of it. A name
 * is examined first and refused with an error if it is malformed; only then is the file looked up,
 * and a missing one is a mere warning. The fixture fills a data folder and a second folder outside
 * it, whose file must stay out of reach. The static Resources interface applies the same rules to
 * a process-wide folder, which a test has to restore after changing it.
 */
#include "engine/resources/resources.hpp"

#include <gtest/gtest.h>

#include "engine/log/capturing_log_sink.hpp"
#include "tests/engine/util/temp_dir.hpp"

namespace engine {
namespace {

class ResourceFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data_.write("LevelCollection.xml", "<LevelCollection/>");
        data_.write("localization/English.xml", "<Localization language=\"English\"/>");
        data_.write("a..b.xml", "dots");
        outside_.write("secret.xml", "outside");
    }

    testing::TempDir outside_;
    testing::TempDir data_;
    // Initialised from data_, so it has to stay declared after it.
    ResourceFolder folder_{data_.path()};
};

TEST_F(ResourceFolderTest, LoadsByNameAndByRelativePath) {
    // loadText() adds ".xml" to the name, while loadFile() takes the path as it stands, extension
    // included.
    const auto levels = folder_.loadText("LevelCollection");
    ASSERT_TRUE(levels.hasValue()) << levels.error().message;
    EXPECT_EQ(levels.value(), "<LevelCollection/>");

    const auto english = folder_.loadFile("localization/English.xml");
    ASSERT_TRUE(english.hasValue());
    EXPECT_EQ(english.value(), "<Localization language=\"English\"/>");
    EXPECT_EQ(folder_.loadText("a..b").valueOr(""), "dots");  // dots inside a name are fine
    EXPECT_TRUE(folder_.exists("localization/English.xml"));
    // A folder inside the data folder exists on disk but does not count as a resource.
    EXPECT_FALSE(folder_.exists("localization"));
}

TEST_F(ResourceFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
    // The two temporary folders are meant to be neighbours, so this path leads to a file that was
    // really written. The load then has to fail because of its name, not because nothing is there.
    const std::string relativeEscape = "../" + outside_.path().filename().string() + "/secret";
    // The name with the zero byte needs its length spelled out: 5 + 1 + 10 = 16 characters. Built
    // from the literal alone, it would end at the zero byte and be the harmless "Level".
    const std::string names[] = {
        "",
        "..",
        "../LevelCollection",
        relativeEscape,
        "localization/../../x",
        "/etc/passwd",
        (outside_.path() / "secret").string(),
        "localization\\English",
        "..\\..\\x",
        std::string("Level\0Collection", 16),
        "Level\nCollection",
        "Level\x7F",
        "localization//English",
        "localization/",
    };
    for (const auto& name : names) {
        CapturingLogSink log;
        // Both ways of loading must refuse the name as invalid, which is a different fault from a
        // missing file.
        for (const auto& result : {folder_.loadText(name), folder_.loadFile(name)}) {
            ASSERT_FALSE(result.hasValue()) << name;
            EXPECT_EQ(result.error().fault, ResourceFault::InvalidName) << name;
            EXPECT_NE(result.error().message.find("refused"), std::string::npos) << result.error().message;
        }
        EXPECT_FALSE(folder_.resolve(name).hasValue()) << name;
        // One error line for each of the two loads; resolve(), called just before, reports its
        // refusal only through its result.
        EXPECT_EQ(log.count("[error] resource"), 2u) << name;
        EXPECT_FALSE(log.contains("outside")) << name;
        EXPECT_FALSE(log.contains("\n\n")) << "control characters are escaped in messages";
    }
    // checkName() returns the reason for a refusal, and each kind of fault has its own word in it.
    EXPECT_NE(ResourceFolder::checkName("a\\b").find("backslash"), std::string::npos);
    EXPECT_NE(ResourceFolder::checkName("/abs").find("absolute"), std::string::npos);
    EXPECT_NE(ResourceFolder::checkName("../x").find(".."), std::string::npos);
    EXPECT_NE(ResourceFolder::checkName("").find("empty"), std::string::npos);
}

TEST_F(ResourceFolderTest, AMissingResourceIsNoneWithOneLogLine) {
    CapturingLogSink log;
    const auto result = folder_.loadText("DialogCollectionKlingon");
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().fault, ResourceFault::Missing);
    // Counted before the next load, which may write a line of its own.
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("[warning] resource \"DialogCollectionKlingon.xml\" not found"));
    EXPECT_FALSE(folder_.loadFile("localization").hasValue());  // a folder is not a resource
}

TEST(ResourcesDataDir, DefaultsToTheShippedDataAndCanBeSet) {
    EXPECT_TRUE(std::filesystem::exists(Resources::dataDir() / "settings.json")) << Resources::dataDir();
    // The data folder is shared by the whole process. Without restoring it, later tests would look
    // in a temporary folder that is gone by then.
    const auto saved = Resources::dataDir();
    testing::TempDir other;
    other.write("LevelCollection.xml", "other levels");
    Resources::setDataDir(other.path());
    EXPECT_EQ(Resources::dataDir(), other.path());
    EXPECT_EQ(Resources::loadText("LevelCollection").valueOr(""), "other levels");
    EXPECT_FALSE(Resources::loadText("../LevelCollection").hasValue());
    Resources::setDataDir(saved);
}

}  // namespace
}  // namespace engine
