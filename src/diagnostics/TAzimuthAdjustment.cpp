/*
 * Runs the window for aligning an azimuth positioner: it lays out and wires the controls, edits
 * the station position and fixed star, and starts and plots the scan. Checked station entries are
 * combined into signed degrees and stored in RAD under Selected_MS, the slot index that the start
 * checks and the scan also use. StartScanClick sets Scan_Steps and Scan_Span before it starts the
 * scan thread, because every chart view is built from them. Curves are drawn into the bitmap
 * IWVMonHidden, which the paint handler copies to the screen. FormShow must run before the window
 * is used, since it settles the slot and fills the position entries.
 */
#include "diagnostics/TAzimuthAdjustment.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "base/LayoutWords.h"
#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "diagnostics/AziAdjustScan.h"
#include "diagnostics/AzimuthScanChart.h"
#include "files/Configuration.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "shell/THelpWin.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"

namespace mt = message_text;

// The constructor does not set this pointer; it stays null until the code that makes the window
// assigns it.
TAzimuthAdjustment* AzimuthAdjustment = nullptr;

namespace {

// The degree sign in UTF-8. It is two bytes long, so byte counts and character counts of these
// texts differ.
constexpr const char* kDeg = "\xC2\xB0";
// Whole degrees in ascending order. kDefaultSpanItem is a zero-based index into this list (4, 5,
// 10, 15, 20, 25, 30 puts 30 at index 6), so a span added or removed ahead of 30 needs that index
// moved too.
constexpr int kSpans[] = {4, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 80, 90};
constexpr int kDefaultSpanItem = 6;  // 30 degrees

// An entry's leading number; a text without one (also "inf" or "nan") reads as 0.
double Entry_Number(const plat::Edit& e) {
    const double v = Leading_Number(e.Text());
    // std::clamp hands a NaN back unchanged, since every comparison with it is false, so the
    // callers' range limits hold only because it is stopped here.
    return std::isfinite(v) ? v : 0.0;
}

int Entry_Int(const plat::Edit& e) {
    return Leading_Integer(e.Text());
}

// Re-writes an integer entry clamped into its range; the value.
int Clamp_Int(plat::Edit& e, int low, int high, const char* format) {
    // Out-of-range input is pulled to the nearer limit rather than refused: 75 typed as minutes
    // becomes 59. The format must take exactly one int and put it first, because the entry is
    // later read back by its leading number with the unit sign still behind it.
    const int v = std::clamp(Entry_Int(e), low, high);
    e.SetText(Sprintf(format, v));
    return v;
}

// "  E" / "  W" (or "  N" / "  S"): the letter after at most five blanks, upper-cased.
void Check_Hemisphere(plat::Edit& e, char first, char second) {
    const std::string t = e.Text();
    std::size_t i = 0;
    while (i < t.size() && i < 5 && t[i] == ' ') ++i;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes of UTF-8 text can have as plain char. An empty entry takes the first letter, as does
    // any other character on the next line: "w" gives "  W", while "x" in the longitude entry
    // gives "  E".
    char c = i < t.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(t[i]))) : first;
    if (c != first && c != second) c = first;
    e.SetText(std::string("  ") + c);
}

bool Ends_With(const std::string& t, const char* tail) {
    const std::string s(tail);
    // The length is compared first; with a text shorter than the tail the unsigned subtraction
    // would wrap to a huge position and compare would throw.
    return t.size() >= s.size() && t.compare(t.size() - s.size(), s.size(), s) == 0;
}

// Degrees from whole degrees, minutes and seconds, summed in single precision.
float Degrees(int deg, int min, int sec) {
    // The parts are expected to be non-negative; the callers put the sign on the finished sum. 10
    // degrees, 30 minutes and 36 seconds give 10 + 0.5 + 0.01 = 10.51.
    float v = static_cast<float>(deg);
    v += static_cast<float>(min) / 60.0f;
    v += static_cast<float>(sec) / 3600.0f;
    return v;
}

void Notice(const std::string& text) {
    // Without the message window the text is dropped silently, and the caller goes on as if it had
    // been shown.
    if (OKMess) OKMess->PMess(text);
}

}  // namespace

void TAzimuthAdjustment::Name_Controls() {
    // The names the translations reach these labels by.
    const std::pair<plat::Control*, const char*> names[] = {
        {&ElevLb, "Label6"},     {&AziLb, "Label7"},     {&SolarLb, "Label12"},   {&MoonLb, "Label13"},
        {&MercuryLb, "Label14"}, {&VenusLb, "Label15"},  {&MarsLb, "Label16"},    {&JupiterLb, "Label17"},
        {&SaturnLb, "Label18"},  {&UranusLb, "Label19"}, {&NeptuneLb, "Label20"}, {&FixedStarLb, "Label2"},
        {&RALb, "Label39"},      {&DeclLb, "Label40"}};
    for (const auto& [control, name] : names) control->SetName(name);
}

TAzimuthAdjustment::TAzimuthAdjustment() {
    SetCaption(Program_Text(layout_word::Azimuth_Adjustment));
    SetClientSize(547, 491);
    // StartScanClick gets the span back from the leading number of the chosen item, so the number
    // has to stay at the front of this text.
    for (int span : kSpans) AziScanSpan.AddItem(Sprintf("%3d%s   ", span, kDeg));
    AziScanSpan.SetItemIndex(kDefaultSpanItem);
    Place_Controls();
    Name_Controls();
    Wire_Entries();

    // Place_Controls has to come before this, as it gives IWVMonPB its size. The paint handler
    // copies the bitmap unscaled from the top left corner, so the two sizes must agree.
    IWVMonHidden.SetSize(IWVMonPB.Width(), IWVMonPB.Height());
    // The empty chart's azimuth axis is that of the span offered first.
    Scan_Span = static_cast<float>(kSpans[kDefaultSpanItem]);
    Scan_Steps = Scan_Step_Count(Scan_Span);
    // Chart_View copies the bitmap size, Scan_Steps and Scan_Span into the view, so all three must
    // be set by now. The view is only stored here; Draw_Waiting_Chart draws it later.
    Waiting_Chart = Chart_View(0.0f, 0.4f);
    IWVMonPB.SetCursor(1);  // cross
    IWVMonPB.OnPaint = [this] { IWVMonPBPaint(); };
    Chart_Range = 0.0f;
    Selected_MS = 0;
    Cancel_Requested = false;

    CANCEL.SetShortCut("Ctrl+C");
    CANCEL.SetEnabled(false);
    CANCEL.OnExecute = [this] { CANCELExecute(); };
    ActionList1.Add(CANCEL);
    plat::Font red = CancelLb.GetFont();
    red.Color = plat::colors::Red;
    CancelLb.SetFont(red);
    SetKeyPreview(true);
    OnKeyDown = [this](int& key, plat::ShiftState shift) {
        // A key the action list has taken is set to 0, so that Ctrl+C does not also reach the
        // entry that has the focus.
        if (ActionList1.IsShortCut(key, shift)) key = 0;
    };

    SunPos.OnTimer = [this] { SunPosTimer(); };
    StartScan.OnClick = [this] { StartScanClick(); };
    CloseBut.OnClick = [this] { Close(); };
    MSBut.OnClick = [this] { MSButClick(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
    LocArchive.OnChange = [this] { LocArchiveChange(); };
    LocArchive.OnDblClick = [this] { LocArchiveDblClick(); };
    AddToArchiveBut.OnClick = [this] { AddToArchiveButClick(); };
    OverwriteEntryBut.OnClick = [this] { OverwriteEntryButClick(); };
    DelFromArchiveBut.OnClick = [this] { DelFromArchiveButClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
}

void TAzimuthAdjustment::Place_Controls() {
    // Captions stand right-aligned against the value they name.
    for (plat::Label* l : {&LongLb, &LatLb, &LocationLb, &LocArchiveLb, &DateLb, &TimeLb, &ElevLb, &AziLb,
                           &RecLb, &AziScanSpanLb, &MisAlignLb})
        l->SetAlignment(plat::Alignment::Right);
    // Left: the object positions and the fixed star.
    GroupBox1.SetBounds(8, 4, 262, 352);
    const struct {
        plat::Label* caption;
        plat::Panel* value;
    } rows[] = {{&SolarLb, &SolarPos},        {&MoonLb, &MoonPos},     {&MercuryLb, &MercuryPos},
                {&VenusLb, &VenusPos},        {&MarsLb, &MarsPos},     {&JupiterLb, &JupiterPos},
                {&SaturnLb, &SaturnPos},      {&UranusLb, &UranusPos}, {&NeptuneLb, &NeptunePos},
                {&FixedStarLb, &FixedStarPos}};
    // The heights add up closely: ten rows of 19 end at 208, the two coordinate blocks start at
    // 210 and take 40 each, and the three note lines start at 291 and end at 342, inside the group
    // box's 352. Another row needs a taller box, and everything below it moved.
    int top = 18;
    for (const auto& r : rows) {
        r.caption->SetBounds(8, top + 3, 70, 17);
        r.value->SetBounds(80, top, 150, 21);
        r.value->SetBevel(false);
        top += 19;
    }
    // The fixed star's coordinates, each under a caption of its own line (translations of "Right
    // Ascension:" are long).
    top += 2;
    const struct {
        plat::Label* caption;
        plat::Edit* degrees;
        std::array<plat::Edit*, 3> parts;
    } coordinates[] = {{&RALb, &AstroRA, {&RAh, &RAm, &RAs}}, {&DeclLb, &AstroDecl, {&DECd, &DECm, &DECs}}};
    for (const auto& c : coordinates) {
        c.caption->SetBounds(8, top, 246, 16);
        top += 16;
        c.degrees->SetBounds(50, top, 62, 21);
        c.parts[0]->SetBounds(116, top, 40, 21);
        c.parts[1]->SetBounds(160, top, 40, 21);
        c.parts[2]->SetBounds(204, top, 50, 21);
        top += 24;
    }
    top += 1;
    CCWLb1.SetBounds(8, top, 246, 17);
    CCWLb2.SetBounds(8, top + 17, 246, 17);
    CCWLb3.SetBounds(8, top + 34, 246, 17);

    // Right: the station position and its archive.
    GroupBox24.SetBounds(278, 4, 261, 160);
    LongLb.SetBounds(8, 23, 70, 17);
    LatLb.SetBounds(8, 49, 70, 17);
    const int x[4] = {80, 124, 168, 212};
    const int w[4] = {40, 40, 40, 40};
    plat::Edit* lon[4] = {&LongDeg, &LongMin, &LongSec, &LongEW};
    plat::Edit* lat[4] = {&LatDeg, &LatMin, &LatSec, &LatNS};
    for (int i = 0; i < 4; ++i) {
        lon[i]->SetBounds(x[i], 20, w[i], 21);
        lat[i]->SetBounds(x[i], 46, w[i], 21);
    }
    LocationLb.SetBounds(8, 75, 70, 17);
    Location.SetBounds(80, 72, 172, 21);
    Location.SetMaxLength(49);  // the archive's name field holds 49 characters and its end mark
    LocArchiveLb.SetBounds(8, 101, 110, 17);
    LocArchive.SetBounds(120, 98, 132, 22);
    AddToArchiveBut.SetBounds(8, 127, 76, 25);
    OverwriteEntryBut.SetBounds(92, 127, 76, 25);
    DelFromArchiveBut.SetBounds(176, 127, 76, 25);

    // Right, below: the moment, the positioner and the scan settings and result.
    const int lx = 278, vx = 372;
    DateLb.SetBounds(lx, 175, 90, 17);
    Date.SetBounds(vx, 172, 110, 21);
    TimeLb.SetBounds(lx, 198, 90, 17);
    Time.SetBounds(vx, 195, 110, 21);
    ElevLb.SetBounds(lx, 221, 90, 17);
    Elev.SetBounds(vx, 218, 110, 21);
    AziLb.SetBounds(lx, 244, 90, 17);
    Azi.SetBounds(vx, 241, 110, 21);
    RecLb.SetBounds(lx, 269, 90, 17);
    Rec.SetBounds(vx, 266, 110, 22);
    AziScanSpanLb.SetBounds(lx, 295, 90, 17);
    AziScanSpan.SetBounds(vx, 292, 70, 22);
    FullRangeLb.SetBounds(446, 295, 90, 17);
    MisAlignLb.SetBounds(lx, 321, 90, 17);
    MisAlign.SetBounds(vx, 318, 165, 21);
    MisAlignNoteLb.SetBounds(lx, 342, 259, 17);
    for (plat::Panel* p : {&Date, &Time, &Elev, &Azi, &MisAlign}) p->SetBevel(false);

    // Bottom: the scan chart and the buttons.
    IWVMonPB.SetBounds(8, 362, 531, 94);
    StartScan.SetBounds(8, 462, 90, 25);
    MSBut.SetBounds(104, 462, 80, 25);
    CancelLb.SetBounds(192, 466, 140, 17);
    BitBtn7.SetBounds(357, 462, 86, 25);
    CloseBut.SetBounds(449, 462, 90, 25);
}

// Every entry is checked when it loses the focus and when Enter is typed in it.
void TAzimuthAdjustment::Wire_Entries() {
    // The checks hang on leaving an entry and on Enter, not on changes of its text, so the SetText
    // calls inside a check, or in Show_Location, do not start further checks.
    const std::pair<plat::Edit*, void (TAzimuthAdjustment::*)()> entries[] = {
        {&LongDeg, &TAzimuthAdjustment::Check_LongDeg},
        {&LongMin, &TAzimuthAdjustment::Check_LongMin},
        {&LongSec, &TAzimuthAdjustment::Check_LongSec},
        {&LongEW, &TAzimuthAdjustment::Check_LongEW},
        {&LatDeg, &TAzimuthAdjustment::Check_LatDeg},
        {&LatMin, &TAzimuthAdjustment::Check_LatMin},
        {&LatSec, &TAzimuthAdjustment::Check_LatSec},
        {&LatNS, &TAzimuthAdjustment::Check_LatNS},
        {&Location, &TAzimuthAdjustment::LocationExit},
        {&AstroRA, &TAzimuthAdjustment::Check_AstroRA},
        {&AstroDecl, &TAzimuthAdjustment::Check_AstroDecl},
        {&RAh, &TAzimuthAdjustment::Check_RAh},
        {&RAm, &TAzimuthAdjustment::Check_RAm},
        {&RAs, &TAzimuthAdjustment::Check_RAs},
        {&DECd, &TAzimuthAdjustment::Check_DECd},
        {&DECm, &TAzimuthAdjustment::Check_DECm},
        {&DECs, &TAzimuthAdjustment::Check_DECs}};
    for (const auto& [edit, check] : entries) {
        // The member pointer is copied into each handler because the table is gone once this
        // method returns. The form "check = check" is needed since C++17 does not let a lambda
        // capture a structured binding directly.
        edit->OnExit = [this, check = check] { (this->*check)(); };
        edit->OnKeyPress = [this, check = check](char& key) {
            if (key == 13) (this->*check)();
        };
    }
}

// ---- Showing and closing

void TAzimuthAdjustment::FormShow() {
    // The size is set before the window is centred over the main window, because the centring uses
    // Width() and Height().
    SetClientSize(547, 491);
    if (Form1) {
        TForm1& f = *Form1;
        SetBounds(f.Left() + (f.Width() - Width()) / 2, f.Top() + (f.Height() - Height()) / 2, Width(),
                  Height());
        // The main window's commands stay held until FormClose calls Held.Release(), so the two
        // calls have to remain a pair.
        Held.Hold({&f.SerConf, &f.Connect, &f.CutConnection, &f.DataTrans, &f.AbsolutCal, &f.AdjustAzimuth,
                   &f.SendCFG, &f.LaunchMeasurement, &f.StopMeasurement, &f.ContinueMeasurement,
                   &f.EndMeasurement, &f.ManualControl});
    }
    // A slave counts only if it is connected and has a positioner type of its own. Otherwise the
    // selection falls back to the master, which must happen before Selected_MS is used as an index
    // below.
    const bool slave = RAD.Slave_Connected != 0 && RAD.Azimuth_Positioner_Type[1] != 0;
    // Show_Slot_Caption looks at this button's visibility to choose the caption, so it has to be
    // called after this line.
    MSBut.SetVisible(slave);
    if (!slave) Selected_MS = 0;
    Show_Slot_Caption();
    // A radiometer with its own GPS receiver gives the position; the name stays the operator's.
    const bool manual = RAD.GPS_Status[static_cast<std::size_t>(Selected_MS)] < 1;
    for (plat::Control* c : std::initializer_list<plat::Control*>{
             &LongDeg, &LongMin, &LongSec, &LongEW, &LatDeg, &LatMin, &LatSec, &LatNS, &LocArchive,
             &AddToArchiveBut, &OverwriteEntryBut, &DelFromArchiveBut})
        c->SetEnabled(manual);
    LoadLocationArchive();
    Show_Location();
    // SunPos is created disabled, so the first request for positions has to be posted here rather
    // than by the timer.
    RAD.Post_Utility_Command(3, Selected_MS);
}

void TAzimuthAdjustment::FormClose() {
    // Stops the requests for new positions; without this the timer would go on posting them for a
    // closed window.
    SunPos.SetEnabled(false);
    Held.Release();
}

void TAzimuthAdjustment::Show_Slot_Caption() {
    if (!MSBut.Visible()) {
        SetCaption(Program_Text(layout_word::Azimuth_Adjustment));
        return;
    }
    SetCaption(Program_Text(Selected_MS == 0 ? layout_word::Azimuth_Adjustment_Master
                                             : layout_word::Azimuth_Adjustment_Slave));
    // The button names the slot a click would switch to, not the current one: with the master
    // selected it reads as the slave.
    MSBut.SetCaption(Program_Text(Selected_MS == 0 ? layout_word::Slave : layout_word::Master));
}

void TAzimuthAdjustment::MSButClick() {
    Selected_MS = Selected_MS == 0 ? 1 : 0;
    Show_Slot_Caption();
}

// Always the master's utility thread; a code still waiting is not queued twice.
void TAzimuthAdjustment::SunPosTimer() {
    RAD.Post_Utility_Command(3, 0);
}

void TAzimuthAdjustment::BitBtn7Click() {
    // Both windows are needed: HelpWin takes the caption and Form1 loads the text. If either is
    // missing the click does nothing.
    if (!HelpWin || !Form1) return;
    HelpWin->SetCaption(Program_Text(layout_word::Help_Azimuth_Positioner));
    Form1->DisplayHelp("Adjusting_Azimuth_Positioner_Direction.rtf");
}

// ---- Station position

void TAzimuthAdjustment::Apply_Longitude() {
    // The value is rebuilt from all four entries each time, so every longitude check can end with
    // this same call whichever part was edited. East is positive: 7, 30 and 0 with "  W" are
    // stored as -7.5.
    float v = Degrees(Entry_Int(LongDeg), Entry_Int(LongMin), Entry_Int(LongSec));
    // The match needs both blanks and the capital letter, the form that Check_Hemisphere and
    // Show_Location write. Any other text counts as east.
    if (Ends_With(LongEW.Text(), "  W")) v = -v;
    RAD.GPS_Longitude[static_cast<std::size_t>(Selected_MS)] = v;
}

void TAzimuthAdjustment::Apply_Latitude() {
    // Works like Apply_Longitude, with north positive: 33, 15 and 0 with "  S" are stored as
    // -33.25.
    float v = Degrees(Entry_Int(LatDeg), Entry_Int(LatMin), Entry_Int(LatSec));
    if (Ends_With(LatNS.Text(), "  S")) v = -v;
    RAD.GPS_Latitude[static_cast<std::size_t>(Selected_MS)] = v;
}

void TAzimuthAdjustment::Show_Location() {
    const std::size_t s = static_cast<std::size_t>(Selected_MS);
    const float lat = RAD.GPS_Latitude[s], lon = RAD.GPS_Longitude[s];
    int latDeg, latMin, latSec, lonDeg, lonMin, lonSec;
    // Only magnitudes are split into parts; the sign is carried by the letter entries, and
    // Apply_Longitude and Apply_Latitude put it back. Zero is shown as E and N.
    TForm1::DecDeg_to_DegMinSec(std::fabs(lat), std::fabs(lon), latDeg, latMin, latSec, lonDeg, lonMin,
                                lonSec);
    LongDeg.SetText(Sprintf("%02d%s", lonDeg, kDeg));
    LongMin.SetText(Sprintf("%02d'", lonMin));
    LongSec.SetText(Sprintf("%02d\"", lonSec));
    LongEW.SetText(lon >= 0.0f ? "  E" : "  W");
    LatDeg.SetText(Sprintf("%02d%s", latDeg, kDeg));
    LatMin.SetText(Sprintf("%02d'", latMin));
    LatSec.SetText(Sprintf("%02d\"", latSec));
    LatNS.SetText(lat >= 0.0f ? "  N" : "  S");
    // The name is one value for both slots, unlike the coordinates, which are kept for each slot.
    Location.SetText(RAD.Location_Name);
}

void TAzimuthAdjustment::Check_LongDeg() {
    // The sign's bytes are written out here because a format literal cannot be joined with the
    // constant kDeg at compile time.
    Clamp_Int(LongDeg, 0, 180, "%d\xC2\xB0");
    Apply_Longitude();
}
void TAzimuthAdjustment::Check_LongMin() {
    Clamp_Int(LongMin, 0, 59, "%d'");
    Apply_Longitude();
}
void TAzimuthAdjustment::Check_LongSec() {
    Clamp_Int(LongSec, 0, 59, "%d\"");
    Apply_Longitude();
}
void TAzimuthAdjustment::Check_LongEW() {
    Check_Hemisphere(LongEW, 'E', 'W');
    Apply_Longitude();
}
void TAzimuthAdjustment::Check_LatDeg() {
    // Ends at 89 so that the largest minutes and seconds still keep the latitude below 90 degrees.
    Clamp_Int(LatDeg, 0, 89, "%d\xC2\xB0");
    Apply_Latitude();
}
void TAzimuthAdjustment::Check_LatMin() {
    Clamp_Int(LatMin, 0, 59, "%d'");
    Apply_Latitude();
}
void TAzimuthAdjustment::Check_LatSec() {
    Clamp_Int(LatSec, 0, 59, "%d\"");
    Apply_Latitude();
}
void TAzimuthAdjustment::Check_LatNS() {
    Check_Hemisphere(LatNS, 'N', 'S');
    Apply_Latitude();
}

void TAzimuthAdjustment::LocationExit() {
    // The name is stored as typed, with no check. It goes to RAD when the entry is left or Enter
    // is pressed, not with each letter.
    RAD.Location_Name = Location.Text();
}

// ---- Fixed star

void TAzimuthAdjustment::Check_AstroRA() {
    // The upper limit stays below the full circle so that the hours come out as 23 at most: 359.99
    // / 15 is 23.999, which fits the range Check_RAh accepts.
    const double v = std::clamp(Entry_Number(AstroRA), 0.0, 359.99);
    AstroRA.SetText(Sprintf("%-.2f%s", v, kDeg));
    // 360 degrees make 24 hours, so one hour is 15 degrees. 100 degrees give 6.667 hours: 6 whole
    // hours, 0.667 * 60 = 40 minutes and 0.0 seconds. The parts come from the unrounded entry, not
    // from the two decimals shown.
    const double hours = v / 15.0;
    const int h = static_cast<int>(hours);
    const double minutes = (hours - h) * 60.0;
    const int m = static_cast<int>(minutes);
    RAh.SetText(Sprintf("%dh", h));
    RAm.SetText(Sprintf("%d'", m));
    RAs.SetText(Sprintf("%-.1f\"", (minutes - m) * 60.0));
}

void TAzimuthAdjustment::Check_AstroDecl() {
    const double v = std::clamp(Entry_Number(AstroDecl), -90.0, 90.0);
    AstroDecl.SetText(Sprintf("%-.2f%s", v, kDeg));
    const int d = static_cast<int>(v);  // toward zero
    const double minutes = (v - d) * 60.0;
    const int m = static_cast<int>(minutes);
    DECd.SetText(Sprintf("%d%s", d, kDeg));
    DECm.SetText(Sprintf("%d'", m));
    DECs.SetText(Sprintf("%-.1f\"", (minutes - m) * 60.0));
}

namespace {

double Clamp_Seconds(plat::Edit& e) {
    const double s = std::clamp(Entry_Number(e), 0.0, 59.99);
    e.SetText(Sprintf("%-.1f\"", s));
    return s;
}

}  // namespace

void TAzimuthAdjustment::Check_RAh() {
    // Check_RAm and Check_RAs clamp their own entry first and then come here, so the degrees are
    // always rebuilt from all three parts. 6 hours, 30 minutes and 0 seconds give 15 * 6.5 = 97.50
    // degrees.
    Clamp_Int(RAh, 0, 23, "%dh");
    AstroRA.SetText(Sprintf(
        "%-.2f%s", 15.0 * (Entry_Int(RAh) + Entry_Int(RAm) / 60.0 + Entry_Number(RAs) / 3600.0), kDeg));
}
void TAzimuthAdjustment::Check_RAm() {
    Clamp_Int(RAm, 0, 59, "%d'");
    Check_RAh();
}
void TAzimuthAdjustment::Check_RAs() {
    Clamp_Seconds(RAs);
    Check_RAh();
}

void TAzimuthAdjustment::Check_DECd() {
    const int d = Clamp_Int(DECd, -90, 90, "%d\xC2\xB0");
    const double sign = d < 0 ? -1.0 : 1.0;
    AstroDecl.SetText(Sprintf(
        "%-.2f%s", sign * (std::abs(d) + Entry_Int(DECm) / 60.0 + Entry_Number(DECs) / 3600.0), kDeg));
}
void TAzimuthAdjustment::Check_DECm() {
    Clamp_Int(DECm, 0, 59, "%d'");
    Check_DECd();
}
void TAzimuthAdjustment::Check_DECs() {
    Clamp_Seconds(DECs);
    Check_DECd();
}

// ---- Scan

float TAzimuthAdjustment::Scan_Step_Width(float span) {
    // Narrow spans get finer steps. Of the spans offered, 4 uses 0.1 degrees, 5 uses 0.2, 10 uses
    // 0.3, and those from 15 upwards use 0.5.
    if (span >= 15.0f) return 0.5f;
    if (span >= 10.0f) return 0.3f;
    if (span >= 5.0f) return 0.2f;
    return 0.1f;
}

std::int32_t TAzimuthAdjustment::Scan_Step_Count(float span) {
    // Counts the points including both ends, hence the 1 added. The 0.01 keeps a quotient that
    // lands just below a whole number from losing a step when it is cut off. A span of 30 gives
    // 30.01 / 0.5 = 60.02, so 61; a span of 10 gives 10.01 / 0.3 = 33.4, so 34.
    return static_cast<std::int32_t>((span + 0.01f) / Scan_Step_Width(span)) + 1;
}

void TAzimuthAdjustment::StartScanClick() {
    const std::size_t s = static_cast<std::size_t>(Selected_MS);
    // Written as a negation so that a NaN elevation is refused too; exactly 5 degrees is also
    // refused. The tests run in this order and only the first failure is reported, and no control
    // or scan setting is changed until all have passed.
    if (!(Sun_Elevation > 5.0f)) {
        Notice(Program_Text(446));  // "The sun's elevation angle is too low"
        return;
    }
    const bool tcp = ETHCOM.Use_TCP[s] != 0;
    if (!RAD.Connected && !tcp) {
        Notice(Program_Text(445));  // "Radiometer is not connected to host."
        return;
    }
    // Either sign of a positioner is enough: a port number above 0, or a type other than 0 for the
    // selected slot.
    if (RAD.AzimuthPortNumber <= 0 && RAD.Azimuth_Positioner_Type[s] == 0) {
        Notice(Program_Text(444));  // "No azimuth positioner installed on this system."
        return;
    }
    if (tcp && RAD.GPS_Status[0] < 1) {
        Notice(Program_Text(mt::Azi_No_GPS));
        return;
    }
    MisAlign.SetCaption("");
    // The refresh timer, the span list and the start button are still off when this method
    // returns, so a second scan cannot be started by the button while this one runs.
    SunPos.SetEnabled(false);
    AziScanSpan.SetEnabled(false);
    StartScan.SetEnabled(false);
    // ItemIndex is negative when nothing is chosen; the first item, 4 degrees, is then used.
    const int item = std::max(0, AziScanSpan.ItemIndex());
    const float span = static_cast<float>(Leading_Number(AziScanSpan.Item(item)));
    Scan_Steps = Scan_Step_Count(span);
    Scan_Span = span;
    // Cleared before the thread starts, or a cancel left over from earlier would apply to the new
    // scan.
    Cancel_Requested = false;
    Start_Scan_Thread(Scan_Steps, span);
}

void TAzimuthAdjustment::Start_Scan_Thread(int steps, float span) {
    // Created suspended, so that the pointer, the self-deletion and the priority are all in place
    // before the thread runs. After Start the object may be deleted at any moment, so neither scan
    // nor Scan_Thread may be relied on to be valid from here on.
    auto* scan = new AziAdjustScan(true, Selected_MS, span, steps);
    Scan_Thread = scan;
    scan->SetFreeOnTerminate(true);
    scan->SetPriority(plat::ThreadPriority::Lower);
    scan->Start();
}

void TAzimuthAdjustment::CANCELExecute() {
    // Only raises the flag and returns at once. The flag is atomic because another thread reads
    // it, and the scan goes on until that thread looks at it.
    Cancel_Requested = true;
}

scan_chart::View TAzimuthAdjustment::Chart_View(float min, float range) const {
    scan_chart::View v;
    v.Width = IWVMonHidden.Width();
    v.Height = IWVMonHidden.Height();
    v.Steps = Scan_Steps;
    v.Span = Scan_Span;
    v.Min = min;
    v.Range = range;
    const int item = Rec.ItemIndex();
    // With no receiver chosen the frequency is 0; otherwise it is the leading number of the item's
    // text.
    v.Frequency = item >= 0 ? static_cast<float>(Leading_Number(Rec.Item(item))) : 0.0f;
    v.TickFont = IWVMonPB.GetFont();
    v.LabelFont = Form1 ? Form1->hFontNarrow : v.TickFont;
    // Set to horizontal in the view's own copy, whatever rotation the main window's font has.
    v.LabelFont.Escapement = 0;
    return v;
}

void TAzimuthAdjustment::Draw_Waiting_Chart() {
    if (!Waiting_Chart) return;
    plat::Canvas& c = IWVMonHidden.Canvas();
    // If the bitmap is locked the stored view is kept, so the next paint or plot tries again. It
    // is cleared only once drawn, which makes every later call return at once.
    if (!c.TryLock()) return;
    scan_chart::Draw_Empty(c, *Waiting_Chart);
    Waiting_Chart.reset();
    c.Unlock();
}

void TAzimuthAdjustment::Plot_Scan_Samples(int k, const float* s) {
    float range, min = 10.0f;
    if (k < 1) {
        range = 0.4f;
        Chart_Range = 0.4f;
        // One sample: the axis is centred on it (nothing is drawn yet).
        min = s[0] - 0.2f;
    } else {
        // The axis gets a margin of 0.2 below and above the samples. Samples of 1.0 and 1.5 give a
        // minimum of 0.8, a maximum of 1.7 and a range of 0.9; being larger than the 0.4 of the
        // first call, it brings a full redraw.
        float max = 0.0f;
        for (int j = 0; j <= k; ++j) {
            min = std::min(min, s[j]);
            max = std::max(max, s[j]);
        }
        min -= 0.2f;
        max += 0.2f;
        range = max - min;
    }
    // Has to come before the new drawing, as the empty chart would otherwise be painted over the
    // curve at the next paint. It takes and releases the lock itself, so it is called before the
    // lock below.
    Draw_Waiting_Chart();
    plat::Canvas& c = IWVMonHidden.Canvas();
    if (!c.TryLock()) return;
    if (Chart_Range < range || k == 0) {
        // A larger range: the axes and the whole curve anew.
        Chart_Range = range;
        const scan_chart::View v = Chart_View(min, range);
        scan_chart::Draw_Empty(c, v);
        // Segment j joins sample j to sample j + 1, so the loop ends before k, and with k = 0
        // nothing but the axes is drawn.
        for (int j = 0; j < k; ++j) scan_chart::Draw_Segment(c, v, j, s[j], s[j + 1]);
    } else {
        // The range has not grown, so only the newest segment, from sample k - 1 to k, is added to
        // the picture already in the bitmap.
        scan_chart::Draw_Segment(c, Chart_View(min, Chart_Range), k - 1, s[k - 1], s[k]);
    }
    c.Unlock();
    IWVMonPB.Invalidate();
}

void TAzimuthAdjustment::IWVMonPBPaint() {
    Draw_Waiting_Chart();
    plat::Canvas& hidden = IWVMonHidden.Canvas();
    // When the bitmap is locked this paint copies nothing, and the box is filled at a later one.
    if (!hidden.TryLock()) return;
    IWVMonPB.Canvas().CopyFrom(0, 0, IWVMonHidden.Image(),
                               {0, 0, IWVMonHidden.Width(), IWVMonHidden.Height()});
    hidden.Unlock();
}

void TAzimuthAdjustment::Show_Misalignment(float m) {
    if (!Form1) return;
    // The two texts are used as printf formats, so a replacement must keep exactly one
    // floating-point field. -2.5 selects 18, the counter-clockwise text, and 2.5 selects 19; zero
    // also takes 19.
    const int format = m < 0.0f ? 18 : 19;  // " %5.1f° (turn CCW)" / " %5.1f° (turn CW)"
    MisAlign.SetCaption(Sprintf(Form1->FormatTexts[format].c_str(), static_cast<double>(m)));
}
