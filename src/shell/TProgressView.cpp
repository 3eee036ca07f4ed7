/*
 * Shows a progress bar whose label, position and break button are public for the caller to set.
 * The break button only raises a flag in HiddenVT9K and closes the window; the handler itself
 * stops no work.
 */
#include "shell/TProgressView.h"

#include "export/THiddenVT9K.h"
#include "shell/TOKMess.h"

plat::Lazy_Form<TProgressView> ProgressView{"ProgressView"};

TProgressView::TProgressView() : ProgLabel(this), Bar(this), BreakBut(this) {
    SetCaption("View Progress");
    Style_Message_Box(*this);
    plat::Font f = ProgLabel.GetFont();
    f.Color = plat::colors::Blue;
    ProgLabel.SetFont(f);
    ProgLabel.SetBounds(10, 8, 0, 0);
    Bar.SetBounds(10, 28, 395, 18);
    BreakBut.SetBounds(140, 52, 135, 22);
    BreakBut.Hide();
    BreakBut.OnClick = [this] { BreakButClick(); };
    OnShow = [this] { FormShow(); };
    SetClientSize(415, 79);
}

void TProgressView::FormShow() {
    SetClientSize(415, 79);
    // Width and Height are outer sizes, so they are read after the client size is set.
    SetConstraints(Width(), Height(), Width(), Height());
}

void TProgressView::BreakButClick() {
    if (HiddenVT9K) HiddenVT9K->BreakRequested = 1;
    Close();
}
