#include "shell/TYesNoDialog.h"

#include <algorithm>

#include "shell/MessageText.h"
#include "shell/TOKMess.h"

plat::Lazy_Form<TYesNoDialog> YesNoDialog{"YesNoDialog"};

void Draw_Attention_Sign(plat::Image& image) {
    image.Picture()->SetSize(32, 32);
    plat::Canvas& c = image.Canvas();
    c.Brush.Color = plat::colors::BtnFace;
    c.FillRect({0, 0, 32, 32});
    c.Pen.Color = plat::colors::Black;
    c.Brush.Color = plat::colors::Yellow;
    c.Polygon({{16, 2}, {30, 29}, {2, 29}});
    c.Brush.Color = plat::colors::Black;
    c.FillRect({15, 10, 18, 21});
    c.FillRect({15, 23, 18, 26});
}

TYesNoDialog::TYesNoDialog()
    : FirstLine(this), SecondLine(this), Attention(this), Yes(this, "&Yes"), No(this, "&No") {
    SetCaption("Decision");
    Style_Message_Box(*this);
    FirstLine.SetFont(Message_Font(12));
    SecondLine.SetFont(Message_Font(12));
    FirstLine.SetBounds(45, 10, 0, 0);
    SecondLine.SetBounds(45, 30, 0, 0);
    Attention.SetBounds(5, 5, 32, 32);
    Draw_Attention_Sign(Attention);
    Yes.SetBounds(40, 58, 46, 19);
    No.SetBounds(106, 58, 46, 19);
    Yes.OnClick = [this] { YesClick(); };
    No.OnClick = [this] { NoClick(); };
    // Enter answers as the button with the focus does, Yes when none has it (as the first
    // button has when the question opens); Escape answers No.
    Yes.SetDefault(true);
    No.SetCancel(true);
    SetClientSize(200, 85);
}

bool TYesNoDialog::decide(const std::string& text) {
    int w = Apply_Message_Text(*this, FirstLine, SecondLine, text);
    if (w < 0) {
        // A text without its fields is asked as it stands: the box never shows the previous
        // question, which the user might answer instead.
        FirstLine.SetCaption(text);
        SecondLine.SetCaption(" ");
        SetCaption("");
        w = std::max(FirstLine.Width(), SecondLine.Width());
    }
    {
        SetClientSize(w + 53, 85);
        FixWidth();
        FixHeight();
        FirstLine.SetLeft((w - FirstLine.Width()) / 2 + 45);
        SecondLine.SetLeft((w - SecondLine.Width()) / 2 + 45);
        Yes.SetLeft((Width() - 120) / 2 + 4);
        No.SetLeft(Yes.Left() + 66);
    }
    Answer = 0;
    if (!NoCentre && Centre_Over)
        Centre_On(*this, *Centre_Over);
    else if (!NoCentre)
        Centre_On_Main_Window(*this);
    ShowModal();
    return Answer != 0;
}

void TYesNoDialog::YesClick() {
    Answer = 1;
    SetModalResult(plat::mr::Yes);
}

void TYesNoDialog::NoClick() {
    Answer = 0;
    SetModalResult(plat::mr::No);
}
