// The cloud base height viewer: its layout, the loading of a file, the dots of the data pass and
// the integer height axis; the frame does the rest.
#include "viewers/products/TDispCBH.h"

#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "shell/TForm1.h"

plat::Lazy_Form<TDispCBH> DispCBH{"DispCBH"};

namespace {

constexpr int Text_Wrong_Type = 414;
const char* const Context_Field = "CBHDispWin --> TDispCBH::fill_colorfield";
const FormatText Caption_Fallback(150, "Cloud Base Height Chart  <%s>");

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

const viewer::IRT_Form_Spec Form_Spec{"CBH:", "&Load CBH Chart", "&Quit", TDispCBH::Chart_Height, "%5.0f m"};
const viewer::Series_Spec Spec{.Client_W = 667,
                               .Client_H = 351,
                               .Zoom = {5, 5, 200.0, 4.0, false, false},
                               .Grid_Gap = &Grid_Gap,
                               .Caption_Number = 41,
                               .Caption_Fallback = &Caption_Fallback,
                               .Low = 0.0f,
                               .High = Default_Top};

}  // namespace

TDispCBH::TDispCBH() : viewer::IRT_Chart_Form(Form_Spec, Spec) {
    SetCaption("Cloud Base Height Chart");
    SetClientSize(667, 351);
    OpenIRTFile.Filter = "Cloud Base Height (*.CBH)|*.CBH";
    Build_Layout();
    Bind_IRT_Events();
    Zoom.Reset(Window());
}

void TDispCBH::Build_Layout() {
    for (plat::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                           &Label10, &Label11, &Label12})
        l->SetAutoSize(false);
    constexpr int x = 515;
    Place_IRT_Column({.X = x, .Width = 145, .Caption_Width = 78}, 50);
    IRTLoadBut.SetBounds(8, 324, 112, 22);
    IRTFileName.SetBounds(124, 324, 300, 22);
    viewer::Style_Info_Panel(IRTFileName);
    IRTZBackBut.SetBounds(428, 324, 80, 22);
    IRTCloseBut.SetBounds(x, 324, 112, 22);
    Place_Help_Button(BitBtn1, x + 116, 324, 22, 22);
}

// ---- Loading

void TDispCBH::IRT_DisplayExecute() {
    if (!FileStore.test_for_CBH_file(FileName)) {
        viewer::Report_Wrong_Type(
            Text_Wrong_Type, "The selected file is not a|Cloud Base Height Data File!|File Identification");
        return;
    }
    Product_File_Info info;
    if (!FileStore.open_CBH_file(FileName, &info)) return Refuse_File();
    Take_Header(info, info.Geometry, FileName);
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

void TDispCBH::draw_Value_Axis(float min, float max) {
    draw_Value_Axis(static_cast<int>(std::trunc(min)), static_cast<int>(std::trunc(max)));
}

void TDispCBH::draw_Diagram_Frame() {
    Open_Frame(Field_Colour);
    plat::Canvas& c = HiddenIRT.Canvas();
    const plat::Font saved = c.Font;
    if (Form1) c.Font = Form1->hFontNarrow;
    c.Font.Color = plat::colors::Blue;
    c.Font.Escapement = 900;
    c.TextOut(0, Chart_Height / 2 - 12, "CBH [m]");
    c.Font = saved;
    draw_Value_Axis(ValMin, ValMax);
    draw_Time_Axis(TimeStart, TimeEnd);
}

void TDispCBH::draw_Value_Axis(int min, int max) {
    if (static_cast<std::int64_t>(max) - min < 1) {
        min = 0;
        max = static_cast<int>(Default_Top);
        ValMin = 0.0f;
        ValMax = Default_Top;
    }
    viewer::Draw_Value_Axis(HiddenIRT.Canvas(), Geometry(), min, max, Height_Axis);
    PBIRT.Invalidate();
}

void TDispCBH::fill_colorfield() {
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
                                       if (!first && !(prevY > bottom && y > bottom)) {
                                           c.MoveTo(x, y);
                                           c.LineTo(x + 1, y);
                                       }
                                       first = false;
                                       prevY = y;
                                   }};
    if (viewer::Time_Series_Pass(FileStore, Context_Field, FileName, Layout, SampleCount, TimeStart, TimeEnd,
                                 pass) < 0)
        return;
    viewer::Close_Series_Field(c);
    PBIRT.Invalidate();
}
