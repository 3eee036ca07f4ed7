// The access password dialog: which entries each level accepts, the captions, closing without an
// entry, where the dialog appears, and the password settings: kept only as hashes, hashes of the
// earlier kind still accepted, a damaged password file locking instead of falling back to the
// shipped defaults.
#include <gtest/gtest.h>

#include "link/AccessPasswords.h"
#include "link/windows/TEthernetPW.h"
#include "link/windows/TPassword.h"
#include "platform/Digest.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"
#include "tcp/EthernetCom.h"

namespace {

class PasswordDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ETHCOM.User_Code = 0;
        ETHCOM.Admin_Code = 0;
        Password->Positioned = 0;
        Start_From_Shipped_Passwords();
    }
    void TearDown() override { Start_From_Shipped_Passwords(); }
    static std::string PasswordFile() { return Form1->ProgramDir + "ACCESS.CFG"; }
    static std::string ErrorLog() { return Form1->ProgramDir + "FileAccessErrors.LOG"; }
    static void Start_From_Shipped_Passwords() {
        plat::fs::DeleteFile(PasswordFile());
        Load_Access_Passwords();
    }
    // The stored value of a setting in the file.
    static std::string Stored(const std::string& key) {
        const std::string file = testsupport::ReadFileBytes(PasswordFile());
        const std::size_t at = file.find(key + "=");
        if (at == std::string::npos) return "";
        const std::size_t start = at + key.size() + 1;
        return file.substr(start, file.find("\r\n", start) - start);
    }
    // Asks for a level and answers with the entry, by the OK button or by Enter.
    static bool Ask(int level, const std::string& entry, bool enter = false) {
        plat::MainThread::Post([entry, enter] {
            Password->PwCheck.SetText(entry);
            if (enter) {
                char key = 13;
                Password->PwCheck.OnKeyPress(key);
            } else {
                Password->PwOKBut.Click();
            }
        });
        return Password->check_password(level);
    }
};

TEST_F(PasswordDialog, EachLevelAcceptsItsPasswordAndTheMasterPassword) {
    const std::int32_t user = TPassword::password_code("Station7");
    const std::int32_t admin = TPassword::password_code("ADMIN-99");
    const struct {
        int level;
        const char* entry;
        std::int32_t userCode, adminCode;
        bool granted;
    } cases[] = {
        {0, "MOBLEVADRUXPINKO", 0, 0, true},
        {0, "moblevadruxpinko", 0, 0, true},  // entries are upper-cased
        {0, "kaldofinverqab", 0, 0, true},    // the master password in lower case
        {0, "MOBLEVADRUXPINK", 0, 0, false},
        {0, "", 0, 0, false},
        {1, "STATION7", user, 0, true},
        {1, "STATION7", 0, 0, false},  // the user password of this host was cleared
        {1, "STATION8", user, 0, false},
        {1, "KALDOFINVERQAB", 0, 0, true},
        {2, "admin-99", 0, admin, true},
        {2, "", 0, 0, false},  // no administrator code known: an empty entry is no match
        {2, "KALDOFINVERQAB", 0, 0, true},
        {2, "MOBLEVADRUXPINKO", 0, admin, false},
        {2, "STATION7", user, admin, false},
        {3, "KALDOFINVERQAB", 0, 0, true},
        {3, "MOBLEVADRUXPINKO", 0, 0, false},
    };
    for (const auto& c : cases) {
        ETHCOM.User_Code = c.userCode;
        ETHCOM.Admin_Code = c.adminCode;
        EXPECT_EQ(Ask(c.level, c.entry), c.granted) << c.level << " " << c.entry;
        EXPECT_EQ(Password->Granted, c.granted ? 1 : 0);
        EXPECT_FALSE(Password->Visible());
        EXPECT_EQ(Password->PwCheck.Text(), "");  // no entry is left in the field
    }
    EXPECT_TRUE(Ask(0, "moblevadruxpinko", true));
    EXPECT_FALSE(Ask(3, "wrong", true));
}

TEST_F(PasswordDialog, CaptionsFollowTheLevelAndAnUnknownLevelGrantsNothing) {
    const char* captions[4] = {"Enter User Password", "Enter Ethernet User Password",
                               "Enter Administrator Password", "Enter Manufacturer Password"};
    for (int level = 0; level < 4; ++level) {
        Ask(level, "x");
        EXPECT_EQ(Password->Caption(), captions[level]);
    }
    EXPECT_FALSE(Ask(5, "KALDOFINVERQAB"));
    EXPECT_EQ(Password->Caption(), "Enter Manufacturer Password");
    EXPECT_EQ(Password->Level, 5);
}

TEST_F(PasswordDialog, CloseAnswersNo) {
    plat::MainThread::Post([] {
        Password->PwCheck.SetText("KALDOFINVERQAB");
        Password->PwCancelBut.Click();
    });
    EXPECT_FALSE(Password->check_password(3));
    EXPECT_EQ(Password->Granted, 0);
}

TEST_F(PasswordDialog, APlacedDialogStaysWhereItsCallerPutItOnce) {
    Ask(0, "");  // the window frame is known once the dialog has been shown
    Ask(0, "");
    const int centredLeft = Form1->Left() + (Form1->Width() - Password->Width()) / 2;
    EXPECT_EQ(Password->Left(), centredLeft);
    EXPECT_EQ(Password->ClientWidth(), 280);
    EXPECT_EQ(Password->ClientHeight(), 115);
    EXPECT_EQ(Password->MinWidth(), Password->MaxWidth());
    Password->Positioned = 1;
    Password->SetBounds(centredLeft + 37, Password->Top(), Password->Width(), Password->Height());
    Ask(0, "");
    EXPECT_EQ(Password->Left(), centredLeft + 37);
    Password->Positioned = 0;
    Ask(0, "");
    EXPECT_EQ(Password->Left(), centredLeft);
}

TEST_F(PasswordDialog, PasswordSettingsAreKeptAsHashesAndCanBeChanged) {
    ASSERT_TRUE(Set_Access_Password(AccessSetting::Master, "Kestrel-2040"));
    ASSERT_TRUE(Set_Access_Password(AccessSetting::UserLevel, "harrier"));
    EXPECT_FALSE(Ask(3, "KALDOFINVERQAB"));
    EXPECT_TRUE(Ask(3, "kestrel-2040"));
    EXPECT_TRUE(Ask(0, "HARRIER"));
    EXPECT_FALSE(Ask(0, "MOBLEVADRUXPINKO"));

    const std::string stored = testsupport::ReadFileBytes(PasswordFile());
    for (const char* clear : {"KESTREL", "Kestrel", "HARRIER", "harrier"})
        EXPECT_EQ(stored.find(clear), std::string::npos) << clear;
    for (const char* key : {"User_Level_Password", "Master_Password"}) {
        EXPECT_EQ(Stored(key).rfind("$y$", 0), 0u) << key;  // yescrypt
        EXPECT_TRUE(plat::IsPasswordHash(Stored(key))) << key;
    }
    EXPECT_EQ(Stored("Default_User_Password"), std::to_string(TPassword::password_code("MORBUSK")));
    EXPECT_FALSE(plat::fs::FileExists(Form1->ProgramDir + "ACCESS.NEW"));

    // The file is what counts after a restart.
    Load_Access_Passwords();
    EXPECT_TRUE(Ask(0, "harrier"));
    EXPECT_TRUE(Ask(3, "KESTREL-2040"));
}

// A hash as earlier versions of the program wrote it: 16 hex digits of salt, "$", 1000 rounds of
// SHA-256.
std::string EarlierKindOfHash(const std::string& salt, const std::string& upperText) {
    std::string d = plat::Sha256Hex(salt + ":" + upperText);
    for (int i = 1; i < 1000; ++i) d = plat::Sha256Hex(d + salt + upperText);
    return salt + "$" + d;
}

TEST_F(PasswordDialog, HashesOfTheEarlierKindAreAcceptedAndReplacedWhenSet) {
    // The master password as earlier versions shipped it in their file.
    const std::string earlierMaster =
        "d94a06e1b35f7c20$514d45be11d7635a69ff5aa7eb6dd4bae88ee18cb0ec810c3c81cc384ebfd860";
    ASSERT_EQ(EarlierKindOfHash("d94a06e1b35f7c20", "KALDOFINVERQAB"), earlierMaster);
    const std::string earlierUser = EarlierKindOfHash("0f1e2d3c4b5a6978", "OSPREY-11");
    testsupport::WriteFileBytes(PasswordFile(), "User_Level_Password=" + earlierUser +
                                                    "\r\nMaster_Password=" + earlierMaster +
                                                    "\r\nDefault_User_Password=-11712021\r\n");
    Load_Access_Passwords();
    EXPECT_TRUE(Ask(0, "osprey-11"));
    EXPECT_FALSE(Ask(0, "MOBLEVADRUXPINKO"));  // the file's password, not the shipped one
    EXPECT_TRUE(Ask(3, "KALDOFINVERQAB"));
    EXPECT_EQ(TEthernetPW::password_code("kaldofinverqab"), Master_Code);

    // Setting a password stores it as a new hash; the other settings keep what they had.
    ASSERT_TRUE(Set_Access_Password(AccessSetting::UserLevel, "osprey-11"));
    EXPECT_TRUE(plat::IsPasswordHash(Stored("User_Level_Password")));
    EXPECT_EQ(Stored("Master_Password"), earlierMaster);
    EXPECT_EQ(Stored("Default_User_Password"), "-11712021");
    Load_Access_Passwords();
    EXPECT_TRUE(Ask(0, "OSPREY-11"));
    EXPECT_TRUE(Ask(3, "kaldofinverqab"));
}

TEST_F(PasswordDialog, ADamagedPasswordFileLocksGuardedOperationsUntilItIsRestored) {
    ASSERT_TRUE(Set_Access_Password(AccessSetting::Master, "Kestrel-2040"));
    const std::string good = testsupport::ReadFileBytes(PasswordFile());
    const std::string firstLine = good.substr(0, good.find("\r\n") + 2);
    const std::string lastLine = "Default_User_Password=" + Stored("Default_User_Password") + "\r\n";
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        return s.replace(s.find(from), from.size(), to);
    };
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut inside the last line", good.substr(0, good.size() - 4)},
        {"cut at a line end", good.substr(0, good.size() - lastLine.size())},
        {"cut inside a hash", good.substr(0, firstLine.size() - 12) + "\r\n" + good.substr(firstLine.size())},
        {"a line that is no setting", good + "Colour=blue\r\n"},
        {"a line without a value", good + "Master_Password\r\n"},
        {"a setting twice", good + firstLine},
        {"a hash that is none", replaced(Stored("Master_Password"), "nonsense")},
        {"a hash of another method",
         replaced(Stored("Master_Password"), "$1$abcdefgh$0123456789abcdefghijkl")},
        {"a code out of range", replaced(lastLine, "Default_User_Password=4294967296\r\n")},
        {"a code with a blank", replaced(lastLine, "Default_User_Password= 17\r\n")},
        {"oversized", good + std::string(70000, '\n')},
        {"binary", std::string("\0\xFF\x13\x37\n", 5)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        testsupport::WriteFileBytes(PasswordFile(), bytes);
        testsupport::WriteFileBytes(ErrorLog(), "");
        OKMess->Label1.SetCaption("");
        Load_Access_Passwords();
        EXPECT_EQ(OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption(),
                  "The access password file (ACCESS.CFG) is damaged or unreadable!|"
                  "Protected operations stay locked until it is restored...|Password File");
        const std::string log = testsupport::ReadFileBytes(ErrorLog());
        EXPECT_NE(log.find("File: " + PasswordFile()), std::string::npos) << log;
        EXPECT_NE(log.find("(Code=13): The data is invalid."), std::string::npos) << log;

        // Neither the file's passwords nor the well-known shipped ones open anything.
        EXPECT_FALSE(Ask(3, "KESTREL-2040"));
        EXPECT_FALSE(Ask(3, "KALDOFINVERQAB"));
        EXPECT_FALSE(Ask(0, "MOBLEVADRUXPINKO"));
        EXPECT_NE(TEthernetPW::password_code("KALDOFINVERQAB"), Master_Code);
        // Nor can a password be set over the damaged file.
        EXPECT_FALSE(Set_Access_Password(AccessSetting::Master, "intruder"));
        EXPECT_EQ(testsupport::ReadFileBytes(PasswordFile()), bytes);
    }

    // Restored, the file counts again at once.
    testsupport::WriteFileBytes(PasswordFile(), good);
    EXPECT_TRUE(Ask(3, "kestrel-2040"));
    EXPECT_FALSE(Ask(3, "KALDOFINVERQAB"));
}

TEST_F(PasswordDialog, OnlyAMissingPasswordFileMeansTheShippedPasswords) {
    testsupport::WriteFileBytes(ErrorLog(), "");
    OKMess->Label1.SetCaption("");
    ASSERT_FALSE(plat::fs::FileExists(PasswordFile()));
    Load_Access_Passwords();
    EXPECT_TRUE(Ask(0, "MOBLEVADRUXPINKO"));
    EXPECT_TRUE(Ask(3, "KALDOFINVERQAB"));
    EXPECT_EQ(Access_Passwords()->Default_User_Password, TPassword::password_code("MORBUSK"));
    EXPECT_EQ(OKMess->Label1.Caption(), "");
    EXPECT_EQ(testsupport::ReadFileBytes(ErrorLog()), "");
    EXPECT_FALSE(plat::fs::FileExists(PasswordFile()));  // nothing is written until a password is set
}

TEST_F(PasswordDialog, TheMasterAccessCodeIsASettingThatShipsWithItsValue) {
    // Written with the other settings, at its shipped value.
    ASSERT_TRUE(Set_Access_Password(AccessSetting::UserLevel, "osprey-11"));
    EXPECT_EQ(Stored("Master_Access_Code"), std::to_string(Master_Code));
    // Another value in the file is the one the master password travels as.
    std::string file = testsupport::ReadFileBytes(PasswordFile());
    const std::string line = "Master_Access_Code=" + std::to_string(Master_Code);
    file.replace(file.find(line), line.size(), "Master_Access_Code=12345");
    testsupport::WriteFileBytes(PasswordFile(), file);
    Load_Access_Passwords();
    EXPECT_EQ(TEthernetPW::password_code("kaldofinverqab"), 12345);
    EXPECT_TRUE(Ask(3, "KALDOFINVERQAB"));
    // Twice in the file is a damaged file.
    testsupport::WriteFileBytes(PasswordFile(), file + "Master_Access_Code=1\r\n");
    Load_Access_Passwords();
    EXPECT_EQ(Access_Passwords(), nullptr);
    OKMess->Close();
}

TEST(PasswordCode, UpperCasedPositionWeightedAndBounded) {
    EXPECT_EQ(TPassword::password_code(""), 0);
    EXPECT_EQ(TPassword::password_code("abc"), TPassword::password_code("ABC"));
    EXPECT_NE(TPassword::password_code("ABC"), TPassword::password_code("CBA"));
    // The radiometer PC reads 63 characters; what follows changes nothing.
    const std::string longEntry(63, 'Q');
    EXPECT_EQ(TPassword::password_code(longEntry), TPassword::password_code(longEntry + "TAIL"));
    EXPECT_EQ(Upper_Password_Text("grüße"),
              "GR\xDC\xDF"
              "E");
}

}  // namespace
