// The password file "ACCESS.CFG": any bytes in it, read by the program's own load function.
#include "FuzzTarget.h"
#include "link/AccessPasswords.h"

namespace {

const std::string kFile = "ACCESS.CFG";

void Write_Seeds() {
    // The program writes the file whenever a password is set.
    Set_Access_Password(AccessSetting::UserLevel, "operator");
    Set_Access_Password(AccessSetting::Master, "master key");
    Set_Access_Password(AccessSetting::DefaultUser, "user");
    fuzz::Seed("access-set", fuzz::Read_File(fuzz::Program_Dir() + kFile));
}

void Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Write_File(fuzz::Program_Dir() + kFile, {reinterpret_cast<const char*>(data), size});
    Load_Access_Passwords();
}

}  // namespace

const fuzz::Registration Registered{{"passwords", fuzz::Windows::None, Write_Seeds, Run}};
