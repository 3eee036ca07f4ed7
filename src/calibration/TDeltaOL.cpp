// The oxygen-line offsets window: seven edits read by their leading number.
#include "calibration/TDeltaOL.h"

#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "viewers/spectral/TO2LDisp.h"

// Seven edits each feed one element of Delta_TB: leaving an edit or pressing Enter in it runs
// Take_Offset, which parses the text, stores the number and writes it back in one format. Closing
// the window clears the oxygen-line viewer's DeltaOLActive flag, while the offsets themselves stay
// in the form object.
plat::Lazy_Form<TDeltaOL> DeltaOL{"DeltaOL"};

namespace {
constexpr int kClientWidth = 181, kClientHeight = 186;
constexpr char kEnter = 13;
}  // namespace

TDeltaOL::TDeltaOL() {
    SetCaption("Delta BTs for O2-Line");
    SetClientSize(kClientWidth, kClientHeight);
    plat::Label* const labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    const auto edits = Edits();
    for (int i = 0; i < 7; ++i) {
        labels[i]->SetBounds(12, 12 + 24 * i, 70, 16);
        edits[static_cast<std::size_t>(i)]->SetBounds(86, 9 + 24 * i, 82, 21);
        edits[static_cast<std::size_t>(i)]->OnExit = [this, i] { Take_Offset(i); };
        edits[static_cast<std::size_t>(i)]->OnKeyPress = [this, i](char& key) {
            if (key == kEnter) Take_Offset(i);
        };
    }
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

void TDeltaOL::Take_Offset(int i) {
    plat::Edit& e = *Edits()[static_cast<std::size_t>(i)];
    // strtod skips leading blanks and stops at the first character that cannot belong to a number,
    // so the unit in " 12.5 K" needs no stripping. A text without a number gives 0, and infinity
    // or NaN is stored as 0.
    const double v = std::strtod(e.Text().c_str(), nullptr);
    Delta_TB[static_cast<std::size_t>(i)] = std::isfinite(v) ? static_cast<float>(v) : 0.0f;
    e.SetText(Sprintf(" %4.1f K", static_cast<double>(Delta_TB[static_cast<std::size_t>(i)])));
}

void TDeltaOL::FormShow() {
    Fix_Client_Size(*this, kClientWidth, kClientHeight);
}

void TDeltaOL::FormClose() {
    // A viewer never made has no line shift running.
    if (TO2LDisp* viewer = O2LDisp.existing()) viewer->DeltaOLActive = 0;
}
