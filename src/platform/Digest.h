// One-way digests and random salts, for secrets that the program must be able to check but
// should never keep in clear.
#pragma once

#include <string>

namespace plat {

// The SHA-256 digest of the bytes, as 64 lower-case hex digits.
std::string Sha256Hex(const std::string& bytes);
// Bytes from the system's random source, as 2 x count lower-case hex digits.
std::string RandomHex(int count);

// A password hash of the phrase: yescrypt at its default cost with a fresh random salt, in the
// "$y$..." form of the system's password files. Slow and memory-hard on purpose, so that
// guessing against a copied file is expensive. Empty when no hash can be made (a phrase with a
// zero byte, no random source).
std::string PasswordHash(const std::string& phrase);
// Whether a stored password hash was made from the phrase. Only well-formed hashes of
// PasswordHash's kind are accepted; every character of the result is compared.
bool PasswordHashMatches(const std::string& phrase, const std::string& hash);
// Whether a text has the form of a hash made by PasswordHash (no hashing is done).
bool IsPasswordHash(const std::string& text);

}  // namespace plat
