/*
 * Hashes the input with a single OpenSSL call, then spells out the digest byte by byte.
 */
#include "engine/crypto/md5.hpp"

#include <openssl/evp.h>

#include <array>

namespace engine {

std::string md5Hex(std::string_view bytes) {
    // Large enough for OpenSSL's longest digest; MD5 fills the first 16 bytes.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestLength = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &digestLength, EVP_md5(), nullptr) != 1 ||
        digestLength != 16) {
        return {};
    }
    static constexpr char hexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * digestLength);
    for (unsigned int i = 0; i < digestLength; ++i) {
        // High half first: 0x0A becomes "0a".
        hex.push_back(hexDigits[digest[i] >> 4]);
        hex.push_back(hexDigits[digest[i] & 0x0F]);
    }
    return hex;
}

}  // namespace engine
