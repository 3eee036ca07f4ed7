#include "platform/Digest.h"

#include <crypt.h>
#include <dlfcn.h>

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>
#include <cstring>
#include <memory>

#ifndef ORLENTA_CRYPT_SONAME
#error "ORLENTA_CRYPT_SONAME: the soname of the crypt library, found when the build is configured"
#endif

namespace plat {

namespace {

// The two calls of the crypt library, opened when the first password is hashed or checked (few
// runs do). Null when the library cannot be loaded: no password then hashes or matches.
struct Crypt_Calls {
    decltype(&crypt_rn) rn = nullptr;
    decltype(&crypt_gensalt_rn) gensalt_rn = nullptr;
};

const Crypt_Calls* Crypt_Library() {
    static const Crypt_Calls calls = [] {
        Crypt_Calls c;
        // Stays loaded: the calls point into it.
        if (void* library = dlopen(ORLENTA_CRYPT_SONAME, RTLD_NOW | RTLD_LOCAL)) {
            c.rn = reinterpret_cast<decltype(&crypt_rn)>(dlsym(library, "crypt_rn"));
            c.gensalt_rn = reinterpret_cast<decltype(&crypt_gensalt_rn)>(dlsym(library, "crypt_gensalt_rn"));
        }
        return c;
    }();
    return calls.rn && calls.gensalt_rn ? &calls : nullptr;
}

constexpr const char* kYescryptPrefix = "$y$";
// "$y$" parameters "$" salt "$" hash: four separators in all.
constexpr int kYescryptSeparators = 4;
// yescrypt's hash part: 256 bits in crypt's base-64 alphabet.
constexpr std::size_t kYescryptHashChars = 43;

bool Is_Crypt64(char c) {
    return c == '.' || c == '/' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// crypt takes C strings: a zero byte would silently cut the phrase.
bool Usable_Phrase(const std::string& phrase) {
    return phrase.find('\0') == std::string::npos && phrase.size() < CRYPT_MAX_PASSPHRASE_SIZE;
}

// The hash of the phrase under the setting (prefix, parameters and salt), or empty.
std::string Crypt(const std::string& phrase, const char* setting) {
    const Crypt_Calls* library = Crypt_Library();
    if (!library) return {};
    // Large (some 32 KiB) and holds the phrase while it works: on the heap, cleared afterwards.
    auto data = std::make_unique<crypt_data>();
    std::string result;
    if (const char* out = library->rn(phrase.c_str(), setting, data.get(), sizeof(crypt_data)))
        if (out[0] != '*') result = out;
    explicit_bzero(data.get(), sizeof(crypt_data));
    return result;
}

}  // namespace

std::string Sha256Hex(const std::string& bytes) {
    const QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string RandomHex(int count) {
    QByteArray raw(count > 0 ? count : 0, '\0');
    for (auto& b : raw) b = static_cast<char>(QRandomGenerator::system()->bounded(256));
    return raw.toHex().toStdString();
}

std::string PasswordHash(const std::string& phrase) {
    if (!Usable_Phrase(phrase)) return {};
    const Crypt_Calls* library = Crypt_Library();
    if (!library) return {};
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // Count 0 is the method's default cost; no random bytes given: the library reads the
    // system's random source itself.
    if (!library->gensalt_rn(kYescryptPrefix, 0, nullptr, 0, setting, sizeof setting)) return {};
    std::string hash = Crypt(phrase, setting);
    return IsPasswordHash(hash) ? hash : std::string();
}

bool PasswordHashMatches(const std::string& phrase, const std::string& hash) {
    // A malformed setting could make crypt fall back to a weak method; only our own kind is tried.
    if (!IsPasswordHash(hash) || !Usable_Phrase(phrase)) return false;
    const std::string made = Crypt(phrase, hash.c_str());
    if (made.size() != hash.size()) return false;
    unsigned diff = 0;
    for (std::size_t i = 0; i < made.size(); ++i) diff |= static_cast<unsigned char>(made[i] ^ hash[i]);
    return diff == 0;
}

bool IsPasswordHash(const std::string& text) {
    if (text.rfind(kYescryptPrefix, 0) != 0) return false;
    if (std::count(text.begin(), text.end(), '$') != kYescryptSeparators) return false;
    const std::size_t last = text.rfind('$');
    if (text.size() - last - 1 != kYescryptHashChars) return false;
    // Parameters and salt must not be empty.
    const std::size_t saltStart = text.find('$', std::strlen(kYescryptPrefix)) + 1;
    if (saltStart == std::strlen(kYescryptPrefix) + 1 || saltStart == last) return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '$' || Is_Crypt64(c); });
}

}  // namespace plat
