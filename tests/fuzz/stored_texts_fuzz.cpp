// Stored entries as a tampered store may hold them, read the way the game reads protected values:
// the value comes back or the caller's default does, never a crash. The input is split at NUL
// bytes into the value's text, its check text and its key index; with the first byte odd the check
// is made to match, so that the value's own parsing is reached.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EncryptedPlayerPrefs.hpp"
#include "engine/storage/memory_preference_store.hpp"

namespace {

std::vector<std::string> fields(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && out.size() < 3)
            out.emplace_back();
        else
            out.back() += static_cast<char>(data[i]);
    }
    out.resize(3);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool installed = [] {
        return !EncryptedPlayerPrefs::InstallKeys(
            "FuzzPrivateKey-23chars!", {"fuzzkey0", "fuzzkey1", "fuzzkey2", "fuzzkey3", "fuzzkey4"});
    }();
    if (!installed || size == 0)
        return 0;
    auto store = std::make_shared<engine::MemoryPreferenceStore>();
    EncryptedPlayerPrefs::InstallStore(store);
    const bool matching = (data[0] & 1) != 0;
    const auto parts = fields(data + 1, size - 1);
    const std::string& value = parts[0];
    std::uint32_t mixed = 0;
    for (const char c : parts[2]) mixed = mixed * 7 + static_cast<unsigned char>(c);
    const auto index = static_cast<std::int32_t>(mixed);  // any index, negative ones too
    for (const char* type : {"int", "string"}) {
        const std::string key = std::string("fuzz_") + type;
        store->setString(key, value);
        store->setInt(key + "_used_key", index);
        store->setString(key + "_encryption_check",
                         matching ? EncryptedPlayerPrefs::CheckDigest(type, index, value) : parts[1]);
    }
    (void)EncryptedPlayerPrefs::GetInt("fuzz_int", -1);
    (void)EncryptedPlayerPrefs::GetString("fuzz_string", "default");
    EncryptedPlayerPrefs::InstallStore(nullptr);
    return 0;
}
