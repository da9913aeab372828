#pragma once
// Text resources from the game's data folder. A resource name is a relative path under that folder
// ("LevelCollection" -> <data>/LevelCollection.xml; "localization/English.xml" as given). Names that
// could leave the folder or that are not plain paths are refused with a clear error.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/util/expected.hpp"

namespace engine {

enum class ResourceFault { InvalidName, Missing, Unreadable };

struct ResourceError {
    ResourceFault fault;
    std::string message;  // names the resource and what is wrong with it
};

// One data folder. Resources holds the run's.
class ResourceFolder {
  public:
    explicit ResourceFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }

    // Empty when the name is usable; otherwise why not. Refused: empty names, absolute paths,
    // backslashes, NUL and other control characters, ".." parts, empty parts ("a//b", "a/") and
    // names that end in a folder separator.
    static std::string checkName(std::string_view name);

    // The file a relative path names under the root (the name is checked, the file is not).
    Expected<std::filesystem::path, ResourceError> resolve(std::string_view relativePath) const;

    // The content of <root>/<name>.xml. Logs one line when it fails.
    Expected<std::string, ResourceError> loadText(std::string_view name) const;

    // The content of <root>/<relativePath>, extension included. Logs one line when it fails.
    Expected<std::string, ResourceError> loadFile(std::string_view relativePath) const;

    bool exists(std::string_view relativePath) const;

  private:
    std::filesystem::path root_;
};

// The run's data folder and its resources.
class Resources {
  public:
    // Sets the data folder (the game's --data DIR).
    static void setDataDir(std::filesystem::path dir);

    // The data folder: the one set, else "data" beside the executable when that exists, else the
    // source tree's data folder.
    static const std::filesystem::path& dataDir();

    static const ResourceFolder& folder();

    // See ResourceFolder.
    static Expected<std::string, ResourceError> loadText(std::string_view name) {
        return folder().loadText(name);
    }
    static Expected<std::string, ResourceError> loadFile(std::string_view relativePath) {
        return folder().loadFile(relativePath);
    }
    static Expected<std::filesystem::path, ResourceError> resolve(std::string_view relativePath) {
        return folder().resolve(relativePath);
    }
};

}  // namespace engine
