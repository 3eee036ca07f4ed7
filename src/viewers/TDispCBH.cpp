// The cloud base height viewer: its controls, the loading of a file, the dots of the data pass,
// the integer height axis, zoom and the read-outs under the pointer.
#include "viewers/TDispCBH.h"

#include <cmath>

#include "calibration/CalibrationWindow.h"
#include "live/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"
#include "viewers/SeriesViewerParts.h"

TDispCBH* DispCBH = nullptr;

namespace {

constexpr int Text_Wrong_Type = 414, Text_Help_Title = 601;
constexpr int Format_Caption = 41;
const char* const Context_Field = "CBHDispWin --> TDispCBH::fill_colorfield";
const FormatText Caption_Fallback(150, "Cloud Base Height Chart  <%s>");

// With a span of 6000 m the least step is 600, so 500 is too fine and 1000 is the next entry that
// fits.
constexpr double Height_Steps[8] = {100, 200, 500, 1000, 1500, 2000, 2500, 3000};
constexpr plat::Color Field_Colour = plat::colors::Blue;
constexpr plat::Color Grid_Gap = plat::colors::Blue;
std::string Metres(double v) {
    return Sprintf("%d", static_cast<int>(v));
}
// Whole metres: the least step is a tenth of the span, truncated.
const viewer::Value_Axis_Rule Height_Axis{Height_Steps, "%.0f", false, &Grid_Gap, 0.1, 0,
                                          false,        Metres, false, 10};
// The range of a span under a metre, and of the empty chart.
constexpr float Default_Top = 10000.0f;
// A damaged header cannot make the axis walk through billions of labels.
constexpr float Height_Limit = 1.0e6f;

const FormatText& Caption_Format() {
    return viewer::Format_Or(Format_Caption, Caption_Fallback);
}

}  // namespace

TDispCBH::TDispCBH()
    : viewer::Info_Block(this),
      PBIRT(this),
      HiddenIRT(this),
      Label10(this, "CBH:"),
      Label11(this, "Date:"),
      Label12(this, "Time:"),
      IRTIRT(this),
      IRTDate(this),
      IRTTime(this),
      IRTLoadBut(this, "&Load CBH Chart"),
      IRTFileName(this),
      IRTZBackBut(this, "Zoom &Out"),
      IRTCloseBut(this, "&Quit"),
      BitBtn1(this, "?") {
    SetCaption("Cloud Base Height Chart");
    SetClientSize(667, 351);
    viewer::Set_Viewer_Font(*this);
    OpenIRTFile.Filter = "Cloud Base Height (*.CBH)|*.CBH";
    Build_Layout();
    Bind_Events();
    // The history begins with the default window, 0 to 7400 and 0 to 10000 m, so a view exists
    // before the first file.
    Zoom.Reset(Window());
}

void TDispCBH::Build_Layout() {
    viewer::Set_Up_Chart(PBIRT, HiddenIRT, 8, 8, Chart_Width, Chart_Height);
    PBIRT.SetCursor(static_cast<int>(plat::Cursor::Cross));
    for (plat::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                           &Label10, &Label11, &Label12})
        l->SetAutoSize(false);
    constexpr int x = 515, w = 145;
    // The pointer read-outs start four pixels below the y that the info block hands back.
    int y = Place_Info({.X = x, .Width = w, .Caption_Width = 78}) + 4;
    for (auto [caption, panel] : {std::pair{&Label10, &IRTIRT}, {&Label11, &IRTDate}, {&Label12, &IRTTime}}) {
        caption->SetBounds(x, y + 1, 50, 14);
        panel->SetBounds(x + 52, y, w - 52, 17);
        viewer::Style_Info_Panel(*panel);
        y += 20;
    }
    IRTLoadBut.SetBounds(8, 324, 112, 22);
    IRTFileName.SetBounds(124, 324, 300, 22);
    viewer::Style_Info_Panel(IRTFileName);
    IRTZBackBut.SetBounds(428, 324, 80, 22);
    IRTCloseBut.SetBounds(x, 324, 112, 22);
    Place_Help_Button(BitBtn1, x + 116, 324, 22, 22);
    // Nothing has been zoomed yet, so there is no view to go back to.
    IRTZBackBut.SetEnabled(false);
}

void TDispCBH::Bind_Events() {
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    PBIRT.OnPaint = [this] { PBIRTPaint(); };
    PBIRT.OnMouseDown = [this](plat::MouseButton, plat::ShiftState, int x, int y) { PBIRTMouseDown(x, y); };
    PBIRT.OnMouseMove = [this](plat::ShiftState s, int x, int y) { PBIRTMouseMove(s.Left, x, y); };
    PBIRT.OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int, int) { PBIRTMouseUp(); };
    IRTLoadBut.OnClick = [this] { IRTLoadButClick(); };
    IRTZBackBut.OnClick = [this] { IRTZBackButClick(); };
    IRTCloseBut.OnClick = [this] { IRTCloseButClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    IRT_Display.OnExecute = [this] { IRT_DisplayExecute(); };
}

// ---- Life cycle and loading

void TDispCBH::FormShow() {
    Fix_Client_Size(*this, 667, 351);
    // A loaded chart stays in HiddenIRT, so only an unloaded window needs the empty frame drawn.
    if (FileLoaded == 0) draw_Diagram_Frame();
}

void TDispCBH::FormClose() {
    // Clearing the flag makes the next showing draw the empty frame; the time and height limits
    // keep their last values and label its axes.
    FileLoaded = 0;
}

void TDispCBH::IRTCloseButClick() {
    Close();
}

void TDispCBH::BitBtn1Click() {
    Show_Help_Topic(Text_Help_Title, "Data Display Menus", "Data_Display_Menus.rtf");
}

void TDispCBH::IRTLoadButClick() {
    std::string path;
    if (!viewer::Choose_Data_File(OpenIRTFile, viewer::Load_Title(Caption_Format()), path)) return;
    // The flag drops only after a file was chosen, so cancelling the dialog leaves the present
    // chart usable.
    FileLoaded = 0;
    FileName = path;
    IRT_Display.Execute();
}

// Loads FileName in stages: type test, header, texts, window, drawing. When the load button
// started it, a failed test or open returns with FileLoaded at 0, the state that zoom and
// read-outs are told about.
void TDispCBH::IRT_DisplayExecute() {
    if (!FileStore.test_for_CBH_file(FileName)) {
        viewer::Report_Wrong_Type(
            Text_Wrong_Type, "The selected file is not a|Cloud Base Height Data File!|File Identification");
        return;
    }
    Product_File_Info info;
    if (!FileStore.open_CBH_file(FileName, &info)) {
        FileLoaded = 0;
        viewer::Report_Inconsistent();
        return;
    }
    // Later passes read the file again with this geometry, so it must belong to the same file as
    // FileName and SampleCount.
    Layout = info.Geometry;
    const std::string name = viewer::Short_File_Name(FileName);
    SetCaption(viewer::Caption_With(Caption_Format(), name));
    IRTFileName.SetCaption(name);
    {
        viewer::Busy_Cursor busy;
        Fill_Info(info, info.FirstTime, info.LastTime);
    }
    SampleCount = info.SampleCount;
    // The axis starts at the ground and leaves a fifth of headroom: a header maximum of 5000 gives
    // 0 to 6000 m.
    ValMin = 0.0f;
    // The header minimum is not used; a maximum that is no number or beyond any cloud reads as no
    // range, which the axis shows as 0 to 10000 m.
    ValMax =
        std::isfinite(info.Maximum) && std::fabs(info.Maximum) <= Height_Limit ? 1.2f * info.Maximum : 0.0f;
    TimeStart = info.FirstTime;
    TimeEnd = info.LastTime;
    viewer::Start_Views(Zoom, Window(), IRTZBackBut);
    FileLoaded = 1;
    Redraw();
    // The axis may have replaced a range under a metre, and the pass widened a single sample's
    // window: the history starts at what is shown.
    Zoom.Replace(Window());
}

// ---- Drawing

void TDispCBH::Redraw() {
    viewer::Series_Redraw{[this] { fill_colorfield(); },
                          [this] {
                              // Truncation gives the integer axis its limits: 120.7 to 980.9 is
                              // labelled from 120 to 980.
                              draw_Value_Axis(static_cast<int>(std::trunc(ValMin)),
                                              static_cast<int>(std::trunc(ValMax)));
                          },
                          [this] { draw_Time_Axis(TimeStart, TimeEnd); }}();
}

void TDispCBH::draw_Diagram_Frame() {
    viewer::Place_Beside_Main_Window(*this);
    if (FileLoaded == 0) IRTZBackBut.SetEnabled(false);
    const viewer::Chart_Geometry g = Geometry();
    plat::Canvas& c = HiddenIRT.Canvas();
    viewer::Paint_Empty_Chart(c, g, Field_Colour);
    // The font is put back after the title, so its quarter turn and colour do not stay on the
    // canvas for the axis labels.
    const plat::Font saved = c.Font;
    if (Form1) c.Font = Form1->hFontNarrow;
    c.Font.Color = plat::colors::Blue;
    // Escapement counts tenths of a degree, so 900 makes the title read upwards.
    c.Font.Escapement = 900;
    c.TextOut(0, Chart_Height / 2 - 12, "CBH [m]");
    c.Font = saved;
    draw_Value_Axis(static_cast<int>(std::trunc(ValMin)), static_cast<int>(std::trunc(ValMax)));
    draw_Time_Axis(TimeStart, TimeEnd);
}

// Besides drawing, this can change the window: a span under one metre, such as 0 to 0.6 truncated
// to 0 and 0, or a reversed one, becomes 0 to 10000 in the labels and in ValMin and ValMax, so
// that read-outs agree with the axis.
void TDispCBH::draw_Value_Axis(int min, int max) {
    // The subtraction is done in 64 bits because two extreme int limits could overflow 32.
    if (static_cast<std::int64_t>(max) - min < 1) {
        min = 0;
        max = static_cast<int>(Default_Top);
        ValMin = 0.0f;
        ValMax = Default_Top;
    }
    viewer::Draw_Value_Axis(HiddenIRT.Canvas(), Geometry(), min, max, Height_Axis);
    PBIRT.Invalidate();
}

void TDispCBH::draw_Time_Axis(std::int32_t start, std::int32_t end) {
    const std::int32_t drawn = viewer::Draw_Time_Axis(HiddenIRT.Canvas(), Geometry(), start, end, &Grid_Gap);
    // The axis may settle on another end than asked; keeping it makes Window() match the labels
    // for zoom and pointer times.
    if (drawn != end) TimeEnd = drawn;
    PBIRT.Invalidate();
}

// Plots the file by handing Time_Series_Pass two callbacks: one opens the field and sets a white
// pen, the other turns a record into a dot.
void TDispCBH::fill_colorfield() {
    // A record needs nine bytes: the time at 0 to 3, the flag at 4 and the height at 5 to 8.
    if (SampleCount < 1 || Layout.RecordSize < 9) return;
    const viewer::Chart_Geometry g = Geometry();
    const viewer::Series_Scale s = viewer::Pass_Scale(g, Window(), TimeEnd);
    plat::Canvas& c = HiddenIRT.Canvas();
    const int bottom = g.Field_Height();
    bool first = true;
    int prevY = 0;
    const viewer::Series_Pass pass{[&] {
                                       viewer::Open_Series_Field(c, g, Field_Colour);
                                       c.Pen = plat::Pen{};
                                       c.Pen.Color = plat::colors::White;
                                   },
                                   [&](std::span<const std::uint8_t> r) {
                                       // The rain flag is read with the record and not shown.
                                       const int x = s.X(viewer::Record_I32(r, 0));
                                       const int y = s.Y(viewer::Record_F32(r, 5));
                                       // Y grows downwards. A dot is dropped when it and the
                                       // record before both lie below the field: with a bottom of
                                       // 280, 290 after 285 is skipped but 290 after 270 is drawn.
                                       // The first record only sets prevY.
                                       if (!first && !(prevY > bottom && y > bottom)) {
                                           c.MoveTo(x, y);
                                           c.LineTo(x + 1, y);
                                       }
                                       first = false;
                                       prevY = y;
                                   }};
    // A negative result ends the drawing here, without the closing step or the repaint request.
    if (viewer::Time_Series_Pass(FileStore, Context_Field, FileName, Layout, SampleCount, TimeStart, TimeEnd,
                                 pass) < 0)
        return;
    viewer::Close_Series_Field(c);
    PBIRT.Invalidate();
}

void TDispCBH::PBIRTPaint() {
    viewer::Paint_With_Band(PBIRT, HiddenIRT, Band, Geometry());
}

// ---- Zoom and read-outs

viewer::View TDispCBH::Show_View(const viewer::View& v) {
    viewer::Store_View(v, TimeStart, TimeEnd, ValMin, ValMax);
    Redraw();
    // Read after Redraw, because the axes may have changed the limits that were asked for.
    return Window();
}

void TDispCBH::PBIRTMouseDown(int x, int y) {
    Band.Press(Geometry(), x, y);
}

void TDispCBH::PBIRTMouseMove(bool leftHeld, int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    if (!viewer::Readout_Due(Band, PBIRT, g, leftHeld, FileLoaded == 1, x, y)) return;
    // Uses the same geometry and window as the dots, so the figure follows the current zoom;
    // 1234.6 shows as 1235 m.
    IRTIRT.SetCaption(Sprintf("%5.0f m", viewer::Axis_Value_At(g, Window(), y)));
    IRTIRT.Repaint();
    viewer::Show_Pointer_Time(IRTTime, IRTDate, viewer::Time_At(g, Window(), x));
}

// Show_View goes in as the callback that displays the new view, so a zoom reads the file again.
void TDispCBH::PBIRTMouseUp() {
    const viewer::Zoom_Rule rule{5, 5, 200.0, 4.0, false, false};
    viewer::Release_Zoom(
        Band, PBIRT, Zoom, Geometry(), rule, FileLoaded == 1, Window(),
        [this](const viewer::View& v) { return Show_View(v); }, IRTZBackBut);
}

void TDispCBH::IRTZBackButClick() {
    viewer::Zoom_Back(
        Zoom, FileLoaded == 1, [this](const viewer::View& v) { return Show_View(v); }, IRTZBackBut);
}
