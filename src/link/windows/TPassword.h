// The "Enter Password" dialog: asks for the password of an access level before a guarded
// operation and answers whether it was accepted; the caller decides what a refusal means.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"

class TPassword : public plat::Form {
  public:
    TPassword();

    // Asks for the password of a level (0 user, 1 Ethernet user, 2 administrator, 3
    // manufacturer) and waits: true when the entry was accepted.
    bool check_password(int level);
    // The network code of a text (no special code for the master password here).
    static std::int32_t password_code(const std::string& text);

    void FormShow();
    void PwOKButClick();
    void PwCancelButClick();
    void PwCheckKeyPress(char& key);
    void check_entry();

    // The lines read Label1, Label3, Label2 from the top, as the translations name them.
    plat::Label Label1{this, "This operation is reserved for"};
    plat::Label Label3{this, "authorized personal only!"};
    plat::Label Label2{this, "Please  enter password:"};
    plat::Image KeyPicture{this};
    plat::Edit PwCheck{this};
    plat::Button PwOKBut{this, "&OK"};
    plat::Button PwCancelBut{this, "&Close"};

    std::int8_t Level = 0;
    std::int32_t Granted = 0;
    // Set by a caller that has placed the dialog itself.
    std::uint8_t Positioned = 0;

  private:
    // Closes the dialog with its answer.
    void Finish();
};

extern plat::Lazy_Form<TPassword> Password;
