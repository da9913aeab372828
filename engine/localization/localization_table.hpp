#pragma once
// One language's texts by text key, read from a localisation file (format: docs/DATA_FORMATS.md).

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why a localisation file was refused: the file, the line (0 when it concerns the whole file) and
// what is wrong.
struct LocalizationError {
    std::string file;
    int line = 0;
    std::string message;

    // "data/localization/French.xml:12: <Text> without a key"
    std::string describe() const;
};

struct LocalizationTableResult;

class LocalizationTable {
  public:
    LocalizationTable() = default;

    // Parses a whole file's text. Refuses the file as a whole on broken XML, a root other than
    // <Localization>, an element other than <Text>, a missing or repeated key, or markup inside a
    // text. `file` names the file in the error.
    static LocalizationTableResult parse(std::string_view xml, const std::string& file);

    // Reads and parses a file; a file that cannot be read is an error too.
    static LocalizationTableResult load(const std::filesystem::path& path);

    // The text of a key; null when the table has none.
    const std::string* find(std::string_view key) const;

    std::size_t size() const { return texts_.size(); }
    // The root's language attribute, empty when absent.
    const std::string& declaredLanguage() const { return declaredLanguage_; }

  private:
    std::map<std::string, std::string, std::less<>> texts_;
    std::string declaredLanguage_;
};

// Either a table or the reason there is none.
struct LocalizationTableResult {
    std::optional<LocalizationTable> table;
    LocalizationError error;  // meaningful when table is empty
};

}  // namespace engine
