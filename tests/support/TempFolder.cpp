#include "tests/support/TempFolder.hpp"

#include <unistd.h>

#include <system_error>

namespace test_support {

TempFolder::TempFolder(const std::string& prefix)
    : path_(std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;  // a folder that cannot be removed must not end the test run
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace test_support
