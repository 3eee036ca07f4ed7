// The single-channel time-series window of the chart viewers: layout, the reading of the viewer's
// file, the curve, both axes, the read-out and the zoom over the kept points.
#include "viewers/frame/ChannelSeriesForm.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "files/Files.h"
#include "live/charts/ChartFrame.h"
#include "platform/Application.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "viewers/frame/SeriesViewerParts.h"

namespace viewer {

namespace {

constexpr plat::Color White = plat::colors::White;
constexpr int Time_Divisor = 5, BT_Divisor = 10;
constexpr float Lowest_Axis = -1000.0f, Highest_Axis = 10000.0f;  // K

void Regular(plat::Control& c) {
    plat::Font f = c.GetFont();
    f.Name = "Arial";
    f.SetBold(false);
    c.SetFont(f);
}

// The window's own message: the file gone or unreadable, or cut short.
void Report_File(const std::string& file, bool cut, const std::string& caption) {
    // The message is optional: before its window exists the failure is passed over silently.
    if (!OKMess) return;
    const char* first = cut ? "The file ends before its last sample:" : "The file cannot be read:";
    OKMess->PMess(std::string(first) + "|" + Short_File_Name(file) + "|" + caption);
}

}  // namespace

Channel_Series_Form::Channel_Series_Form(const Series_Form_Spec& spec)
    : WVLDrawSing2PB(this),
      WVLDrawSing2Hidden(this),
      Label7(this, "Frequency:"),
      Label2(this, spec.Selection_Label),
      Label4(this, "Date:"),
      Label1(this, "Time:"),
      Label3(this, "Brightness T.:"),
      WVLSelFreq2(this),
      WVLSelectFrq2(this),
      WVLSelDate2(this),
      WVLSelTime2(this),
      WVLSelBt2(this),
      RescaleBut(this, "&Rescale"),
      Button1(this, spec.Close_Caption),
      spec_(spec) {
    // The form keeps a reference to spec, not a copy, so the table entry must outlive the form.
    SetCaption(spec.Caption);
    SetClientSize(spec.Client_W, spec.Client_H);
    viewer::Set_Viewer_Font(*this, spec.Font_Name, spec.Bold);
    // Allocated once, and zero-filled so that the memory is taken only once drawn.
    SeriesTimes = live::Zeroed_Vector<std::int32_t>(Kept_Points);
    SeriesValues = live::Zeroed_Vector<float>(Kept_Points);
    Build_Layout();
    OnShow = [this] { FormShow(); };
    OnActivate = [this] { FormActivate(); };
    WVLDrawSing2PB.OnPaint = [this] {
        Paint_With_Band(WVLDrawSing2PB, WVLDrawSing2Hidden, Band, Geometry());
    };
    WVLDrawSing2PB.OnMouseMove = [this](plat::ShiftState s, int x, int y) {
        WVLDrawSing2PBMouseMove(s.Left, x, y);
    };
    // Without zoom the band never receives a press, and the move handler tests the same flag
    // before it drags.
    if (spec.Has_Zoom) {
        WVLDrawSing2PB.OnMouseDown = [this](plat::MouseButton, plat::ShiftState, int x, int y) {
            WVLDrawSing2PBMouseDown(x, y);
        };
        WVLDrawSing2PB.OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int, int) {
            WVLDrawSing2PBMouseUp();
        };
    }
    Button1.OnClick = [this] { Close(); };
}

void Channel_Series_Form::Build_Layout() {
    Set_Up_Chart(WVLDrawSing2PB, WVLDrawSing2Hidden, 8, 8, 417, 281);
    WVLDrawSing2PB.SetCursor(static_cast<int>(plat::Cursor::Cross));
    constexpr int x = 432, w = 81;
    int y = 10;
    for (auto [label, panel] : {std::pair{&Label7, &WVLSelFreq2},
                                {&Label2, &WVLSelectFrq2},
                                {&Label4, &WVLSelDate2},
                                {&Label1, &WVLSelTime2},
                                {&Label3, &WVLSelBt2}}) {
        if (panel == &WVLSelFreq2 && !spec_.Has_Channel_Panel) {
            label->Hide();
            panel->Hide();
            continue;
        }
        label->SetBounds(x, y, w, 14);
        Regular(*label);
        panel->SetBounds(x, y + 14, w, 17);
        Style_Info_Panel(*panel);
        y += 36;
    }
    // The button follows the last visible panel but never sits above 160. Five pairs leave y at
    // 190 and put it at 196; with the channel pair hidden, y ends at 154 and the button lands on
    // 160.
    RescaleBut.SetBounds(x, std::max(y + 6, 160), w, 22);
    RescaleBut.SetEnabled(false);
    if (!spec_.Has_Rescale) RescaleBut.Hide();
    Button1.SetBounds(x + 6, spec_.Client_H - 30, 70, 22);
    for (plat::Button* b : {&RescaleBut, &Button1}) Regular(*b);
}

void Channel_Series_Form::FormShow() {
    Fix_Client_Size(*this, spec_.Client_W, spec_.Client_H);
}

void Channel_Series_Form::Show_From_Viewer() {
    // Showing a form already on the screen only raises it: the new pick must redraw it.
    const bool shown = Visible();
    ShowForm();
    // A form that was hidden is drawn by its activation handler, so only the already visible one
    // needs the direct call.
    if (shown) FormActivate();
}

// ---- Reading and drawing

void Channel_Series_Form::FormActivate() {
    Series_Request r;
    // A refusal leaves the earlier chart, panels and band as they were.
    if (!Prepare(r)) return;
    Band.DragState = 2;
    if (spec_.Has_Channel_Panel) WVLSelFreq2.SetCaption(r.Channel);
    WVLSelectFrq2.SetCaption(r.Selection);
    const Read_Result result = Read_And_Plot(r);
    // Reported after the drawing, so a cut file already shows the part of its curve that could be
    // read.
    if (result != Read_Result::Read) Report_File(r.File, result == Read_Result::Cut, Caption());
}

void Channel_Series_Form::Pad_Range(float low, float high) {
    // A viewer that drew no record leaves no range: the empty chart gets 10 .. 30 K.
    if (!(low <= high) || !std::isfinite(low) || !std::isfinite(high)) {
        BTMin = 10.0f;
        BTMax = 30.0f;
        return;
    }
    BTMin = low;
    BTMax = high;
    // The upper margin is taken from the range already widened below. For 200..220 the lower end
    // drops by 4 to 196, the upper rises by 0.2 * 24 = 4.8 to 224.8, and the extra kelvin gives
    // 195..225.8. Equal ends still get 2 K between them.
    BTMin -= 0.2f * (BTMax - BTMin);
    BTMax += 0.2f * (BTMax - BTMin);
    BTMin -= 1.0f;
    BTMax += 1.0f;
    Whole_Range(BTMin, BTMax);
}

// Each end is clamped on its own, so the two can coincide: 20000..30000 becomes 10000..10000. The
// drawing code therefore has to enforce a span of at least 1 K itself.
void Channel_Series_Form::Whole_Range(float low, float high) {
    // Values of a damaged file far beyond any temperature still give an axis of whole kelvin,
    // with a few hundred labels at most.
    BTMin = std::isfinite(low) ? std::clamp(low, Lowest_Axis, Highest_Axis) : 0.0f;
    BTMax = std::isfinite(high) ? std::clamp(high, Lowest_Axis, Highest_Axis) : 0.0f;
}

// The range of the values of the records the plot draws, 2 K wider each way; the curve, its
// axis and the read-out all take its whole-kelvin ends, so that they agree.
bool Channel_Series_Form::Window_Range(int handle, const Series_Request& r, std::int64_t first) {
    float low = 100000.0f, high = -100000.0f;
    Record_Blocks blocks(FileStore, spec_.Context, handle, r.Geometry, first, r.Count);
    // Uses the same start and stop rule as the curve loop in Read_And_Plot, including the first
    // record at or after the window's end, so the range covers every finite value drawn.
    for (std::int32_t t = 0; t < r.End;) {
        const std::span<const std::uint8_t> record = blocks.Next();
        if (record.empty()) break;
        t = Record_I32(record, 0);
        const float v = Record_Value(record);
        // One infinite value would stretch the axis to its limits. The time is taken before this
        // test, so a skipped record can still end the loop.
        if (!std::isfinite(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The start values are still crossed when no finite value was found; Pad_Range(1, 0) then
    // chooses its empty-chart range.
    if (low > high) {
        Pad_Range(1, 0);
    } else {
        // The additional 1 K makes up for the truncation at the top. Values from 201.4 to 219.7
        // give 199.4..222.7 and then 199..222; without it the upper end would be 221, less than 2
        // K above the highest value.
        Whole_Range(low - 2.0f, high + 2.0f + 1.0f);
        Whole_Range(std::trunc(BTMin), std::trunc(BTMax));
    }
    return !blocks.Failed();
}

// Reads the file in up to two passes through one handle: an optional one for the range, then one
// for the curve. The range and both scales must be settled before the first point, because
// Curve_To takes them from the members.
Channel_Series_Form::Read_Result Channel_Series_Form::Read_And_Plot(const Series_Request& r) {
    const std::string context = spec_.Context;
    if (!FileStore.safe_exists(context, r.File)) return Read_Result::Missing;
    const int handle = FileStore.safe_open(context, r.File, "rb");
    if (handle < 0) return Read_Result::Missing;
    // The canvas is touched only once the file is open, so a missing file leaves the previous
    // picture. From here on no path returns before safe_close.
    plat::Canvas& c = WVLDrawSing2Hidden.Canvas();
    const Chart_Geometry g = Geometry();
    Paint_Empty_Chart(c, g, White);
    Draw_Vertical_Title(c, g, 1, BT_Axis_Title());
    WindowStartTime = r.Start;
    WindowEndTime = r.End;
    std::int64_t index = 0;
    const bool found = Scan_To_Time(FileStore, context, handle, r.Geometry, r.Count, r.Start, index);
    // A window start that the scan does not reach counts as a cut file: axes are drawn without a
    // curve, and the caller reports it.
    bool whole = found;
    const std::int64_t first = Window_Start_Record(std::min(index, r.Count - 1));
    if (!spec_.Range_From_Window)
        Pad_Range(r.Low, r.High);
    else if (!found)
        Pad_Range(1, 0);
    else
        whole = Window_Range(handle, r, first);
    // Built from the truncated ends, as Curve_To measures from the truncated BTMin. The minimum of
    // 1 keeps the division valid when both ends fall on the same kelvin.
    const int span = std::max(1, static_cast<int>(std::trunc(BTMax)) - static_cast<int>(std::trunc(BTMin)));
    BTScale = static_cast<float>(g.Field_Height()) / static_cast<float>(span);
    // The read-out uses this together with BTScale, so the two must be set as a pair whenever the
    // chart is drawn.
    BTBase = BTMin;
    // The subtraction is done in 64 bits because two 32-bit times can lie further apart than 32
    // bits hold.
    timeScale_ = static_cast<float>(g.Field_Width()) /
                 static_cast<float>(std::max<std::int64_t>(1, static_cast<std::int64_t>(r.End) - r.Start));
    if (spec_.Clip_Curve) c.SetClipRect({50, 0, g.W, g.Field_Height()});
    c.Pen = plat::Pen{};
    c.Pen.Color = plat::colors::Red;
    SeriesCount = 0;
    int drawn = 0;
    if (found) {
        Record_Blocks blocks(FileStore, context, handle, r.Geometry, first, r.Count);
        // The test looks at the previous record's time, so the first record at or past the end is
        // still drawn and the line runs on to the edge of the window.
        for (std::int32_t t = 0; t < WindowEndTime;) {
            const std::span<const std::uint8_t> record = blocks.Next();
            if (record.empty()) break;
            t = Record_I32(record, 0);
            const float v = Record_Value(record);
            // Points beyond the capacity are drawn but not kept, so a later zoom shows only the
            // first 200000 of a longer series.
            if (SeriesCount < static_cast<std::int32_t>(SeriesTimes.size())) {
                SeriesTimes[static_cast<std::size_t>(SeriesCount)] = t;
                SeriesValues[static_cast<std::size_t>(SeriesCount)] = v;
                ++SeriesCount;
            }
            Curve_To(c, t, v, drawn++ == 0);
        }
        whole = whole && !blocks.Failed();
    }
    FileStore.safe_close(handle);
    // The clip must go before the axes are drawn, since their labels lie outside the plotting
    // field.
    if (spec_.Clip_Curve) c.ClearClip();
    Draw_Axes_And_Frame(true);
    WVLDrawSing2PB.Invalidate();
    return whole ? Read_Result::Read : Read_Result::Cut;
}

// Maps a sample to pixels, with 50 pixels kept free on the left and 30 below. With H = 281, BTMin
// = 199.6 and 10 pixels per kelvin, 210 K lies 11 K above the truncated 199 and lands at y = 281 -
// 30 - 1 - 110 = 140.
void Channel_Series_Form::Curve_To(plat::Canvas& c, std::int32_t t, float v, bool first) {
    const int H = Geometry().H;
    // The time becomes a double before the subtraction, so distant times cannot overflow an
    // integer.
    const int x = Plot_Pixel((static_cast<double>(t) - WindowStartTime) * timeScale_) + 50;
    const int y = H - 30 - 1 - Plot_Pixel((v - std::trunc(BTMin)) * BTScale);
    if (first)
        c.MoveTo(x, y);
    else
        c.LineTo(x, y);
}

// Redraws the zoomed view from the kept points without opening the file. The points themselves are
// not reduced, so zooms can follow one another, and the next activation restores the viewer's full
// window.
void Channel_Series_Form::Plot_Kept() {
    plat::Canvas& c = WVLDrawSing2Hidden.Canvas();
    const Chart_Geometry g = Geometry();
    const int span = std::max(1, static_cast<int>(std::trunc(BTMax)) - static_cast<int>(std::trunc(BTMin)));
    BTScale = static_cast<float>(g.Field_Height()) / static_cast<float>(span);
    BTBase = BTMin;
    timeScale_ =
        static_cast<float>(g.Field_Width()) /
        static_cast<float>(std::max<std::int64_t>(1, Seconds_Between(WindowStartTime, WindowEndTime)));
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = White;
    c.FillRect({50, 0, g.W, g.Field_Height()});
    // Set whatever Clip_Curve says: all kept points are plotted, and those outside the zoomed
    // window would otherwise run over the axes.
    c.SetClipRect({50, 0, g.W, g.Field_Height()});
    c.Pen = plat::Pen{};
    c.Pen.Color = plat::colors::Red;
    for (std::int32_t k = 0; k < SeriesCount; ++k)
        Curve_To(c, SeriesTimes[static_cast<std::size_t>(k)], SeriesValues[static_cast<std::size_t>(k)],
                 k == 0);
    c.ClearClip();
    Draw_Axes_And_Frame(true);
    WVLDrawSing2PB.Invalidate();
}

void Channel_Series_Form::Draw_Axes_And_Frame(bool frame) {
    plat::Canvas& c = WVLDrawSing2Hidden.Canvas();
    const Chart_Geometry g = Geometry();
    static constexpr plat::Color gap = White;
    // A window under 10 s is drawn, and read out, as 10 s from its start.
    WindowEndTime = Draw_Time_Axis(c, g, WindowStartTime, WindowEndTime, &gap, Time_Divisor);
    Draw_BT_Axis(static_cast<int>(std::trunc(BTMin)), static_cast<int>(std::trunc(BTMax)));
    if (frame) {
        c.Brush.Color = plat::colors::Black;
        c.FrameRect({50, 0, g.W, g.Field_Height()});
    }
}

void Channel_Series_Form::Draw_BT_Axis(int low, int high) {
    // Matches the least span of 1 used for BTScale, so that axis and curve agree: 10000..10000 is
    // labelled as 10000..10001.
    if (high - low < 1) high = low + 1;
    static constexpr plat::Color gap = White;
    Value_Axis_Rule rule;
    rule.Steps = spec_.BT_Steps;
    rule.Format = "%.0f";
    rule.Grid_Gap = &gap;
    rule.Whole_Divisor = BT_Divisor;
    Draw_Value_Axis(WVLDrawSing2Hidden.Canvas(), Geometry(), low, high, rule);
}

// ---- Read-out and zoom

void Channel_Series_Form::WVLDrawSing2PBMouseMove(bool leftHeld, int x, int y) {
    const Chart_Geometry g{WVLDrawSing2PB.Width(), WVLDrawSing2PB.Height()};
    if (spec_.Has_Zoom && leftHeld) {
        if (Band.Drag(g, true, x, y)) WVLDrawSing2PB.Repaint();
        return;
    }
    // Outside the field there is nothing to read, and the scale is a divisor below; the panels
    // then keep their last values.
    if (!g.Inside(x, y) || !(BTScale != 0)) return;
    const std::int32_t t = Time_At(g, {WindowStartTime, WindowEndTime, 0, 0}, x);
    // Turns the pixel back into kelvin with the base and scale of the last drawing. With base 199,
    // 10 pixels per kelvin and a height of 281, y = 151 gives 199 + (281 - 151 - 30) / 10 = 209 K.
    const double v = std::trunc(BTBase) + (g.H - y - 30) / BTScale;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    WVLSelBt2.SetCaption(Sprintf("%5.1f K", v));
    WVLSelTime2.SetCaption(Sprintf("%02d:%02d:%02d", hour, minute, second));
    WVLSelDate2.SetCaption(Sprintf("%02d:%02d:%02d", day, month, year));
    for (plat::Panel* p : {&WVLSelBt2, &WVLSelTime2, &WVLSelDate2}) p->Repaint();
}

void Channel_Series_Form::WVLDrawSing2PBMouseDown(int x, int y) {
    Band.Press({WVLDrawSing2PB.Width(), WVLDrawSing2PB.Height()}, x, y);
}

void Channel_Series_Form::WVLDrawSing2PBMouseUp() {
    if (!Band.Release()) return;
    // Repainted before the zoom is decided, so that the released band is dealt with on the screen
    // even when the zoom is refused.
    WVLDrawSing2PB.Repaint();
    // The band's temperature extent counts in the whole kelvin of the drawn axis.
    const float drawnSpan = std::trunc(BTMax) - std::trunc(BTMin);
    const View shown{WindowStartTime, WindowEndTime, BTMin, BTMin + drawnSpan};
    Zoom_Rule rule;
    rule.Least_Width = 5;
    rule.Least_Height = 5;
    rule.Least_Seconds = 200;
    rule.Least_Span = 2;
    // A band of 2 K or less changes nothing, also not the time window: the chart and the
    // read-out then keep agreeing.
    const std::optional<View> zoomed = Zoom_Window(shown, Band, Geometry(), rule);
    if (!zoomed) return;
    // The new window must be in the members first, because Plot_Kept derives both scales from
    // them.
    Store_View(*zoomed, WindowStartTime, WindowEndTime, BTMin, BTMax);
    Plot_Kept();
}

// Positions 10, 20, 40 show the cases: x = 25 gives lower index 1 and weight 0.25, x = 50 gives
// index 1 and weight 1.5, and x = 5 gives index 0 and weight -0.5. Callers must therefore accept
// weights outside 0..1. Fewer than two positions give index 0 and weight 0, so even then a caller
// must check for an empty list before indexing.
Bracket Bracket_Of(std::span<const float> positions, float x, float notRising) {
    if (positions.size() < 2) return {};
    const int i = Lower_Neighbour(positions, x);
    const auto u = static_cast<std::size_t>(i);
    float spacing = positions[u + 1] - positions[u];
    // For the pair 20, 20 and a notRising of 2, x = 21 gets the weight 0.5 instead of 0. The
    // negated comparison also catches a spacing that is not a number.
    if (notRising > 0 && !(spacing > 0)) spacing = notRising;
    // A pair of one position gives the lower one rather than a division by zero.
    return {i, spacing != 0 ? (x - positions[u]) / spacing : 0.0f};
}

}  // namespace viewer
