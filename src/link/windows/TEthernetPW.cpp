#include "link/windows/TEthernetPW.h"

#include "base/MessageTexts.h"
#include "base/TextTable.h"
#include "files/Files.h"
#include "link/AccessPasswords.h"
#include "link/Radiometer.h"
#include "shell/MessageText.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"
#include "tcp/EthernetCom.h"
#include "tcp/TEthernetServer.h"

namespace mt = message_text;

plat::Lazy_Form<TEthernetPW> EthernetPW{"EthernetPW"};

namespace {

// Below the two groups a line tells whether the relay serves secondary host PCs.
constexpr int kClientWidth = 329, kClientHeight = 453;
constexpr int kFieldLength = 18;
constexpr std::size_t kMinimumLength = 6;

// TCP requests of the password traffic.
constexpr std::uint8_t kNewUserPassword = 21;
constexpr std::uint8_t kCheckUserPassword = 22;
constexpr std::uint8_t kNewAdminPassword = 25;
constexpr std::uint8_t kLockOutClient = 55;

constexpr int kTooShort = mt::Pw_Too_Short;
constexpr int kMismatch = mt::Pw_Not_Identical;

void Message(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

bool Ask(const std::string& text) {
    return YesNoDialog && YesNoDialog->decide(text);
}

}  // namespace

TEthernetPW::TEthernetPW() {
    SetCaption("Ethernet Passwords");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetClientSize(kClientWidth, kClientHeight);
    for (plat::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}) l->SetAutoSize(false);
    AdminGB.SetBounds(8, 8, 313, 188);
    Label1.SetBounds(12, 24, 106, 16);
    EnterAdminPW.SetBounds(120, 20, 180, 21);
    ConfirmAdminPW.SetBounds(12, 48, 288, 20);
    Label2.SetBounds(12, 80, 106, 16);
    EnterNewAdminPW.SetBounds(120, 76, 180, 21);
    Label3.SetBounds(12, 108, 106, 16);
    EnterConfAdminPW.SetBounds(120, 104, 180, 21);
    ChangeAdminPW.SetBounds(12, 136, 140, 24);
    LockOutClientBut.SetBounds(160, 136, 140, 24);
    UserGB.SetBounds(8, 204, 313, 188);
    Label4.SetBounds(12, 24, 106, 16);
    EnterUserPW.SetBounds(120, 20, 120, 21);
    LockInBut.SetBounds(248, 20, 52, 21);
    ConfirmUserPW.SetBounds(12, 48, 288, 20);
    Label5.SetBounds(12, 80, 106, 16);
    EnterNewUserPW.SetBounds(120, 76, 180, 21);
    Label6.SetBounds(12, 108, 106, 16);
    EnterConfUserPW.SetBounds(120, 104, 180, 21);
    EnaUserPWCheck.SetBounds(12, 132, 180, 20);
    ChangeUserPW.SetBounds(196, 130, 104, 24);
    ClrUsrPWBut.SetBounds(12, 158, 288, 24);
    RelayStatus.SetAutoSize(false);
    RelayStatus.SetBounds(8, 398, 313, 16);
    Button2.SetBounds(127, 420, 75, 25);
    for (plat::Edit* e : {&EnterAdminPW, &EnterNewAdminPW, &EnterConfAdminPW, &EnterUserPW, &EnterNewUserPW,
                          &EnterConfUserPW}) {
        e->SetPasswordChar('*');
        e->SetMaxLength(kFieldLength);
    }
    OnShow = [this] { FormShow(); };
    EnterAdminPW.OnKeyPress = [this](char& key) { EnterAdminPWKeyPress(key); };
    EnterUserPW.OnKeyPress = [this](char& key) { EnterUserPWKeyPress(key); };
    ChangeAdminPW.OnClick = [this] { ChangeAdminPWClick(); };
    ChangeUserPW.OnClick = [this] { ChangeUserPWClick(); };
    ClrUsrPWBut.OnClick = [this] { ClrUsrPWButClick(); };
    LockOutClientBut.OnClick = [this] { LockOutClientButClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    Set_Change_Controls(false);
}

std::int32_t TEthernetPW::password_code(const std::string& text) {
    const std::string upper = Upper_Password_Text(text);
    const AccessPasswords* pw = Access_Passwords();
    if (pw && Matches_Password(pw->Master_Password, upper)) return pw->Master_Access_Code;
    return Password_Text_Code(upper);
}

void TEthernetPW::FormShow() {
    Centre_On_Main_Window(*this);
    SetClientSize(kClientWidth, kClientHeight);
    SetConstraints(Width(), Height(), Width(), Height());
    for (plat::Edit* e : {&EnterAdminPW, &EnterNewAdminPW, &EnterConfAdminPW}) e->SetText("");
    ConfirmAdminPW.SetCaption("");
    ConfirmUserPW.SetCaption("");
    Set_Change_Controls(false);
    Show_Relay_Status();
    EnterAdminPW.SetFocus();
}

void TEthernetPW::Show_Relay_Status() {
    plat::Font f = RelayStatus.GetFont();
    f.Color = TEthernetServer::Relay_Open() ? plat::colors::Black : plat::colors::Red;
    RelayStatus.SetFont(f);
    RelayStatus.SetCaption(TEthernetServer::Relay_Status_Text());
}

void TEthernetPW::EnterAdminPWKeyPress(char& key) {
    if (key != 13) return;
    key = 0;
    check_admin_entry();
}

void TEthernetPW::check_admin_entry() {
    const std::int32_t code = password_code(EnterAdminPW.Text());
    const AccessPasswords* pw = Access_Passwords();
    const bool accepted =
        (pw && code == pw->Master_Access_Code) || (ETHCOM.Admin_Code != 0 && code == ETHCOM.Admin_Code);
    if (accepted) {
        Show_Result(ConfirmAdminPW, Program_Text(mt::Pw_Admin_Correct), plat::colors::Green);
        Set_Change_Controls(true);
        ETHCOM.Admin_Verified = 1;
        if (ETHCOM.Secondary_Client) {
            // A secondary client may only take over the client IP or forget its own password.
            Set_Change_Controls(false);
            LockOutClientBut.SetEnabled(true);
            ClrUsrPWBut.SetEnabled(true);
        }
    } else {
        Show_Result(ConfirmAdminPW, Program_Text(mt::Pw_Admin_Incorrect), plat::colors::Red);
        Set_Change_Controls(false);
        ETHCOM.Admin_Verified = 0;
    }
}

void TEthernetPW::EnterUserPWKeyPress(char& key) {
    if (key != 13) return;
    key = 0;
    ETHCOM.User_Code = password_code(EnterUserPW.Text());
    Show_Relay_Status();
    Close();
    ETHCOM.Post_Command(kCheckUserPassword, 0);
}

void TEthernetPW::ChangeUserPWClick() {
    const bool check = EnaUserPWCheck.Checked();
    std::int32_t code;
    if (check) {
        const std::string fresh = Upper_Password_Text(EnterNewUserPW.Text());
        if (fresh.size() < kMinimumLength) {
            Message(Program_Text(kTooShort));
            return;
        }
        if (fresh != Upper_Password_Text(EnterConfUserPW.Text())) {
            Message(Program_Text(kMismatch));
            return;
        }
        code = password_code(EnterNewUserPW.Text());
    } else {
        // Without the check the radiometer PC gets the default user password, which is kept only
        // as its code; the fields are emptied rather than filled with it.
        EnterNewUserPW.SetText("");
        EnterConfUserPW.SetText("");
        const AccessPasswords* pw = Access_Passwords();
        if (!pw) return;  // the damaged password file has been reported
        code = pw->Default_User_Password;
    }
    ETHCOM.Previous_User_Code = ETHCOM.User_Code;
    ETHCOM.User_Code = code;
    Show_Relay_Status();
    FileStore.Save_Configuration();
    Post_To_Radiometers(kNewUserPassword, RAD.Slave_Connected != 0 && ETHCOM.Use_TCP[1] == 1);
    Message(Program_Text(mt::Pw_Sent));
}

void TEthernetPW::ChangeAdminPWClick() {
    if (!Ask(Program_Text(mt::Pw_Admin_Question))) return;
    const std::string fresh = Upper_Password_Text(EnterNewAdminPW.Text());
    if (fresh.size() < kMinimumLength) {
        Message(Program_Text(kTooShort));
        EnterNewAdminPW.SetFocus();
        return;
    }
    if (fresh != Upper_Password_Text(EnterConfAdminPW.Text())) {
        Message(Program_Text(kMismatch));
        EnterConfAdminPW.SetFocus();
        return;
    }
    ETHCOM.Previous_Admin_Code = ETHCOM.Admin_Code;
    ETHCOM.Admin_Code = password_code(EnterNewAdminPW.Text());
    Post_To_Radiometers(kNewAdminPassword, RAD.Slave_Connected != 0);
    Message(Program_Text(mt::Pw_Admin_Sent));
}

void TEthernetPW::ClrUsrPWButClick() {
    if (!Ask(Program_Text(mt::Pw_Reset_Question))) return;
    ETHCOM.User_Code = 0;
    Show_Relay_Status();
    FileStore.Save_Configuration();
    Message(Program_Text(mt::Pw_Reset_Done));
}

void TEthernetPW::LockOutClientButClick() {
    if (!Ask(Program_Text(mt::Pw_Lock_Question))) return;
    Post_To_Radiometers(kLockOutClient, RAD.Slave_Connected != 0);
    Message(Program_Text(mt::Pw_Host_Valid));
}

void TEthernetPW::Button2Click() {
    Close();
}

void TEthernetPW::User_Password_Accepted() {
    Show_Result(ConfirmUserPW, Program_Text(mt::Pw_User_Correct), plat::colors::Green);
    Set_User_Change_Controls(true);
    FileStore.Save_Configuration();
}

void TEthernetPW::User_Password_Refused() {
    // Shown first: opening the dialog empties the result panels, which would erase the answer.
    ShowForm();
    Show_Result(ConfirmUserPW, Program_Text(mt::Pw_User_Incorrect), plat::colors::Red);
    EnaUserPWCheck.SetChecked(true);
    Set_User_Change_Controls(false);
    EnterUserPW.SetFocus();
}

void TEthernetPW::Take_Password_State(bool checkEnabled, std::int32_t adminCode) {
    EnaUserPWCheck.SetChecked(checkEnabled);
    ETHCOM.Admin_Code = adminCode;
    Set_User_Change_Controls(adminCode == 0);
}

void TEthernetPW::Set_Change_Controls(bool on) {
    for (plat::Control* c : std::initializer_list<plat::Control*>{
             &Label2, &EnterNewAdminPW, &Label3, &EnterConfAdminPW, &ChangeAdminPW, &LockOutClientBut})
        c->SetEnabled(on);
    Set_User_Change_Controls(on);
}

void TEthernetPW::Set_User_Change_Controls(bool on) {
    for (plat::Control* c :
         std::initializer_list<plat::Control*>{&Label5, &EnterNewUserPW, &Label6, &EnterConfUserPW,
                                               &EnaUserPWCheck, &ChangeUserPW, &ClrUsrPWBut})
        c->SetEnabled(on);
}

void TEthernetPW::Show_Result(plat::Panel& panel, const std::string& text, plat::Color color) {
    plat::Font f = panel.GetFont();
    f.Color = color;
    panel.SetFont(f);
    panel.SetCaption(text);
}

void TEthernetPW::Post_To_Radiometers(std::uint8_t code, bool slaveToo) {
    ETHCOM.Post_Command(code, 0);
    if (slaveToo) ETHCOM.Post_Command(code, 1);
}
