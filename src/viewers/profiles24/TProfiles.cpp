/*
 * Shows one vertical cut of the 24-hour panels as a curve of value against height, with its time
 * and date below. Plot24hProfilesExecute reads the cut's fields from Profiles24Win, draws into
 * ProfileHidden and invalidates ProfilePB, whose paint handler copies that picture. The drawing
 * leaves its ranges in ValueMin, ValueMax, AltMin and AltMax, and the mouse handlers use them to
 * turn pixels back into readings, so a cut must be plotted before the read-out means anything.
 */
#include "viewers/profiles24/TProfiles.h"

#include <algorithm>
#include <cmath>

#include "platform/Application.h"
#include "viewers/profiles/SingleProfileFrame.h"
#include "viewers/profiles24/Profiles24.h"

plat::Lazy_Form<TProfiles> Profiles{"Profiles"};

namespace {

constexpr int Client_W = 385, Client_H = 318;

}  // namespace

TProfiles::TProfiles()
    : ProfilePB(this),
      ProfileHidden(this),
      Label5(this, "Date:"),
      Label1(this, "Time:"),
      ProfDate(this),
      ProfTi(this),
      XCursor(this),
      YCursor(this),
      Button1(this, "&Close") {
    SetCaption("Profile");
    SetClientSize(Client_W, Client_H);
    plat::Font f = GetFont();
    f.Name = "Arial";
    f.Height = -11;
    SetFont(f);
    viewer::Set_Up_Chart(ProfilePB, ProfileHidden, 8, 8, 369, 281);
    ProfilePB.SetCursor(static_cast<int>(plat::Cursor::Cross));
    // Painting only copies the finished picture; while that cannot be locked, the paint is
    // skipped.
    ProfilePB.OnPaint = [this] {
        plat::Canvas& c = ProfileHidden.Canvas();
        if (!c.TryLock()) return;
        ProfilePB.Canvas().CopyFrom(0, 0, c, {0, 0, ProfilePB.Width(), ProfilePB.Height()});
        c.Unlock();
    };
    Label5.SetBounds(8, 295, 30, 14);
    ProfDate.SetBounds(40, 293, 76, 17);
    Label1.SetBounds(126, 295, 30, 14);
    ProfTi.SetBounds(158, 293, 64, 17);
    for (plat::Panel* p : {&ProfDate, &ProfTi}) viewer::Set_Text_Colour(*p, plat::colors::Red);
    for (plat::Panel* p : {&XCursor, &YCursor}) {
        p->SetBounds(0, 0, 65, 13);
        p->SetColor(plat::colors::Yellow);
        p->Hide();
        // The panels lie over the plot and get the moves themselves, so their own coordinates are
        // shifted to the form's first.
        p->OnMouseMove = [this, p](plat::ShiftState, int x, int y) {
            XCursorMouseMove(p->Left() + x, p->Top() + y);
        };
    }
    Button1.SetBounds(302, 291, 75, 22);
    Button1.OnClick = [this] { Close(); };
    ProfilePB.OnMouseMove = [this](plat::ShiftState, int x, int y) { ProfilePBMouseMove(x, y); };
    OnMouseMove = [this](plat::ShiftState, int, int) { FormMouseMove(); };
    OnShow = [this] { FormShow(); };
}

// The old limits are lifted before the size is set, and Height() and Width() are read only after
// the client size they follow from.
void TProfiles::FormShow() {
    SetConstraints(0, 0, 0, 0);
    SetClientHeight(Client_H);
    SetConstraints(0, Height(), 0, 0);
    SetClientWidth(Client_W);
    SetConstraints(Width(), Height(), 0, 0);
}

void TProfiles::Plot24hProfilesExecute() {
    // The read-out was of the cut drawn before: it goes, and the pointer's next move reads anew.
    FormMouseMove();
    // A position outside the plot: without it, a pointer still on the last pixel would count as
    // unmoved and get no reading of the new cut.
    LastCursorX = LastCursorY = -100;
    const Profiles24& cut = Profiles24Win;
    ProfTi.SetCaption(viewer::Profile_Time_Text(cut.CutTime));
    ProfDate.SetCaption(viewer::Profile_Date_Text(cut.CutTime));
    const int W = ProfilePB.Width(), H = ProfilePB.Height();
    // With either array missing there are no levels, and the chart is drawn with axes but no
    // curve.
    const std::int32_t n = cut.CutAltitudes && cut.CutValues ? viewer::Usable_Levels(cut.CutLevelCount) : 0;
    plat::Canvas& c = ProfileHidden.Canvas();
    if (!c.TryLock()) return;
    const viewer::Chart_Geometry g{W, H};
    viewer::Paint_Empty_Chart(c, g, plat::colors::White);
    c.Font.Color = plat::colors::Black;
    c.TextOut((W - 50) / 2 - 10, H - 14, cut.CutTitle);
    viewer::Draw_Vertical_Title(c, g, 1, viewer::Altitude_Title());
    // The plot follows its axes: a height range the axis replaces is the plot's range too.
    AltMin = cut.CutAltMin;
    AltMax = cut.CutAltMax;
    viewer::Fit_Height_Range(AltMin, AltMax, viewer::Cut_Heights);
    // Start values turned inside out, so that the first value met sets both ends.
    ValueMin = 10000.0f;
    ValueMax = -10000.0f;
    for (std::int32_t i = 0; i < n; ++i)
        if (cut.CutAltitudes[i] >= cut.CutAltMin && cut.CutAltitudes[i] <= cut.CutAltMax)
            viewer::Widen_Range(cut.CutValues[i], ValueMin, ValueMax);
    // Values 2 to 12 give an axis of 1 to 13. A single value of 5 has no span and gives 5 to 15.
    const float span = ValueMax - ValueMin;
    if (span > 0) {
        ValueMin = std::max(0.0f, ValueMin - 0.1f * span);
        ValueMax += 0.1f * span;
    } else {
        ValueMax = ValueMin + 10.0f;
    }
    // Also catches a range turned over by the floor at zero: -5 to -3 becomes 0 to -2.8, then 0 to
    // 1. The scale below thus never divides by zero.
    if (ValueMax - ValueMin < 0.2f) ValueMax = ValueMin + 1.0f;
    const viewer::Plot_Map m{W,        H,
                             ValueMin, static_cast<float>(W - 50) / (ValueMax - ValueMin),
                             AltMin,   static_cast<float>(H - 30) / static_cast<float>(AltMax - AltMin),
                             true};
    viewer::Draw_Profile_Curve(c, m, plat::colors::Blue, 2, n, cut.CutValues, cut.CutAltitudes);
    viewer::Frame_Plot(c, W, H);
    // The axis gets a copy, so ValueMax stays what the curve was scaled with.
    float axisMax = ValueMax;
    viewer::Draw_Fraction_Axis(c, W, H, ValueMin, axisMax, viewer::Cut_Axis, plat::colors::Black);
    std::int32_t lo = AltMin, hi = AltMax;
    viewer::Draw_Height_Axis(c, W, H, lo, hi, viewer::Cut_Heights, plat::colors::Black);
    c.Unlock();
    ProfilePB.Invalidate();
}

// Takes plot box coordinates; the second panel sits 13 pixels lower, one panel height, so the two
// stack without overlapping.
void TProfiles::Place_Readout(int x, int y) {
    XCursor.SetBounds(ProfilePB.Left() + x + 3, ProfilePB.Top() + y + 3, XCursor.Width(), XCursor.Height());
    YCursor.SetBounds(ProfilePB.Left() + x + 3, ProfilePB.Top() + y + 16, YCursor.Width(), YCursor.Height());
}

void TProfiles::ProfilePBMouseMove(int x, int y) {
    const int W = ProfilePB.Width(), H = ProfilePB.Height();
    if (!(x >= 50 && x < W && y >= 0 && y < H - 30)) {
        FormMouseMove();
        return;
    }
    if (x == LastCursorX && y == LastCursorY) return;
    const float value =
        ValueMin + static_cast<float>(x - 50) * (ValueMax - ValueMin) / static_cast<float>(W - 50);
    // The inverse of the plot's scale: in a box 281 high showing 0 to 10000 m, y = 125 gives 126 *
    // 10000 / 251, shown as 5019 since the fraction is cut off.
    const float altitude = static_cast<float>(AltMin) + static_cast<float>(H - y - 30) *
                                                            static_cast<float>(AltMax - AltMin) /
                                                            static_cast<float>(H - 30);
    XCursor.Hide();
    YCursor.Hide();
    XCursor.SetCaption(Sprintf("X:%6.2f", static_cast<double>(value)));
    YCursor.SetCaption(Sprintf("Y:%d", static_cast<int>(altitude)));
    Place_Readout(x, y);
    XCursor.Show();
    YCursor.Show();
    XCursor.Repaint();
    YCursor.Repaint();
    LastCursorX = x;
    LastCursorY = y;
}

// Only moves the panels; their text stays that of the last reading.
void TProfiles::XCursorMouseMove(int x, int y) {
    // x, y on the form: the panels move on with the pointer, keeping clear of it.
    Place_Readout(x - ProfilePB.Left(), y - ProfilePB.Top());
    XCursor.Repaint();
    YCursor.Repaint();
}

void TProfiles::FormMouseMove() {
    XCursor.Hide();
    YCursor.Hide();
}
