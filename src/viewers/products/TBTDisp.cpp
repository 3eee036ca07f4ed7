// The stability indices viewer: its controls, the loading through the data filter, the index
// and CAPE axes, the curves and rain marks of the data pass, zoom and the read-outs.
#include "viewers/products/TBTDisp.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "files/ConfigurationFields.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"
#include "live/products/STAChart.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/frame/SeriesViewerParts.h"
#include "viewers/profiles/TFilter.h"

plat::Lazy_Form<TBTDisp> BTDisp{"BTDisp"};

namespace {

constexpr int Text_Wrong_Type = 363, Text_Info = 364, Text_Index_Title = 717;
constexpr int Text_On = 30, Text_Off = 31;
const char* const Context_Field = "STADispWin --> TBTDisp::fill_colorfield";
const FormatText Caption_Fallback(150, "Stability Indices Chart  <%s>");

// The index axis: a fifteenth of the span (H div 20) as the least step.
constexpr double Index_Steps[11] = {1, 2, 3, 4, 5, 10, 20, 40, 50, 100, 500};
constexpr plat::Color Grid_Gap = plat::colors::White;
const viewer::Value_Axis_Rule Index_Axis{Index_Steps, "%6.1f", false, &Grid_Gap, 1.0 / 15};
// CAPE: -100 J/kg at the field's bottom, 2000 at its top, whatever the zoom.
constexpr double CAPE_Low = -100.0, CAPE_Span = 2100.0;
// A damaged header cannot make the index axis walk through billions of labels.
constexpr float Range_Limit = 100000.0f;

struct Slot_Look {
    const char* caption;
    plat::Color colour;
    void (STA_Chart::*info)();
};
constexpr Slot_Look Slot_Looks[TBTDisp::Slots] = {
    {"L-Index", plat::colors::Black, &STA_Chart::show_LI_info},
    {"KO-Index", plat::colors::Red, &STA_Chart::show_KOI_info},
    {"TT-Index", plat::colors::Green, &STA_Chart::show_TTI_info},
    {"K-Index", plat::colors::Blue, &STA_Chart::show_KI_info},
    {"S-Index", plat::colors::Aqua, &STA_Chart::show_SI_info},
    {"CAPE-Index", plat::colors::Gray, &STA_Chart::show_CAPE_info},
};

int Clamp_Pixel(double p) {
    if (!std::isfinite(p)) return 1000000;
    return static_cast<int>(std::trunc(std::clamp(p, -1.0e6, 1.0e6)));
}

// No close handler: a chart that was shown comes back with its view when the window opens again.
// A value extent above one index unit counts (the frame's other viewers need more than 4). The
// display action keeps the window at 10 s or more, so the time axis never widens it.
const viewer::Series_Spec Spec{.Client_W = 662,
                               .Client_H = 384,
                               .Forget_On_Close = false,
                               .Zoom = {5, 5, 200.0, 1.0, false, false},
                               .Grid_Gap = &Grid_Gap,
                               .Time_Divisor = 10,
                               .Keep_Drawn_End = false,
                               .Caption_Number = 43,
                               .Caption_Fallback = &Caption_Fallback,
                               .Low = -10.0f,
                               .High = 10.0f};

// The settings this window keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<BTDisp, &TBTDisp::Filter>(Config_Id::BTDisp_Filter),
    });
}
// Bound before the window is made, so that its stored settings are held until it is.
const bool Settings_Bound = (Bind_Configuration_Settings(), true);

}  // namespace

TBTDisp::TBTDisp()
    : viewer::Info_Block(this),
      viewer::Series_Viewer({*this, *this, PBBT, HiddenBT, BTFileName, BTZBackBut, OpenBTFile, STA_Display},
                            Spec),
      PBBT(this),
      HiddenBT(this),
      AngMonPB(this),
      AngMonHidden(this),
      BTDispRFPB(this),
      BTDispRFHidden(this),
      RFLabel(this, "RF:"),
      Label15(this, Slot_Looks[0].caption),
      Label21(this, Slot_Looks[1].caption),
      Label16(this, Slot_Looks[2].caption),
      Label20(this, Slot_Looks[3].caption),
      Label17(this, Slot_Looks[4].caption),
      Label19(this, Slot_Looks[5].caption),
      BTLoadBut(this, "&Load Index Chart"),
      BTFileName(this),
      BTZBackBut(this, "Zoom &Out"),
      BTFilter(this, "&Filter"),
      FilterStatus(this),
      Label11(this, "Index-Axis:"),
      Label13(this, "CAPE-Axis:"),
      BTBT(this),
      BTAng(this),
      Button1(this, "&Info"),
      BitBtn1(this, "?"),
      Button2(this, "&Close") {
    SetCaption("Stability Indices Chart");
    SetClientSize(662, 384);
    viewer::Set_Viewer_Font(*this);
    OpenBTFile.Filter = "Stability Index Data File     (*.STA)|*.STA";
    Build_Layout();
    Bind_Events();
    Zoom.Reset(Window());
    TFilter::Register(Filter_Kind,
                      {&Filter, &DisplayFileName, &FilterStatus, [this] { STA_Display.Execute(); }});
}

plat::Label& TBTDisp::Legend(int slot) {
    plat::Label* legend[Slots] = {&Label15, &Label21, &Label16, &Label20, &Label17, &Label19};
    return *legend[std::clamp(slot, 0, Slots - 1)];
}

void TBTDisp::Build_Layout() {
    viewer::Set_Up_Chart(PBBT, HiddenBT, 8, 8, Chart_Width, Chart_Height);
    viewer::Set_Up_Chart(AngMonPB, AngMonHidden, 8 + Chart_Width, 8, Strip_Width, Chart_Height);
    viewer::Set_Up_Chart(BTDispRFPB, BTDispRFHidden, 58, 8 + Chart_Height + 3, Rain_Width, Rain_Height);
    RFLabel.SetBounds(36, 8 + Chart_Height + 4, 20, 14);

    // The legend under the rain strip, each label in its curve's colour; a click explains it.
    for (int k = 0; k < Slots; ++k) {
        plat::Label& l = Legend(k);
        l.SetAutoSize(false);
        l.SetBounds(58 + 75 * k, 8 + Chart_Height + 23, 72, 14);
        viewer::Set_Text_Colour(l, Slot_Looks[k].colour);
        l.SetCursor(static_cast<int>(plat::Cursor::HandPoint));
    }
    BTLoadBut.SetBounds(8, 358, 112, 22);
    BTFileName.SetBounds(124, 358, 200, 22);
    BTZBackBut.SetBounds(328, 358, 72, 22);
    BTFilter.SetBounds(404, 358, 50, 22);
    FilterStatus.SetBounds(458, 358, 50, 22);
    for (plat::Panel* p : {&BTFileName, &FilterStatus}) viewer::Style_Info_Panel(*p);

    for (plat::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label10,
                           &Label11, &Label13})
        l->SetAutoSize(false);
    constexpr int x = 514, w = 142;
    int y = Place_Info({.X = x, .Width = w, .Caption_Width = 78, .Value_Width = 61});
    for (auto [caption, panel] : {std::pair{&Label11, &BTBT}, {&Label13, &BTAng}})
        y = viewer::Place_Caption_Over(*caption, *panel, x, y, w, 34);
    Button1.SetBounds(x, 300, 66, 22);
    Button2.SetBounds(x + 70, 300, 72, 22);
    Place_Help_Button(BitBtn1, x, 330, 22, 22);
    BTZBackBut.SetEnabled(false);
}

void TBTDisp::Bind_Events() {
    Bind_Series_Events(BitBtn1);
    viewer::Copy_On_Paint(AngMonPB, AngMonHidden);
    viewer::Copy_On_Paint(BTDispRFPB, BTDispRFHidden);
    BTLoadBut.OnClick = [this] { BTLoadButClick(); };
    BTFilter.OnClick = [this] { BTFilterClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    for (int k = 0; k < Slots; ++k) Legend(k).OnClick = [this, k] { Legend_Click(k); };
    STA_Display.OnExecute = [this] { STA_DisplayExecute(); };
    // The chart comes back with its view when the window opens again; its filtered copy goes
    // when the window closes and is made again, from the file it was made of, when it opens.
    OnClose = [](plat::CloseAction&) { TFilter::Viewer_Closed(Filter_Kind); };
    OnShow = [this] {
        FormShow();
        if (FileLoaded == 1 && ::Filter && DisplayFileName == TFilter::Filtered_File_Path(Filter_Kind) &&
            !plat::fs::FileExists(DisplayFileName)) {
            ::Filter->Request(Filter_Kind, FileName);
            ::Filter->ApplyFilter.Execute();
        }
    };
}

// ---- Life cycle, loading and the buttons

void TBTDisp::Button2Click() {
    Close();
}

void TBTDisp::Button1Click() {
    if (OKMess)
        OKMess->PMess(Chart_Text(
            Text_Info,
            "To get information about a certain index,|please click on the index label.|Index Information"));
}

void TBTDisp::Legend_Click(int slot) {
    if (slot >= 0 && slot < Slots) (STAChart.*Slot_Looks[slot].info)();
}

void TBTDisp::BTFilterClick() {
    if (::Filter) ::Filter->Open_For(Filter_Kind, FileName);
}

void TBTDisp::BTLoadButClick() {
    std::string path;
    if (!viewer::Choose_Data_File(OpenBTFile, viewer::Load_Title(Caption_Format()), path)) return;
    FileName = path;
    Zoom.Reset(Window());
    BTZBackBut.SetEnabled(false);
    FileLoaded = 0;
    // With the filter on, the filter shows its filtered copy; a file it cannot filter is shown
    // as it is stored.
    if (Filter.Enabled == 1 && ::Filter) {
        const int runs = DisplayRuns;
        ::Filter->Request(Filter_Kind, FileName);
        ::Filter->ApplyFilter.Execute();
        if (DisplayRuns != runs) return;
    }
    DisplayFileName = FileName;
    STA_Display.Execute();
}

void TBTDisp::STA_DisplayExecute() {
    ++DisplayRuns;
    if (!FileStore.test_for_STA_file(DisplayFileName)) {
        viewer::Report_Wrong_Type(
            Text_Wrong_Type, "The selected file is not a |Stability Indices Data File!|File Identification");
        return;
    }
    Stability_File_Info info;
    if (!FileStore.open_BT_file(DisplayFileName, &info)) return Refuse_File();
    IndexEnabled = info.IndexEnabled;
    Take_Header(info, info.Geometry, DisplayFileName);
    viewer::View full{info.FirstTime, info.LastTime, 1.3f * info.Minimum, 1.3f * info.Maximum};
    // A header range that is no number, or beyond any index, reads as the default range.
    if (!std::isfinite(full.Low) || !std::isfinite(full.High) || std::fabs(full.Low) > Range_Limit ||
        std::fabs(full.High) > Range_Limit) {
        full.Low = -10.0f;
        full.High = 10.0f;
    }
    if (!(full.High > full.Low)) full.High = full.Low + 10.0f;
    if (static_cast<std::int64_t>(full.End) - full.Start < 10) full.End = full.Start + 10;
    // A file chosen with the load button starts anew; the filter's copy of the shown file keeps
    // the view and the history.
    const viewer::View v = viewer::Keep_Or_Start_Views(Zoom, FileLoaded == 1, full, BTZBackBut);
    TimeStart = v.Start;
    TimeEnd = v.End;
    ValMin = v.Low;
    ValMax = v.High;
    FileLoaded = 1;
    Redraw();
}

// ---- Drawing

void TBTDisp::Clear_Rain_Strip() {
    plat::Canvas& r = BTDispRFHidden.Canvas();
    r.Brush.Style = plat::BrushStyle::Solid;
    r.Brush.Color = plat::colors::Black;
    r.FillRect({0, 0, Rain_Width, Rain_Height});
    BTDispRFPB.Invalidate();
}

void TBTDisp::draw_Diagram_Frame() {
    BTZBackBut.SetEnabled(false);
    const viewer::Chart_Geometry g = Geometry();
    plat::Canvas& c = HiddenBT.Canvas();
    viewer::Paint_Empty_Chart(c, g, plat::colors::White);
    viewer::Draw_Vertical_Title(c, g, 1, Chart_Text(Text_Index_Title, "Index [K]"));
    draw_CAPE_Axis();
    plat::Canvas& s = AngMonHidden.Canvas();
    const plat::Font saved = s.Font;
    if (Form1) s.Font = Form1->hFontNarrow;
    s.Font.Color = plat::colors::Blue;
    s.Font.Escapement = 900;
    s.TextOut(Strip_Width - 16, Chart_Height / 2 + 36, "CAPE Index [J/kg]");
    s.Font = saved;
    AngMonPB.Invalidate();
    draw_Value_Axis(ValMin, ValMax);
    draw_Time_Axis(TimeStart, TimeEnd);
    Clear_Rain_Strip();
    FilterStatus.SetCaption(Filter.Enabled == 1 ? Chart_Text(Text_On, "ON") : Chart_Text(Text_Off, "OFF"));
}

void TBTDisp::draw_Value_Axis(float min, float max) {
    viewer::Draw_Value_Axis(HiddenBT.Canvas(), Geometry(), min, max, Index_Axis);
    PBBT.Invalidate();
}

void TBTDisp::draw_CAPE_Axis() {
    plat::Canvas& s = AngMonHidden.Canvas();
    viewer::Set_Axis_Font(s);
    s.FillRect({0, 0, Strip_Width, Chart_Height});
    const double k = (Chart_Height - 30) / CAPE_Span;
    axis_labels::Label_Column labels(s);
    for (int v = 0; v <= 2000; v += 200) {
        const int y = Chart_Height - static_cast<int>(std::trunc((v - CAPE_Low) * k)) - 30;
        s.MoveTo(0, y);
        s.LineTo(5, y);
        labels.Right_Of(7, y, Sprintf("%d", v));
    }
    AngMonPB.Invalidate();
}

void TBTDisp::Rain_Mark(int prevX, int curX, std::uint8_t flag) {
    plat::Canvas& r = BTDispRFHidden.Canvas();
    r.Brush.Style = plat::BrushStyle::Solid;
    r.Brush.Color = (flag & 1) ? plat::colors::Blue : plat::colors::Gray;
    const int from = std::max(0, prevX - 51), to = std::min(Rain_Width, curX - 49);
    if (to > from) r.FillRect({from, 0, to, Rain_Height});
}

void TBTDisp::fill_colorfield() {
    if (SampleCount < 1) return;
    const viewer::Chart_Geometry g = Geometry();
    const viewer::Series_Scale s = viewer::Pass_Scale(g, Window(), TimeEnd);
    const double kc = g.Field_Height() / CAPE_Span;
    const int bottom = g.Field_Height();
    int e = 0;
    for (std::int32_t flag : IndexEnabled) e += flag != 0;
    // The record must hold every value it is read for (the open routine checked the layout).
    if (Layout.RecordSize < 5 + 4 * e) return;
    plat::Canvas& c = HiddenBT.Canvas();
    // A sample without a value (NaN: before a measurement's first profile) breaks its curve.
    struct Point {
        int x = 0, y = 0;
        bool valid = false;
    };
    std::array<Point, Slots> prev{};
    bool first = true;
    int prevRecordX = 0;
    const viewer::Series_Pass pass{
        [&] {
            viewer::Open_Series_Field(c, g, plat::colors::White);
            Clear_Rain_Strip();
        },
        [&](std::span<const std::uint8_t> r) {
            const int x =
                Clamp_Pixel((viewer::Record_I32(r, 0) - static_cast<double>(s.Start)) * s.Kx + 50.0);
            const std::uint8_t flag = r[4];
            std::size_t at = 5;
            for (int k = 0; k < Slots; ++k) {
                if (IndexEnabled[static_cast<std::size_t>(k)] == 0) continue;
                const double v = viewer::Record_F32(r, at);
                at += 4;
                const int y = k == CAPE_Slot ? Clamp_Pixel(bottom - (v - CAPE_Low) * kc)
                                             : Clamp_Pixel(bottom - (v - s.Low) * s.Ky);
                Point& p = prev[static_cast<std::size_t>(k)];
                if (!first && (!p.valid || !std::isfinite(v))) {
                    if (k == 0) Rain_Mark(std::max(p.x, 50), x, flag);
                } else if (!first) {
                    Point a = p, b{x, y};
                    const bool aBelow = a.y > bottom, bBelow = b.y > bottom;
                    if (aBelow && !bBelow)
                        a = {a.x + Clamp_Pixel(static_cast<double>(a.y - bottom) / (a.y - b.y) * (b.x - a.x)),
                             bottom};
                    else if (bBelow && !aBelow)
                        b = {b.x - Clamp_Pixel(static_cast<double>(b.y - bottom) / (b.y - a.y) * (b.x - a.x)),
                             bottom};
                    a.x = std::max(a.x, 50);
                    if (!(aBelow && bBelow)) {
                        c.Pen.Color = Slot_Looks[k].colour;
                        c.Pen.Width = 2;
                        c.MoveTo(a.x, a.y);
                        c.LineTo(b.x, b.y);
                        c.Pen.Width = 1;
                    }
                    // The rain marks go with the Lifted Index's segment.
                    if (k == 0) Rain_Mark(a.x, b.x, flag);
                }
                p = {x, y, std::isfinite(v)};
            }
            // A file without the Lifted Index marks its rain from the record positions alone.
            if (!first && IndexEnabled[0] == 0) Rain_Mark(std::max(prevRecordX, 50), x, flag);
            prevRecordX = x;
            first = false;
        }};
    if (viewer::Time_Series_Pass(FileStore, Context_Field, DisplayFileName, Layout, SampleCount, TimeStart,
                                 TimeEnd, pass) < 0)
        return;
    viewer::Close_Series_Field(c);
    BTDispRFPB.Invalidate();
    PBBT.Invalidate();
}

// ---- Read-outs

void TBTDisp::Show_Readouts(int /*x*/, int y) {
    const viewer::Chart_Geometry g = Geometry();
    BTBT.SetCaption(Sprintf("%5.1f K", viewer::Axis_Value_At(g, Window(), y)));
    BTAng.SetCaption(Sprintf("%4.1f J/kg", (g.H - y - 30) * CAPE_Span / g.Field_Height() + CAPE_Low));
    BTBT.Repaint();
    BTAng.Repaint();
}
