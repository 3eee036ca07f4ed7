// The "Ethernet Passwords" dialog: the user access password (UAPW) and the administrator
// password (AMPW) of the radiometer PC(s) reached over the network. The host keeps both only as
// codes in ETHCOM; every change is posted to the radiometer PC as a TCP request.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TEthernetPW : public plat::Form {
  public:
    TEthernetPW();

    // The network code of a text: the master password gives the master access code setting.
    static std::int32_t password_code(const std::string& text);
    void check_admin_entry();

    void FormShow();
    void EnterAdminPWKeyPress(char& key);
    void EnterUserPWKeyPress(char& key);
    void ChangeAdminPWClick();
    void ChangeUserPWClick();
    void ClrUsrPWButClick();
    void LockOutClientButClick();
    void Button2Click();

    // The radiometer PC's answers, handed over by the TCP client on the main thread: the user
    // password was accepted or refused, and the report of its password state.
    void User_Password_Accepted();
    void User_Password_Refused();
    void Take_Password_State(bool checkEnabled, std::int32_t adminCode);

    plat::GroupBox AdminGB{this, "Ethernet Administrator Password (AMPW)"};
    plat::Label Label1{&AdminGB, "Admin.-Password:"};
    plat::Edit EnterAdminPW{&AdminGB};
    plat::Panel ConfirmAdminPW{&AdminGB};
    plat::Label Label2{&AdminGB, "New Password:"};
    plat::Edit EnterNewAdminPW{&AdminGB};
    plat::Label Label3{&AdminGB, "Confirm Password:"};
    plat::Edit EnterConfAdminPW{&AdminGB};
    plat::Button ChangeAdminPW{&AdminGB, "Change Password"};
    plat::Button LockOutClientBut{&AdminGB, "Lock Out Current Client"};

    plat::GroupBox UserGB{this, "Ethernet User Access Password (UAPW)"};
    plat::Label Label4{&UserGB, "Password:"};
    plat::Edit EnterUserPW{&UserGB};
    plat::Button LockInBut{&UserGB, "Lock In"};
    plat::Panel ConfirmUserPW{&UserGB};
    plat::Label Label5{&UserGB, "New Password:"};
    plat::Edit EnterNewUserPW{&UserGB};
    plat::Label Label6{&UserGB, "Confirm Password:"};
    plat::Edit EnterConfUserPW{&UserGB};
    plat::CheckBox EnaUserPWCheck{&UserGB, "Enable Password Check"};
    plat::Button ChangeUserPW{&UserGB, "Change Password"};
    plat::Button ClrUsrPWBut{&UserGB, "Clear User Password on this Host PC"};

    // Whether this host serves secondary host PCs, and why not.
    plat::Label RelayStatus{this};
    plat::Button Button2{this, "Close"};

  private:
    void Show_Relay_Status();
    void Set_Change_Controls(bool on);
    void Set_User_Change_Controls(bool on);
    void Show_Result(plat::Panel& panel, const std::string& text, plat::Color color);
    // Posts a code for the master and, when slaveToo, for the slave.
    static void Post_To_Radiometers(std::uint8_t code, bool slaveToo);
};

extern plat::Lazy_Form<TEthernetPW> EthernetPW;
