#pragma once
// MD5 digest of a byte string, written as 32 lower-case hexadecimal digits. Used to check stored
// values and to sign data exchanged with the backend; not for secrecy.

#include <string>
#include <string_view>

namespace engine {

// Digest of the bytes as given (callers pass UTF-8 text). Each of the 16 digest bytes becomes two
// zero-padded lower-case hex digits, so a result is always 32 characters long; an empty result
// means the platform's digest service failed, which no valid digest equals.
std::string md5Hex(std::string_view bytes);

}  // namespace engine
