// The column-product viewers' shared body: controls, loading, the data pass of the first and the
// second file, the value axis by the kind's rules, zoom, pan and the read-outs.
#include "viewers/products/ColumnChartViewer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "viewers/frame/SeriesViewerParts.h"

namespace {

// The first of four consecutive texts, 218 to 221, one for each named retrieval type.
constexpr int Text_Retrieval = 218;
// Spec_Of passes on the address of this constant, so it has to be an object that lives as long as
// the program, not a local.
constexpr plat::Color Grid_Gap = plat::colors::White;
constexpr plat::Color Field_Colour = plat::colors::White;
constexpr plat::Color Curve_Colour = plat::colors::Green;  // (0, 128, 0)
constexpr plat::Color Rain_Colour = plat::colors::Blue;
constexpr plat::Color Dry_Colour = plat::colors::Gray;
// A current record is time 4, flag 1, value 4 and angle 4 bytes; the older one lacks the angle.
// The header before the records takes 24 bytes.
constexpr std::int64_t Column_Header = 24, Current_Record = 13, Older_Record = 9;

// The time axis of these viewers reaches steps of ten days.
constexpr std::int32_t Column_Time_Steps[20] = {1,     2,     5,     10,     20,     30,    60,
                                                120,   300,   600,   1200,   1800,   3600,  7200,
                                                18000, 36000, 86400, 172800, 432000, 864000};

// The least window the viewers show: the display action widens a shorter file to it, and a pan
// never makes the window shorter.
constexpr std::int32_t Least_Window = 10;

int Clamp_Pixel(double p) {
    if (!std::isfinite(p)) return 1000000;
    return static_cast<int>(std::trunc(std::clamp(p, -1.0e6, 1.0e6)));
}

// The window is never under 10 s here (the display action and the pan see to it), so the frame's
// widening of a short time axis never applies.
viewer::Series_Spec Spec_Of(const Column_Viewer_Kind& kind) {
    return {.Zoom = {5, 5, 200.0, kind.Zoom_Least_Value, false, false},
            .Grid_Gap = &Grid_Gap,
            .Time_Steps = Column_Time_Steps,
            .Keep_Drawn_End = false,
            .Caption_Number = kind.Caption_Format,
            .Caption_Fallback = kind.Caption_Fallback,
            .Low = kind.Default_Min,
            .High = kind.Default_Max};
}

}  // namespace

// The base classes are built before the members, so Series_Viewer is passed PBChart, HiddenChart
// and the other controls before they are constructed. Its constructor may keep hold of them but
// must not use them.
TColumnChartViewer::TColumnChartViewer(const Column_Viewer_Kind& kind)
    : viewer::Info_Block(this),
      viewer::Series_Viewer({*this, *this, PBChart, HiddenChart, FileNamePanel, ZBackBut, OpenFile, Display},
                            Spec_Of(kind)),
      Kind(kind),
      PBChart(this),
      HiddenChart(this),
      RFPB(this),
      RFHidden(this),
      RFLabel(this, "RF:"),
      LoadBut(this, kind.Load_Caption),
      FileNamePanel(this),
      Temp2LoadBut(this, kind.Load2_Caption),
      TPCFile2Name(this),
      Prof2OnOff(this, "OFF"),
      ZBackBut(this, "Zoom &Out"),
      CloseBut(this, "&Close"),
      BitBtn1(this, "?"),
      Label11(this, "Retrieval:"),
      Retrieval(this),
      Label9(this, kind.Value_Label),
      Label13(this, "T/D:"),
      Label14(this, "Elevation"),
      Label15(this, "Azimuth"),
      ValuePanel(this),
      DatePanel(this),
      ElPanel(this),
      AzPanel(this),
      noise_(1) {
    SetClientSize(kind.Client_Width, kind.Client_Height);
    viewer::Set_Viewer_Font(*this);
    OpenFile.Filter = kind.Filter;
    // The full length is allocated here because Store_Angle writes by index and does not grow the
    // buffer.
    AngleBuffer = live::Zeroed_Vector<float>(Angle_Places);
    Build_Layout();
    Bind_Events();
    Zoom.Reset(Window());
}

TColumnChartViewer::~TColumnChartViewer() = default;

void TColumnChartViewer::Build_Layout() {
    viewer::Set_Up_Chart(PBChart, HiddenChart, 8, 8, Chart_Width, Chart_Height);
    // The strip starts 50 pixels right of the chart's left edge, 58 against 8, so its column 0
    // lies under the field's first column. Rain_Mark relies on this offset.
    viewer::Set_Up_Chart(RFPB, RFHidden, 58, 320, Strip_Width, Strip_Height);
    RFLabel.SetBounds(36, 321, 20, 14);

    // Automatic sizing is turned off before the bounds are set, so that the captions do not change
    // the widths given below.
    for (plat::Label* l : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9,
                           &Label10, &Label11, &Label13, &Label14, &Label15})
        l->SetAutoSize(false);
    // The right column: the file's extent, then the read-outs under the pointer.
    constexpr int x = 512, w = 145;
    // y runs down the column: each group starts where the one before it ended, so a change in one
    // group's height moves those below it.
    int y = Place_Info({.X = x, .Width = w, .Caption_Width = 78});
    y = viewer::Place_Caption_Over(Label11, Retrieval, x, y, w, 34);
    y += 4;
    for (auto [caption, panel] : {std::pair{&Label9, &ValuePanel}, {&Label13, &DatePanel}}) {
        caption->SetBounds(x, y, w, 14);
        panel->SetBounds(x, y + 14, w, 17);
        viewer::Style_Info_Panel(*panel);
        // Caption 14, panel 17 and a gap of 3 pixels.
        y += 34;
    }
    // Two halves of 70 with a gap of 5 fill the column width of 145.
    Label14.SetBounds(x, y, 70, 14);
    Label15.SetBounds(x + 75, y, 70, 14);
    ElPanel.SetBounds(x, y + 14, 70, 17);
    AzPanel.SetBounds(x + 75, y + 14, 70, 17);
    for (plat::Panel* p : {&ElPanel, &AzPanel}) viewer::Style_Info_Panel(*p);

    // Under the chart: the two files, then the buttons.
    LoadBut.SetBounds(16, 344, 120, 20);
    FileNamePanel.SetBounds(140, 344, 367, 20);
    Temp2LoadBut.SetBounds(16, 367, 120, 20);
    TPCFile2Name.SetBounds(140, 367, 323, 20);
    for (plat::Panel* p : {&FileNamePanel, &TPCFile2Name}) viewer::Style_Info_Panel(*p);
    Prof2OnOff.SetBounds(467, 367, 40, 20);
    // There is nothing to switch off until Temp2LoadButClick has accepted a second file.
    Prof2OnOff.SetEnabled(false);
    ZBackBut.SetBounds(16, 395, 90, 20);
    CloseBut.SetBounds(110, 395, 90, 20);
    Place_Help_Button(BitBtn1, 635, 393, 22, 22);
    ZBackBut.SetEnabled(false);
}

void TColumnChartViewer::Bind_Events() {
    // Called first, so that the assignments below have the last word on the events of PBChart and
    // Display.
    Bind_Series_Events(BitBtn1);
    // The pan goes with the chart's own mouse handlers and paints its line over the band.
    PBChart.OnPaint = [this] { ChartPaint(); };
    viewer::Copy_On_Paint(RFPB, RFHidden);
    PBChart.OnMouseDown = [this](plat::MouseButton, plat::ShiftState s, int x, int y) {
        // Kept for OnDblClick, which brings no coordinates of its own.
        pressX_ = x;
        pressY_ = y;
        ChartMouseDown(s.Double, x, y);
    };
    // The window system reports the second press of a double click as the double click alone,
    // at the place of the first press.
    PBChart.OnDblClick = [this] { ChartMouseDown(true, pressX_, pressY_); };
    PBChart.OnMouseMove = [this](plat::ShiftState s, int x, int y) { ChartMouseMove(s.Left, x, y); };
    PBChart.OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int, int) { ChartMouseUp(); };
    LoadBut.OnClick = [this] { LoadButClick(); };
    Temp2LoadBut.OnClick = [this] { Temp2LoadButClick(); };
    Prof2OnOff.OnClick = [this] { Prof2OnOffClick(); };
    CloseBut.OnClick = [this] { CloseButClick(); };
    Display.OnExecute = [this] { DisplayExecute(); };
}

std::string TColumnChartViewer::Context(const char* method) const {
    return std::string(Kind.Unit) + " --> " + Kind.Class + "::" + method;
}

std::string TColumnChartViewer::Value_Text(double v) const {
    return Sprintf(Kind.Value_Format, v);
}

// Limits only what is drawn. A NaN compares false and comes through unchanged, so the limit does
// not turn a missing value into a number.
float TColumnChartViewer::Drawn_Value(float v) {
    return v > Kind.Draw_Limit ? Kind.Draw_Limit : v;
}

// ---- Loading

void TColumnChartViewer::Temp2LoadButClick() {
    std::string path;
    if (!viewer::Choose_Data_File(OpenFile, viewer::Load_Title(Caption_Format()), path)) return;
    // A file of another kind would be drawn as records it does not hold: it is refused here.
    if (!(FileStore.*Kind.Test)(path)) {
        viewer::Report_Wrong_Type(Kind.Wrong_Type_Text, Kind.Wrong_Type);
        return;
    }
    // Only the choice is stored here; fill_colorfield opens and draws the file with its next pass,
    // and does so again with each later one.
    FileName2 = path;
    const std::size_t slash = path.find_last_of("\\/");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() > 100) name.resize(100);
    TPCFile2Name.SetCaption(name);
    SecondChartOn = 1;
    Prof2OnOff.SetEnabled(true);
}

void TColumnChartViewer::Prof2OnOffClick() {
    // Draw_Second_File runs only while this is 1, so FileName2 can keep its old value.
    SecondChartOn = 0;
    Prof2OnOff.SetEnabled(false);
    TPCFile2Name.SetCaption("");
}

void TColumnChartViewer::DisplayExecute() {
    if (!(FileStore.*Kind.Test)(FileName)) {
        viewer::Report_Wrong_Type(Kind.Wrong_Type_Text, Kind.Wrong_Type);
        return;
    }
    Product_File_Info info;
    if (!(FileStore.*Kind.Open)(FileName, &info)) return Refuse_File();
    // Has to come before the version test below, which goes by Layout.RecordSize.
    Take_Header(info, info.Geometry, FileName);
    // The record size tells the version: only the current one carries the angle.
    LoadedFileCode = Layout.RecordSize == Current_Record ? Kind.Current_Code : Kind.Older_Code;
    FileTitle = viewer::Short_File_Name(FileName);
    // A retrieval type outside the four named ones is shown as its number.
    static const char* const methods[4] = {"Linear Regression", "Quadr. Regression", "Neural Network", "TMR"};
    const std::int32_t m = info.RetrievalMethod;
    // Type 2 shows text 220, with Neural Network as the fallback; type 7 shows as 7.
    Retrieval.SetCaption(m >= 0 && m <= 3 ? Chart_Text(Text_Retrieval + m, methods[m]) : Sprintf("%d", m));
    FileFirstTime = info.FirstTime;
    FileLastTime = info.LastTime;
    // A header maximum that is not a number (a file whose header was never updated) reads as the
    // least range.
    const float top = std::isfinite(info.Maximum) ? info.Maximum : Kind.Load_Min;
    // The range starts at the kind's fixed low end, not at the file's own minimum. For instance,
    // with a low end of 0, an addition of 10 and a least span of 50, a maximum of 20 gives 30 and
    // is widened to 0 to 50.
    ValMin = Kind.Load_Min;
    ValMax = top + Kind.Max_Add;
    if (ValMax - ValMin < Kind.Least_Load_Span) ValMax = ValMin + Kind.Least_Load_Span;
    TimeStart = info.FirstTime;
    TimeEnd = info.LastTime;
    // A file from 1000 to 1004 is shown as 1000 to 1010. The difference is taken in 64 bits so
    // that far-apart times from a header cannot overflow it.
    if (static_cast<std::int64_t>(TimeEnd) - TimeStart < Least_Window) TimeEnd = TimeStart + Least_Window;
    // Comes after the range is final, because Window() is handed over here as the starting view.
    viewer::Start_Views(Zoom, Window(), ZBackBut);
    FileLoaded = 1;
    // The curve pass comes before the axes because it clears the field; run afterwards, it would
    // wipe out the dotted grid lines.
    fill_colorfield();
    // The LWP viewer labels the first drawing from the whole-unit range; ValMax stays unrounded.
    if (Kind.Whole_Load_Axis)
        draw_Value_Axis(std::trunc(ValMin), std::trunc(ValMax));
    else
        draw_Value_Axis(ValMin, ValMax);
    draw_Time_Axis(TimeStart, TimeEnd);
}

// ---- Drawing

void TColumnChartViewer::draw_Diagram_Frame() {
    Open_Frame(Field_Colour);
    Write_Value_Title(HiddenChart.Canvas(), Title_Lift(false));
    draw_Value_Axis(ValMin, ValMax);
    draw_Time_Axis(TimeStart, TimeEnd);
    // The rain strip is blacked out together with the frame, so no marks of an earlier drawing
    // stay under an empty chart.
    RFHidden.Canvas().Brush.Color = plat::colors::Black;
    RFHidden.Canvas().FillRect({0, 0, Strip_Width, Strip_Height});
    RFPB.Invalidate();
}

void TColumnChartViewer::Write_Value_Title(plat::Canvas& c, int lift) {
    // The canvas is shared with the axis drawing, so the turned font must not stay selected.
    const plat::Font saved = c.Font;
    if (Form1) c.Font = Form1->hFontNarrow;
    c.Font.Color = plat::colors::Blue;
    // In tenths of a degree: the text is turned by 90 degrees and reads upward.
    c.Font.Escapement = 900;
    c.TextOut(0, Chart_Height / 2 + lift, Value_Title());
    c.Font = saved;
}

// The range comes in as parameters because it can differ from ValMin and ValMax: DisplayExecute
// passes a truncated one for some kinds.
void TColumnChartViewer::draw_Value_Axis(float min, float max) {
    const viewer::Chart_Geometry g = Geometry();
    const int H = g.H;
    plat::Canvas& c = HiddenChart.Canvas();
    viewer::Set_Axis_Font(c);
    if (Kind.Title_On_Axis) {
        // Down to the time-axis words, which a relabelling alone does not write again.
        c.FillRect({0, 0, 50, H - 26});
        Write_Value_Title(c, Title_Lift(true));
        viewer::Set_Axis_Font(c);
    } else {
        // Leaves the leftmost 13 pixels alone, where the title stands, since it is not written
        // again in this branch.
        c.FillRect({13, 0, 50, H - 26});
    }
    double span = static_cast<double>(max) - min;
    // The old labels are already cleared at this point, so a range that is not finite leaves the
    // axis blank.
    if (!std::isfinite(span)) return;
    // A range that is too narrow is widened upward from min. Kinds with Store_Least_Span keep the
    // new top in ValMax as well, so that later drawing uses the range the labels show.
    if (span < Kind.Least_Axis_Span) {
        span = Kind.Least_Axis_Span;
        max = min + Kind.Least_Axis_Span;
        if (Kind.Store_Least_Span) ValMax = max;
    }
    double rough = 0.1 * span;
    if (rough == 0) rough = Kind.Zero_Step;
    // The first step of at least a tenth of the span is taken, which limits the axis to roughly
    // ten intervals. Steps must therefore be in ascending order; with 2, 5 and 10 in the list, a
    // span of 37 asks for 3.7 and gets 5. The last step serves when none is large enough.
    double step = Kind.Steps.back();
    for (double s : Kind.Steps)
        if (s >= rough) {
            step = s;
            break;
        }
    // trunc rounds toward zero: with step 5, min 7 gives 5, below the range, and min -7 gives -5,
    // inside it.
    double v = std::trunc(min / step) * step;
    if (Kind.First_Not_Below) {
        // Moves the first label to min or above. With step 5, min 7 goes from 5 to 10 and stays,
        // as 5 is below 7; min -7 goes from -5 to 0 and back to -5, which is still in range.
        v = std::fabs(min - v) < 0.001 ? min : v + step;
        if (v - step >= min) v -= step;
    }
    const double scale = g.Field_Height() / span;
    // Affects only the printed number; the line's position is computed from the unscaled value.
    const double factor = Label_Factor();
    // Counted rather than summed; the labels end at the top of the chart whatever the range.
    const double first = v;
    axis_labels::Label_Column labels(c);
    for (int i = 0; i < 10000; ++i) {
        v = first + i * step;
        if (v > max) break;
        const double offset = (v - min) * scale;
        // The two forms can differ by a pixel: with H 300 and offset 10.5, the first truncates
        // 258.5 to 258 and the second gives 300 - 10 - 31 = 259. The choice goes by the same flag
        // as the curve's mapping in fill_colorfield.
        const int y = Kind.Whole_Mapping ? Clamp_Pixel(H - 31 - offset) : H - Clamp_Pixel(offset) - 31;
        // y falls as v grows, so the first line beyond the top ends the loop.
        if (y < -6) break;
        // A multiple below the range's low end would be labelled in the time strip.
        if (y > g.Field_Height()) continue;
        viewer::Dotted_Line(c, Grid_Gap, 50, y, g.W, y);
        labels.Left_Of(49, y, Sprintf("%6.1f", v * factor));
    }
    PBChart.Invalidate();
}

void TColumnChartViewer::Store_Angle(float code) {
    // AngleCount is the index of the last angle, not a count: after three records it is 2. Once
    // the buffer is full, the last place is overwritten with the newest angle.
    if (AngleCount < Angle_Places - 1) ++AngleCount;
    AngleBuffer[static_cast<std::size_t>(AngleCount)] = code;
}

void TColumnChartViewer::Rain_Mark(int prevX, int curX, std::uint8_t flag) {
    plat::Canvas& r = RFHidden.Canvas();
    r.Brush.Style = plat::BrushStyle::Solid;
    r.Brush.Color = (flag & 1) ? Rain_Colour : Dry_Colour;
    // Strip columns are chart columns less 50, with a pixel more on the left and the right column
    // included, so that neighbouring marks leave no gap. Chart columns 100 to 103 fill strip
    // columns 49 to 53.
    const int from = std::max(0, prevX - 51), to = std::min(Strip_Width, curX - 49);
    if (to > from) r.FillRect({from, 0, to, Strip_Height});
}

void TColumnChartViewer::fill_colorfield() {
    if (SampleCount < 1) return;
    Before_Pass();
    const viewer::Chart_Geometry g = Geometry();
    // Computed once and also handed to Draw_Second_File, so both curves lie on the same axes.
    const viewer::Series_Scale s = viewer::Pass_Scale(g, Window(), TimeEnd);
    plat::Canvas& c = HiddenChart.Canvas();
    const bool angles = Current_Version();
    // The record must hold what is read from it (the open routine checked the file's layout).
    if (Layout.RecordSize < (angles ? Current_Record : Older_Record)) return;
    const auto map = [&](std::int32_t t, float value) {
        if (!Kind.Whole_Mapping) return std::pair{s.X(t), s.Y(value)};
        // The 50 is the field's left edge: with Start 1000 and Kx 0.5, time 1010 falls on column
        // 55.
        return std::pair{Clamp_Pixel((static_cast<double>(t) - s.Start) * s.Kx + 50),
                         Clamp_Pixel(s.Bottom - (value - s.Low) * s.Ky)};
    };
    // The trace, the record counter and prevX live outside the callback because each call sees a
    // single record and has to join it to the one before.
    viewer::Series_Trace trace;
    std::int64_t records = 0;
    int prevX = 0;
    const viewer::Series_Pass pass{[&] {
                                       viewer::Open_Series_Field(c, g, Field_Colour);
                                       RFHidden.Canvas().Brush.Color = plat::colors::Black;
                                       RFHidden.Canvas().FillRect({0, 0, Strip_Width, Strip_Height});
                                       // With -1 the first Store_Angle lands in place 0.
                                       AngleCount = -1;
                                   },
                                   [&](std::span<const std::uint8_t> r) {
                                       // Offsets within the packed record: time 0, flag 4, value
                                       // 5, angle 9. The floats are not aligned, so they are read
                                       // through helpers and not through a cast pointer.
                                       const std::int32_t t = viewer::Record_I32(r, 0);
                                       const std::uint8_t flag = r[4];
                                       const float value = viewer::Record_F32(r, 5);
                                       const auto [x, y] = map(t, Drawn_Value(value));
                                       // Stored before the return for a missing value, so that
                                       // places in AngleBuffer keep step with the records and
                                       // Show_Readouts finds the right one.
                                       if (angles) Store_Angle(viewer::Record_F32(r, 9));
                                       // The first record has no left end to mark from, so it only
                                       // sets prevX. Each later stretch takes the flag of the
                                       // record at its right end.
                                       if (records++ > 0) Rain_Mark(prevX, x, flag);
                                       prevX = x;
                                       // A sample without a value breaks the curve instead of joining it from
                                       // below.
                                       if (!std::isfinite(value)) {
                                           trace.Started = false;
                                           return;
                                       }
                                       c.Pen.Color = Curve_Colour;
                                       c.Pen.Width = Kind.Pen_Width;
                                       trace.To(c, x, y, g.Field_Height());
                                       c.Pen.Width = 1;
                                   }};
    if (viewer::Time_Series_Pass(FileStore, Context("fill_colorfield"), FileName, Layout, SampleCount,
                                 TimeStart, TimeEnd, pass) < 0)
        return;
    // Has to follow the first pass, which clears the field; the second curve is then drawn over
    // the first.
    if (SecondChartOn == 1) Draw_Second_File(s);
    viewer::Close_Series_Field(c);
    RFPB.Invalidate();
    PBChart.Invalidate();
}

void TColumnChartViewer::Draw_Second_File(const viewer::Series_Scale& s) {
    const std::string context = Context("fill_colorfield");
    if (!FileStore.safe_exists(context, FileName2)) return;
    const int handle = FileStore.safe_open(context, FileName2, "rb");
    if (handle < 0) return;
    // The first two 4-byte integers of the file are its code and its record count.
    std::int32_t head[2] = {0, 0};
    const bool read = FileStore.safe_read(context, head, 4, 2, handle);
    // Seeking to the end returns the file's length, which is used below to limit the count.
    const std::int64_t length = FileStore.safe_seek(handle, 0, 2);
    FileStore.safe_close(handle);
    if (!read || (head[0] != Kind.Current_Code && head[0] != Kind.Older_Code)) return;
    // The second file's own code decides its record size, so an older file can be laid over a
    // current one.
    const FrameGeometry layout{Column_Header, head[0] == Kind.Current_Code ? Current_Record : Older_Record};
    // Its own count, but never more records than the file holds.
    const std::int64_t count = std::min<std::int64_t>(
        head[1], std::max<std::int64_t>(0, (length - Column_Header) / layout.RecordSize));
    if (count < 1) return;
    plat::Canvas& c = HiddenChart.Canvas();
    const int bottom = Geometry().Field_Height();
    viewer::Series_Trace trace;
    // No opening callback, because clearing the field here would remove the first file's curve.
    const viewer::Series_Pass pass{nullptr, [&](std::span<const std::uint8_t> r) {
                                       const double t = viewer::Record_I32(r, 0);
                                       const float value = viewer::Record_F32(r, 5);
                                       if (!std::isfinite(value)) {
                                           trace.Started = false;
                                           return;
                                       }
                                       c.Pen.Color = plat::colors::Black;
                                       c.Pen.Width = 1;
                                       // Uses the scale of the first file's pass. The value is not
                                       // limited by Drawn_Value here.
                                       trace.To(c, Clamp_Pixel((t - s.Start) * s.Kx + 50),
                                                Clamp_Pixel(s.Bottom - (value - s.Low) * s.Ky), bottom);
                                   }};
    viewer::Time_Series_Pass(FileStore, context, FileName2, layout, count, TimeStart, TimeEnd, pass);
}

void TColumnChartViewer::ChartPaint() {
    Chart_Paint();
    // Drawn after Chart_Paint, which would otherwise cover the line.
    Draw_Pan_Line(PBChart.Canvas());
}

// ---- Zoom, pan and read-outs

void TColumnChartViewer::ChartMouseDown(bool doubleClick, int x, int y) {
    // A pan does not need the button held: a double click starts it, moves stretch the line, and
    // the next press, wherever it falls, ends it.
    if (PanMode == 1) {
        End_Pan();
        return;
    }
    if (doubleClick && Geometry().Inside(x, y)) {
        // The first press of the double click went through the band without zooming.
        Band.DragState = 2;
        // End_Pan puts this cursor back.
        SavedCursor = static_cast<std::int16_t>(plat::Application::Instance().ScreenCursor());
        plat::Application::Instance().SetScreenCursor(plat::Cursor::SizeAll);
        PanMode = 1;
        // Both ends start at the same point, so a pan ended without a move yields zero shifts.
        PanX0 = PanX1 = x;
        PanY0 = PanY1 = y;
        PanLineShown = false;
        return;
    }
    Chart_Down(x, y);
}

void TColumnChartViewer::ChartMouseMove(bool leftHeld, int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    if (PanMode == 1) {
        // Positions outside the field are ignored and the line keeps its last end inside, which
        // limits a single pan to about one field width or height.
        if (g.Inside(x, y)) Pan_Move(x, y);
        return;
    }
    Chart_Move(leftHeld, x, y);
}

void TColumnChartViewer::ChartMouseUp() {
    // The release belonging to the double click arrives with the pan already on and must not reach
    // the zoom band.
    if (PanMode != 1) Chart_Up();
}

void TColumnChartViewer::Pan_Move(int x, int y) {
    PanX1 = x;
    PanY1 = y;
    PanLineShown = true;
    // Repainting runs ChartPaint, which draws the line at its new end; the old line goes because
    // it was not drawn into the hidden chart.
    PBChart.Repaint();
}

void TColumnChartViewer::Draw_Pan_Line(plat::Canvas& box) const {
    if (PanLineShown) viewer::Inverted_Lines(box, {{PanX0, PanY0}, {PanX1, PanY1}});
}

void TColumnChartViewer::End_Pan() {
    PanMode = 0;
    // Cleared before the repaint, so that the chart is painted without the line.
    PanLineShown = false;
    PBChart.Repaint();
    plat::Application::Instance().SetScreenCursor(static_cast<plat::Cursor>(SavedCursor));
    const viewer::Chart_Geometry g = Geometry();
    viewer::View w = Window();
    // Dragging down or to the right moves the content with the mouse: higher values, earlier times.
    const auto dv = static_cast<float>(
        std::trunc((PanY1 - PanY0) * (static_cast<double>(w.High) - w.Low) / g.Field_Height()));
    // The shift is cut to whole units: 30 pixels down a field of 250 with a range of 200 gives 24,
    // while 1 pixel gives 0.8 and so 0. Both ends move alike, which keeps the value span.
    w.Low += dv;
    w.High += dv;
    const auto dt = static_cast<std::int64_t>(
        std::trunc((PanX0 - PanX1) * (static_cast<double>(w.End) - w.Start) / g.Field_Width()));
    // Kept in 64 bits while shifting, so that the sums cannot overflow before they are limited.
    std::int64_t start = w.Start, end = w.End;
    if (dt < 0) {
        // Only the leading end stops at the file's edge, so the window narrows there. A window of
        // 100 to 200 moved by -50 in a file starting at 80 becomes 80 to 150.
        start = std::max<std::int64_t>(start + dt, FileFirstTime);
        end += dt;
        if (end - start < Least_Window) end = start + Least_Window;
    } else {
        // The mirror case, which also takes dt = 0: the window 100 to 200 moved by 50 in a file
        // ending at 220 becomes 150 to 220.
        end = std::min<std::int64_t>(end + dt, FileLastTime);
        start += dt;
        if (end - start < Least_Window) start = end - Least_Window;
    }
    w.Start = static_cast<std::int32_t>(start);
    w.End = static_cast<std::int32_t>(end);
    viewer::Push_View(
        Zoom, w, [this](const viewer::View& v) { return Show_View(v); }, ZBackBut);
}

void TColumnChartViewer::Show_Readouts(int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    const double v = viewer::Axis_Value_At(g, Window(), y);
    ValuePanel.SetCaption(Value_Text(v));
    int yr = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    TForm1::Sec2001_to_DateTime(viewer::Time_At(g, Window(), x), yr, mo, d, h, mi, s);
    // The year is shown as its distance from 2000, so 2024 reads 24.
    DatePanel.SetCaption(Sprintf("%02d:%02d:%02d--%02d|%02d|%02d", h, mi, s, d, mo, yr - 2000));
    if (AngleCount != 0 && Current_Version()) {
        // The pointer's place across the field, mapped onto the records of the last pass.
        const auto i = static_cast<std::int64_t>(
            std::trunc(static_cast<double>(x - 50) / g.Field_Width() * AngleCount + 0.01));
        // With a field 400 wide and AngleCount 200, x = 250 gives place 100. The place follows
        // from the position alone, so it fits the time shown best when records are evenly spaced.
        // With nothing stored, AngleCount is -1 and the last test rejects every place that passes
        // the first.
        if (i >= 0 && i < Angle_Places && i <= AngleCount) {
            const float a = AngleBuffer[static_cast<std::size_t>(i)];
            // One stored number carries both angles; the two helpers take it apart.
            ElPanel.SetCaption(Sprintf(" %5.1f\xC2\xB0", viewer::Elevation_Of(a)));
            AzPanel.SetCaption(Sprintf(" %5.1f\xC2\xB0", viewer::Azimuth_Of(a)));
        }
    }
    // Repainted at once, so that the read-outs keep up with the moving pointer.
    for (plat::Panel* p : {&ValuePanel, &DatePanel, &ElPanel, &AzPanel}) p->Repaint();
}
