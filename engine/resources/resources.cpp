/*
 * Turns names relative to the data folder into file contents. checkName vets a name, resolve joins
 * it to the root, and loadFile reads it under the limit of its kind, logging a failure before
 * returning it. The static half keeps one folder for the whole process: the one set by the caller,
 * or a default searched for on first use.
 */
#include "engine/resources/resources.hpp"

#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "engine/log/log.hpp"
#include "engine/resources/file_reader.hpp"

namespace engine {
namespace {

// Quotes a name for a message with control characters shown as \xNN, so a bad name cannot break
// the log line.
std::string quoted(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "\"";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned byte matters: with a signed char, UTF-8 bytes would be negative and be
        // escaped as well. A line feed, 0x0A, comes out as \x0A.
        if (byte < 0x20 || byte == 0x7F) {
            text += "\\x";
            text += kHex[byte >> 4u];
            text += kHex[byte & 0xFu];
        } else {
            text += c;
        }
    }
    return text + "\"";
}

}  // namespace

// Returns what is wrong with the name, or an empty text when it may be used. The tests work on the
// text alone and do not touch the disk.
std::string ResourceFolder::checkName(std::string_view name) {
    if (name.empty()) {
        return "the name is empty";
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return "the name contains a control character";
        }
        if (c == '\\') {
            return "the name contains a backslash (use / between folders)";
        }
    }
    // Tested before the parts so that "/x" gets this message rather than the one for an empty
    // part. Joining an absolute path to the root would drop the root.
    if (name.front() == '/') {
        return "the name is an absolute path";
    }
    std::size_t start = 0;
    for (;;) {
        // min turns npos into the end of the name, so the last part is handled like the others:
        // "a/b" gives "a", then "b".
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        // Catches "a//b" and also "a/", where start equals the size and the last part is empty.
        if (part.empty()) {
            return "the name has an empty part";
        }
        // Only a whole part counts; "a..b" is accepted.
        if (part == "..") {
            return "the name leaves the data folder (..)";
        }
        if (end == name.size()) {
            break;
        }
        start = end + 1;
    }
    return {};
}

Expected<std::filesystem::path, ResourceError> ResourceFolder::resolve(std::string_view relativePath) const {
    if (const std::string problem = checkName(relativePath); !problem.empty()) {
        return unexpected(ResourceError{ResourceFault::InvalidName,
                                        "resource " + quoted(relativePath) + " refused: " + problem});
    }
    return root_ / std::filesystem::path(std::string(relativePath));
}

bool ResourceFolder::exists(std::string_view relativePath) const {
    const auto file = resolve(relativePath);
    std::error_code ec;
    // With an error code, a failed lookup gives false instead of an exception.
    return file && std::filesystem::is_regular_file(*file, ec);
}

Expected<std::string, ResourceError> ResourceFolder::loadText(std::string_view name) const {
    // Checked before the suffix is added, since that could hide a fault: an empty name would
    // become ".xml" and pass.
    if (const std::string problem = checkName(name); !problem.empty()) {
        return loadFile(name);  // reports the refusal under the name as given
    }
    return loadFile(std::string(name) + ".xml");
}

Expected<std::string, ResourceError> ResourceFolder::loadFile(std::string_view relativePath) const {
    auto file = resolve(relativePath);
    if (!file) {
        Log::error(file.error().message);
        return unexpected(file.error());
    }
    // The kind comes from the relative name, as the "localization/" test needs it to start there.
    auto content = FileReader::read(*file, FileReader::kindOf(relativePath));
    if (!content) {
        // Missing stays a fault of its own; a folder, an oversized file and a read error are all
        // reported as Unreadable.
        const bool missing = content.error().fault == FileReadError::Fault::Missing;
        ResourceError error{
            missing ? ResourceFault::Missing : ResourceFault::Unreadable,
            missing ? "resource " + quoted(relativePath) + " not found in " + root_.string()
                    : "resource " + quoted(relativePath) + " refused: " + content.error().message};
        if (missing)
            Log::warning(error.message);
        else
            Log::error(error.message);
        return unexpected(std::move(error));
    }
    return std::move(*content);
}

namespace {

struct DataDirState {
    std::optional<std::filesystem::path> chosen;
    std::optional<ResourceFolder> folder;
};

// A local static is built on the first call, so the state is ready even for code that runs during
// static initialisation.
DataDirState& dataDirState() {
    static DataDirState state;
    return state;
}

// Looks for "data" beside the running program, found through the /proc/self/exe link. If the link
// cannot be read or there is no such folder, the source tree's "data" is returned without checking
// that it exists.
std::filesystem::path findDefaultDataDir() {
    std::error_code ec;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto besideExecutable = executable.parent_path() / "data";
        if (std::filesystem::is_directory(besideExecutable, ec)) {
            return besideExecutable;
        }
    }
    return std::filesystem::path(PD_SOURCE_DIR) / "data";
}

}  // namespace

void Resources::setDataDir(std::filesystem::path dir) {
    auto& state = dataDirState();
    state.chosen = std::move(dir);
    // emplace destroys the folder in use and builds the new one in its place, so references from
    // folder() or dataDir() must not be kept across this call.
    state.folder.emplace(*state.chosen);
}

const std::filesystem::path& Resources::dataDir() {
    return folder().root();
}

const ResourceFolder& Resources::folder() {
    auto& state = dataDirState();
    // The default search runs at most once; its result stays until setDataDir replaces it.
    if (!state.folder) {
        state.folder.emplace(state.chosen ? *state.chosen : findDefaultDataDir());
    }
    return *state.folder;
}

}  // namespace engine
