// Every file the game reads goes through one reader: what is not a regular file, or is larger than
// its kind may be, is an error naming the file, never a hang, a crash or a read until memory runs out.

#include "engine/resources/file_reader.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/assets/asset_manifest_loader.hpp"
#include "engine/config/settings.hpp"
#include "engine/localization/localization_table.hpp"
#include "engine/resources/resources.hpp"
#include "tests/engine/util/temp_dir.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each way of reading, given a file, returns the error message (empty when it read the file).
struct Reader {
    const char* name;
    // Used to look up the size cap in the test, so it has to match the kind that the function
    // below really reads with.
    FileKind kind;
    std::function<std::string(const fs::path&)> read;
};

// Lists the separate routes to a file. Each has its own error type, which the lambda reduces to a
// message, so one test can demand the same behaviour from all of them.
std::vector<Reader> readers() {
    return {
        {"reader", FileKind::Table,
         [](const fs::path& file) {
             auto text = FileReader::read(file, FileKind::Table);
             return text ? std::string() : text.error().message;
         }},
        {"data folder", FileKind::Table,
         [](const fs::path& file) {
             // The folder takes a name relative to itself, so the path is split into parent and
             // file name. loadFile() is used because the name already has its extension.
             auto text = ResourceFolder(file.parent_path()).loadFile(file.filename().string());
             return text ? std::string() : text.error().message;
         }},
        {"settings", FileKind::Settings,
         [](const fs::path& file) {
             auto settings = Settings::loadFile(file);
             return settings ? std::string() : settings.error().message();
         }},
        {"asset manifest", FileKind::Manifest,
         [](const fs::path& file) {
             auto manifest = loadAssetManifest(file.string());
             return manifest.errors.empty() ? std::string() : manifest.describeErrors();
         }},
        {"localisation", FileKind::Localisation,
         [](const fs::path& file) {
             auto table = LocalizationTable::load(file);
             return table.table ? std::string() : table.error.describe();
         }},
    };
}

TEST(FileReader, RefusesFoldersPipesDevicesAndOversizedFilesNamingThem) {
    testing::TempDir dir;
    const fs::path folder = dir / "folder.xml";
    fs::create_directories(folder);
    const fs::path pipe = dir / "pipe.xml";
    // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
    // here, so a reader that opens before checking the type would hang the test.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path zeros = dir / "zeros.xml";
    // The device delivers bytes without end and has no useful size, so a check of the size alone
    // would let it through. Reaching it by a link shows that the type of the target counts, not
    // that of the link.
    fs::create_symlink("/dev/zero", zeros);
    struct Case {
        fs::path file;
        const char* fault;
    };
    const Case cases[] = {
        {folder, "is a folder, not a file"},
        {pipe, "is not a regular file"},
        {zeros, "is not a regular file"},
    };
    for (const Reader& reader : readers()) {
        for (const Case& c : cases) {
            const std::string error = reader.read(c.file);
            // The message has to name the file as well as the fault, since it may be all that a
            // user sees.
            EXPECT_NE(error.find(c.file.filename().string()), std::string::npos)
                << reader.name << ": " << error;
            EXPECT_NE(error.find(c.fault), std::string::npos) << reader.name << ": " << error;
        }
        // One byte over the kind's cap (a sparse file: nothing is written).
        const fs::path huge = dir / (std::string("huge-") + reader.name + ".xml");
        // resize_file() needs an existing file, so a tiny one is written first and then stretched.
        dir.write(huge.filename().string(), "<x/>");
        // Cap plus one is the smallest size that must be refused, so an off-by-one in the
        // comparison would show.
        fs::resize_file(huge, FileReader::sizeCap(reader.kind) + 1);
        const std::string error = reader.read(huge);
        EXPECT_NE(error.find("MiB that"), std::string::npos) << reader.name << ": " << error;
        EXPECT_NE(error.find(huge.filename().string()), std::string::npos) << reader.name << ": " << error;
    }
}

TEST(FileReader, ReadsRegularFilesAndLinksToThemWhole) {
    testing::TempDir dir;
    // Long enough that a reader stopping after its first small block would return a shorter text.
    const std::string content(200000, 'x');
    const fs::path file = dir.write("table.xml", content);
    fs::create_symlink(file, dir / "link.xml");
    // valueOr("") turns an error into an empty text, so a failed read appears as a plain mismatch
    // instead of an access to a missing value.
    EXPECT_EQ(FileReader::read(file, FileKind::Table).valueOr(""), content);
    EXPECT_EQ(FileReader::read(dir / "link.xml", FileKind::Table).valueOr(""), content);
    // check() yields the size without handing over the content, which suits callers that only need
    // to know whether a file may be read.
    EXPECT_EQ(FileReader::check(file, FileKind::Table).valueOr(0), content.size());
    const auto missing = FileReader::read(dir / "none.xml", FileKind::Table);
    ASSERT_FALSE(missing.hasValue());
    // Absence has its own fault, so callers can tell it from a file that exists but is refused.
    EXPECT_EQ(missing.error().fault, FileReadError::Fault::Missing);
    // Two names ending in .xml get different kinds, so the folder counts as well as the extension.
    // The kind in turn decides which size cap applies.
    EXPECT_EQ(FileReader::kindOf("localization/French.xml"), FileKind::Localisation);
    EXPECT_EQ(FileReader::kindOf("LevelCollection.xml"), FileKind::Table);
    EXPECT_EQ(FileReader::kindOf("pictures/map.png"), FileKind::Picture);
}

}  // namespace
}  // namespace engine
