/*
 * Reads a localisation file, checks its structure and builds a map from key to text. load fetches
 * the contents and hands them to parse, which stops at the first problem and returns it with its
 * line. A table comes back only when the whole file has passed, so callers do not see a partly
 * filled one.
 */
#include "engine/localization/localization_table.hpp"

#include "engine/resources/file_reader.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace engine {
namespace {

// Adds one to the newlines before offset: in "a\nb\nc", offset 4 has two before it, so the line is
// 3. A negative offset, pugixml's sign for an unknown place, gives 1.
int lineAt(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0)
        return 1;
    std::size_t end = std::min(text.size(), static_cast<std::size_t>(offset));
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

LocalizationTableResult failure(const std::string& file, int line, std::string message) {
    LocalizationTableResult result;
    result.error = LocalizationError{file, line, std::move(message)};
    return result;
}

}  // namespace

std::string LocalizationError::describe() const {
    std::ostringstream out;
    out << file;
    if (line > 0)
        out << ':' << line;
    out << ": " << message;
    return out.str();
}

LocalizationTableResult LocalizationTable::parse(std::string_view xml, const std::string& file) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        return failure(file, lineAt(xml, parsed.offset), std::string("broken XML: ") + parsed.description());
    }
    pugi::xml_node root = document.document_element();
    if (!root || std::string_view(root.name()) != "Localization") {
        int line = root ? lineAt(xml, root.offset_debug()) : 1;
        return failure(file, line, "the root element must be <Localization>");
    }

    LocalizationTable table;
    table.declaredLanguage_ = root.attribute("language").value();
    std::map<std::string, int, std::less<>> keyLines;
    for (pugi::xml_node node : root.children()) {
        // Stray text between the entries is skipped, not refused.
        if (node.type() != pugi::node_element)
            continue;
        int line = lineAt(xml, node.offset_debug());
        if (std::string_view(node.name()) != "Text") {
            return failure(file, line,
                           std::string("unexpected element <") + node.name() + ">, expected <Text>");
        }
        // pugixml gives an empty string for an absent attribute, so the check below catches both a
        // missing and an empty key.
        std::string key = node.attribute("key").value();
        if (key.empty())
            return failure(file, line, "<Text> without a key");
        if (auto seen = keyLines.find(key); seen != keyLines.end()) {
            return failure(
                file, line,
                "key \"" + key + "\" appears twice (first on line " + std::to_string(seen->second) + ")");
        }
        // Joins text and CDATA pieces in document order, since pugixml keeps them as separate
        // nodes. An entry with no content is stored with an empty text.
        std::string text;
        for (pugi::xml_node part : node.children()) {
            if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) {
                text += part.value();
            } else if (part.type() == pugi::node_element) {
                return failure(file, lineAt(xml, part.offset_debug()),
                               "the text of key \"" + key + "\" holds the element <" + part.name() +
                                   ">; texts are plain text");
            }
        }
        // Copies key, so it has to come before the move on the next line.
        keyLines.emplace(key, line);
        table.texts_.emplace(std::move(key), std::move(text));
    }
    LocalizationTableResult result;
    result.table = std::move(table);
    return result;
}

LocalizationTableResult LocalizationTable::load(const std::filesystem::path& path) {
    auto text = FileReader::read(path, FileKind::Localisation);
    if (!text) {
        const std::string& message = text.error().message;
        // describe() puts the file name in front itself, so the size of a "path: " prefix is cut
        // off: 8 characters for a path of 6. std::min keeps substr from throwing when the message
        // is shorter.
        return failure(path.string(), 0, message.substr(std::min(message.size(), path.string().size() + 2)));
    }
    return parse(*text, path.string());
}

// The pointer leads into the map and must not outlive the table or an assignment to it, so
// Localization::get copies the text at once.
const std::string* LocalizationTable::find(std::string_view key) const {
    auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

}  // namespace engine
