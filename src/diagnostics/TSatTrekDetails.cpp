/*
 * Sets up a form of fixed size whose logic is limited to start values, layout, closing and help.
 * The constructor fills the controls, places them and ties the events to the methods; FormShow
 * then sets and locks the size when the window is shown. The settings are not checked or stored
 * here, they stay in the controls.
 */
#include "diagnostics/TSatTrekDetails.h"

#include "shell/TForm1.h"
#include "shell/THelpWin.h"

plat::Lazy_Form<TSatTrekDetails> SatTrekDetails{"SatTrekDetails"};

namespace {
constexpr int kClientWidth = 421, kClientHeight = 226;
constexpr int kTitleText = 604;  // "Satellite Tracking"
}  // namespace

TSatTrekDetails::TSatTrekDetails() {
    SetCaption("Satellite Tracking Details");
    SetClientSize(kClientWidth, kClientHeight);
    TrackingPeriod.SetItems({" Continuous", "      1 Min.      ", "      2 Min.      ", "      3 Min.      ",
                             "      4 Min.      ", "      5 Min.      ", "     10 Min.      ",
                             "     15 Min.      ", "     20 Min.      ", "     30 Min.      ",
                             "     60 Min.      ", "    120 Min.      ", "    240 Min.      "});
    // Item 2 is the 2 minute period and item 0 the continuous one, so the order of the items
    // matters to code that uses the index.
    TrackingPeriod.SetItemIndex(2);
    // One button is chosen in each of the three radio groups, so none starts without a choice.
    Tracking00.SetChecked(true);
    TrackingAll.SetChecked(true);
    GSV.SetChecked(true);

    // Left: when the scans start and the angles they cover; right: what is scanned, where the
    // positions come from and the station altitude.
    TriggerGB.SetBounds(4, 4, 246, 90);
    PeriodLb.SetBounds(8, 21, 50, 18);
    TrackingPeriod.SetBounds(60, 18, 140, 21);
    Tracking1st.SetBounds(8, 42, 234, 20);
    Tracking00.SetBounds(8, 64, 234, 20);
    RangeGB.SetBounds(4, 96, 246, 96);
    const std::pair<plat::Label*, plat::Edit*> angles[] = {
        {&LowElLb, &TrackingLowEl}, {&LowAzLb, &TrackingLowAz}, {&HighAzLb, &TrackingHighAz}};
    // The rows are 24 pixels apart: the third edit stands at top 66.
    for (int i = 0; i < 3; ++i) {
        angles[i].first->SetBounds(8, 21 + 24 * i, 160, 18);
        angles[i].second->SetBounds(170, 18 + 24 * i, 68, 21);
    }
    DefOKBut.SetBounds(4, 197, 90, 25);
    BitBtn2.SetBounds(100, 197, 30, 25);

    ObjectsGB.SetBounds(254, 4, 163, 90);
    TrackingSingle.SetBounds(8, 18, 151, 20);
    TrackingAll.SetBounds(8, 40, 151, 20);
    SatNoLb.SetBounds(8, 66, 100, 18);
    SatNo.SetBounds(110, 63, 45, 21);
    NavGB.SetBounds(254, 96, 163, 64);
    NavFile.SetBounds(8, 18, 151, 20);
    GSV.SetBounds(8, 40, 151, 20);
    AltitudeGB.SetBounds(254, 162, 163, 60);
    AltitudeLb.SetBounds(8, 27, 60, 18);
    Altitude.SetBounds(70, 24, 85, 21);

    OnShow = [this] { FormShow(); };
    DefOKBut.OnClick = [this] { DefOKButClick(); };
    BitBtn2.OnClick = [this] { BitBtn2Click(); };
}

void TSatTrekDetails::FormShow() {
    SetClientSize(kClientWidth, kClientHeight);
    // Equal lower and upper limits forbid resizing. They use the outer size, so the client size
    // has to be set first.
    SetConstraints(Width(), Height(), Width(), Height());
}

void TSatTrekDetails::DefOKButClick() {
    Close();
}

void TSatTrekDetails::BitBtn2Click() {
    // Help needs both forms; without one the click does nothing.
    if (!Form1 || !HelpWin) return;
    HelpWin->SetCaption(Form1->TextTable[kTitleText]);
    Form1->DisplayHelp("Satellite_Tracking.rtf");
}
