#include "shell/TOKMess.h"

#include <algorithm>

#include "shell/MessageText.h"
#include "shell/TForm1.h"

TOKMess* OKMess = nullptr;

void Style_Message_Box(plat::Form& form) {
    form.SetBorderStyle(plat::BorderStyle::Dialog);
    form.SetStayOnTop(true);
    form.SetSystemMenu(false);
}

plat::Font Message_Font(int pixelHeight) {
    plat::Font f;
    f.Name = "Arial";
    f.Height = -pixelHeight;
    return f;
}

TOKMess::TOKMess() : Label1(this), Label2(this), Button1(this, "&OK") {
    SetCaption("OKMess");
    Style_Message_Box(*this);
    Label1.SetFont(Message_Font(12));
    Label2.SetFont(Message_Font(12));
    Label1.SetBounds(8, 10, 0, 0);
    Label2.SetBounds(8, 30, 0, 0);
    Label1.SetAlignment(plat::Alignment::Center);
    Label2.SetAlignment(plat::Alignment::Center);
    Button1.SetBounds(8, 59, 46, 20);
    Button1.OnClick = [this] { Button1Click(); };
    // Enter and Escape close the box as its button does.
    Button1.SetDefault(true);
    Button1.SetCancel(true);
    SetClientSize(200, 89);
}

namespace {

// The height a label's text takes beyond one line (a second part may list several lines).
int Extra_Height(const plat::Label& label) {
    const std::string text = label.Caption();
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    return label.Height() - label.Height() / lines;
}

}  // namespace

void TOKMess::PMess(const std::string& text) {
    const int w = Apply_Message_Text(*this, Label1, Label2, text);
    if (w >= 0) {
        // One line each keeps the box's own layout; further lines push the second part and the
        // button down by their height.
        const int below1 = Extra_Height(Label1);
        const int extra = below1 + Extra_Height(Label2);
        Label2.SetTop(30 + below1);
        Button1.SetTop(59 + extra);
        SetClientSize(w + 16, 89 + extra);
        FixWidth();
        FixHeight();
        for (plat::Control* c : {static_cast<plat::Control*>(&Label1), static_cast<plat::Control*>(&Label2),
                                 static_cast<plat::Control*>(&Button1)})
            c->SetLeft((w - c->Width()) / 2 + 8);
    }
    if (!NoCentre && Centre_Over)
        Centre_On(*this, *Centre_Over);
    else if (!NoCentre)
        Centre_On_Main_Window(*this);
    if (ShownOnce == 0) {
        if (Form1) Form1->StartTimer.SetEnabled(false);
        ShownOnce = 1;
    }
    ShowForm();
}

void TOKMess::Button1Click() {
    Close();
}
