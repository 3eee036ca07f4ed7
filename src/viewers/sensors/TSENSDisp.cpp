// The surface sensor viewer: its controls and layouts with and without the wind chart, the loading
// of a file, the four charts' data pass and axes, the common zoom and the read-outs.
#include "viewers/sensors/TSENSDisp.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/radiometric/METChartDrawing.h"
#include "platform/Application.h"
#include "shell/TForm1.h"

plat::Lazy_Form<TSENSDisp> SENSDisp{"SENSDisp"};

namespace {

constexpr int Text_Wrong_Type = 365, Format_Caption = 42;
const char* const Context_Field = "METDispWin --> TSENSDisp::fill_colorfield";

// What differs from chart to chart: the title, the curve, the zoom thresholds, the read-out.
struct Chart_Kind {
    int Title_Text;
    const char* Title;
    plat::Color Curve;
    double Time_Threshold, Value_Threshold;  // a zoom moves the time / the range beyond these
    const char* Readout;
};
// Indexed by chart number, so the rows must stay in the order pressure, temperature, humidity,
// wind. The panel list in Show_Readout relies on the same order.
constexpr Chart_Kind Kinds[TSENSDisp::Charts] = {
    {711, "P [mbar]", plat::colors::Green, 200.0, 4.0, "%6.1f mbar"},
    {712, "Temp.", plat::colors::Red, 200.0, 1.0, "%5.1f K"},
    {713, "Rel.Hum. [%]", plat::colors::Blue, 100.0, 2.0, "%5.1f%%"},
    {714, "W.Sp. [km/h]", plat::colors::Navy, 100.0, 2.0, "%-.1f km/h"},
};

constexpr double Value_Steps[11] = {0, 1, 2, 5, 10, 15, 20, 30, 40, 50, 100};
constexpr plat::Color Grid_Gap = plat::colors::White;
// The least step is a little over a tenth of the span: a narrow range gets a tick at every whole
// unit, and no range more than ten labels, so that the 13-pixel labels stand apart on the
// 130-pixel charts. No grid line on the field's top and bottom rows.
constexpr double Least_Step_Part = 0.11;
const viewer::Value_Axis_Rule Sensor_Axis{.Steps = Value_Steps,
                                          .Format = "%4.0f",
                                          .Grid_Gap = &Grid_Gap,
                                          .Least_Part = Least_Step_Part,
                                          .Grid_Inside = true};
const viewer::Value_Axis_Rule Wind_Axis{.Steps = Value_Steps,
                                        .Format = "%-.1f",
                                        .Grid_Gap = &Grid_Gap,
                                        .Least_Part = Least_Step_Part,
                                        .Grid_Inside = true};

// Every second compass sector labels the wind chart's right strip, north at the bottom.
constexpr const char* Compass_Labels[8] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW"};
// Twelve pixels above the bottom of the plot, the same offset fill_colorfield uses for sector 0.
// Change both together, or the direction bars no longer line up with the compass labels.
constexpr int North_Y = 118;

const FormatText& Caption_Format() {
    // Built once, on the first call. The window caption and the title of the load dialog both come
    // from this format.
    static const FormatText fallback(150, "Surface Sensor Chart  <%s>");
    return viewer::Format_Or(Format_Caption, fallback);
}

void Frame_Image(plat::Canvas& c, const plat::Rect& r) {
    // The brush is left solid black, so a caller that fills something afterwards must set its
    // colour again.
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::Black;
    c.FrameRect(r);
}

// A header range that is not a number shows the chart's start range instead.
void Take_Range(float& min, float& max, float fileMin, float fileMax) {
    // A reversed pair fails this test too; min and max then keep the values they came in with.
    if (std::isfinite(fileMin) && std::isfinite(fileMax) && fileMax >= fileMin) {
        min = fileMin;
        max = fileMax;
    }
    // A narrow range grows by one unit at both ends, but a lower end at or above zero is not
    // pushed below it, and a negative one stays where it is. So 1000 to 1000 becomes 999 to 1001,
    // while 0.5 to 0.5 becomes 0 to 1.5, which Redraw then stretches to 2 units.
    if (max - min < 2.0f) {
        min = std::max(min - 1.0f, std::min(min, 0.0f));
        max += 1.0f;
    }
}

}  // namespace

int TSENSDisp::Wind_Sector(float direction) {
    return met_charts::Wind_Sector(direction);
}

TSENSDisp::TSENSDisp()
    : viewer::Info_Block(this),
      PBSENSPress(this),
      HiddenSENSPress(this),
      PBSENSTemp(this),
      HiddenSENSTemp(this),
      PBSENSWind(this),
      HiddenSENSWind(this),
      PBSENSHum(this),
      HiddenSENSHum(this),
      Label10(this, "Pressure:"),
      Label11(this, "Temperat.:"),
      Label12(this, "Humidity:"),
      Label13(this, " W.-Speed:"),
      Label14(this, " W.-Dir.:"),
      Label15(this, "Time:"),
      Label16(this, "Date:"),
      SENSPress(this),
      SENSTemp(this),
      SENSHum(this),
      SENSWS(this),
      SENSWD(this),
      SENSTime(this),
      SENSDate(this),
      SENSLoadBut(this, "&Load Sensor Chart"),
      SENSFileName(this),
      SENSZBackBut(this, "Zoom &Out"),
      SENSCloseBut(this, "&Close"),
      BitBtn1(this, "?") {
    SetCaption("Surface Sensor Data");
    SetClientSize(664, 478);
    plat::Font f = GetFont();
    f.Name = "MS Sans Serif";
    f.Height = -11;
    SetFont(f);
    OpenSENSFile.Filter = "Meteor. Sensor Data (*.MET)|*.MET";
    Build_Layout();
    Bind_Events();
    // Each chart has its own zoom history, started from its own window, since the charts share the
    // time but not the value range.
    for (int k = 0; k < Charts; ++k) Zoom[static_cast<std::size_t>(k)].Reset(Window(k));
}

// Box, Hidden, Range_Min and Range_Max translate the same chart number into the matching member,
// which lets the drawing and zoom code loop over the charts. A number other than the first three
// selects the wind chart.
plat::PaintBox& TSENSDisp::Box(int chart) {
    switch (chart) {
        case Pressure:
            return PBSENSPress;
        case Temperature:
            return PBSENSTemp;
        case Humidity:
            return PBSENSHum;
        default:
            return PBSENSWind;
    }
}

plat::Image& TSENSDisp::Hidden(int chart) {
    switch (chart) {
        case Pressure:
            return HiddenSENSPress;
        case Temperature:
            return HiddenSENSTemp;
        case Humidity:
            return HiddenSENSHum;
        default:
            return HiddenSENSWind;
    }
}

// Returns the member itself, so an assignment through Range_Min or Range_Max changes the chart's
// current range.
float& TSENSDisp::Range_Min(int chart) {
    switch (chart) {
        case Pressure:
            return PressMin;
        case Temperature:
            return TempMin;
        case Humidity:
            return HumMin;
        default:
            return WindSpeedMin;
    }
}

float& TSENSDisp::Range_Max(int chart) {
    switch (chart) {
        case Pressure:
            return PressMax;
        case Temperature:
            return TempMax;
        case Humidity:
            return HumMax;
        default:
            return WindSpeedMax;
    }
}

void TSENSDisp::Build_Layout() {
    viewer::Set_Up_Chart(PBSENSPress, HiddenSENSPress, 8, 8, 500, 130);
    viewer::Set_Up_Chart(PBSENSTemp, HiddenSENSTemp, 8, 144, 500, 130);
    // The wind chart is 30 pixels wider than the others to make room for the compass strip, and
    // the humidity chart 30 pixels taller for the time axis. Both start at y 280 here;
    // Place_Charts hides the wind chart or moves humidity below it.
    viewer::Set_Up_Chart(PBSENSWind, HiddenSENSWind, 8, 280, 530, 130);
    viewer::Set_Up_Chart(PBSENSHum, HiddenSENSHum, 8, 280, 500, 160);
    for (int k = 0; k < Charts; ++k) Box(k).SetCursor(static_cast<int>(plat::Cursor::Cross));

    // The captions keep the widths given here, measured in the form's font.
    for (plat::Label* l : {&Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16})
        l->SetAutoSize(false);
    // The right column, beside the wind chart's compass strip: the file's extent, then the
    // read-outs under the pointer.
    constexpr int x = 544, w = 116;
    // The returned height places the read-outs under the file information, so a change to the
    // panel sizes moves them along.
    int y = Place_Info({.X = x, .Width = w, .Panel_Height = 58, .Stacked = true, .Pitch = 32}) + 2;
    viewer::Place_Readouts(
        {.X = x, .Width = w, .Caption_Width = 58, .Panel_Gap = 0, .Caption_Height = 13, .Pitch = 19}, y,
        {{&Label10, &SENSPress},
         {&Label11, &SENSTemp},
         {&Label12, &SENSHum},
         {&Label13, &SENSWS},
         {&Label14, &SENSWD},
         {&Label15, &SENSTime},
         {&Label16, &SENSDate}});
    for (auto [panel, colour] : {std::pair{&SENSPress, Kinds[Pressure].Curve},
                                 {&SENSTemp, Kinds[Temperature].Curve},
                                 {&SENSHum, Kinds[Humidity].Curve},
                                 {&SENSWS, Kinds[Wind].Curve},
                                 {&SENSWD, plat::colors::Fuchsia},
                                 {&SENSTime, plat::colors::Black},
                                 {&SENSDate, plat::colors::Black}})
        viewer::Set_Text_Colour(*panel, colour);
    Place_Charts(false);
}

// With wind, everything from the humidity chart down moves by 136 pixels, the 130 of the wind
// chart and a gap of 6: humidity from 280 to 416, the button row from 448 to 584, the client
// height from 478 to 614. A new control below the charts needs the same shift.
void TSENSDisp::Place_Charts(bool wind) {
    PBSENSWind.SetVisible(wind);
    const int hum = wind ? 416 : 280;
    PBSENSHum.SetBounds(8, hum, 500, 160);
    HiddenSENSHum.SetBounds(8, hum, 500, 160);
    const int row = wind ? 584 : 448;
    SENSLoadBut.SetBounds(8, row, 120, 22);
    SENSFileName.SetBounds(132, row + 1, 300, 20);
    viewer::Style_Info_Panel(SENSFileName);
    SENSCloseBut.SetBounds(436, row, 72, 22);
    SENSZBackBut.SetBounds(544, wind ? 558 : 422, 90, 22);
    Place_Help_Button(BitBtn1, 638, wind ? 579 : 443, 22, 22);
    Fix_Client_Size(*this, 664, wind ? 614 : 478);
}

void TSENSDisp::Bind_Events() {
    OnShow = [this] { FormShow(); };
    OnClose = [this](plat::CloseAction&) { FormClose(); };
    // The handlers capture k by value, so each box keeps its own chart number after the loop has
    // ended.
    for (int k = 0; k < Charts; ++k) {
        plat::PaintBox& b = Box(k);
        b.OnPaint = [this, k] { Chart_Paint(k); };
        b.OnMouseDown = [this, k](plat::MouseButton, plat::ShiftState, int x, int y) {
            Chart_MouseDown(k, x, y);
        };
        b.OnMouseMove = [this, k](plat::ShiftState s, int x, int y) { Chart_MouseMove(k, s.Left, x, y); };
        b.OnMouseUp = [this, k](plat::MouseButton, plat::ShiftState, int, int) { Chart_MouseUp(k); };
    }
    SENSLoadBut.OnClick = [this] { SENSLoadButClick(); };
    SENSZBackBut.OnClick = [this] { SENSZBackButClick(); };
    SENSCloseBut.OnClick = [this] { SENSCloseButClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    SENS_Display.OnExecute = [this] { SENS_DisplayExecute(); };
}

// ---- Life cycle and loading

void TSENSDisp::FormShow() {
    // The window opens in the layout without the wind chart; loading a file with wind data
    // switches to the taller one.
    Place_Charts(false);
    if (FileLoaded == 0) draw_diagram_frames();
}

void TSENSDisp::FormClose() {
    // With the mark cleared, the next FormShow draws empty frames instead of leaving the old
    // curves in the images.
    FileLoaded = 0;
}

void TSENSDisp::SENSCloseButClick() {
    Close();
}

void TSENSDisp::BitBtn1Click() {
    viewer::Show_Display_Help();
}

void TSENSDisp::SENSLoadButClick() {
    std::string path;
    // Cancelling the dialog returns before anything is changed, so the chart on screen stays
    // usable.
    if (!viewer::Choose_Data_File(OpenSENSFile, viewer::Load_Title(Caption_Format()), path)) return;
    // Cleared before the load starts: if the load fails, read-outs and zooming stay off, because
    // their handlers test this mark.
    FileLoaded = 0;
    FileName = path;
    SENS_Display.Execute();
}

void TSENSDisp::SENS_DisplayExecute() {
    if (!FileStore.test_for_MET_file(FileName)) {
        viewer::Report_Wrong_Type(
            Text_Wrong_Type,
            "The selected file is not a|Meteorological Sensor Data File!|File Identification");
        return;
    }
    MET_File_Info info;
    if (!FileStore.open_MET_file(FileName, &info)) {
        FileLoaded = 0;
        viewer::Report_Inconsistent();
        return;
    }
    // A count above 3 is taken as five quantities, so the drawing code has two record forms to
    // deal with: the three sensors alone, or with wind speed and direction added.
    QuantityCount = info.QuantityCount > 3 ? 5 : 3;
    Layout = info.Geometry;
    const std::string name = viewer::Short_File_Name(FileName);
    SetCaption(viewer::Caption_With(Caption_Format(), name));
    SENSFileName.SetCaption(name);
    {
        viewer::Busy_Cursor busy;
        Fill_Info(info, info.FirstTime, info.LastTime);
    }
    SampleCount = info.SampleCount;
    Take_Range(PressMin, PressMax, info.PressureMin, info.PressureMax);
    Take_Range(TempMin, TempMax, info.TemperatureMin, info.TemperatureMax);
    Take_Range(HumMin, HumMax, info.HumidityMin, info.HumidityMax);
    // Without wind data the wind range is left alone; its chart is hidden and no curve is drawn on
    // it.
    if (Has_Wind()) Take_Range(WindSpeedMin, WindSpeedMax, info.WindSpeedMin, info.WindSpeedMax);
    // The layout is settled before Redraw, which draws into the images whose bounds are set here.
    Place_Charts(Has_Wind());
    TimeStart = info.FirstTime;
    TimeEnd = info.LastTime;
    // Runs after the ranges and times are set, so that each history begins with the whole file as
    // its first view.
    for (int k = 0; k < Charts; ++k)
        viewer::Start_Views(Zoom[static_cast<std::size_t>(k)], Window(k), SENSZBackBut);
    FileLoaded = 1;
    Redraw();
}

// ---- Drawing

void TSENSDisp::Redraw() {
    // The least spans, kept in the view: 2 units of pressure, temperature and humidity, 10 s.
    for (int k : {Pressure, Temperature, Humidity})
        if (!(Range_Max(k) - Range_Min(k) >= 2.0f)) Range_Max(k) = Range_Min(k) + 2.0f;
    // The difference is taken in 64 bits because two distant 32-bit times could overflow. A span
    // from 100 to 104 is extended to 110.
    if (static_cast<std::int64_t>(TimeEnd) - TimeStart < 10) TimeEnd = TimeStart + 10;
    // The object is called at once through the trailing parentheses. It gets the data pass, the
    // value axes and the time axis as separate steps; the wind axis is left out when the file has
    // no wind data.
    viewer::Series_Redraw{[this] { fill_colorfield(); },
                          [this] {
                              draw_Pressure_Axis(PressMin, PressMax);
                              if (Has_Wind()) draw_Wind_Axis(WindSpeedMin, WindSpeedMax);
                              draw_Temperature_Axis(TempMin, TempMax);
                              draw_Humidity_Axis(HumMin, HumMax);
                          },
                          [this] { draw_Time_Axis(TimeStart, TimeEnd); }}();
}

void TSENSDisp::fill_colorfield() {
    if (SampleCount < 1) return;
    // Without wind the number of the wind chart doubles as the count of charts to draw, which
    // holds as long as wind has the highest number.
    const int charts = Has_Wind() ? Charts : Wind;
    // After the 4-byte time and one more byte come the floats: pressure at 5, temperature at 9,
    // humidity at 13, wind speed at 17 and direction at 21.
    const std::size_t directionAt = 5 + 4 * static_cast<std::size_t>(Wind + 1);
    // Three quantities need 17 bytes and five need 25; a shorter record would be read past its
    // end.
    if (Layout.RecordSize < static_cast<std::int64_t>(5 + 4 * QuantityCount)) return;
    const viewer::Chart_Geometry g = Field_Geometry();
    const plat::Rect field{50, 0, 500, Plot_Height};
    std::array<viewer::Series_Scale, Charts> scales{};
    // The charts differ in their value scale alone. They share the time span and the field, which
    // is why the record function takes x from the first scale for all of them.
    for (int k = 0; k < charts; ++k) {
        viewer::View v = Window(k);
        scales[static_cast<std::size_t>(k)] = viewer::Time_Series_Scale(g, v);
    }
    std::array<viewer::Series_Trace, Charts> traces{};
    viewer::Series_Trace bar;
    const viewer::Series_Pass pass{[&] {
                                       for (int k = 0; k < charts; ++k) {
                                           plat::Canvas& c = Hidden(k).Canvas();
                                           c.Brush.Style = plat::BrushStyle::Solid;
                                           c.Brush.Color = plat::colors::White;
                                           c.FillRect(field);
                                           Frame_Image(c, field);
                                           // Clipping keeps curves that leave the value range from
                                           // painting over the axis strips.
                                           c.SetClipRect(field);
                                           c.Pen.Color = Kinds[k].Curve;
                                           c.Pen.Width = 2;
                                           // This brush fills the wind direction bars, and it has
                                           // to be set after Frame_Image, which leaves a black
                                           // one.
                                           c.Brush.Color = plat::colors::Fuchsia;
                                       }
                                   },
                                   [&](std::span<const std::uint8_t> r) {
                                       const int x = scales[0].X(viewer::Record_I32(r, 0));
                                       // No segment is left out: the curves run through the whole field.
                                       for (int k = 0; k < charts; ++k) {
                                           const auto i = static_cast<std::size_t>(k);
                                           const float v = viewer::Record_F32(r, 5 + 4 * i);
                                           traces[i].To(Hidden(k).Canvas(), x, scales[i].Y(v), INT_MAX);
                                       }
                                       // Ends the work on this record only; the pass goes on with
                                       // the next one.
                                       if (charts < Charts) return;
                                       // North 12 pixels above the field's bottom, each sector 7.5 pixels
                                       // higher.
                                       const int s = Wind_Sector(viewer::Record_F32(r, directionAt));
                                       const int yd =
                                           static_cast<int>(std::trunc(Plot_Height - (12 + 7.5 * s)));
                                       // A bar runs from the previous sample's x to this one at
                                       // this sample's direction, 4 pixels to either side of yd.
                                       // The first record has no predecessor, so it just sets the
                                       // starting point.
                                       const int previous = bar.X;
                                       const bool drawn = bar.Started;
                                       bar.Started = true;
                                       bar.X = x;
                                       if (drawn)
                                           Hidden(Wind).Canvas().FillRect({previous, yd - 4, x, yd + 4});
                                   }};
    const std::int64_t read = viewer::Time_Series_Pass(FileStore, Context_Field, FileName, Layout,
                                                       SampleCount, TimeStart, TimeEnd, pass);
    if (read < 0) return;
    for (int k = 0; k < charts; ++k) {
        plat::Canvas& c = Hidden(k).Canvas();
        // The axes are drawn into the same images and reach outside the field, so the curve pen
        // and the clipping must be gone by then.
        c.Pen = plat::Pen{};
        c.ClearClip();
        Box(k).Invalidate();
    }
}

void TSENSDisp::Draw_Chart_Axis(int chart, float min, float max) {
    // The widened maximum is written back, so that curves, zoom and read-outs use the range the
    // axis shows: 5 to 6 becomes 5 to 7.
    if (max - min < 2.0f) {
        max = min + 2.0f;
        Range_Max(chart) = max;
    }
    plat::Canvas& c = Hidden(chart).Canvas();
    viewer::Draw_Value_Axis(c, Field_Geometry(), min, max, Sensor_Axis);
    Frame_Image(c, {0, 0, Box(chart).Width(), Box(chart).Height()});
    Box(chart).Invalidate();
}

void TSENSDisp::draw_Wind_Axis(float min, float max) {
    plat::Canvas& c = HiddenSENSWind.Canvas();
    viewer::Draw_Value_Axis(c, Field_Geometry(), min, max, Wind_Axis);
    c.Brush.Color = plat::colors::Aqua;
    // The strip begins where the field ends, at x 500, so repainting it leaves the curves
    // untouched.
    c.FillRect({500, 0, 530, Plot_Height});
    viewer::Set_Axis_Font(c);
    for (int i = 0; i < 8; ++i) {
        // Labels are 15 pixels apart, two sectors of 7.5 pixels, rising from north at 118 to the
        // last one at 13.
        const int y = North_Y - 15 * i;
        c.MoveTo(500, y);
        c.LineTo(505, y);
        c.TextOut(507, y - 6, Compass_Labels[i]);
    }
    Frame_Image(c, {0, 0, PBSENSWind.Width(), PBSENSWind.Height()});
    PBSENSWind.Invalidate();
}

void TSENSDisp::draw_Time_Axis(std::int32_t start, std::int32_t end) {
    const viewer::Chart_Geometry g = Field_Geometry();
    plat::Canvas& c = HiddenSENSHum.Canvas();
    // The labels go on the humidity image alone, the lowest chart. The axis may end at another
    // time than asked for; that end is kept in TimeEnd, and the grid lines below are placed with
    // it, so that they meet the ticks.
    const std::int32_t drawn = viewer::Draw_Time_Axis(c, g, start, end);
    if (drawn != end) TimeEnd = drawn;
    // The ticks' grid lines run up every chart, except one on the field's left edge.
    for (int k = 0; k < Charts; ++k) {
        plat::Canvas& h = Hidden(k).Canvas();
        // The image's own pen is put back after the dotted lines, so the grid leaves no trace in
        // later drawing.
        const plat::Pen pen = h.Pen;
        h.Pen = plat::Pen{};
        h.Pen.Style = plat::PenStyle::Dot;
        h.Brush.Style = plat::BrushStyle::Solid;
        h.Brush.Color = Grid_Gap;
        for (int x : viewer::Time_Tick_Positions(g, start, drawn)) {
            if (x - 50 <= 1) continue;
            h.MoveTo(x, Plot_Height);
            h.LineTo(x, 0);
        }
        h.Pen = pen;
    }
    c.Pen = plat::Pen{};
    c.MoveTo(50, Plot_Height);
    c.LineTo(500, Plot_Height);
    Frame_Image(c, {0, 0, PBSENSHum.Width(), PBSENSHum.Height()});
    for (int k = 0; k < Charts; ++k) Box(k).Invalidate();
}

void TSENSDisp::draw_diagram_frames() {
    // Placed relative to the main window, if there is one; the size stays as it is.
    if (Form1) SetBounds(Form1->Left() + 100, Form1->Top() + 100, Width(), Height());
    SENSZBackBut.SetEnabled(false);
    for (int k = 0; k < Charts; ++k) {
        plat::Canvas& c = Hidden(k).Canvas();
        const int W = Box(k).Width(), H = Box(k).Height();
        // The image is painted from back to front: white ground, frames, coloured axis strips,
        // then the title on its strip. The axes follow after the loop, since they write on those
        // strips.
        c.Brush.Style = plat::BrushStyle::Solid;
        c.Brush.Color = plat::colors::White;
        c.FillRect({0, 0, W, H});
        Frame_Image(c, {0, 0, W, H});
        Frame_Image(c, {50, 0, 500, k == Humidity ? 160 : Plot_Height});
        c.Brush.Color = plat::colors::Aqua;
        c.FillRect({0, 0, 50, H});
        if (k == Wind) c.FillRect({510, 0, 530, Plot_Height});
        if (k == Humidity) c.FillRect({0, Plot_Height, 500, 160});
        viewer::Set_Axis_Font(c);
        viewer::Draw_Vertical_Title(c, Field_Geometry(), 1, Chart_Text(Kinds[k].Title_Text, Kinds[k].Title));
    }
    // The wind axis is drawn here even though its chart may be hidden, so its image is ready when
    // a file with wind data brings it up.
    draw_Pressure_Axis(PressMin, PressMax);
    draw_Temperature_Axis(TempMin, TempMax);
    draw_Wind_Axis(WindSpeedMin, WindSpeedMax);
    draw_Humidity_Axis(HumMin, HumMax);
    draw_Time_Axis(TimeStart, TimeEnd);
}

void TSENSDisp::Chart_Paint(int chart) {
    plat::PaintBox& b = Box(chart);
    // Painting just copies the finished image. The zoom band goes on the visible canvas alone, so
    // a repaint is enough to move or remove it.
    b.Canvas().CopyFrom(0, 0, Hidden(chart).Canvas(), {0, 0, b.Width(), b.Height()});
    if (DragChart == chart) Band.Draw(b.Canvas());
}

// ---- Zoom and read-outs

void TSENSDisp::Chart_MouseDown(int chart, int x, int y) {
    // A drag may start on the wind chart's compass strip.
    if (Band.Press({Box(chart).Width(), Plot_Height + 30}, x, y)) DragChart = chart;
}

void TSENSDisp::Chart_MouseMove(int chart, bool leftHeld, int x, int y) {
    const viewer::Chart_Geometry inside{Box(chart).Width(), Plot_Height + 30};
    // While the button is held, just the chart where the drag began follows the pointer, and no
    // read-out is updated.
    if (leftHeld) {
        if (chart == DragChart && Band.Drag(inside, leftHeld, x, y)) Box(chart).Repaint();
        return;
    }
    if (FileLoaded != 1 || !inside.Inside(x, y)) return;
    Show_Readout(chart, x, y);
}

void TSENSDisp::Show_Readout(int chart, int x, int y) {
    const viewer::Chart_Geometry g = Field_Geometry();
    const viewer::View v = Window(chart);
    // This is the axis value at the pointer's height, not the measured value of the nearest
    // sample.
    const double value = viewer::Axis_Value_At(g, v, y);
    plat::Panel* const panels[Charts] = {&SENSPress, &SENSTemp, &SENSHum, &SENSWS};
    panels[chart]->SetCaption(Sprintf(Kinds[chart].Readout, value));
    panels[chart]->Repaint();
    if (chart == Wind) {
        // The compass scale at the pointer's height: north at y 118, 3 degrees a pixel upwards.
        std::string compass;
        // At y 88 the direction is 30 * 3 = 90 degrees, where the data pass draws sector 4. Below
        // the north line the text stays empty.
        if (y <= North_Y) Radiometer::Wind_Direction_Text(static_cast<float>((North_Y - y) * 3), compass);
        SENSWD.SetCaption(compass);
        SENSWD.Repaint();
    }
    viewer::Show_Pointer_Time(SENSTime, SENSDate, viewer::Time_At(g, v, x), '|');
}

void TSENSDisp::Chart_MouseUp(int chart) {
    const bool shown = Band.Release();
    // Repainting the chart of the drag, which may not be the one passed in, wipes the band off the
    // screen even if no zoom follows.
    Box(DragChart).Repaint();
    if (!shown || FileLoaded != 1 || chart != DragChart) return;
    const Chart_Kind& kind = Kinds[chart];
    // A counted drag always redraws and keeps a view; each threshold decides its own axis.
    const viewer::Zoom_Rule rule{5, 5, kind.Time_Threshold, kind.Value_Threshold, false, true};
    const std::optional<viewer::View> w = viewer::Zoom_Window(Window(chart), Band, Field_Geometry(), rule);
    // The histories are filled together by Push_View, so the first one tells whether there is room
    // in all. The test comes before the view changes, as a view that could not be stored could not
    // be left step by step.
    if (!w || Zoom[0].Full()) return;
    // The new time span applies to all charts, the new value range to the dragged one alone.
    TimeStart = w->Start;
    TimeEnd = w->End;
    Range_Min(chart) = w->Low;
    Range_Max(chart) = w->High;
    {
        viewer::Busy_Cursor busy;
        Redraw();
    }
    // Stored after the redraw, because Redraw and the axis functions may still widen the limits;
    // the history then holds the view as it was drawn.
    Push_View();
    SENSZBackBut.SetEnabled(true);
}

void TSENSDisp::Push_View() {
    // Charts whose range did not change are stored as well, which keeps the histories equally long
    // and lets one Zoom Out step serve them all.
    for (int k = 0; k < Charts; ++k) Zoom[static_cast<std::size_t>(k)].Push(Window(k));
}

void TSENSDisp::SENSZBackButClick() {
    if (FileLoaded != 1 || ZoomCount() == 0) return;
    // All histories step back together. The time limits are set anew on each turn with the same
    // values, since the views were pushed together, while each value range comes from its own
    // history.
    for (int k = 0; k < Charts; ++k) {
        const std::optional<viewer::View> v = Zoom[static_cast<std::size_t>(k)].Back();
        if (!v) continue;
        TimeStart = v->Start;
        TimeEnd = v->End;
        // In a file without wind data the wind range is not part of the display and stays as it
        // is.
        if (k != Wind || Has_Wind()) {
            Range_Min(k) = v->Low;
            Range_Max(k) = v->High;
        }
    }
    // Goes grey once the last step has been taken back.
    SENSZBackBut.SetEnabled(ZoomCount() > 0);
    viewer::Busy_Cursor busy;
    Redraw();
}
