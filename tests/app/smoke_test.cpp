#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "tests/engine/util/write_protection.hpp"

namespace {

struct RunOutput {
    int exitCode = -1;
    std::string text;
};

// Runs the built game with arguments; standard error is folded into the output.
RunOutput runGame(const std::string& arguments, const std::string& environment = "") {
    RunOutput out;
    const std::string command =
        (environment.empty() ? "" : "env " + environment + " ") + PD_GAME_BINARY + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out.text += buffer;
    const int status = pclose(pipe);
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

std::filesystem::path freshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("pd-app-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

}  // namespace

TEST(GameExecutable, AnswersHelpAndVersionAndRefusesBadFlags) {
    EXPECT_EQ(runGame("--version").text.rfind("game ", 0), 0u);
    const RunOutput help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.text.find("--save-dir"), std::string::npos);
    EXPECT_EQ(runGame("--frames nope").exitCode, 64);
}

TEST(GameExecutable, HeadlessRunCreatesTheStoreInTheSaveFolder) {
    const auto dir = freshDir("store");
    const RunOutput run = runGame("--headless --frames 10 --save-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0) << run.text;
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.sqlite3"));
    std::filesystem::remove_all(dir);
}

TEST(GameExecutable, TheMissionFlagStartsItsBattleOnceTheMapIsUp) {
    const auto dir = freshDir("mission");
    const RunOutput run = runGame("--headless --mission 2 --frames 600 --save-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0) << run.text;
    EXPECT_NE(run.text.find("--mission 2: starting the battle"), std::string::npos) << run.text;
    EXPECT_EQ(runGame("--headless --mission 261").exitCode, 64);
    std::filesystem::remove_all(dir);
}

TEST(GameExecutable, TheMissionFlagWithTheBotPlaysAMoveLimitMissionToItsEndPopupAndBackToTheMap) {
    const auto dir = freshDir("mission-bot");
    const RunOutput run =
        runGame("--headless --mission 19 --bot --seed 5 --frames 2700 --save-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0) << run.text;
    const auto started = run.text.find("--mission 19: starting the battle");
    ASSERT_NE(started, std::string::npos) << run.text;
    // The end popup logs the mission's best score and this battle's when it fills in.
    const auto ended = run.text.find("current: ", started);
    ASSERT_NE(ended, std::string::npos) << run.text;
    // The run ends once the bot has left the battle and the map is back.
    EXPECT_NE(run.text.find("back on the map", ended), std::string::npos) << run.text;
    std::filesystem::remove_all(dir);
}

TEST(GameExecutable, AFolderFlagNamingAFileIsAUsageError) {
    const auto dir = freshDir("save-file");
    std::filesystem::create_directories(dir);
    const auto file = dir / "not-a-folder";
    std::FILE* out = std::fopen(file.c_str(), "w");
    std::fclose(out);
    for (const char* flag : {"--save-dir", "--data"}) {
        const RunOutput run = runGame(std::string("--headless --frames 1 ") + flag + " " + file.string());
        EXPECT_EQ(run.exitCode, 64) << flag << ": " << run.text;
        EXPECT_NE(run.text.find(flag), std::string::npos) << run.text;
    }
    std::filesystem::remove_all(dir);
}

// A save file that cannot be written (left owned by another user) keeps the player's progress:
// the run reads it, says that this run's progress will not be saved, and renames nothing.
TEST(GameExecutable, AStoreThatCannotBeWrittenIsReadAndLeftAsItIs) {
    const auto dir = freshDir("read-only-store");
    ASSERT_EQ(runGame("--headless --frames 400 --save-dir " + dir.string()).exitCode, 0);
    const auto file = dir / "prefs.sqlite3";
    auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();
    {
        engine::testing::WriteProtection protection(file);
        if (!protection.active())
            GTEST_SKIP() << "no way to write-protect a file here";
        const RunOutput run = runGame("--headless --frames 30 --save-dir " + dir.string());
        EXPECT_EQ(run.exitCode, 0) << run.text;
        EXPECT_NE(run.text.find("Progress of this run will not be saved"), std::string::npos) << run.text;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3.bad-1"));
    EXPECT_EQ(bytes(), before);
    std::filesystem::remove_all(dir);
}

// The case met in the field: a save file left owned by root after one run with sudo, in a folder the
// player can write. The player's run reads it and sets nothing aside (it used to be renamed .bad-1
// and a fresh store started, as if progress were lost).
TEST(GameExecutable, ASaveFileOfAnotherUserIsReadAndNeverSetAside) {
    if (::geteuid() != 0 || std::system("command -v setpriv >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs root and setpriv to run the game as another user";
    const auto dir = freshDir("other-user");
    const auto save = dir / "save";
    ASSERT_EQ(runGame("--headless --frames 400 --save-dir " + save.string()).exitCode, 0);
    const auto file = save / "prefs.sqlite3";
    namespace fs = std::filesystem;
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(save, fs::perms::all);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    const std::string before = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    const RunOutput run =
        runGame("--headless --frames 30 --save-dir " + save.string() + " --data " + PD_DATA_DIR,
                "setpriv --reuid=65534 --regid=65534 --clear-groups");
    EXPECT_EQ(run.exitCode, 0) << run.text;
    EXPECT_NE(run.text.find("Progress of this run will not be saved"), std::string::npos) << run.text;
    EXPECT_FALSE(fs::exists(save / "prefs.sqlite3.bad-1")) << run.text;
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), before);
    fs::remove_all(dir);
}

// Another program reading the save file all through a run (a sqlite3 shell inside a transaction, a
// backup tool) holds up no frame: the run ends, says that its last changes could not be saved, and
// the file keeps what it held.
TEST(GameExecutable, AReaderHoldingTheStoreAllRunLongGetsTheRunSaidUnsavedAndNothingLost) {
    const auto dir = freshDir("held-store");
    ASSERT_EQ(runGame("--headless --frames 400 --save-dir " + dir.string()).exitCode, 0);
    const auto file = dir / "prefs.sqlite3";
    auto bytes = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes();
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &reader), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    const RunOutput run = runGame("--headless --frames 600 --save-dir " + dir.string());
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    EXPECT_EQ(run.exitCode, 0) << run.text;
    EXPECT_NE(run.text.find("the last changes could not be saved"), std::string::npos) << run.text;
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.sqlite3.bad-1"));
    std::filesystem::remove_all(dir);
}

// A copy of the shipped data folder that a test may break.
std::filesystem::path dataCopy(const std::filesystem::path& dir) {
    const auto data = dir / "data";
    std::filesystem::create_directories(dir);
    std::filesystem::copy(PD_DATA_DIR, data, std::filesystem::copy_options::recursive);
    return data;
}

// Files the game reads that are not files (a folder, a named pipe) or that are damaged stop start-up
// with exit 78 and the file named: no uncaught exception, no start-up that waits forever. Damaged
// English stops start-up too, as every other language falls back to it; another damaged language
// falls back to English and says so on screen.
TEST(GameExecutable, UnreadableDataFilesAndLocalisationFaultsAreStartUpErrorsOrFallBacks) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& data)> breakData;
        const char* environment;
        int exitCode;
        const char* said;
    };
    auto write = [](const std::filesystem::path& file, const char* text) {
        std::filesystem::remove_all(file);
        std::FILE* out = std::fopen(file.c_str(), "w");
        std::fputs(text, out);
        std::fclose(out);
    };
    const Case cases[] = {
        {"English folder",
         [](const std::filesystem::path& data) {
             std::filesystem::remove(data / "localization/English.xml");
             std::filesystem::create_directory(data / "localization/English.xml");
         },
         "LC_ALL=en_US.UTF-8", 78, "English.xml: is a folder"},
        {"English damaged",
         [&](const std::filesystem::path& data) { write(data / "localization/English.xml", "<Loc"); },
         "LC_ALL=en_US.UTF-8", 78, "the English texts cannot be read"},
        {"English damaged under French",
         [&](const std::filesystem::path& data) { write(data / "localization/English.xml", "<Loc"); },
         "LC_ALL=fr_FR.UTF-8", 78, "the English texts cannot be read"},
        {"French damaged",
         [&](const std::filesystem::path& data) { write(data / "localization/French.xml", "<Loc"); },
         "LC_ALL=fr_FR.UTF-8", 0, "on screen: Texts are shown in English: the French texts cannot be read."},
        {"manifest pipe",
         [](const std::filesystem::path& data) {
             std::filesystem::remove(data / "AssetManifest.xml");
             ::mkfifo((data / "AssetManifest.xml").c_str(), 0600);
         },
         "LC_ALL=en_US.UTF-8", 78, "AssetManifest.xml: is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = freshDir("data-fault");
        const auto data = dataCopy(dir);
        c.breakData(data);
        const RunOutput run = runGame(
            "--headless --frames 200 --data " + data.string() + " --save-dir " + (dir / "save").string(),
            c.environment);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.text;
        EXPECT_NE(run.text.find(c.said), std::string::npos) << run.text;
        std::filesystem::remove_all(dir);
    }
}

TEST(GameExecutable, ABrokenSettingsFileIsNamedAndStopsTheRun) {
    const auto dir = freshDir("settings");
    std::filesystem::create_directories(dir);
    const auto settings = dir / "broken.json";
    std::FILE* file = std::fopen(settings.c_str(), "w");
    std::fputs("{ \"secrets\": ", file);
    std::fclose(file);
    const RunOutput run =
        runGame("--headless --frames 1 --save-dir " + dir.string() + " --settings " + settings.string());
    EXPECT_EQ(run.exitCode, 78);
    EXPECT_NE(run.text.find("broken.json"), std::string::npos) << run.text;
    std::filesystem::remove_all(dir);
}

TEST(GameExecutable, ABrokenTableStopsStartUpWithItsResourceAndLine) {
    const auto dir = freshDir("table");
    const auto data = dir / "data";
    std::filesystem::create_directories(dir);
    std::filesystem::copy(PD_DATA_DIR, data, std::filesystem::copy_options::recursive);
    std::FILE* file = std::fopen((data / "WeaponCollection.xml").c_str(), "w");
    std::fputs("<WeaponCollection><Weapon>", file);
    std::fclose(file);
    const RunOutput run =
        runGame("--headless --frames 400 --data " + data.string() + " --save-dir " + (dir / "save").string());
    EXPECT_EQ(run.exitCode, 78) << run.text;
    EXPECT_NE(run.text.find("WeaponCollection, line 1"), std::string::npos) << run.text;
    std::filesystem::remove_all(dir);
}
