#pragma once
// The one way the game reads a file it is given (tables, localisation, the asset manifest, settings,
// fonts, pictures, sounds). It refuses what is not a regular file (a folder, a named pipe, a device,
// a link to one: a pipe would hang start-up, /dev/zero would read until memory runs out) and caps
// the size per kind of file, well above the largest shipped one. Every error names the file.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/util/expected.hpp"

namespace engine {

enum class FileKind { Table, Localisation, Manifest, Settings, Font, Picture, Sound, Other };

struct FileReadError {
    enum class Fault { Missing, NotAFile, TooLarge, Unreadable };
    Fault fault = Fault::Unreadable;
    std::string message;  // "<file>: is a folder, not a file" and the like
};

class FileReader {
  public:
    // The largest file of a kind that is read, in bytes.
    static std::uint64_t sizeCap(FileKind kind);
    // The kind a data-folder name stands for: "localization/..." texts, ".xml" tables, pictures and
    // sounds by their extensions.
    static FileKind kindOf(std::string_view relativePath);

    // The whole content of the file.
    static Expected<std::string, FileReadError> read(const std::filesystem::path& file, FileKind kind);

    // The same checks without reading, for libraries that open the file by its path themselves.
    static Expected<std::uint64_t, FileReadError> check(const std::filesystem::path& file, FileKind kind);
};

}  // namespace engine
