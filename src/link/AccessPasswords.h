// The passwords that guarded operations ask for, and the code a password travels as on the
// network. The three passwords are settings with shipped defaults, kept in "ACCESS.CFG" in the
// program directory; none of them is held in clear. The user-level and master passwords are
// kept as salted digests of their upper-cased text, which is all that checking an entry needs;
// the default user password is kept as its password code, which is all the host ever sends.
#pragma once

#include <cstdint>
#include <string>

// The code the radiometer PC treats as the master password's.
constexpr std::int32_t Master_Code = 0x4B41D0F1;
// Entries are taken up to this many characters, the size of the radiometer PC's text buffer
// less its terminating zero.
constexpr std::size_t Password_Text_Limit = 63;

struct AccessPasswords {
    std::string User_Level_Password;     // salted digest
    std::string Master_Password;         // salted digest
    std::int32_t Default_User_Password;  // password code
};

enum class AccessSetting { UserLevel, Master, DefaultUser };

// The settings, read from "ACCESS.CFG" on first use (shipped defaults where the file has none).
AccessPasswords& Access_Passwords();
// Re-reads the settings from the file.
void Load_Access_Passwords();
// Stores a new password for a setting (upper-cased, as entries are compared) and writes the file.
void Set_Access_Password(AccessSetting which, const std::string& text);

// An entry as it is compared: 8-bit characters, upper-cased, cut at Password_Text_Limit.
std::string Upper_Password_Text(const std::string& entry);
// Whether an upper-cased entry is the password a stored digest was made from.
bool Matches_Password(const std::string& digest, const std::string& upperText);
// A salted digest of an upper-cased text.
std::string Password_Digest(const std::string& upperText, const std::string& salt);
// The position-weighted code of an upper-cased text (0 for the empty text); the radiometer PC
// makes its codes with the same routine.
std::int32_t Password_Text_Code(const std::string& upperText);
