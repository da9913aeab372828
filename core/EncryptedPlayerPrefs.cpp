/*
 * Writes a value to the store next to a digest of it, and hands the value back only when that
 * digest can be computed again from what is stored. A write draws a key index, builds the digest
 * from the type word, private key, indexed key and value text, then stores value, digest and
 * index. A read takes the index back from the store, rebuilds the digest and compares. All of it
 * shares one process-wide state, so the store and the keys have to be installed before the first
 * read or write.
 */
#include "core/EncryptedPlayerPrefs.hpp"

#include <charconv>
#include <random>

#include "engine/crypto/md5.hpp"
#include "engine/log/log.hpp"

namespace {

// The type word goes into the digest, so a check written for the integer 42 does not match the
// text "42". These words and the two suffixes are part of the stored format: changing one makes
// existing entries fail their check.
constexpr std::string_view intTypeWord = "int";
constexpr std::string_view stringTypeWord = "string";
constexpr std::string_view checkSuffix = "_encryption_check";
constexpr std::string_view usedKeySuffix = "_used_key";

struct PrefsState {
    std::shared_ptr<engine::PreferenceStore> store;
    std::string privateKey;
    std::vector<std::string> keys;
    std::mt19937 indexDraw{std::random_device{}()};
};

// The function-local static is built on the first call, so the state exists whichever function is
// used first.
PrefsState& state() {
    static PrefsState instance;
    return instance;
}

bool isPrintableAscii(const std::string& text) {
    for (char c : text) {
        // Bytes of 0x80 and above are refused whether char is signed or not: signed they are
        // negative and fall below 0x20, unsigned they exceed 0x7E.
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

}  // namespace

void EncryptedPlayerPrefs::InstallStore(std::shared_ptr<engine::PreferenceStore> store) {
    state().store = std::move(store);
}

std::optional<std::string> EncryptedPlayerPrefs::InstallKeys(const std::string& privateKey,
                                                             const std::vector<std::string>& keys) {
    if (privateKey.size() != privateKeyLength || !isPrintableAscii(privateKey)) {
        return "the private key must be " + std::to_string(privateKeyLength) + " printable ASCII characters";
    }
    if (keys.size() != keyCount) {
        return "there must be " + std::to_string(keyCount) + " keys, found " + std::to_string(keys.size());
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].size() != keyLength || !isPrintableAscii(keys[i])) {
            return "key " + std::to_string(i) + " must be " + std::to_string(keyLength) +
                   " printable ASCII characters";
        }
    }
    // Nothing is assigned until every check has passed, so a refusal cannot leave a new private
    // key beside old keys.
    state().privateKey = privateKey;
    state().keys = keys;
    // The log learns the key texts as redactions once they are accepted.
    engine::Log::addRedaction(privateKey);
    for (const std::string& key : keys) {
        engine::Log::addRedaction(key);
    }
    return std::nullopt;
}

// The index draw keeps its sequence; only SeedKeyIndexDraw restarts it.
void EncryptedPlayerPrefs::Reset() {
    state().store.reset();
    state().privateKey.clear();
    state().keys.clear();
}

bool EncryptedPlayerPrefs::IsReady() {
    // Counting the keys is enough, because InstallKeys is the one place that fills them and it
    // sets the private key in the same call.
    return state().store != nullptr && state().keys.size() == keyCount;
}

namespace {

// The callers install store and keys before any use; say once when one of them did not.
bool readyOrReported() {
    if (EncryptedPlayerPrefs::IsReady()) {
        return true;
    }
    engine::Log::once(engine::LogLevel::Error, "EncryptedPlayerPrefs.notReady",
                      "protected preferences used before their store and keys were installed");
    return false;
}

}  // namespace

const std::vector<std::string>& EncryptedPlayerPrefs::keys() {
    return state().keys;
}

const std::string& EncryptedPlayerPrefs::privateKey() {
    return state().privateKey;
}

void EncryptedPlayerPrefs::SeedKeyIndexDraw(std::uint32_t seed) {
    state().indexDraw.seed(seed);
}

std::int32_t EncryptedPlayerPrefs::DrawKeyIndex() {
    // An integer draw: scaling a float in [0, 1) by 5 can round up to 5 and index past the keys.
    std::uniform_int_distribution<std::int32_t> draw(0, static_cast<std::int32_t>(keyCount) - 1);
    return draw(state().indexDraw);
}

std::string EncryptedPlayerPrefs::Md5(std::string_view text) {
    return engine::md5Hex(text);
}

std::string EncryptedPlayerPrefs::IntText(std::int32_t value) {
    // The longest value, "-2147483648", takes 11 characters, so the conversion cannot run out of
    // room. to_chars writes no terminator, which is why the string ends at result.ptr.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Joins the parts with underscores and hashes the result. For SetInt with value -15 and index 2
// the input is "int_", the private key, "_", keys[2] and "_-15". The order and the separators must
// stay the same for writing and reading, since both go through here.
std::string EncryptedPlayerPrefs::CheckDigest(std::string_view typeWord, std::int32_t index,
                                              std::string_view valueText) {
    const auto& keys = state().keys;
    if (keys.size() != keyCount || index < 0 || index >= static_cast<std::int32_t>(keyCount)) {
        return {};
    }
    std::string input;
    // The 3 counts the underscores between the four parts.
    input.reserve(typeWord.size() + privateKeyLength + keyLength + valueText.size() + 3);
    input.append(typeWord).append("_").append(state().privateKey).append("_");
    input.append(keys[static_cast<std::size_t>(index)]).append("_").append(valueText);
    return Md5(input);
}

// Keeps its own reference to the store, so the commit reaches the store where the group began even
// if Reset or InstallStore runs in between.
EncryptedPlayerPrefs::Group::Group() : store_(state().store) {
    if (store_)
        store_->beginGroup();
}

EncryptedPlayerPrefs::Group::~Group() {
    if (store_)
        store_->commitGroup();
}

void EncryptedPlayerPrefs::SetInt(const std::string& key, std::int32_t value) {
    if (!readyOrReported()) {
        return;
    }
    auto& store = *state().store;
    const std::int32_t index = DrawKeyIndex();
    // One group, so an interrupted write never leaves a value beside a check of another value.
    engine::PreferenceGroup group(store);
    store.setInt(key, value);
    store.setString(key + std::string(checkSuffix), CheckDigest(intTypeWord, index, IntText(value)));
    // The index has to be stored because it was drawn at random; PassesCheck could not tell which
    // key went into the digest otherwise.
    store.setInt(key + std::string(usedKeySuffix), index);
}

void EncryptedPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    if (!readyOrReported()) {
        return;
    }
    auto& store = *state().store;
    const std::int32_t index = DrawKeyIndex();
    engine::PreferenceGroup group(store);
    store.setString(key, value);
    store.setString(key + std::string(checkSuffix), CheckDigest(stringTypeWord, index, value));
    store.setInt(key + std::string(usedKeySuffix), index);
}

// Dereferences the store without a test, so callers must have passed readyOrReported first. A
// missing index reads as 0 and the check entry then decides. A stored index outside 0 to 4, such
// as 5, fails before any digest is made.
bool EncryptedPlayerPrefs::PassesCheck(const std::string& key, std::string_view typeWord,
                                       std::string_view valueText) {
    const auto& store = *state().store;
    const std::int32_t index = store.getInt(key + std::string(usedKeySuffix)).value_or(0);
    if (index < 0 || index >= static_cast<std::int32_t>(keyCount)) {
        return false;
    }
    const auto check = store.getString(key + std::string(checkSuffix));
    if (!check) {
        return false;
    }
    const std::string expected = CheckDigest(typeWord, index, valueText);
    // CheckDigest returns an empty text when it cannot work; without the first test an empty
    // stored check would equal it and pass.
    return !expected.empty() && *check == expected;
}

std::int32_t EncryptedPlayerPrefs::GetInt(const std::string& key, std::int32_t defaultValue) {
    if (!readyOrReported()) {
        return defaultValue;
    }
    // A missing value is checked as 0, so a key that was never written, having no check entry
    // either, gives defaultValue.
    const std::int32_t value = state().store->getInt(key).value_or(0);
    return PassesCheck(key, intTypeWord, IntText(value)) ? value : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    if (!readyOrReported()) {
        return defaultValue;
    }
    std::string value = state().store->getString(key).value_or(std::string());
    return PassesCheck(key, stringTypeWord, value) ? value : defaultValue;
}
