// The Ethernet password dialog: the administrator check that unlocks the change controls, the
// user password entry, changing, clearing and locking out, what is posted to the radiometer PCs,
// what is saved, and the radiometer PC's answers.
#include <gtest/gtest.h>

#include "link/AccessPasswords.h"
#include "link/Radiometer.h"
#include "link/windows/TEthernetPW.h"
#include "platform/Files.h"
#include "platform/MainThread.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "support/ProgramWindows.h"
#include "tcp/EthernetCom.h"

namespace {

class EthernetPasswords : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        ETHCOM.User_Code = 0;
        ETHCOM.Admin_Code = 0;
        ETHCOM.Admin_Verified = 0;
        ETHCOM.Secondary_Client = 0;
        ETHCOM.Use_TCP = {0, 0};
        ETHCOM.Clear_Pending(0);
        ETHCOM.Clear_Pending(1);
        RAD.Slave_Connected = 0;
        w = EthernetPW;
        w->EnterUserPW.SetText("");
        w->ShowForm();
        plat::fs::DeleteFile(ConfigFile());
    }
    void TearDown() override {
        w->Close();
        OKMess->Close();
    }
    static std::string ConfigFile() { return Form1->ProgramDir + "VT9K.CFG"; }
    static void Enter(plat::Edit& field, const std::string& text) {
        field.SetText(text);
        char key = 13;
        field.OnKeyPress(key);
    }
    // Runs a handler that asks a yes/no question, answering it.
    static void Answering(bool yes, const std::function<void()>& handler) {
        plat::MainThread::Post([yes] { (yes ? YesNoDialog->Yes : YesNoDialog->No).Click(); });
        handler();
    }
    static std::vector<int> Posted(int slot) {
        int count = 0;
        const auto codes = ETHCOM.Pending(slot, count);
        return std::vector<int>(codes.begin(), codes.begin() + count);
    }
    static std::string Message() {
        return OKMess->Label1.Caption() + "|" + OKMess->Label2.Caption() + "|" + OKMess->Caption();
    }
    std::vector<plat::Control*> ChangeControls() const {
        return {&w->Label2,        &w->EnterNewAdminPW,  &w->Label3,         &w->EnterConfAdminPW,
                &w->ChangeAdminPW, &w->LockOutClientBut, &w->Label5,         &w->EnterNewUserPW,
                &w->Label6,        &w->EnterConfUserPW,  &w->EnaUserPWCheck, &w->ChangeUserPW,
                &w->ClrUsrPWBut};
    }
    int EnabledChangeControls() const {
        int n = 0;
        for (plat::Control* c : ChangeControls()) n += c->Enabled() ? 1 : 0;
        return n;
    }
    // Verifies the administrator with the master password.
    void Unlock() { Enter(w->EnterAdminPW, "kaldofinverqab"); }
    TEthernetPW* w = nullptr;
};

TEST_F(EthernetPasswords, TheAdministratorCheckUnlocksTheChangeControls) {
    EXPECT_EQ(EnabledChangeControls(), 0);
    Enter(w->EnterAdminPW, "");  // nothing reported by the radiometer PC yet
    EXPECT_EQ(w->ConfirmAdminPW.Caption(), "Your Administrator password is not correct!");
    EXPECT_EQ(w->ConfirmAdminPW.GetFont().Color, plat::colors::Red);
    EXPECT_EQ(ETHCOM.Admin_Verified, 0);
    EXPECT_EQ(EnabledChangeControls(), 0);

    Unlock();
    EXPECT_EQ(w->ConfirmAdminPW.Caption(), "Your Administrator password is correct!");
    EXPECT_EQ(w->ConfirmAdminPW.GetFont().Color, plat::colors::Green);
    EXPECT_EQ(ETHCOM.Admin_Verified, 1);
    EXPECT_EQ(EnabledChangeControls(), 13);

    // The administrator's own password once the radiometer PC has reported its code.
    ETHCOM.Admin_Code = TEthernetPW::password_code("OSPREY-7");
    Enter(w->EnterAdminPW, "osprey-8");
    EXPECT_EQ(EnabledChangeControls(), 0);
    Enter(w->EnterAdminPW, "osprey-7");
    EXPECT_EQ(ETHCOM.Admin_Verified, 1);

    // Opening again starts locked, with the administrator fields and both results empty.
    w->EnterUserPW.SetText("kept");
    w->Close();
    w->ShowForm();
    EXPECT_EQ(EnabledChangeControls(), 0);
    EXPECT_EQ(w->EnterAdminPW.Text(), "");
    EXPECT_EQ(w->ConfirmAdminPW.Caption(), "");
    EXPECT_EQ(w->EnterUserPW.Text(), "kept");
    EXPECT_EQ(w->ClientWidth(), 329);
    EXPECT_EQ(w->ClientHeight(), 453);
}

TEST_F(EthernetPasswords, ASecondaryClientMayOnlyLockOutOrForgetItsPassword) {
    ETHCOM.Secondary_Client = 1;
    Unlock();
    for (plat::Control* c : ChangeControls())
        EXPECT_EQ(c->Enabled(), c == &w->LockOutClientBut || c == &w->ClrUsrPWBut);
}

TEST_F(EthernetPasswords, EnteringTheUserPasswordStoresItsCodeAndAsksTheRadiometerPC) {
    Enter(w->EnterUserPW, "falcon");
    EXPECT_EQ(ETHCOM.User_Code, TEthernetPW::password_code("FALCON"));
    EXPECT_NE(ETHCOM.User_Code, 0);
    EXPECT_FALSE(w->Visible());
    EXPECT_EQ(Posted(0), (std::vector<int>{22}));
    EXPECT_FALSE(plat::fs::FileExists(ConfigFile()));

    // The master password travels as the reserved master code.
    Enter(w->EnterUserPW, "KaldofinverqaB");
    EXPECT_EQ(ETHCOM.User_Code, Master_Code);
}

TEST_F(EthernetPasswords, ChangingTheUserPassword) {
    Unlock();
    w->EnaUserPWCheck.SetChecked(true);
    w->EnterNewUserPW.SetText("short");
    w->EnterConfUserPW.SetText("short");
    w->ChangeUserPW.Click();
    EXPECT_EQ(
        Message(),
        "The password length should be at least 6 characters!|Please add more characters...|Password Format");
    EXPECT_EQ(ETHCOM.User_Code, 0);
    EXPECT_TRUE(Posted(0).empty());

    w->EnterNewUserPW.SetText("kingfisher");
    w->EnterConfUserPW.SetText("KINGFISHEr");  // compared upper-cased: the same
    RAD.Slave_Connected = 1;
    ETHCOM.Use_TCP[1] = 1;
    w->ChangeUserPW.Click();
    EXPECT_EQ(ETHCOM.User_Code, TEthernetPW::password_code("KINGFISHER"));
    EXPECT_EQ(Posted(0), (std::vector<int>{21}));
    EXPECT_EQ(Posted(1), (std::vector<int>{21}));
    EXPECT_TRUE(plat::fs::FileExists(ConfigFile()));
    EXPECT_EQ(Message(),
              "New password and activation status have been sent to Radiometer PC!| |Password Change");

    w->EnterConfUserPW.SetText("kingfishes");
    const std::int32_t before = ETHCOM.User_Code;
    w->ChangeUserPW.Click();
    EXPECT_EQ(Message(),
              "The new password and the confirmation password|are not identical!|Password Mismatch");
    EXPECT_EQ(ETHCOM.User_Code, before);
}

TEST_F(EthernetPasswords, WithoutThePasswordCheckTheDefaultUserPasswordIsSent) {
    Unlock();
    w->EnaUserPWCheck.SetChecked(false);
    w->EnterNewUserPW.SetText("");
    w->EnterConfUserPW.SetText("");
    RAD.Slave_Connected = 1;  // a slave on a serial line gets nothing
    w->ChangeUserPW.Click();
    EXPECT_EQ(ETHCOM.User_Code, TEthernetPW::password_code("MORBUSK"));
    EXPECT_EQ(Posted(0), (std::vector<int>{21}));
    EXPECT_TRUE(Posted(1).empty());
    EXPECT_TRUE(plat::fs::FileExists(ConfigFile()));
}

TEST_F(EthernetPasswords, ChangingTheAdministratorPasswordIsNotSaved) {
    Unlock();
    w->EnterNewAdminPW.SetText("peregrine");
    w->EnterConfAdminPW.SetText("peregrine");
    Answering(false, [&] { w->ChangeAdminPW.Click(); });
    EXPECT_EQ(ETHCOM.Admin_Code, 0);

    w->EnterNewAdminPW.SetText("merlin");
    w->EnterConfAdminPW.SetText("MERLIN");
    RAD.Slave_Connected = 1;
    Answering(true, [&] { w->ChangeAdminPW.Click(); });
    EXPECT_EQ(ETHCOM.Admin_Code, TEthernetPW::password_code("merlin"));
    EXPECT_EQ(Posted(0), (std::vector<int>{25}));
    EXPECT_EQ(Posted(1), (std::vector<int>{25}));
    EXPECT_EQ(Message(), "New Administrator password sent to Radiometer PC!| |Password Change");
    EXPECT_FALSE(plat::fs::FileExists(ConfigFile()));

    w->EnterNewAdminPW.SetText("hawk");
    Answering(true, [&] { w->ChangeAdminPW.Click(); });
    EXPECT_EQ(
        Message(),
        "The password length should be at least 6 characters!|Please add more characters...|Password Format");
    EXPECT_EQ(ETHCOM.Admin_Code, TEthernetPW::password_code("merlin"));
}

// The relay serves secondary host PCs only with a user password set here: the dialog says so
// when it opens and whenever the password on this host changes.
TEST_F(EthernetPasswords, TheRelayStatusSaysWhetherSecondaryHostsAreServed) {
    const std::string refused = "Secondary host PCs: refused, no user password set";
    const std::string served = "Secondary host PCs: served with the user password";
    EXPECT_EQ(w->RelayStatus.Caption(), refused);
    EXPECT_EQ(w->RelayStatus.GetFont().Color, plat::colors::Red);
    Enter(w->EnterUserPW, "falcon7");
    w->ShowForm();
    EXPECT_EQ(w->RelayStatus.Caption(), served);
    Unlock();
    Answering(true, [&] { w->ClrUsrPWBut.Click(); });
    EXPECT_EQ(w->RelayStatus.Caption(), refused);
    w->EnaUserPWCheck.SetChecked(true);
    w->EnterNewUserPW.SetText("sparrow");
    w->EnterConfUserPW.SetText("sparrow");
    w->ChangeUserPW.Click();
    EXPECT_EQ(w->RelayStatus.Caption(), served);
    EXPECT_EQ(w->RelayStatus.GetFont().Color, plat::colors::Black);
    ETHCOM.Clear_Pending(0);
}

TEST_F(EthernetPasswords, ClearingTheUserPasswordAndLockingOutTheClient) {
    Unlock();
    ETHCOM.User_Code = 1234;
    Answering(false, [&] { w->ClrUsrPWBut.Click(); });
    EXPECT_EQ(ETHCOM.User_Code, 1234);
    Answering(true, [&] { w->ClrUsrPWBut.Click(); });
    EXPECT_EQ(ETHCOM.User_Code, 0);
    EXPECT_TRUE(plat::fs::FileExists(ConfigFile()));
    EXPECT_EQ(Message(), "The User access on this Host PC|has been resetted!|Password Mismatch");
    EXPECT_TRUE(Posted(0).empty());

    RAD.Slave_Connected = 1;
    Answering(true, [&] { w->LockOutClientBut.Click(); });
    EXPECT_EQ(Posted(0), (std::vector<int>{55}));
    EXPECT_EQ(Posted(1), (std::vector<int>{55}));
    EXPECT_EQ(
        Message(),
        "This Host now occupies the current client IP|on the connected radiometer(s)!|Host is Valid Client");
}

TEST_F(EthernetPasswords, TheRadiometerPCsAnswers) {
    w->User_Password_Accepted();
    EXPECT_EQ(w->ConfirmUserPW.Caption(), "Your password is correct");
    EXPECT_EQ(w->ConfirmUserPW.GetFont().Color, plat::colors::Green);
    EXPECT_TRUE(w->ChangeUserPW.Enabled());
    EXPECT_FALSE(w->ChangeAdminPW.Enabled());
    EXPECT_TRUE(plat::fs::FileExists(ConfigFile()));

    w->Close();
    w->EnaUserPWCheck.SetChecked(false);
    w->User_Password_Refused();
    EXPECT_EQ(w->ConfirmUserPW.Caption(), "Your user password is not correct!");
    EXPECT_TRUE(w->EnaUserPWCheck.Checked());
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(w->ChangeUserPW.Enabled());

    w->Take_Password_State(false, 0);
    EXPECT_FALSE(w->EnaUserPWCheck.Checked());
    EXPECT_TRUE(w->EnterNewUserPW.Enabled());
    w->Take_Password_State(true, 4711);
    EXPECT_EQ(ETHCOM.Admin_Code, 4711);
    EXPECT_FALSE(w->EnterNewUserPW.Enabled());
}

}  // namespace
