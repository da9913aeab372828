#pragma once
// A folder of its own under the system's temporary folder for one test (a save folder, a copy of
// the data folder): empty when made, removed with everything in it when the object goes.

#include <filesystem>
#include <string>

namespace test_support {

class TempFolder {
  public:
    // `/tmp/<prefix>-<process id>`, made afresh (a leftover of an earlier run is removed first).
    explicit TempFolder(const std::string& prefix);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace test_support
