#include "link/AccessPasswords.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "base/MessageTexts.h"
#include "base/Notices.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "platform/Digest.h"
#include "platform/Files.h"
#include "platform/Text1252.h"

namespace mt = message_text;

namespace {

constexpr const char* kFileName = "ACCESS.CFG";
constexpr const char* kNewFileName = "ACCESS.NEW";
constexpr const char* kLoadContext = "AccessPasswords --> Load_Access_Passwords";
constexpr const char* kSaveContext = "AccessPasswords --> Set_Access_Password";
constexpr int kDamagedMessage = mt::Access_File_Damaged;
// A password file is a few lines; anything larger is not one.
constexpr std::int64_t kMaxFileBytes = 64 * 1024;

enum class Kept { Hash, Code };

// One password setting: its name in the file, how it is kept and the text it is shipped with.
struct PasswordSetting {
    AccessSetting Which;
    const char* Key;
    Kept How;
    const char* Shipped;
};

// The settings in the order of the file.
constexpr PasswordSetting kSettings[] = {
    {AccessSetting::UserLevel, "User_Level_Password", Kept::Hash, "MOBLEVADRUXPINKO"},
    {AccessSetting::Master, "Master_Password", Kept::Hash, "KALDOFINVERQAB"},
    {AccessSetting::DefaultUser, "Default_User_Password", Kept::Code, "MORBUSK"},
};

// The code sent for the master password, a setting with the shipped value Master_Code.
constexpr const char* kMasterAccessKey = "Master_Access_Code";

enum class FileState { Unread, Usable, Damaged };

struct PasswordStore {
    AccessPasswords Settings{};
    FileState State = FileState::Unread;
};

PasswordStore& Store() {
    static PasswordStore store;
    return store;
}

std::string File_Path(const char* name) {
    return Program_Directory() + name;
}

// ---- Hashes of the earlier kind: 16 hex digits of salt, "$", 64 hex digits of 1000 rounds of
// SHA-256. Only checked, never made any more.

constexpr std::size_t kOldSaltDigits = 16;
constexpr std::size_t kOldDigestDigits = 64;
constexpr int kOldDigestRounds = 1000;

bool Is_Lower_Hex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

bool Is_Old_Digest(const std::string& value) {
    if (value.size() != kOldSaltDigits + 1 + kOldDigestDigits || value[kOldSaltDigits] != '$') return false;
    return std::all_of(value.begin(), value.begin() + kOldSaltDigits, Is_Lower_Hex) &&
           std::all_of(value.begin() + kOldSaltDigits + 1, value.end(), Is_Lower_Hex);
}

bool Matches_Old_Digest(const std::string& digest, const std::string& upperText) {
    const std::string salt = digest.substr(0, kOldSaltDigits);
    std::string d = plat::Sha256Hex(salt + ":" + upperText);
    for (int i = 1; i < kOldDigestRounds; ++i) d = plat::Sha256Hex(d + salt + upperText);
    const std::string made = salt + "$" + d;
    // Every character is compared, so the time taken tells nothing about where they differ.
    unsigned diff = 0;
    for (std::size_t i = 0; i < made.size(); ++i) diff |= static_cast<unsigned char>(made[i] ^ digest[i]);
    return diff == 0;
}

// ---- Values of the settings

// A decimal int32 and nothing else: no blanks, no "+", nothing out of range.
std::optional<std::int32_t> Parse_Code(const std::string& value) {
    std::int32_t code = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, code);
    if (value.empty() || error != std::errc() || stop != end) return std::nullopt;
    return code;
}

std::string& Hash_Of(AccessPasswords& s, AccessSetting which) {
    return which == AccessSetting::UserLevel ? s.User_Level_Password : s.Master_Password;
}

const std::string& Hash_Of(const AccessPasswords& s, AccessSetting which) {
    return which == AccessSetting::UserLevel ? s.User_Level_Password : s.Master_Password;
}

// Takes a value as the file holds it; false when it is not one the setting can hold.
bool Take_Value(AccessPasswords& s, const PasswordSetting& setting, const std::string& value) {
    if (setting.How == Kept::Code) {
        const std::optional<std::int32_t> code = Parse_Code(value);
        if (code) s.Default_User_Password = *code;
        return code.has_value();
    }
    if (!plat::IsPasswordHash(value) && !Is_Old_Digest(value)) return false;
    Hash_Of(s, setting.Which) = value;
    return true;
}

std::string File_Value(const AccessPasswords& s, const PasswordSetting& setting) {
    if (setting.How == Kept::Code) return std::to_string(s.Default_User_Password);
    return Hash_Of(s, setting.Which);
}

// Keeps an upper-cased text as the setting keeps it; false when no hash could be made.
bool Take_Text(AccessPasswords& s, const PasswordSetting& setting, const std::string& upperText) {
    if (setting.How == Kept::Code) {
        s.Default_User_Password = Password_Text_Code(upperText);
        return true;
    }
    std::string hash = plat::PasswordHash(upperText);
    if (hash.empty()) return false;
    Hash_Of(s, setting.Which) = std::move(hash);
    return true;
}

std::optional<AccessPasswords> Shipped_Defaults() {
    // Made once a run: the hashes are slow on purpose, and the shipped texts never change.
    static std::optional<AccessPasswords> made;
    if (made) return made;
    AccessPasswords s{};
    for (const PasswordSetting& setting : kSettings)
        if (!Take_Text(s, setting, Upper_Password_Text(setting.Shipped))) return std::nullopt;
    made = s;
    return made;
}

// ---- The file: one "key=value" line for each setting, each ended by CR LF.

// The settings of a whole file; nothing when any line is not a setting, a setting is missing or
// repeated, or the last line is cut.
std::optional<AccessPasswords> Parse_File(const std::string& text) {
    if (text.empty() || text.back() != '\n') return std::nullopt;
    AccessPasswords s{};
    bool seen[std::size(kSettings)] = {};
    bool masterSeen = false;  // optional: files of earlier versions have no such line
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos) return std::nullopt;
        const std::string key = line.substr(0, eq);
        if (key == kMasterAccessKey) {
            const std::optional<std::int32_t> code = Parse_Code(line.substr(eq + 1));
            if (masterSeen || !code) return std::nullopt;
            s.Master_Access_Code = *code;
            masterSeen = true;
            continue;
        }
        const auto setting = std::find_if(std::begin(kSettings), std::end(kSettings),
                                          [&](const PasswordSetting& p) { return key == p.Key; });
        if (setting == std::end(kSettings)) return std::nullopt;
        bool& once = seen[setting - std::begin(kSettings)];
        if (once || !Take_Value(s, *setting, line.substr(eq + 1))) return std::nullopt;
        once = true;
    }
    if (!std::all_of(std::begin(seen), std::end(seen), [](bool b) { return b; })) return std::nullopt;
    return s;
}

std::string File_Text(const AccessPasswords& s) {
    std::string text;
    for (const PasswordSetting& setting : kSettings)
        text += std::string(setting.Key) + "=" + File_Value(s, setting) + "\r\n";
    text += std::string(kMasterAccessKey) + "=" + std::to_string(s.Master_Access_Code) + "\r\n";
    return text;
}

enum class ReadResult { Read, Missing, Damaged };

// Reads the whole file; a file that cannot be opened is logged by the file layer, one of an
// impossible size here.
ReadResult Read_File(const std::string& path, std::string& text) {
    const int access = FileStore.safe_access(path);
    if (access == plat::err::FileNotFound || access == plat::err::PathNotFound) return ReadResult::Missing;
    const int h = FileStore.safe_open(kLoadContext, path, "rb");
    if (h < 0) return ReadResult::Damaged;
    const std::int64_t size = FileStore.safe_size(h);
    bool read = size > 0 && size <= kMaxFileBytes;
    if (read) {
        text.assign(static_cast<std::size_t>(size), '\0');
        read = FileStore.safe_read(kLoadContext, text.data(), 1, text.size(), h);
    }
    FileStore.safe_close(h);
    if (!read) FileStore.log_access_error(plat::err::InvalidData, path, FOP_READ, kLoadContext);
    return read ? ReadResult::Read : ReadResult::Damaged;
}

void Report_Damaged_File() {
    Tell(Program_Text(kDamagedMessage));
}

bool Write_File(const AccessPasswords& s) {
    const std::string target = File_Path(kFileName);
    const std::string fresh = File_Path(kNewFileName);
    const std::string content = File_Text(s);
    const int h = FileStore.safe_open(kSaveContext, fresh, "w+b");
    if (h < 0) return false;
    // The old file is replaced only by a new one that is complete on the disk: a cut password
    // file would lock every guarded operation.
    const bool written = FileStore.safe_write(kSaveContext, content.data(), 1, content.size(), h) &&
                         FileStore.safe_flush(kSaveContext, h);
    FileStore.safe_close(h);
    if (written && FileStore.safe_move(fresh, target, kSaveContext, 0)) return true;
    FileStore.safe_delete(kSaveContext, fresh);
    return false;
}

}  // namespace

const AccessPasswords* Access_Passwords() {
    if (Store().State != FileState::Usable) Load_Access_Passwords();
    return Store().State == FileState::Usable ? &Store().Settings : nullptr;
}

void Load_Access_Passwords() {
    PasswordStore& store = Store();
    const std::string path = File_Path(kFileName);
    std::string text;
    std::optional<AccessPasswords> settings;
    switch (Read_File(path, text)) {
        case ReadResult::Missing:
            settings = Shipped_Defaults();
            break;
        case ReadResult::Read:
            settings = Parse_File(text);
            if (!settings) FileStore.log_access_error(plat::err::InvalidData, path, FOP_READ, kLoadContext);
            break;
        case ReadResult::Damaged:
            break;
    }
    if (settings) {
        store.Settings = *settings;
        store.State = FileState::Usable;
    } else {
        store.Settings = {};
        store.State = FileState::Damaged;
        Report_Damaged_File();
    }
}

bool Set_Access_Password(AccessSetting which, const std::string& text) {
    const AccessPasswords* current = Access_Passwords();
    if (!current) return false;
    AccessPasswords changed = *current;
    const auto setting = std::find_if(std::begin(kSettings), std::end(kSettings),
                                      [&](const PasswordSetting& p) { return p.Which == which; });
    if (!Take_Text(changed, *setting, Upper_Password_Text(text)) || !Write_File(changed)) return false;
    Store().Settings = changed;
    return true;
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

bool Matches_Password(const std::string& hash, const std::string& upperText) {
    if (plat::IsPasswordHash(hash)) return plat::PasswordHashMatches(upperText, hash);
    return Is_Old_Digest(hash) && Matches_Old_Digest(hash, upperText);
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
