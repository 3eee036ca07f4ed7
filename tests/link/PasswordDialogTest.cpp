// The access password dialog: which entries each level accepts, the captions, closing without an
// entry, where the dialog appears, and the password settings that are kept only as digests.
#include <gtest/gtest.h>

#include "link/AccessPasswords.h"
#include "link/TPassword.h"
#include "platform/MainThread.h"
#include "shell/TForm1.h"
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

TEST_F(PasswordDialog, PasswordSettingsAreKeptAsDigestsAndCanBeChanged) {
    const std::string file = Form1->ProgramDir + "ACCESS.CFG";
    Set_Access_Password(AccessSetting::Master, "Kestrel-2040");
    Set_Access_Password(AccessSetting::UserLevel, "harrier");
    EXPECT_FALSE(Ask(3, "KALDOFINVERQAB"));
    EXPECT_TRUE(Ask(3, "kestrel-2040"));
    EXPECT_TRUE(Ask(0, "HARRIER"));
    EXPECT_FALSE(Ask(0, "MOBLEVADRUXPINKO"));

    const std::string stored = testsupport::ReadFileBytes(file);
    EXPECT_NE(stored.find("Master_Password="), std::string::npos);
    for (const char* clear : {"KESTREL", "Kestrel", "HARRIER", "harrier"})
        EXPECT_EQ(stored.find(clear), std::string::npos) << clear;

    // The file is what counts after a restart; a damaged line keeps the shipped default.
    testsupport::WriteFileBytes(file, stored + "User_Level_Password=nonsense\r\n");
    Load_Access_Passwords();
    EXPECT_TRUE(Ask(0, "harrier"));
    testsupport::WriteFileBytes(file, "User_Level_Password=12$34\r\nMaster_Password=\r\n");
    Load_Access_Passwords();
    EXPECT_TRUE(Ask(0, "MOBLEVADRUXPINKO"));
    EXPECT_TRUE(Ask(3, "KALDOFINVERQAB"));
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
