/*
 * Parses replies and builds picture paths, keeping no state. DeserializeServerResponse tells an
 * overflowing number from bad text, while the graph readers use parseOrDiscarded and look at just
 * the fields they need. Kinds are tested before values are taken, because nlohmann's typed access
 * throws on a mismatch. ReadNumber and ReadText are the lenient field readers behind BackupReply.
 */
#include "online/FBUtils.hpp"

#include <cmath>
#include <limits>

#include "engine/json/json_reader.hpp"
#include "engine/log/log.hpp"
#include "online/PlayerBackup.hpp"

std::optional<nlohmann::json> FBUtils::DeserializeServerResponse(const std::string& response) {
    // Checked on the raw text, so a reply nested too deeply is never parsed.
    if (engine::JsonReader::firstTooDeep(response, engine::JsonReader::kDefaultMaxDepth) != std::string::npos)
        return std::nullopt;
    // out_of_range derives from nlohmann's general exception, so its handler has to come first. A
    // number such as 1e999 ends there.
    try {
        nlohmann::json parsed = nlohmann::json::parse(response);
        if (parsed.is_object())
            return parsed;
        return std::nullopt;
    } catch (const nlohmann::json::out_of_range& overflow) {
        engine::logWarning() << overflow.what();
        return nlohmann::json::object();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string FBUtils::GetPictureURL(const std::string& userId, std::optional<std::int32_t> width,
                                   std::optional<std::int32_t> height, std::optional<std::string> type) {
    // The bare "g" opens the query, so each later parameter can start with "&": id 42 with width
    // 100 gives "/42/picture?g&width=100&redirect=false".
    std::string path = "/" + userId + "/picture?g";
    if (width)
        path += "&width=" + std::to_string(*width);
    if (height)
        path += "&height=" + std::to_string(*height);
    if (type)
        path += "&type=" + *type;
    return path + "&redirect=false";
}

std::map<std::string, std::string> FBUtils::DeserializeJSONProfile(const std::string& reply) {
    std::map<std::string, std::string> profile;
    const nlohmann::json parsed = engine::JsonReader::parseOrDiscarded(reply);
    if (parsed.is_object() && parsed.contains("first_name") && parsed["first_name"].is_string()) {
        profile["first_name"] = parsed["first_name"].get<std::string>();
    }
    return profile;
}

bool FBUtils::IsUsableUserId(const std::string& id) {
    if (id.empty() || id.size() > 32)
        return false;
    // Plain character comparison, independent of the locale; it rules out "/", "?" and "&", which
    // would change the path.
    for (char c : id) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

nlohmann::json FBUtils::DeserializeJSONFriends(const std::string& reply) {
    nlohmann::json friends = nlohmann::json::array();
    const nlohmann::json parsed = engine::JsonReader::parseOrDiscarded(reply);
    if (!parsed.is_object())
        return friends;
    // The order of the groups sets the order of the result. An id found in both groups appears
    // twice.
    for (const char* group : {"invitable_friends", "friends"}) {
        if (!parsed.contains(group) || !parsed[group].is_object())
            continue;
        // value() returns a temporary, and binding it to a const reference keeps it alive for the
        // loop. A missing "data" becomes null and is skipped by the array test.
        const nlohmann::json& data = parsed[group].value("data", nlohmann::json());
        if (!data.is_array())
            continue;
        for (const nlohmann::json& entry : data) {
            if (entry.is_object() && entry.contains("id") && entry["id"].is_string() &&
                IsUsableUserId(entry["id"].get<std::string>())) {
                friends.push_back(entry);
            }
        }
    }
    return friends;
}

std::optional<std::string> FBUtils::DeserializePictureURLString(const std::string& reply) {
    const nlohmann::json parsed = engine::JsonReader::parseOrDiscarded(reply);
    if (!parsed.is_object() || !parsed.contains("data") || !parsed["data"].is_object())
        return std::nullopt;
    const nlohmann::json& data = parsed["data"];
    if (!data.contains("url") || !data["url"].is_string())
        return std::nullopt;
    return data["url"].get<std::string>();
}

std::optional<std::int32_t> FBUtils::ReadNumber(const nlohmann::json& value) {
    if (value.is_null())
        return 0;
    if (value.is_number_float()) {
        // For example, 2.5 becomes 2 and 3.5 becomes 4.
        const double rounded = std::nearbyint(value.get<double>());  // halves to even (default mode)
        // Tested before the cast, since converting a double outside the target range is undefined.
        // 2147483647.4 rounds to the maximum and passes; 2147483647.5 rounds up to 2147483648 and
        // is refused.
        if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min() ||
            rounded > std::numeric_limits<std::int32_t>::max()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(rounded);
    }
    return PlayerBackup::ReadInt(value);
}

std::optional<std::string> FBUtils::ReadText(const nlohmann::json& value) {
    if (value.is_string())
        return value.get<std::string>();
    // Covers signed and unsigned integers, so 42 gives "42"; a fraction gives none.
    if (value.is_number_integer())
        return value.dump();
    return std::nullopt;
}
