/*
 * Runs a stored-file Hovmoeller window. Load fills store_ and points last_ at the newest scan;
 * Window then cuts out the scans that end at last_ and lie within hours_. Diagram, read-out, cuts
 * and base time work from that cut-out, so they agree on what is in view. Handlers change a piece
 * of state (last_, hours_, the limits, a range or a check box) and call Redraw, which renders into
 * picture_, while painting only shows that picture. The mode in pick_ decides whether a press on
 * the diagram opens a cut in HvDiag.
 */
#include "viewers/hovmoeller/StoredHovmoellerView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "files/Configuration.h"
#include "platform/CalendarTime.h"
#include "platform/Text1252.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/hovmoeller/THvDiag.h"
#include "viewers/maps2d/MapControls.h"

namespace hovm {

namespace {

// This table and the others by product are indexed with the product's value less 1, so they must
// keep the same order: IWV, LWP, IRT.
const char* const Names[] = {"IWV", "LWP", "IRT"};
const char* const Filters[] = {"Integr. Water Vapor File (*.IWV)|*.IWV",
                               "Liquid Water Path  File     (*.LWP)|*.LWP",
                               "IR Temperature File          (*.IRT)|*.IRT"};
// The text-table formats of the window titles, "IWV Hovmoeller Diagram (Elevation: %4.1f°)" ...
constexpr int Title_Format[] = {78, 79, 80};
const char* const Norm_Names[] = {"IWVNorm", "LWPNorm", ""};
// Starting colour limits, lower then upper. With "Auto" checked they last only until a drawn
// picture reports its own.
const double Default_Limits[3][2] = {{15, 25}, {0, 1000}, {-95, 0}};

// The message is dropped when the message window does not exist.
void Tell(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}

int Edit_Integer(const plat::Edit& e) {
    return Leading_Integer(plat::Utf8ToCp1252(e.Text()));
}

}  // namespace

// The controls are declared ahead of form_, product_ and frame_, so their initialisers must read
// the parameters, not the members. The handlers set below capture this, so the view has to stay at
// its address for as long as its controls can call them.
Stored_View::Stored_View(plat::Form* form, Stored_Product product, const Stored_Frame& frame)
    : LoadBut(form, std::string("&Load ") + Names[static_cast<int>(product) - 1] + " File"),
      Range3h(form, "3h"),
      Range6h(form, "6h"),
      Range12h(form, "12h"),
      Range24h(form, "24h"),
      // Pictures for later and earlier; the pick buttons carry the live page's words (a vertical
      // double arrow is taller than the button in the fallback font and shows cut).
      UpBut(form, "\u25B2"),
      DownBut(form, "\u25BC"),
      TimeSeriesBut(form, "Time"),
      AzScanBut(form, "Azim."),
      HvFileNamePn(form),
      DiagPB(frame.Diagram_Box),
      Label308(frame.Colour_Box, std::string("Min ") + Names[static_cast<int>(product) - 1] + ":"),
      Label310(frame.Colour_Box, std::string("Max ") + Names[static_cast<int>(product) - 1] + ":"),
      HvMin(frame.Colour_Box),
      HvMax(frame.Colour_Box),
      HvAutoColorScale(frame.Colour_Box, "Auto"),
      Norm(form, "Normalize"),
      HvCurs(form),
      form_(form),
      product_(product),
      frame_(frame) {
    const int n = static_cast<int>(product);
    // The names the translations reach these controls by.
    const std::pair<plat::Control*, const char*> names[] = {
        {&LoadBut, "LoadBut"},      {&Label308, "Label308"},
        {&Label310, "Label310"},    {&HvMin, "HvMin"},
        {&HvMax, "HvMax"},          {&HvAutoColorScale, "HvAutoColorScale"},
        {&Norm, Norm_Names[n - 1]}, {&HvCurs, "HvCurs"},
        {&DiagPB, "HvPB"},          {&HvFileNamePn, "HvFileNamePn"}};
    for (const auto& [control, name] : names) control->SetName(name);
    lo_ = Default_Limits[n - 1][0];
    hi_ = Default_Limits[n - 1][1];
    HvMin.SetText(maps::Limit_Text(n, lo_));
    HvMax.SetText(maps::Limit_Text(n, hi_));
    // The check boxes get their first state before their OnClick is set, so no Redraw can start
    // from here through those handlers.
    HvAutoColorScale.SetChecked(true);
    Norm.SetChecked(n != 3);
    Norm.SetVisible(n != 3);
    HvFileNamePn.SetCaption("");
    OpenDialog1.Filter = Filters[n - 1];
    OpenDialog1.Title = std::string("Load ") + Names[n - 1] + " Data File";
    // Gives the diagram its size; Redraw at the end of the constructor returns at once while width
    // or height is 0.
    Place();
    LoadBut.OnClick = [this] {
        // The directory is kept in Form1 rather than in the view, so it carries over to whatever
        // else uses CurrentDataDir.
        if (Form1) OpenDialog1.InitialDir = Form1->CurrentDataDir;
        if (!OpenDialog1.Execute()) return;
        const std::size_t slash = OpenDialog1.FileName.find_last_of("/\\");
        // Keeps the separator at the end: "C:/data/a.IWV" leaves "C:/data/".
        if (Form1 && slash != std::string::npos)
            Form1->CurrentDataDir = OpenDialog1.FileName.substr(0, slash + 1);
        const std::string message = Load(OpenDialog1.FileName);
        // A lone "-" marks a result that is not to be reported to the user. A message does not
        // always mean that nothing was loaded, see Load.
        if (!message.empty() && message != "-") Tell(message);
    };
    const int hours[] = {3, 6, 12, 24};
    plat::Button* const buttons[] = {&Range3h, &Range6h, &Range12h, &Range24h};
    // h is a copy of the number, because the handler outlives the local array.
    for (int i = 0; i < 4; ++i) buttons[i]->OnClick = [this, h = hours[i]] { Set_Range(h); };
    // Matches the initial hours_ of 3: the button of the current range is the disabled one.
    Range3h.SetEnabled(false);
    UpBut.OnClick = [this] { Step(1); };
    DownBut.OnClick = [this] { Step(-1); };
    plat::On_Leave_Or_Return(HvMin, [this] { Apply_Limit(false); });
    plat::On_Leave_Or_Return(HvMax, [this] { Apply_Limit(true); });
    HvAutoColorScale.OnClick = [this] { Redraw(); };
    Norm.OnClick = [this] { Redraw(); };
    TimeSeriesBut.OnClick = [this] {
        // The mode stays on after a cut, so several can be taken in a row; the other pick button
        // changes it and a double click on the diagram ends it.
        pick_ = Pick::Time_Series;
        DiagPB.SetCursor(static_cast<int>(plat::Cursor::SizeNS));
    };
    AzScanBut.OnClick = [this] {
        pick_ = Pick::Azimuth_Scan;
        DiagPB.SetCursor(static_cast<int>(plat::Cursor::SizeWE));
    };
    DiagPB.OnDblClick = [this] {
        pick_ = Pick::None;
        DiagPB.SetCursor(static_cast<int>(plat::Cursor::Cross));
    };
    DiagPB.OnMouseDown = [this](plat::MouseButton, plat::ShiftState, int x, int y) { Cut_At(x, y); };
    DiagPB.OnMouseMove = [this](plat::ShiftState, int x, int y) {
        // Off the plot the read-out keeps the last value read.
        const std::string text = Readout_At(x, y);
        if (!text.empty()) HvCurs.SetCaption(" " + text);
    };
    DiagPB.OnPaint = [this] {
        if (picture_) DiagPB.Show_Picture(picture_, {0, 0, DiagPB.Width(), DiagPB.Height()});
    };
    // r counts the ranges from 1. Range r has its edits at 2(r - 1) and 2(r - 1) + 1 and its
    // switch at r - 1, so range 2 uses edits 2 and 3 and switch 1.
    for (int r = 1; r <= 3; ++r) {
        plat::On_Leave_Or_Return(*ranges_[static_cast<std::size_t>(2 * (r - 1))],
                                 [this, r] { Apply_Range(r, false); });
        plat::On_Leave_Or_Return(*ranges_[static_cast<std::size_t>(2 * (r - 1) + 1)],
                                 [this, r] { Apply_Range(r, true); });
        switches_[static_cast<std::size_t>(r - 1)]->OnClick = [this, r] {
            // on_ refers to the array the frame points to, so the switch changes the window's own
            // state and not a copy.
            std::int32_t& s = on_[static_cast<std::size_t>(r - 1)];
            s = s ? 0 : 1;
            Colour_Ranges();
            Redraw();
        };
    }
    Redraw();
}

void Stored_View::Place() {
    // The left column (wide enough for the translated captions): base time, obstacle ranges, colour limits,
    // read-out and the window's buttons; the diagram to the right, the file below.
    frame_.Base_Time->SetBounds(3, 18, 90, 15);
    frame_.Base_Date->SetBounds(3, 34, 90, 15);
    for (int r = 0; r < 3; ++r) {
        const int y = 14 + 16 * r;
        ranges_[static_cast<std::size_t>(2 * r)]->SetBounds(5, y, 24, 15);
        ranges_[static_cast<std::size_t>(2 * r + 1)]->SetBounds(31, y, 24, 15);
        switches_[static_cast<std::size_t>(r)]->SetBounds(60, y + 1, 12, 12);
    }
    // Below the colour box's bold caption.
    Label308.SetBounds(8, 21, 74, 14);
    HvMin.SetBounds(8, 35, 58, 18);
    Label310.SetBounds(8, 54, 74, 14);
    HvMax.SetBounds(8, 68, 58, 18);
    HvAutoColorScale.SetBounds(5, 88, 80, 15);
    Norm.SetBounds(3, 230, 90, 17);
    HvCurs.SetBounds(3, 268, 90, 15);
    Range3h.SetBounds(3, 292, 44, 20);
    Range6h.SetBounds(49, 292, 44, 20);
    Range12h.SetBounds(3, 313, 44, 20);
    Range24h.SetBounds(49, 313, 44, 20);
    UpBut.SetBounds(3, 340, 44, 22);
    DownBut.SetBounds(49, 340, 44, 22);
    TimeSeriesBut.SetBounds(3, 366, 44, 22);
    AzScanBut.SetBounds(49, 366, 44, 22);
    DiagPB.SetBounds(8, 13, 316, 417);
    LoadBut.SetBounds(3, 445, 115, 22);
    HvFileNamePn.SetBounds(124, 445, 306, 22);
}

// Replaces the store only when the file yields at least one scan; otherwise the scans shown before
// stay in view. The result can be a message even though scans were stored, when cutting stopped
// early but left some complete.
std::string Stored_View::Load(const std::string& path) {
    std::vector<Stored_Record> records;
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // shown.
    HvFileNamePn.SetCaption(path.substr(path.find_last_of("/\\") + 1));
    const std::string message = Read_Stored_File(path, product_, records);
    if (!message.empty()) return message;
    Stored_Scans scans = Cut_Azimuth_Scans(records);
    std::string stop;
    if (scans.Stop == Cut_Stop::Inconsistent) stop = Program_Text(369);  // "File inconsistency found!"
    if (scans.Stop == Cut_Stop::Too_Many) stop = Program_Text(370);      // "Too many Hovmoeller samples!"
    if (scans.View.Scans.empty()) return stop;
    store_ = std::move(scans);
    // last_ indexes store_ and must be set together with it, before Redraw calls Window: an index
    // left from a longer file would lie past the end.
    last_ = store_.View.Scans.size() - 1;
    // The caption names the newest scan's elevation; each scan is normalised with its own.
    form_->SetCaption(Sprintf(Program_Format(Title_Format[static_cast<int>(product_) - 1]),
                              static_cast<double>(store_.View.Scans.back().Elevation)));
    Redraw();
    return stop;
}

// Returns a copy of the part of the store in view, with its offsets counted anew from 0. It is
// empty only when the store is empty, as the scan at last_ always belongs to it.
Scan_View Stored_View::Window() const {
    Scan_View w;
    const std::vector<Scan_Info>& s = store_.View.Scans;
    if (s.empty()) return w;
    const std::int64_t end = s[last_].Time, range = Range_Seconds(hours_);
    // Walks back from last_ and stops at the first scan that is too old, which relies on the scans
    // being in time order. The limit itself is outside: with a range of 10800 s and the end at
    // 20000, a scan at 9201 is in and one at 9200 is not.
    std::size_t first = last_;
    while (first > 0 && end - s[first - 1].Time < range) --first;
    for (std::size_t i = first; i <= last_; ++i) {
        w.Scans.push_back(s[i]);
        // The offset is taken before the values are appended, so it marks where this scan starts:
        // two scans of 5 positions get 0 and 5.
        w.Offsets.push_back(w.Values.size());
        const auto from = store_.View.Values.begin() + static_cast<std::ptrdiff_t>(store_.View.Offsets[i]);
        w.Values.insert(w.Values.end(), from, from + s[i].Positions);
    }
    return w;
}

void Stored_View::Set_Range(int hours) {
    // A value between the four choices is kept as it is and leaves all four buttons enabled.
    hours_ = std::clamp(hours, 3, 24);
    plat::Button* const buttons[] = {&Range3h, &Range6h, &Range12h, &Range24h};
    const int all[] = {3, 6, 12, 24};
    for (int i = 0; i < 4; ++i) buttons[i]->SetEnabled(all[i] != hours_);
    Redraw();
}

// Moves last_ by time, not by a number of scans. With hourly scans 0 to 10, a 3 hour range and
// last_ at 10, scans 8 to 10 are in view; a step back stops at 7 and shows 5 to 7, and a step
// forward returns to 10.
void Stored_View::Step(int direction) {
    const std::vector<Scan_Info>& s = store_.View.Scans;
    if (s.empty()) return;
    // end is fixed before the loops move last_; reading it anew in them would let the step run on
    // through the file.
    const std::int64_t range = Range_Seconds(hours_), end = s[last_].Time;
    if (direction > 0) {
        // The newest scan within one more window; never past the newest of the file.
        while (last_ + 1 < s.size() && s[last_ + 1].Time - end <= range) ++last_;
    } else {
        while (last_ > 0 && end - s[last_].Time < range) --last_;
    }
    Redraw();
}

// Gathers what the diagram needs from the controls and members at the moment of drawing. The
// obstacle limits are clamped for the drawing only, so an edit holding 360 counts as 359 but keeps
// its text.
Diagram_Settings Stored_View::Settings() const {
    Diagram_Settings d;
    d.Range_Hours = hours_;
    // The product is tested as well as the check box, so IRT is never normalised, whatever state
    // its hidden box has.
    d.Normalise = product_ != Stored_Product::IRT && Norm.Checked();
    d.Auto = HvAutoColorScale.Checked();
    d.Lo = lo_;
    d.Hi = hi_;
    d.Obst_On = on_;
    for (std::size_t r = 0; r < 3; ++r) {
        d.Obst_Min[r] = std::clamp(Edit_Integer(*ranges_[2 * r]), 0, 359);
        d.Obst_Max[r] = std::clamp(Edit_Integer(*ranges_[2 * r + 1]), 0, 359);
    }
    return d;
}

void Stored_View::Redraw() {
    const int W = DiagPB.Width(), H = DiagPB.Height();
    // Form1 supplies the colour palette, so nothing can be drawn before it exists.
    if (W <= 0 || H <= 0 || !Form1) return;
    // A window that was never shown and holds no file has only an empty diagram to draw: its
    // picture is made when the window is first shown (most runs never open these windows).
    if (picture_ || !store_.View.Scans.empty() || form_->Visible()) Draw_Picture(W, H);
    Show_Base_Time();
    UpBut.SetEnabled(!store_.View.Scans.empty() && last_ + 1 < store_.View.Scans.size());
    // Older scans remain when the window holds fewer than the last_ + 1 scans up to its end. With
    // last_ at 10 and 3 scans in view the button is on; with last_ at 2 and 3 in view it is off.
    DownBut.SetEnabled(!Window().Scans.empty() && Window().Scans.size() < last_ + 1);
    DiagPB.Invalidate();
}

void Stored_View::Draw_Picture(int W, int H) {
    // The bitmap is reused until the diagram's size changes.
    if (!picture_ || picture_->Image().Width() != W || picture_->Image().Height() != H)
        picture_ = std::make_shared<plat::Bitmap>(W, H);
    const Diagram_Drawn drawn =
        Draw_Diagram(picture_->Canvas(), W, H, Window(), Settings(),
                     std::span<const plat::Color>(Form1->ColorPalette.data(), Form1->ColorPalette.size()));
    const int n = static_cast<int>(product_);
    // Under "Auto" the limits found while drawing go back into the members and the edits, so
    // unchecking it carries on from the last automatic scale. If nothing was drawn, the old limits
    // stay.
    if (drawn.Any && HvAutoColorScale.Checked()) {
        lo_ = drawn.Lo;
        hi_ = drawn.Hi;
        HvMin.SetText(maps::Limit_Text(n, lo_));
        HvMax.SetText(maps::Limit_Text(n, hi_));
    }
}

// Makes up for the drawing that Redraw leaves out while the window is hidden and empty. Once a
// picture exists, showing the window again does not redraw it.
void Stored_View::Show_First() {
    const int W = DiagPB.Width(), H = DiagPB.Height();
    if (picture_ || W <= 0 || H <= 0 || !Form1) return;
    Draw_Picture(W, H);
    DiagPB.Invalidate();
}

void Stored_View::Show_Base_Time() {
    const Scan_View w = Window();
    if (w.Scans.empty()) return;
    // The front scan is the oldest in view, so the base time changes with the range as well as
    // with the arrows.
    const plat::DateTimeParts t = plat::DateTimeSince2001(w.Scans.front().Time);
    frame_.Base_Time->SetCaption(Sprintf("%02d:%02d:%02d", t.Hour, t.Minute, t.Second));
    frame_.Base_Date->SetCaption(Sprintf("%02d-%02d-%d", t.Day, t.Month, t.Year));
}

// Takes both limits from the edits, but adjusts and rewrites only the one just edited, so the
// other keeps what the user typed. While "Auto" is checked, the redraw replaces both as soon as it
// has something to draw.
void Stored_View::Apply_Limit(bool upper) {
    const int n = static_cast<int>(product_);
    const double lo = Leading_Number(plat::Utf8ToCp1252(HvMin.Text())),
                 hi = Leading_Number(plat::Utf8ToCp1252(HvMax.Text()));
    if (upper) {
        lo_ = lo;
        hi_ = maps::Ordered_Max(n, lo, hi);
        HvMax.SetText(maps::Limit_Text(n, hi_));
    } else {
        lo_ = maps::Ordered_Min(n, lo, hi);
        hi_ = hi;
        HvMin.SetText(maps::Limit_Text(n, lo_));
    }
    Redraw();
}

void Stored_View::Apply_Range(int r, bool upper) {
    plat::Edit& lo = *ranges_[static_cast<std::size_t>(2 * (r - 1))];
    plat::Edit& hi = *ranges_[static_cast<std::size_t>(2 * (r - 1) + 1)];
    const int a = Edit_Integer(lo), b = Edit_Integer(hi);
    if (upper)
        hi.SetText(Sprintf("%d", maps::Obstacle_Range_Max(a, b)));
    else
        lo.SetText(Sprintf("%d", maps::Obstacle_Range_Min(a, b)));
    // A range that is switched off is not applied to the diagram, so its new limits can wait for
    // the next redraw.
    if (on_[static_cast<std::size_t>(r - 1)]) Redraw();
}

// Only recolours the switches from on_. Code that changes the states from outside, such as loading
// the configuration, has to call it for the panels to follow.
void Stored_View::Colour_Ranges() {
    for (std::size_t r = 0; r < 3; ++r)
        switches_[r]->SetColor(on_[r] ? plat::colors::Green : plat::colors::Gray);
}

std::string Stored_View::Readout_At(int x, int y) const {
    const Scan_View w = Window();
    // Must get the same window, size and range as the drawing, or the text would belong to another
    // spot than the one under the pointer.
    const Pointer_Place p = Place_Pointer(w, DiagPB.Width(), DiagPB.Height(), Range_Seconds(hours_), x, y);
    if (!p.Valid) return {};
    return Readout(static_cast<int>(product_), w, p, product_ != Stored_Product::IRT && Norm.Checked());
}

// Turns the press into a scan and an azimuth, takes the cut through that point and passes it to
// the cut window. All the early returns come before HvDiag is touched, so a press that gives no
// cut leaves the previous one on show.
bool Stored_View::Cut_At(int x, int y) {
    if (pick_ == Pick::None) return false;
    const Scan_View w = Window();
    const Pointer_Place p = Place_Pointer(w, DiagPB.Width(), DiagPB.Height(), Range_Seconds(hours_), x, y);
    if (!p.Valid || p.Above) return false;
    const int n = static_cast<int>(product_);
    const bool normalise = product_ != Stored_Product::IRT && Norm.Checked();
    const char* const units[] = {"IWV [kg/m^2]", "LWP [g/m^2]", "IRT [°C]"};
    THvDiag::Cut_Request r;
    r.Value_Title = units[n - 1];
    if (pick_ == Pick::Time_Series) {
        const Cut c = Time_Series_Cut(w, p.Azimuth, normalise);
        // A line over time needs at least two points; an azimuth scan is accepted with one.
        if (c.X.size() < 2) return false;
        r.Time_Axis = true;
        r.X = c.X;
        r.Y = c.Y;
        r.Caption = std::string(Names[n - 1]) + " Time Series";
        r.Fixed_Label = "Azimuth:";
        const Scan_Info& newest = w.Scans.back();
        // Shows the azimuth of a position in the newest scan, not the pointer's own: AzMin 10,
        // AzStep 5 and position 3 give 25.0. A negative position counts as 0 and so gives AzMin.
        r.Fixed_Value =
            Sprintf(" %5.1f°", newest.AzMin + std::max(0, Nearest_Position(newest, p.Azimuth, true)) *
                                                  static_cast<double>(newest.AzStep));
        r.Axis_Title = "Time";
    } else {
        const Cut c = Azimuth_Scan_Cut(w, p.Scan, normalise);
        if (c.X.empty()) return false;
        const plat::DateTimeParts t = plat::DateTimeSince2001(p.Time);
        r.X = c.X;
        r.Y = c.Y;
        r.Caption = std::string(Names[n - 1]) + " Azimuth Scan";
        r.Fixed_Label = "T/D:";
        r.Fixed_Value =
            Sprintf("%02d:%02d:%02d  %02d-%02d-%d", t.Hour, t.Minute, t.Second, t.Day, t.Month, t.Year);
        r.Axis_Title = "Azimuth Angle [°]";
    }
    HvDiag->show_Cut(r);
    HvDiag->Show();
    return true;
}

}  // namespace hovm
