#include "shell/TAttention.h"

#include "export/THiddenVT9K.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "shell/TYesNoDialog.h"

TAttention* Attention = nullptr;

TAttention::TAttention()
    : FirstLine(this),
      SecondLine(this),
      Image1(this),
      CloseBut(this, "&Close"),
      BreakBut(this, "Terminate Action") {
    SetCaption("Attention");
    Style_Message_Box(*this);
    for (plat::Label* l : {&FirstLine, &SecondLine}) {
        l->SetFont(Message_Font(12));
        l->SetAutoSize(false);
        l->SetAlignment(plat::Alignment::Center);
    }
    FirstLine.SetBounds(52, 14, 289, 18);
    SecondLine.SetBounds(52, 36, 289, 18);
    Image1.SetBounds(10, 14, 32, 32);
    Draw_Attention_Sign(Image1);
    CloseBut.SetBounds(146, 72, 60, 20);
    BreakBut.SetBounds(208, 72, 135, 20);
    BreakBut.Hide();
    CloseBut.OnClick = [this] { CloseButClick(); };
    CloseBut.SetDefault(true);
    CloseBut.SetCancel(true);
    BreakBut.OnClick = [this] { BreakButClick(); };
    SetClientSize(352, 102);
}

void TAttention::show_Attention(const std::string& firstLine, const std::string& secondLine) {
    FirstLine.SetCaption(firstLine);
    SecondLine.SetCaption(secondLine);
    if (Form1) SetBounds(Form1->Left() + 150, Form1->Top() + 150, Width(), Height());
    SetClientSize(352, 102);
    SetConstraints(Width(), Height(), Width(), Height());
    ShowForm();
}

void TAttention::BreakButClick() {
    if (HiddenVT9K) HiddenVT9K->BreakRequested = 1;
    Close();
}

void TAttention::CloseButClick() {
    Close();
}
