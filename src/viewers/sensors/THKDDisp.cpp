// The housekeeping file viewer: its controls, the loading of a file, the value ranges, the panel
// switches and the mouse tools with the per-panel zoom histories.
#include "viewers/sensors/THKDDisp.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "viewers/frame/SeriesViewerParts.h"
#include "viewers/sensors/THKDColor.h"

plat::Lazy_Form<THKDDisp> HKDDisp{"HKDDisp"};

namespace {

constexpr int Text_Wrong_Type = 533, Text_One_Sample = 532;
constexpr int Format_Caption = 44;

const FormatText& Caption_Format() {
    static const FormatText fallback(150, "Housekeeping Data (HKD)  <%s>");
    return viewer::Format_Or(Format_Caption, fallback);
}

// A value of a range routine's group: damaged records (not finite) are left out.
void Widen(float v, float& low, float& high) {
    if (!std::isfinite(v)) return;
    low = std::min(low, v);
    high = std::max(high, v);
}

void Clamp_Temperature_Range(float& low, float& high, float least, float most) {
    low = std::clamp(low, least, most);
    high = std::clamp(high, least, most);
    if (high <= low) high = low + 20.0f;
}

}  // namespace

THKDDisp::THKDDisp()
    : viewer::Info_Block(this),
      HKDPB(this),
      HKDHidden(this),
      HKDT1(this, "----"),
      HKDT2(this, "----"),
      HKDT3(this, "----"),
      HKDT4(this, "----"),
      Message(this),
      HKDLoadBut(this, "&Load HKD File"),
      HKDFileName(this),
      DispTemps(this, "&Display Temperatures"),
      DispStab(this, "D&isplay Rec. Stability"),
      DispStat(this, "Di&splay Status Flags"),
      DispQual(this, "Dis&play Quality Flags"),
      DispGPS(this, "Disp&lay GPS Position"),
      DispFlash(this, "Displ&ay Flash Memory"),
      HKDZBackBut(this, "&Zoom Out"),
      HKDProgress(this),
      Button2(this, "Color Legend"),
      Button1(this, "&Close"),
      BitBtn7(this, "?") {
    SetCaption("Housekeeping Data (HKD)");
    SetClientSize(662, 477);
    viewer::Set_Viewer_Font(*this);
    OpenHKDFile.Filter = "Housekeeping Data File   (*.HKD)|*.HKD";
    Build_Layout();
    Bind_Events();
    for (viewer::Zoom_History& z : Zoom) z.Reset({});
}

void THKDDisp::Build_Layout() {
    viewer::Set_Up_Chart(HKDPB, HKDHidden, 8, 8, 497, 362);
    HKDPB.SetCursor(static_cast<int>(plat::Cursor::Cross));
    viewer::Paint_Empty_Chart(HKDHidden.Canvas(), Geometry(), plat::colors::White);

    Place_Info({.X = 512, .Width = 145, .Panel_Height = 40});
    const plat::Color legend[] = {plat::colors::Black, plat::colors::Red, plat::colors::Green,
                                  plat::colors::Blue};
    int y = 240;
    int k = 0;
    for (plat::Label* l : {&HKDT1, &HKDT2, &HKDT3, &HKDT4}) {
        l->SetBounds(528, y, 129, 14);
        viewer::Set_Text_Colour(*l, legend[k++]);
        y += 24;
    }
    Message.SetBounds(520, 368, 129, 25);
    viewer::Set_Text_Colour(Message, plat::colors::Red);
    HKDLoadBut.SetBounds(8, 376, 129, 20);
    HKDFileName.SetBounds(152, 376, 353, 20);
    viewer::Style_Info_Panel(HKDFileName);
    for (auto [button, bx, by] : {std::tuple{&DispTemps, 8, 400},
                                  {&DispStab, 8, 422},
                                  {&DispStat, 152, 400},
                                  {&DispQual, 152, 422},
                                  {&DispGPS, 296, 400},
                                  {&DispFlash, 296, 422}}) {
        button->SetBounds(bx, by, 137, 20);
        button->SetEnabled(false);
    }
    HKDZBackBut.SetBounds(433, 400, 72, 20);
    HKDZBackBut.SetEnabled(false);
    HKDProgress.SetBounds(8, 446, 497, 17);
    Button2.SetBounds(530, 407, 91, 20);
    Button1.SetBounds(530, 443, 91, 20);
    Place_Help_Button(BitBtn7, 632, 440, 22, 22);
}

void THKDDisp::Bind_Events() {
    OnShow = [this] { FormShow(); };
    HKDPB.OnPaint = [this] {
        viewer::Paint_With_Band(HKDPB, HKDHidden, Band, Geometry());
        if (PanMode == 1 && PanLineShown)
            viewer::Inverted_Lines(HKDPB.Canvas(), {{PanAnchorX, PanAnchorY}, {PanX, PanY}});
    };
    HKDPB.OnMouseDown = [this](plat::MouseButton b, plat::ShiftState s, int x, int y) {
        HKDPBMouseDown(b, s, x, y);
    };
    HKDPB.OnMouseMove = [this](plat::ShiftState s, int x, int y) { HKDPBMouseMove(s, x, y); };
    HKDPB.OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int, int) { HKDPBMouseUp(); };
    HKDLoadBut.OnClick = [this] { HKDLoadButClick(); };
    for (int p = 0; p < Panels; ++p) Panel_Button(p).OnClick = [this, p] { Show_Panel(p); };
    HKDZBackBut.OnClick = [this] { HKDZBackButClick(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button1.OnClick = [this] { Close(); };
    BitBtn7.OnClick = [this] { BitBtn7Click(); };
}

plat::Button& THKDDisp::Panel_Button(int panel) {
    plat::Button* buttons[Panels] = {&DispGPS, &DispTemps, &DispStab, &DispFlash, &DispQual, &DispStat};
    return *buttons[std::clamp(panel, 0, Panels - 1)];
}

// ---- Life cycle

void THKDDisp::FormShow() {
    viewer::Place_Beside_Main_Window(*this);
    Fix_Client_Size(*this, 662, 477);
}

void THKDDisp::Button2Click() {
    if (HKDColor) HKDColor->Show();
}

void THKDDisp::BitBtn7Click() {
    viewer::Show_Display_Help("Housekeeping_Data_Display.rtf");
}

void THKDDisp::Set_Instrument_Captions(int model) {
    hkd_layout::Apply_Model_Layout(model, Layout);
    hkd_layout::Fill_Model_Names(ModelShortNames);
}

// ---- Loading

void THKDDisp::HKDLoadButClick() {
    std::string path;
    if (!viewer::Choose_Data_File(OpenHKDFile, viewer::Load_Title(Caption_Format()), path)) return;
    HKDZBackBut.SetEnabled(false);
    DisplayFileName = path;
    ChartShown = Load_HKD_File() ? 1 : 0;
}

bool THKDDisp::Load_HKD_File() {
    if (!FileStore.test_for_HKD_file(DisplayFileName)) {
        viewer::Report_Wrong_Type(Text_Wrong_Type,
                                  "The selected file is not a|Housekeeping Data File!|File Identification");
        return false;
    }
    HKD_File_Info info;
    info.SelectedGroup = CurrentPanel;
    if (!FileStore.open_HKD_file(DisplayFileName, &info)) {
        viewer::Report_Inconsistent();
        return false;
    }
    RecordFrame = info.Geometry;
    ColumnMask = info.ContentWord;
    InstrumentModel = info.ModelCode;
    FirstSampleTime = info.FirstTime;
    LastSampleTime = info.LastTime;
    for (int p = 0; p < Panels; ++p)
        Panel_Button(p).SetEnabled(info.GroupEnabled[static_cast<std::size_t>(p)]);
    CurrentPanel = info.SelectedGroup;

    Set_Instrument_Captions(InstrumentModel);
    // A code past the name table shows no name rather than reading beyond it.
    Message.SetCaption(hkd_layout::Name_Entry(ModelShortNames, InstrumentModel));
    const std::string name = viewer::Short_File_Name(DisplayFileName);
    HKDFileName.SetCaption(name);
    SetCaption(viewer::Caption_With(Caption_Format(), name));
    {
        viewer::Busy_Cursor busy;
        Fill_Info(info, FirstSampleTime, LastSampleTime);
    }
    SampleCount = info.SampleCount;
    HKDZBackBut.SetEnabled(false);
    if (FirstSampleTime == LastSampleTime) {
        viewer::Report_Wrong_Type(
            Text_One_Sample, "The selected file has only one sample.|File loading aborted.|File Too Small");
        return false;
    }
    for (viewer::Zoom_History& z : Zoom) z.Reset({FirstSampleTime, LastSampleTime, 0, 0});
    draw_Current_Window();
    return true;
}

// ---- Value ranges

void THKDDisp::Det_GPS_Min_Max(std::int32_t start, std::int32_t end, float& low, float& high) {
    float lo = 100000.0f, hi = -100000.0f;
    const int n = Scan_Window(start, end, [&](const HKD_Record& r) {
        for (float v : r.GPS) Widen(v, lo, hi);
    });
    if (n < 0) return;
    WindowRecordCount = n;
    low = lo - 100.0f;
    high = hi + 100.0f;
}

void THKDDisp::Det_Temps_Min_Max(std::int32_t start, std::int32_t end, float& low, float& high) {
    float lo = 10000.0f, hi = -10000.0f;
    const int n = Scan_Window(start, end, [&](const HKD_Record& r) {
        for (float v : r.Temperatures)
            if (v > 10.0f) Widen(v, lo, hi);
    });
    if (n < 0) return;
    WindowRecordCount = n;
    low = std::max(lo - 2.0f, 0.0f);
    high = hi + 2.0f;
}

void THKDDisp::Det_Stab_Min_Max(std::int32_t start, std::int32_t end, float& low, float& high) {
    float lo = 10000.0f, hi = -10000.0f;
    const int n = Scan_Window(start, end, [&](const HKD_Record& r) {
        for (float v : r.Stabilities) Widen(v, lo, hi);
    });
    if (n < 0) return;
    WindowRecordCount = n;
    low = std::max(lo - 0.01f, 0.0f);
    high = hi + 0.01f;
}

void THKDDisp::Det_Flash_Min_Max(std::int32_t start, std::int32_t end, float& low, float& high) {
    float lo = 10000000.0f, hi = -10000.0f;
    const int n = Scan_Window(start, end, [&](const HKD_Record& r) {
        if (ColumnMask & (1 << Flash_Panel)) Widen(static_cast<float>(r.Flash), lo, hi);
    });
    if (n < 0) return;
    WindowRecordCount = n;
    low = std::max(lo - 10.0f, 0.0f);
    high = hi + 10.0f;
}

// The automatic value range of a panel's window (the flag panels only count the records).
void THKDDisp::Range_Of(int panel, const viewer::View& v, float& low, float& high) {
    switch (panel) {
        case GPS_Panel:
            return Det_GPS_Min_Max(v.Start, v.End, low, high);
        case Temps_Panel:
            Det_Temps_Min_Max(v.Start, v.End, low, high);
            return Clamp_Temperature_Range(low, high, 200.0f, 400.0f);
        case Stab_Panel:
            Det_Stab_Min_Max(v.Start, v.End, low, high);
            return Clamp_Temperature_Range(low, high, 0.0f, 400.0f);
        case Flash_Panel:
            return Det_Flash_Min_Max(v.Start, v.End, low, high);
        default:
            return Det_Stab_Min_Max(v.Start, v.End, low, high);
    }
}

void THKDDisp::Draw_Panel(int panel, const viewer::View& v) {
    switch (panel) {
        case GPS_Panel:
            return Draw_GPS_window(v.Start, v.End, v.Low, v.High);
        case Temps_Panel:
            return Draw_Temps_window(v.Start, v.End, v.Low, v.High);
        case Stab_Panel:
            return Draw_Stab_window(v.Start, v.End, v.Low, v.High);
        case Flash_Panel:
            return Draw_Flash_window(v.Start, v.End, v.Low, v.High);
        case Quality_Panel:
            return Draw_Quality_window(v.Start, v.End);
        default:
            return Draw_Status_window(v.Start, v.End);
    }
}

void THKDDisp::draw_Current_Window() {
    viewer::View v = Current_Window();
    Range_Of(CurrentPanel, v, v.Low, v.High);
    Draw_Panel(CurrentPanel, v);
}

void THKDDisp::Show_Panel(int panel) {
    CurrentPanel = std::clamp(panel, 0, Panels - 1);
    viewer::View v = Current_Window();
    float low = v.Low, high = v.High;
    Range_Of(CurrentPanel, v, low, high);
    // Zoomed: the value window of the level stays; the range only counted the records.
    if (ZoomLevel(CurrentPanel) == 0) {
        v.Low = low;
        v.High = high;
    }
    Draw_Panel(CurrentPanel, v);
    HKDZBackBut.SetEnabled(ZoomLevel(CurrentPanel) > 0);
}

// ---- Mouse tools

void THKDDisp::Step_To(const viewer::View& v) {
    viewer::Zoom_History& z = Zoom[static_cast<std::size_t>(CurrentPanel)];
    // A full history refuses the step: Zoom Out still leads back through every level.
    if (!z.Push(v)) return;
    viewer::Busy_Cursor busy;
    HKDZBackBut.SetEnabled(true);
    float low = 0, high = 0;
    Det_GPS_Min_Max(v.Start, v.End, low, high);
    Draw_Panel(CurrentPanel, v);
}

void THKDDisp::HKDPBMouseDown(plat::MouseButton, plat::ShiftState shift, int x, int y) {
    if (PanMode == 1) return End_Pan();
    const viewer::Chart_Geometry g = Geometry();
    if (shift.Double && g.Inside(x, y)) {
        SavedCursor = static_cast<int>(plat::Application::Instance().ScreenCursor());
        plat::Application::Instance().SetScreenCursor(plat::Cursor::HandPoint);
        PanMode = 1;
        PanAnchorX = PanX = x;
        PanAnchorY = PanY = y;
        PanLineShown = false;
        Band.DragState = 2;
        return;
    }
    Band.Press(g, x, y);
}

void THKDDisp::HKDPBMouseMove(plat::ShiftState shift, int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    if (PanMode == 1) {
        if (!g.Inside(x, y)) return;
        PanX = x;
        PanY = y;
        PanLineShown = true;
        HKDPB.Repaint();
        return;
    }
    if (Band.Drag(g, shift.Left, x, y)) HKDPB.Repaint();
}

void THKDDisp::HKDPBMouseUp() {
    if (PanEnded) {
        PanEnded = false;
        Band.DragState = 2;
        return;
    }
    const bool shown = Band.Release();
    HKDPB.Repaint();
    if (!shown || ChartShown != 1) return;
    const viewer::Zoom_Rule rule{5, 5, 50, 0, false};
    const std::optional<viewer::View> w = viewer::Zoom_Window(Current_Window(), Band, Geometry(), rule);
    if (w) Step_To(*w);
}

void THKDDisp::End_Pan() {
    PanMode = 0;
    PanEnded = true;
    PanLineShown = false;
    Band.DragState = 4;
    plat::Application::Instance().SetScreenCursor(static_cast<plat::Cursor>(SavedCursor));
    HKDPB.Repaint();
    const viewer::Chart_Geometry g = Geometry();
    viewer::View v = Current_Window();
    if (CurrentPanel <= Flash_Panel) {
        const double per = (static_cast<double>(v.High) - v.Low) / g.Field_Height();
        const float shift = static_cast<float>(std::trunc((PanY - PanAnchorY) * per));
        v.Low += shift;
        v.High += shift;
    }
    const double s = (static_cast<double>(v.End) - v.Start) / g.Field_Width();
    const std::int64_t dt = static_cast<std::int64_t>(std::trunc((PanAnchorX - PanX) * s));
    std::int64_t start = v.Start, end = v.End;
    // A shift against an edge of the file stops there and narrows the window.
    if (dt < 0) {
        start = std::max<std::int64_t>(start + dt, FirstSampleTime);
        end += dt;
    } else {
        end = std::min<std::int64_t>(end + dt, LastSampleTime);
        start += dt;
    }
    // Shifted past the other edge, the window would have no width: the pan is refused.
    if (end <= start) return;
    v.Start = static_cast<std::int32_t>(start);
    v.End = static_cast<std::int32_t>(end);
    Step_To(v);
}

void THKDDisp::HKDZBackButClick() {
    viewer::Zoom_History& z = Zoom[static_cast<std::size_t>(CurrentPanel)];
    const std::optional<viewer::View> v = z.Back();
    if (!v) return;
    float low = 0, high = 0;
    Det_GPS_Min_Max(v->Start, v->End, low, high);
    Draw_Panel(CurrentPanel, *v);
    if (z.Level() == 0) HKDZBackBut.SetEnabled(false);
}
