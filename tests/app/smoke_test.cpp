#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The built executable answers --version; a placeholder until the app's own tests arrive.
TEST(GameExecutable, PrintsVersion) {
    std::FILE* pipe = popen((std::string(PD_GAME_BINARY) + " --version").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[128] = {};
    std::fgets(buffer, sizeof buffer, pipe);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(std::string(buffer).rfind("game ", 0), 0u);
}
