/*
 * Checks where a user's data is kept: how the folder is picked from the environment or an
 * override, how it is made on disk, and how the preference store lives in it. The tests hand over
 * a map-backed lookup in place of the real environment, so results don't depend on the machine,
 * and the disk work happens under a TempDir.
 */
#include "engine/platform/user_paths.hpp"

#include "engine/storage/user_preference_store.hpp"

#include <gtest/gtest.h>

#include <map>

#include "tests/engine/util/temp_dir.hpp"

namespace engine {
namespace {

// The lambda holds its own copy of the map, so the lookup outlives the caller's temporary. An
// absent name gives nullopt, but a name mapped to "" gives an empty string, and the cases below
// need both.
EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> variables) {
    return [variables](const char* name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

TEST(UserDataDir, FollowsTheXdgRules) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::optional<std::string> expected;  // none: an error
    };
    // XDG_DATA_HOME counts only when it is an absolute path; empty or relative, it gives way to
    // HOME. A relative HOME has nothing behind it, so that case is an error.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/puzzle-defence"},
        {{{"HOME", "/home/p"}}, "/home/p/.local/share/puzzle-defence"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/puzzle-defence"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/p"}}, "/home/p/.local/share/puzzle-defence"},
        {{{"HOME", "relative"}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto dir = defaultUserDataDir(fakeEnvironment(c.environment));
        if (c.expected) {
            ASSERT_TRUE(dir.hasValue()) << *c.expected;
            EXPECT_EQ(dir.value(), std::filesystem::path(*c.expected));
        } else {
            ASSERT_FALSE(dir.hasValue());
            EXPECT_NE(dir.error().find("--save-dir"), std::string::npos);
        }
    }
}

TEST(UserDataDir, IsCreatedWhenMissingAndTheOverrideWins) {
    testing::TempDir temp;
    const auto environment = fakeEnvironment({{"XDG_DATA_HOME", (temp / "xdg").string()}});

    const auto byDefault = prepareUserDataDir(std::nullopt, environment);
    ASSERT_TRUE(byDefault.hasValue()) << byDefault.error();
    EXPECT_EQ(byDefault.value(), temp / "xdg" / "puzzle-defence");
    EXPECT_TRUE(std::filesystem::is_directory(byDefault.value()));
    EXPECT_EQ(preferenceFilePath(byDefault.value()), temp / "xdg" / "puzzle-defence" / "prefs.sqlite3");

    // XDG_DATA_HOME is still set here, so this result shows the override taking precedence. It is
    // used as given, with no "puzzle-defence" added.
    const auto overridden = prepareUserDataDir(temp / "saves" / "nested", environment);
    ASSERT_TRUE(overridden.hasValue());
    EXPECT_EQ(overridden.value(), temp / "saves" / "nested");
    EXPECT_TRUE(std::filesystem::is_directory(overridden.value()));
}

TEST(UserDataDir, AFileInTheWayIsAnErrorNamingIt) {
    testing::TempDir temp;
    const auto file = temp.write("occupied", "x");
    // Two ways to fail: the wanted folder is itself a regular file, or its parent is.
    for (const auto& dir : {file, file / "below"}) {
        const auto result = prepareUserDataDir(dir, fakeEnvironment({}));
        ASSERT_FALSE(result.hasValue()) << dir;
        EXPECT_NE(result.error().find(dir.string()), std::string::npos) << result.error();
    }
}

TEST(UserPreferenceStore, LivesInTheSaveFolderAndOutlivesTheRun) {
    testing::TempDir temp;
    const auto saveDir = temp / "save";
    {
        // The block ends the life of `opened` before the file is opened again, so 600 has to come
        // back through prefs.sqlite3.
        auto opened = openUserPreferenceStore(saveDir, fakeEnvironment({}));
        ASSERT_EQ(opened.status, PreferenceStoreOpenStatus::Created);
        opened.store->setInt("gold", 600);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(saveDir / "prefs.sqlite3"));
    auto reopened = openUserPreferenceStore(saveDir, fakeEnvironment({}));
    EXPECT_EQ(reopened.status, PreferenceStoreOpenStatus::Opened);
    EXPECT_EQ(reopened.store->getInt("gold"), 600);

    // No save folder at all: the run goes on, unsaved.
    auto unsaved = openUserPreferenceStore(std::nullopt, fakeEnvironment({}));
    EXPECT_EQ(unsaved.status, PreferenceStoreOpenStatus::MemoryFallback);
    ASSERT_NE(unsaved.store, nullptr);
}

}  // namespace
}  // namespace engine
