// The passwords that guarded operations ask for, and the code a password travels as on the
// network. The three passwords are settings with shipped defaults, kept in "ACCESS.CFG" in the
// program directory. The user-level and master passwords are kept as password hashes of their
// upper-cased text, which is all that checking an entry needs; the default user password is
// kept as its password code, which is all the host ever sends. A password that was set is never
// held in clear; the shipped texts are public anyway.
//
// Only a missing file means the shipped defaults. A file that is damaged, cut, oversized or
// unreadable is reported and refuses every password check until it is restored: falling back to
// the well-known defaults would open every guarded operation to anyone who can spoil the file.
#pragma once

#include <cstdint>
#include <string>

// The shipped value of the code the radiometer PC treats as the master password's; the code in
// use is the setting Master_Access_Code ("Master_Access_Code=" in "ACCESS.CFG", this value when
// the file has no such line).
constexpr std::int32_t Master_Code = 0x4B41D0F1;
// Entries are taken up to this many characters, the size of the radiometer PC's text buffer
// less its terminating zero.
constexpr std::size_t Password_Text_Limit = 63;

struct AccessPasswords {
    std::string User_Level_Password;     // password hash
    std::string Master_Password;         // password hash
    std::int32_t Default_User_Password;  // password code
    std::int32_t Master_Access_Code = Master_Code;
};

enum class AccessSetting { UserLevel, Master, DefaultUser };

// The settings, read from "ACCESS.CFG" when first needed (the shipped defaults when there is no
// such file). nullptr while the file is damaged or cannot be read: each call then reports that
// (message and access-error log) and reads the file again, so a restored file counts at once.
const AccessPasswords* Access_Passwords();
// Reads the settings from the file again.
void Load_Access_Passwords();
// Stores a new password for a setting (upper-cased, as entries are compared) and writes the
// file; the other settings keep their stored values. False, with nothing changed, while the
// file is damaged or when the new file cannot be written.
bool Set_Access_Password(AccessSetting which, const std::string& text);

// An entry as it is compared: 8-bit characters, upper-cased, cut at Password_Text_Limit.
std::string Upper_Password_Text(const std::string& entry);
// Whether an upper-cased entry is the password a stored hash was made from. Hashes written by
// earlier versions of the program (salted, iterated SHA-256) are still recognised.
bool Matches_Password(const std::string& hash, const std::string& upperText);
// The position-weighted code of an upper-cased text (0 for the empty text); the radiometer PC
// makes its codes with the same routine.
std::int32_t Password_Text_Code(const std::string& upperText);
