#pragma once
// The one way the game reads JSON from outside (settings, server replies, downloaded catalogues).
// nlohmann's parser and value destructor recurse once per nesting level, so a hostile text of
// a few hundred thousand '[' overflows the stack; the reader refuses any text nested deeper than
// a limit before handing it to nlohmann. Errors give the line and column but never the text read,
// which may be part of a secret.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/util/expected.hpp"

namespace engine {

struct JsonReadError {
    std::size_t line = 0;    // from 1; 0 when unknown
    std::size_t column = 0;  // from 1
    std::string fault;       // "malformed JSON at line 3, column 7: ..." and the like

    const std::string& message() const { return fault; }
};

class JsonReader {
  public:
    // Deeper than any document the game reads or writes by a wide margin.
    static constexpr int kDefaultMaxDepth = 64;

    // Parses text as one JSON document (objects keep their keys' order of appearance).
    static Expected<nlohmann::ordered_json, JsonReadError> parseOrdered(std::string_view text,
                                                                        int maxDepth = kDefaultMaxDepth);
    // The same with objects sorted by key.
    static Expected<nlohmann::json, JsonReadError> parse(std::string_view text,
                                                         int maxDepth = kDefaultMaxDepth);

    // The document, or a discarded value (is_discarded()) for a text that is malformed or too deep:
    // nlohmann::json::parse(text, nullptr, false) with the nesting limit, for readers that only
    // need to know whether the text is usable.
    static nlohmann::json parseOrDiscarded(std::string_view text, int maxDepth = kDefaultMaxDepth);

    // Where the text first goes deeper than maxDepth arrays and objects (strings are skipped);
    // npos when it never does. Linear, no recursion.
    static std::size_t firstTooDeep(std::string_view text, int maxDepth);

    // "line L, column C" of a byte offset, both counted from 1.
    static std::string positionOf(std::string_view text, std::size_t byte);
};

}  // namespace engine
