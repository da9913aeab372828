/*
 * Parses JSON text behind a nesting check and turns nlohmann's exceptions into JsonReadError
 * values with a line and column. The public parse calls go through parseBounded, which runs
 * firstTooDeep and hands the text to nlohmann only when that finds nothing. errorAt converts byte
 * offsets to positions for both kinds of failure. No state is kept between calls.
 */
#include "engine/json/json_reader.hpp"

namespace engine {
namespace {

JsonReadError errorAt(std::string_view text, std::size_t byte, const std::string& what) {
    JsonReadError error;
    error.line = 1;
    error.column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
    error.fault = "malformed JSON at line " + std::to_string(error.line) + ", column " +
                  std::to_string(error.column) + ": " + what;
    return error;
}

// nlohmann's description of a syntax fault without its prefix and without the text it last read.
std::string describe(const nlohmann::json::exception& error) {
    std::string what = error.what();
    // Cutting the tail first keeps the colon search below from matching the one after "last read".
    if (const auto cut = what.find("; last read"); cut != std::string::npos)
        what.erase(cut);
    if (const auto colon = what.find(": "); colon != std::string::npos)
        what.erase(0, colon + 2);
    return what;
}

template <class Json>
Expected<Json, JsonReadError> parseBounded(std::string_view text, int maxDepth) {
    if (const std::size_t deep = JsonReader::firstTooDeep(text, maxDepth); deep != std::string_view::npos) {
        return unexpected(errorAt(text, deep, "nested deeper than " + std::to_string(maxDepth) + " levels"));
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // nlohmann counts byte from 1 while errorAt takes an offset from 0; the test keeps 0 from
        // wrapping round to a huge value.
        return unexpected(errorAt(text, error.byte > 0 ? error.byte - 1 : 0, describe(error)));
    } catch (const nlohmann::json::exception& error) {
        return unexpected(errorAt(text, 0, describe(error)));
    }
}

}  // namespace

// With maxDepth 1, "[[1]]" reaches depth 2 at its second bracket, so 1 is returned. Bracket kinds
// are not matched up, since the parser refuses a mismatch later.
std::size_t JsonReader::firstTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Stray closing brackets leave depth at 0, as a negative count would let later
            // openings past the limit.
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string JsonReader::positionOf(std::string_view text, std::size_t byte) {
    const JsonReadError at = errorAt(text, byte, "");
    return "line " + std::to_string(at.line) + ", column " + std::to_string(at.column);
}

Expected<nlohmann::ordered_json, JsonReadError> JsonReader::parseOrdered(std::string_view text,
                                                                         int maxDepth) {
    return parseBounded<nlohmann::ordered_json>(text, maxDepth);
}

Expected<nlohmann::json, JsonReadError> JsonReader::parse(std::string_view text, int maxDepth) {
    return parseBounded<nlohmann::json>(text, maxDepth);
}

nlohmann::json JsonReader::parseOrDiscarded(std::string_view text, int maxDepth) {
    auto parsed = parse(text, maxDepth);
    if (!parsed)
        return nlohmann::json(nlohmann::json::value_t::discarded);
    return std::move(*parsed);
}

}  // namespace engine
