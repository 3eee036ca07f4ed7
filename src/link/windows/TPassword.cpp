#include "link/windows/TPassword.h"

#include "link/AccessPasswords.h"
#include "shell/MessageText.h"
#include "tcp/EthernetCom.h"

plat::Lazy_Form<TPassword> Password{"Password"};

namespace {

constexpr int kClientWidth = 280, kClientHeight = 115;

const char* const kLevelCaptions[4] = {"Enter User Password", "Enter Ethernet User Password",
                                       "Enter Administrator Password", "Enter Manufacturer Password"};

void Draw_Key(plat::Image& image) {
    image.Picture()->SetSize(32, 32);
    plat::Canvas& c = image.Canvas();
    c.Brush.Color = plat::colors::BtnFace;
    c.FillRect({0, 0, 32, 32});
    c.Pen.Color = plat::colors::Black;
    c.Brush.Color = plat::colors::Yellow;
    c.Ellipse(2, 9, 16, 23);
    c.FillRect({15, 14, 30, 18});
    c.FillRect({24, 18, 27, 23});
    c.FillRect({19, 18, 22, 21});
    c.Brush.Color = plat::colors::BtnFace;
    c.Ellipse(6, 13, 11, 18);
}

}  // namespace

TPassword::TPassword() {
    SetCaption("Enter Password");
    SetBorderStyle(plat::BorderStyle::Dialog);
    SetStayOnTop(true);
    SetClientSize(kClientWidth, kClientHeight);
    KeyPicture.SetBounds(12, 12, 32, 32);
    Draw_Key(KeyPicture);
    for (plat::Label* l : {&Label1, &Label2, &Label3}) l->SetAutoSize(false);
    Label1.SetBounds(56, 8, 210, 16);
    Label3.SetBounds(56, 24, 210, 16);
    Label2.SetBounds(56, 46, 210, 16);
    PwCheck.SetBounds(56, 64, 208, 21);
    PwCheck.SetPasswordChar('*');
    // The radiometer PC's text buffer holds this many characters.
    PwCheck.SetMaxLength(static_cast<int>(Password_Text_Limit));
    PwOKBut.SetBounds(56, 90, 75, 22);
    PwOKBut.SetDefault(true);
    PwCancelBut.SetBounds(189, 90, 75, 22);
    OnShow = [this] { FormShow(); };
    PwOKBut.OnClick = [this] { PwOKButClick(); };
    PwCancelBut.OnClick = [this] { PwCancelButClick(); };
    PwCheck.OnKeyPress = [this](char& key) { PwCheckKeyPress(key); };
}

bool TPassword::check_password(int level) {
    if (!Positioned) Centre_On_Main_Window(*this);
    SetClientSize(kClientWidth, kClientHeight);
    SetConstraints(Width(), Height(), Width(), Height());
    Granted = 0;
    PwCheck.SetText("");
    Level = static_cast<std::int8_t>(level);
    if (level >= 0 && level <= 3) SetCaption(kLevelCaptions[level]);
    ShowModal();
    // The entry is not kept once the dialog has answered.
    PwCheck.SetText("");
    return Granted != 0;
}

std::int32_t TPassword::password_code(const std::string& text) {
    return Password_Text_Code(Upper_Password_Text(text));
}

void TPassword::FormShow() {
    PwCheck.SetFocus();
}

void TPassword::PwOKButClick() {
    check_entry();
}

void TPassword::PwCancelButClick() {
    Granted = 0;
    Finish();
}

void TPassword::PwCheckKeyPress(char& key) {
    if (key != 13) return;
    key = 0;
    check_entry();
}

void TPassword::check_entry() {
    Granted = 0;
    const std::string text = Upper_Password_Text(PwCheck.Text());
    const std::int32_t code = Password_Text_Code(text);
    // While the password file is damaged no stored password matches (the file reports itself).
    const AccessPasswords* pw = Access_Passwords();
    auto master = [&] { return pw && Matches_Password(pw->Master_Password, text); };
    bool granted = false;
    switch (Level) {
        case 0:
            granted = (pw && Matches_Password(pw->User_Level_Password, text)) || master();
            break;
        case 1:
            granted = (ETHCOM.User_Code != 0 && code == ETHCOM.User_Code) || master();
            break;
        case 2:
            granted = (ETHCOM.Admin_Code != 0 && code == ETHCOM.Admin_Code) || master();
            break;
        case 3:
            granted = master();
            break;
        default:
            break;
    }
    if (granted) Granted = 1;
    Finish();
}

void TPassword::Finish() {
    if (Modal())
        SetModalResult(Granted ? plat::mr::Ok : plat::mr::Cancel);
    else
        Close();
}
