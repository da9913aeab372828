/*
 * Turns settings text into an immutable, shared JSON tree and answers typed reads from it by
 * dotted path. loadFile passes the file's text to fromText, which parses it, requires an object at
 * the top and registers the secret texts before a Settings exists. The typed getters and check go
 * through findValue, which applies the secret rule, walks the path with lookUp and tests the type
 * with matches, so a getter converts a value whose type is already known.
 */
#include "engine/config/settings.hpp"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/json/json_reader.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/file_reader.hpp"

namespace engine {

namespace {
using Json = nlohmann::ordered_json;
constexpr std::string_view kSecretsRoot = "secrets";
}  // namespace

// The parsed tree and the name used in error messages. Settings holds it through a shared_ptr to
// const, so copies of a Settings read the same tree.
struct Settings::Content {
    std::string source;
    Json root = Json::object();
};

namespace {

std::string_view typeName(const Json& value) {
    switch (value.type()) {
        case Json::value_t::string:
            return "text";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a whole number";
        case Json::value_t::number_float:
            return "a decimal number";
        case Json::value_t::boolean:
            return "a true/false value";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::null:
            return "null";
        default:
            return "an unusable value";
    }
}

std::string_view expectedName(SettingType type) {
    switch (type) {
        case SettingType::Text:
            return "text";
        case SettingType::Integer:
            return "a whole number";
        case SettingType::Number:
            return "a number";
        case SettingType::Boolean:
            return "a true/false value";
        case SettingType::TextArray:
            return "a list of texts";
        case SettingType::Object:
            return "an object";
    }
    return "a value";
}

// Secret texts go to the log's redaction list; very short ones are left out, as replacing them
// would garble ordinary lines.
void registerSecrets(const Json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.size() >= 4) {
            Log::addRedaction(text);
        }
    } else if (value.is_structured()) {
        for (const auto& item : value) {
            registerSecrets(item);
        }
    }
}

bool matches(const Json& value, SettingType type) {
    switch (type) {
        case SettingType::Text:
            return value.is_string();
        // True for signed and unsigned integers alike, but not for a value stored as floating
        // point, even one like 3.0.
        case SettingType::Integer:
            return value.is_number_integer();
        case SettingType::Number:
            return value.is_number();
        case SettingType::Boolean:
            return value.is_boolean();
        case SettingType::TextArray:
            if (!value.is_array()) {
                return false;
            }
            // An empty list passes, as there is no item to fail the test.
            for (const auto& item : value) {
                if (!item.is_string()) {
                    return false;
                }
            }
            return true;
        case SettingType::Object:
            return value.is_object();
    }
    return false;
}

}  // namespace

std::string SettingsError::message() const {
    std::string text = "settings file " + file + ": ";
    if (!path.empty()) {
        text += path + ": ";
    }
    return text + fault;
}

// Starts with an empty object rather than a null pointer, because the getters dereference content_
// unchecked. A moved-from Settings has lost its content and must be assigned again before it is
// read.
Settings::Settings() : content_(std::make_shared<Content>()) {}

Settings::Settings(std::shared_ptr<const Content> content) : content_(std::move(content)) {}

Expected<Settings, SettingsError> Settings::loadFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    auto text = FileReader::read(file, FileKind::Settings);
    if (!text) {
        // For the name "data/settings.json" (18 characters) the cut falls at 20. Limiting it to
        // the message length matters because substr throws when the start lies beyond the end.
        const auto& error = text.error();
        // The message starts with the file's name, which SettingsError adds itself.
        std::string fault = error.message.substr(std::min(error.message.size(), name.size() + 2));
        if (error.fault == FileReadError::Fault::Missing)
            fault = "the file does not exist";
        return unexpected(SettingsError{name, "", fault});
    }
    return fromText(*text, name);
}

Expected<Settings, SettingsError> Settings::fromText(std::string_view text, std::string sourceName) {
    auto content = std::make_shared<Content>();
    content->source = std::move(sourceName);
    auto parsed = JsonReader::parseOrdered(text);
    if (!parsed) {
        return unexpected(SettingsError{content->source, "", parsed.error().message()});
    }
    content->root = std::move(*parsed);
    if (!content->root.is_object()) {
        return unexpected(SettingsError{content->source, "", "the top level must be an object"});
    }
    // The tree is still private to this call, so its secret texts are registered before any getter
    // can hand one out.
    if (const auto secrets = content->root.find(kSecretsRoot); secrets != content->root.end()) {
        registerSecrets(*secrets);
    }
    return Settings(std::move(content));
}

namespace {
Settings& currentSettings() {
    static Settings settings;
    return settings;
}
}  // namespace

const Settings& Settings::current() {
    return currentSettings();
}

void Settings::setCurrent(Settings settings) {
    // Assigns into the same object, so a reference obtained earlier from current() sees the new
    // values afterwards. A copy of the Settings keeps the old content.
    currentSettings() = std::move(settings);
}

const std::string& Settings::source() const {
    return content_->source;
}

bool Settings::isSecretPath(std::string_view path) {
    // Without a dot, find gives npos and substr takes the whole path, so "secrets" itself counts
    // as secret. "secrets.apiKey" does too, while "secretsOld.apiKey" does not, because the whole
    // first part is compared.
    return path.substr(0, path.find('.')) == kSecretsRoot;
}

namespace {

// Follows a dotted path; null when any part is missing or not an object.
const Json* lookUp(const Json& root, std::string_view path) {
    if (path.empty()) {
        return nullptr;
    }
    const Json* node = &root;
    std::size_t start = 0;
    // For "a.b" start goes 0, 2, 4 and the loop ends as 4 exceeds the length 3. The test lets
    // start equal the length so that "a." runs once more, finds an empty part and is rejected
    // instead of answering for "a".
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('.', start), path.size());
        const std::string part(path.substr(start, end - start));
        if (part.empty() || !node->is_object()) {
            return nullptr;
        }
        const auto found = node->find(part);
        if (found == node->end()) {
            return nullptr;
        }
        node = &*found;
        start = end + 1;
    }
    return node;
}

}  // namespace

bool Settings::has(std::string_view path) const {
    // A member whose value is null counts as present, and so does one under "secrets".
    return lookUp(content_->root, path) != nullptr;
}

namespace {

// Exactly one of the two is set: value on success, pointing into the tree and valid while its
// content lives, or error.
struct Found {
    const Json* value = nullptr;
    std::optional<SettingsError> error;
};

Found findValue(const Json& root, const std::string& source, std::string_view path, SettingType type,
                bool secretRead) {
    const std::string name(path);
    // Checked before the lookup, so the refusal is the same whether or not the secret exists.
    if (!secretRead && Settings::isSecretPath(path)) {
        return {nullptr, SettingsError{source, name, "is secret and can only be read as a secret"}};
    }
    const Json* value = lookUp(root, path);
    if (value == nullptr) {
        return {nullptr, SettingsError{source, name, "is missing"}};
    }
    // A member holding null gets this far and is reported as "must be text but is null", not as
    // missing.
    if (!matches(*value, type)) {
        std::string fault =
            "must be " + std::string(expectedName(type)) + " but is " + std::string(typeName(*value));
        // The general wording would read "must be a list of texts but is a list", which hides that
        // an item is at fault.
        if (type == SettingType::TextArray && value->is_array()) {
            fault = "must be a list of texts but holds another kind of value";
        }
        if (type == SettingType::Integer && value->is_number_float()) {
            fault = "must be a whole number but is a decimal number";
        }
        return {nullptr, SettingsError{source, name, std::move(fault)}};
    }
    return {value, std::nullopt};
}

std::vector<std::string> toStrings(const Json& array) {
    std::vector<std::string> result;
    result.reserve(array.size());
    for (const auto& item : array) {
        // get throws on an item that is not text, so callers must have passed the TextArray test
        // first.
        result.push_back(item.get<std::string>());
    }
    return result;
}

}  // namespace

Expected<std::string, SettingsError> Settings::getString(std::string_view path) const {
    auto found = findValue(content_->root, content_->source, path, SettingType::Text, false);
    if (found.error) {
        return unexpected(std::move(*found.error));
    }
    return found.value->get<std::string>();
}

Expected<std::int32_t, SettingsError> Settings::getInt(std::string_view path) const {
    auto found = findValue(content_->root, content_->source, path, SettingType::Integer, false);
    if (found.error) {
        return unexpected(std::move(*found.error));
    }
    const Json& value = *found.value;
    bool fits = false;
    std::int64_t number = 0;
    // Unsigned values are compared as unsigned, since 18446744073709551615 read as a signed 64-bit
    // number would turn into -1 and pass the range test. 2147483647 fits, 2147483648 does not.
    if (value.is_number_unsigned()) {
        const auto unsignedNumber = value.get<std::uint64_t>();
        fits = unsignedNumber <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
        number = fits ? static_cast<std::int64_t>(unsignedNumber) : 0;
    } else {
        number = value.get<std::int64_t>();
        fits = number >= std::numeric_limits<std::int32_t>::min() &&
               number <= std::numeric_limits<std::int32_t>::max();
    }
    if (!fits) {
        return unexpected(SettingsError{content_->source, std::string(path), "is out of the 32-bit range"});
    }
    return static_cast<std::int32_t>(number);
}

Expected<double, SettingsError> Settings::getNumber(std::string_view path) const {
    auto found = findValue(content_->root, content_->source, path, SettingType::Number, false);
    if (found.error) {
        return unexpected(std::move(*found.error));
    }
    // Whole numbers are accepted too, so 5 comes back as 5.0.
    return found.value->get<double>();
}

Expected<bool, SettingsError> Settings::getBool(std::string_view path) const {
    auto found = findValue(content_->root, content_->source, path, SettingType::Boolean, false);
    if (found.error) {
        return unexpected(std::move(*found.error));
    }
    return found.value->get<bool>();
}

Expected<std::vector<std::string>, SettingsError> Settings::getStringArray(std::string_view path) const {
    auto found = findValue(content_->root, content_->source, path, SettingType::TextArray, false);
    if (found.error) {
        return unexpected(std::move(*found.error));
    }
    return toStrings(*found.value);
}

Expected<std::vector<std::string>, SettingsError> Settings::getKeys(std::string_view path) const {
    auto found = findValue(content_->root, content_->source, path, SettingType::Object, false);
    if (found.error) {
        return unexpected(std::move(*found.error));
    }
    std::vector<std::string> keys;
    // ordered_json keeps members in insertion order, where a plain nlohmann::json would sort them
    // by name.
    for (const auto& item : found.value->items()) {
        keys.push_back(item.key());
    }
    return keys;
}

Expected<Secret<std::string>, SettingsError> Settings::getSecret(std::string_view path) const {
    // Passing true skips the secret refusal in findValue; the text leaves wrapped in Secret
    // instead.
    auto found = findValue(content_->root, content_->source, path, SettingType::Text, true);
    if (found.error) {
        return unexpected(std::move(*found.error));
    }
    return Secret<std::string>(found.value->get<std::string>());
}

Expected<Secret<std::vector<std::string>>, SettingsError> Settings::getSecretArray(
    std::string_view path) const {
    auto found = findValue(content_->root, content_->source, path, SettingType::TextArray, true);
    if (found.error) {
        return unexpected(std::move(*found.error));
    }
    return Secret<std::vector<std::string>>(toStrings(*found.value));
}

std::vector<SettingsError> Settings::check(std::span<const RequiredSetting> required) const {
    std::vector<SettingsError> errors;
    for (const auto& setting : required) {
        // Secret paths are allowed because the value is dropped and just the error is kept. The
        // loop goes on after a fault, so one call reports the whole set.
        auto found = findValue(content_->root, content_->source, setting.path, setting.type, true);
        if (found.error) {
            errors.push_back(std::move(*found.error));
        }
    }
    return errors;
}

}  // namespace engine
