// One-way digests and random salts, for secrets that the program must be able to check but
// should never keep in clear.
#pragma once

#include <string>

namespace plat {

// The SHA-256 digest of the bytes, as 64 lower-case hex digits.
std::string Sha256Hex(const std::string& bytes);
// Bytes from the system's random source, as 2 x count lower-case hex digits.
std::string RandomHex(int count);

}  // namespace plat
