#include "calibration/TCalRes.h"

#include "calibration/CalibrationWindow.h"
#include "calibration/TAbsCal.h"

plat::Lazy_Form<TCalRes> CalRes{"CalRes"};

namespace {

// Client areas with both groups and with the first group alone.
constexpr int kClientWidth = 586;
constexpr int kBothGroupsClient = 638;
constexpr int kOneGroupClient = 320;

// Layout of a group: two receiver columns, five label rows, then four rows of lists.
constexpr int kGroupWidth = 578, kGroupHeight = 312;
constexpr int kColumnLeft[2] = {8, 296};
constexpr int kCaptionWidth = 100, kValueWidth = 176;
// The headings stand below the group's title band, which the taller glyphs of other scripts
// make deeper than an English title's.
constexpr int kHeadingTop = 21, kRowTop = 40, kRowHeight = 18;
constexpr int kListTop = 134, kListHeight = 40, kListPitch = 44;
constexpr int kListLeft[2] = {112, 400}, kListWidth[2] = {176, 170};

}  // namespace

TCalRes::TCalRes() {
    SetCaption("Calibration Results");
    OnShow = [this] { FormShow(); };
    Place_Group({{&Label20, &Label21},
                 {{&Label5, &Label1},
                  {&Label6, &Label2},
                  {&Label13, &Label14},
                  {&Label18, &Label19},
                  {&Label15, &Label16}},
                 {&Label3, &Label4, &Label7, &Label8}},
                false);
    Place_Group({{&Label36, &Label51},
                 {{&Label22, &Label37},
                  {&Label29, &Label44},
                  {&Label34, &Label49},
                  {&Label28, &Label43},
                  {&Label24, &Label38}},
                 {&Label26, &Label27, &Label32, &Label33}},
                true);
    PrevCal.SetBounds(4, 4, kGroupWidth, kGroupHeight);
    NewCal.SetBounds(4, 4 + kGroupHeight + 6, kGroupWidth, kGroupHeight);
    SetClientSize(kClientWidth, kBothGroupsClient);
    // The designed size: the width is fixed, the height may only grow.
    SetConstraints(Width(), Height(), Width(), 0);
}

void TCalRes::Place_Group(const GroupCaptions& captions, bool newGroup) {
    for (int r = 0; r < 2; ++r) {
        const int left = kColumnLeft[r];
        captions.heading[r]->SetBounds(left, kHeadingTop, kCaptionWidth, kRowHeight);
        const Column c = Receiver(newGroup, r);
        plat::Label* values[5] = {c.CalType, c.DateTime, c.EnvTemp, c.Press, c.HCTemp};
        for (int row = 0; row < 5; ++row) {
            const int top = kRowTop + row * kRowHeight;
            captions.rows[row][r]->SetBounds(left, top, kCaptionWidth, kRowHeight);
            values[row]->SetBounds(left + kCaptionWidth + 4, top, kValueWidth, kRowHeight);
        }
        plat::ListBox* lists[4] = {c.GainLB, c.TsysLB, c.NDLB, c.AlLB};
        for (int i = 0; i < 4; ++i)
            lists[i]->SetBounds(kListLeft[r], kListTop + i * kListPitch, kListWidth[r], kListHeight);
    }
    for (int i = 0; i < 4; ++i)
        captions.lists[i]->SetBounds(kColumnLeft[0], kListTop + i * kListPitch, kCaptionWidth, kRowHeight);
}

TCalRes::Column TCalRes::Receiver(bool newGroup, int receiver) {
    const bool second = receiver != 0;
    if (newGroup)
        return second ? Column{&NRec2CalType, &NRec2DateTime, &NRec2EnvTemp, &NRec2Press, &NRec2HCTemp,
                               &NRec2GainLB,  &NRec2TsysLB,   &NRec2NDLB,    &NRec2AlLB}
                      : Column{&NRec1CalType, &NRec1DateTime, &NRec1EnvTemp, &NRec1Press, &NRec1HCTemp,
                               &NRec1GainLB,  &NRec1TsysLB,   &NRec1NDLB,    &NRec1AlLB};
    return second ? Column{&Rec2CalType, &Rec2DateTime, &Rec2EnvTemp, &Rec2Press, &Rec2HCTemp,
                           &Rec2GainLB,  &Rec2TsysLB,   &Rec2NDLB,    &Rec2AlLB}
                  : Column{&Rec1CalType, &Rec1DateTime, &Rec1EnvTemp, &Rec1Press, &Rec1HCTemp,
                           &Rec1GainLB,  &Rec1TsysLB,   &Rec1NDLB,    &Rec1AlLB};
}

void TCalRes::Set_Fixed_Height(int height) {
    SetConstraints(MinWidth(), 0, MaxWidth(), 0);
    SetHeight(height);
    SetConstraints(MinWidth(), height, MaxWidth(), height);
}

void TCalRes::FormShow() {
    // The size follows the groups shown and cannot be changed by the user.
    Fix_Client_Size(*this, kClientWidth, NewCal.Visible() ? kBothGroupsClient : kOneGroupClient);
    Centre_Over_Main_Window(*this);
    // During an absolute calibration the results come up beside its window (moved to the main
    // window's left edge), never over its "Continue", "Cancel" and "Close".
    if (AbsCal && AbsCal->Visible() && Left() < AbsCal->Left() + AbsCal->Width())
        SetBounds(AbsCal->Left() + AbsCal->Width(), Top(), Width(), Height());
}
