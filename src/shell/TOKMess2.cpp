/*
 * Shows a notice of up to two label lines without waiting for an answer. PMess2 fills the texts
 * and shows the form, and FormShow, run through OnShow, restores the starting size.
 */
#include "shell/TOKMess2.h"

#include "shell/MessageText.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"

plat::Lazy_Form<TOKMess2> OKMess2{"OKMess2"};

TOKMess2::TOKMess2() : Label1(this), Label2(this), Button1(this, "&OK") {
    SetCaption("OKMess2");
    Style_Message_Box(*this);
    for (plat::Label* l : {&Label1, &Label2}) {
        l->SetFont(Message_Font(11));
        l->SetAutoSize(false);
        l->SetAlignment(plat::Alignment::Center);
    }
    Label1.SetBounds(8, 10, 426, 16);
    Label2.SetBounds(8, 30, 426, 16);
    Button1.SetBounds(198, 60, 46, 20);
    Button1.OnClick = [this] { Close(); };
    Button1.SetDefault(true);
    Button1.SetCancel(true);
    OnShow = [this] { FormShow(); };
    SetClientSize(442, 90);
}

void TOKMess2::PMess2(const std::string& text) {
    // The returned width is not used, since these labels do not size themselves to their text.
    Apply_Message_Text(*this, Label1, Label2, text);
    // Only the first notice stops the start timer; later ones leave it alone.
    if (ShownOnce == 0) {
        if (Form1) Form1->StartTimer.SetEnabled(false);
        ShownOnce = 1;
    }
    ShowForm();
}

void TOKMess2::FormShow() {
    // Height fixed; the width may grow beyond its minimum, and the labels stretch with it.
    SetConstraints(0, 0, 0, 0);
    SetClientSize(442, 90);
    // A maximum of 0 sets no upper limit.
    SetConstraints(Width(), Height(), 0, Height());
    Label1.SetWidth(ClientWidth() - 16);
    Label2.SetWidth(ClientWidth() - 16);
}
