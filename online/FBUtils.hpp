#pragma once
// Static helpers of the social flows: the reply parser, graph picture paths and the readers of the
// graph's profile, friends and picture address replies. Replies are outside input: every reader
// returns nothing (or an empty value) for a text that is not what it expects, never throws.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class FBUtils {
  public:
    FBUtils() = delete;

    // The reply as a JSON object; an empty object when a number overflows (logged); nothing for a
    // text that is not JSON, the word "error", an array or a single value.
    static std::optional<nlohmann::json> DeserializeServerResponse(const std::string& response);

    // "/{id}/picture?g" + "&width=W" + "&height=H" + "&type=T" (each when given) + "&redirect=false".
    static std::string GetPictureURL(const std::string& userId,
                                     std::optional<std::int32_t> width = std::nullopt,
                                     std::optional<std::int32_t> height = std::nullopt,
                                     std::optional<std::string> type = std::nullopt);

    // "first_name" of the reply object when it has one (a text), else nothing in the map.
    static std::map<std::string, std::string> DeserializeJSONProfile(const std::string& reply);
    // "invitable_friends"."data" followed by "friends"."data" (arrays of objects); empty otherwise.
    // Entries whose "id" is not 1 to 32 digits are dropped: ids end up in graph paths.
    static nlohmann::json DeserializeJSONFriends(const std::string& reply);
    // "data"."url" of the reply object; none when absent or not a text.
    static std::optional<std::string> DeserializePictureURLString(const std::string& reply);

    // Whether a social user id may be used in a graph path: 1 to 32 decimal digits.
    static bool IsUsableUserId(const std::string& id);

    // Reply values: an integer from a JSON integer within 32 bits, a fraction rounded half to even
    // (within 32 bits), a text holding an integer, or null as 0; none for anything else.
    static std::optional<std::int32_t> ReadNumber(const nlohmann::json& value);
    // A text from a JSON text or number; none for null and anything else.
    static std::optional<std::string> ReadText(const nlohmann::json& value);
};
