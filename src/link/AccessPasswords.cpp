#include "link/AccessPasswords.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "files/Files.h"
#include "platform/Digest.h"
#include "platform/Text1252.h"
#include "shell/TForm1.h"

namespace {

constexpr const char* kFileName = "ACCESS.CFG";
constexpr const char* kLoadContext = "AccessPasswords --> Load_Access_Passwords";
constexpr const char* kSaveContext = "AccessPasswords --> Set_Access_Password";
// A password file is a few lines; anything larger is not one.
constexpr std::int64_t kMaxFileBytes = 64 * 1024;
// Rounds of the digest, so that trying guesses against a copied file is slow.
constexpr int kDigestRounds = 1000;

// The shipped defaults, as digests and code of the shipped texts.
const AccessPasswords kDefaults = {
    "7c2e91a04f5d3b68$aacf8fe5e6e39ddbd9f8acdf485f8c30a9e0483c6be3f0f19f89c4f5a33530e8",
    "d94a06e1b35f7c20$514d45be11d7635a69ff5aa7eb6dd4bae88ee18cb0ec810c3c81cc384ebfd860",
    -11712021,
};

const char* const kKeys[] = {"User_Level_Password", "Master_Password", "Default_User_Password"};

AccessPasswords& Settings() {
    static AccessPasswords settings = kDefaults;
    return settings;
}

bool& Loaded() {
    static bool loaded = false;
    return loaded;
}

std::string File_Path() {
    return (Form1 ? Form1->ProgramDir : std::string()) + kFileName;
}

bool Is_Digest(const std::string& value) {
    const std::size_t sep = value.find('$');
    if (sep == std::string::npos || sep == 0 || value.size() - sep - 1 != 64) return false;
    return std::all_of(value.begin(), value.end(),
                       [](char c) { return c == '$' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Takes one "key=value" line; a line that names no setting or holds no valid value is skipped.
void Take_Line(const std::string& line, AccessPasswords& s) {
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return;
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    if (key == kKeys[0] && Is_Digest(value)) s.User_Level_Password = value;
    if (key == kKeys[1] && Is_Digest(value)) s.Master_Password = value;
    if (key == kKeys[2] && !value.empty()) {
        char* end = nullptr;
        const long long code = std::strtoll(value.c_str(), &end, 10);
        if (*end == 0 && code >= INT32_MIN && code <= INT32_MAX)
            s.Default_User_Password = static_cast<std::int32_t>(code);
    }
}

std::string File_Text(const AccessPasswords& s) {
    return std::string(kKeys[0]) + "=" + s.User_Level_Password + "\r\n" + kKeys[1] + "=" + s.Master_Password +
           "\r\n" + kKeys[2] + "=" + std::to_string(s.Default_User_Password) + "\r\n";
}

}  // namespace

AccessPasswords& Access_Passwords() {
    if (!Loaded()) Load_Access_Passwords();
    return Settings();
}

void Load_Access_Passwords() {
    Loaded() = true;
    AccessPasswords s = kDefaults;
    const std::string path = File_Path();
    if (FileStore.safe_exists(kLoadContext, path)) {
        const int h = FileStore.safe_open(kLoadContext, path, "rb");
        if (h >= 0) {
            const std::int64_t size = FileStore.safe_size(h);
            if (size > 0 && size <= kMaxFileBytes) {
                std::vector<char> bytes(static_cast<std::size_t>(size));
                if (FileStore.safe_read(kLoadContext, bytes.data(), 1, bytes.size(), h)) {
                    std::string line;
                    for (char c : bytes) {
                        if (c == '\r' || c == '\n') {
                            Take_Line(line, s);
                            line.clear();
                        } else {
                            line += c;
                        }
                    }
                    Take_Line(line, s);
                }
            }
            FileStore.safe_close(h);
        }
    }
    Settings() = s;
}

void Set_Access_Password(AccessSetting which, const std::string& text) {
    AccessPasswords& s = Access_Passwords();
    const std::string upper = Upper_Password_Text(text);
    switch (which) {
        case AccessSetting::UserLevel:
            s.User_Level_Password = Password_Digest(upper, plat::RandomHex(8));
            break;
        case AccessSetting::Master:
            s.Master_Password = Password_Digest(upper, plat::RandomHex(8));
            break;
        case AccessSetting::DefaultUser:
            s.Default_User_Password = Password_Text_Code(upper);
            break;
    }
    const int h = FileStore.safe_open(kSaveContext, File_Path(), "w+b");
    if (h < 0) return;
    const std::string content = File_Text(s);
    FileStore.safe_write(kSaveContext, content.data(), 1, content.size(), h);
    FileStore.safe_close(h);
}

std::string Upper_Password_Text(const std::string& entry) {
    std::string text = plat::Utf8ToCp1252(entry);
    if (text.size() > Password_Text_Limit) text.resize(Password_Text_Limit);
    for (char& ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) ch = static_cast<char>(c - 0x20);
    }
    return text;
}

std::string Password_Digest(const std::string& upperText, const std::string& salt) {
    std::string d = plat::Sha256Hex(salt + ":" + upperText);
    for (int i = 1; i < kDigestRounds; ++i) d = plat::Sha256Hex(d + salt + upperText);
    return salt + "$" + d;
}

bool Matches_Password(const std::string& digest, const std::string& upperText) {
    const std::size_t sep = digest.find('$');
    if (sep == std::string::npos) return false;
    const std::string made = Password_Digest(upperText, digest.substr(0, sep));
    if (made.size() != digest.size()) return false;
    // Every character is compared, so the time taken tells nothing about where they differ.
    unsigned diff = 0;
    for (std::size_t i = 0; i < made.size(); ++i) diff |= static_cast<unsigned char>(made[i] ^ digest[i]);
    return diff == 0;
}

std::int32_t Password_Text_Code(const std::string& upperText) {
    std::uint32_t code = 0, weight = 1;
    const std::size_t n = std::min(upperText.size(), Password_Text_Limit);
    for (std::size_t i = 0; i < n; ++i) {
        code += weight * static_cast<unsigned char>(upperText[i]);
        weight = weight * 131u + 1u;
    }
    return static_cast<std::int32_t>(code);
}
