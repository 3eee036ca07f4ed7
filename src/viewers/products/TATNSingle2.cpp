/*
 * Draws the attenuation at one picked frequency over time, blended from the two neighbouring
 * channels of each file record, and lets the user zoom into it. Activation takes file, span and
 * ranges from DLYDisp, paints curve and axes on the hidden canvas and keeps the samples in the two
 * stores. Painting copies that canvas to the screen and lays the drag band over it. Releasing a
 * usable band narrows the span and range and redraws from the stores, not the file. Activation
 * must therefore have drawn once before a read-out or zoom has anything to work on.
 */
#include "viewers/products/TATNSingle2.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "files/Files.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/frame/ChannelSeriesForm.h"
#include "viewers/frame/SeriesViewerParts.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/products/TDLYDisp.h"

plat::Lazy_Form<TATNSingle2> ATNSingle2{"ATNSingle2"};

namespace {

// What this member's table says; the margins and the axis are its own (below).
const viewer::Level_Series_Spec Attenuation_Series{"Attenuation Time Series",
                                                   517,
                                                   299,
                                                   "ATNSing2 --> TATNSingle2::FormActivate",
                                                   "Attenuation:",
                                                   0.3,
                                                   0.3,
                                                   true,
                                                   0.0,
                                                   0.0,
                                                   false,
                                                   false,
                                                   true};

constexpr int Time_Divisor = 5;
constexpr double Value_Steps[13] = {0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, 50, 100};
constexpr plat::Color Grid_Gap = plat::colors::White;

// Fewer decimals as the value grows: 0.5 gives 0.500, 12.5 gives 12.50 and 150 gives 150.0.
std::string By_Size(double v) {
    return Sprintf(v < 10 ? "%5.3f" : v < 100 ? "%5.2f" : "%5.1f", v);
}

}  // namespace

// Fewer than two frequencies give pair 0 with weight 0. The weight is not clamped, so a frequency
// outside the pair would extrapolate from it.
int Channel_Pair(std::span<const float> frequencies, float f, double& weight) {
    weight = 0;
    if (frequencies.size() < 2) return 0;
    const int i = viewer::Lower_Neighbour(frequencies, f);
    const double f0 = frequencies[static_cast<std::size_t>(i)],
                 f1 = frequencies[static_cast<std::size_t>(i) + 1];
    // Between 22 and 24 GHz, 22.5 GHz gets weight 0.25, a quarter of the way to the upper channel.
    // Two equal frequencies would divide by zero, so they take the lower channel alone.
    weight = f1 != f0 ? (f - f0) / (f1 - f0) : 0.0;
    return i;
}

TATNSingle2::TATNSingle2()
    : Level_Series_Form(Attenuation_Series), StoredTimes(Store_Size), StoredValues(Store_Size) {
    viewer::Set_Viewer_Font(*this);
    Label2.SetCaption("Frequency:");
    Button1.SetBounds(432, 264, 75, 20);
    Label6.SetBounds(504, 8, 1, 14);
    // The band is drawn on the visible chart only, never on the hidden canvas, so a repaint is
    // enough to erase or move it.
    Chart.OnPaint = [this] {
        Chart.Canvas().CopyFrom(0, 0, Hidden.Canvas(), {0, 0, Chart.Width(), Chart.Height()});
        Band.Draw(Chart.Canvas());
    };
    Chart.OnMouseDown = [this](plat::MouseButton, plat::ShiftState, int x, int y) {
        WVLDrawSing2PBMouseDown(x, y);
    };
    Chart.OnMouseMove = [this](plat::ShiftState s, int x, int y) { WVLDrawSing2PBMouseMove(s.Left, x, y); };
    Chart.OnMouseUp = [this](plat::MouseButton, plat::ShiftState, int, int) { WVLDrawSing2PBMouseUp(); };
}

// Refuses when there is no viewer or its counts are out of range. FormActivate dereferences
// DLYDisp and uses its channel arrays only after this has returned true.
bool TATNSingle2::Prepare(viewer::Level_Series_Request& r) {
    const TDLYDisp* p = DLYDisp;
    if (!p || p->ChannelCount < 1 || p->ChannelCount > ATN_Max_Frequencies || p->SampleCount < 1)
        return false;
    r.File = p->FileName;
    r.Geometry = p->File_Geometry;
    r.Count = p->SampleCount;
    r.Start = p->TimeStart;
    r.End = p->TimeEnd;
    r.Title = "Attenuation [dB]";
    return true;
}

std::string TATNSingle2::Value_Text(double v) const {
    return Sprintf("%6.2f dB", v);
}

// Ignores its argument: the format depends on each label's own size, as in draw_Value_Axis.
TATNSingle2::Label_Text TATNSingle2::Axis_Labels(double) const {
    return By_Size;
}

void TATNSingle2::FormActivate() {
    viewer::Level_Series_Request r;
    // Leaving here or at the record-size test changes no member, so the previous drawing and its
    // read-outs stay valid.
    if (!Prepare(r) || !FileStore.safe_exists(Attenuation_Series.Context, r.File)) return;
    const TDLYDisp& p = *DLYDisp;
    const int n = p.ChannelCount;
    // A record holds a 4-byte time, one more byte, then 4-byte values from byte 5. Seven channels
    // end at byte 33 and the test asks for 37; the 64-bit factor keeps the product from
    // overflowing.
    if (r.Geometry.RecordSize < 9 + 4 * std::int64_t{n}) return;  // would be read past its end
    WVLSelectFrq2.SetCaption(Sprintf("%5.1f GHz", p.SelectedFreq));
    TimeStart = r.Start;
    TimeEnd = r.End;
    double w = 0;
    const std::span<const float> channels(p.ChannelFreq, static_cast<std::size_t>(p.Field_Channels()));
    Lower_Level = Channel_Pair(channels, p.SelectedFreq, w);
    Weight = w;
    const auto i = static_cast<std::size_t>(Lower_Level);
    // The range: the viewer's extremes of the two channels, interpolated like the curve.
    double lo = p.ViewMin[i] + (p.ViewMin[i + 1] - p.ViewMin[i]) * w - Attenuation_Series.Below;
    double hi = p.ViewMax[i] + (p.ViewMax[i + 1] - p.ViewMax[i]) * w + Attenuation_Series.Above;
    // The margin taken off the minimum can push it below zero; the axis then starts at 0 dB.
    if (lo < 0) lo = 0;
    // Channels the viewer drew nothing of leave no range: the chart takes 0 .. 1 dB.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !(hi > lo)) {
        lo = 0;
        hi = 1;
    }
    ValMin = static_cast<float>(lo);
    ValMax = static_cast<float>(hi);

    plat::Canvas& c = Hidden.Canvas();
    const viewer::Chart_Geometry g = Geometry();
    const double fy = g.Field_Height() / static_cast<double>(ValMax - ValMin);
    const double fx = g.Field_Width() / std::max(1.0, static_cast<double>(TimeEnd) - TimeStart);
    // The read-out converts pixels back to dB with these two, so they must change together with
    // every drawing's scale.
    DrawnValMin = ValMin;
    DrawnScale = static_cast<float>(fy);
    const bool single = p.SingleChannel == 1;
    bool started = false;
    viewer::Series_Pass pass;
    pass.Opened = [&] {
        // Emptied only once the pass opens the file, so the stores hold samples of one drawing and
        // never a mix.
        StoredCount = 0;
        viewer::Paint_Empty_Chart(c, g, plat::colors::White);
        // The title is not centred: it runs upward from just below the middle.
        const plat::Font saved = c.Font;
        if (Form1) c.Font = Form1->hFontNarrow;
        c.Font.Color = plat::colors::Blue;
        c.Font.Escapement = 900;
        c.TextOut(0, g.H / 2 + 20, r.Title);
        c.Font = saved;
        c.Pen = plat::Pen{};
        c.Pen.Color = plat::colors::Red;
        // Keeps the curve off the left margin of 50 pixels and the strip below the field.
        c.SetClipRect({50, 0, g.W, g.Field_Height()});
    };
    pass.Draw = [&](std::span<const std::uint8_t> rec) {
        const std::int32_t t = viewer::Record_I32(rec, 0);
        // A single channel is drawn over three frequencies carrying its one value.
        const double v0 = viewer::Record_F32(rec, 5 + 4 * (single ? 0 : i));
        const double v1 = single ? v0 : viewer::Record_F32(rec, 9 + 4 * i);
        // Values 1.0 and 3.0 with weight 0.25 give 1.5 dB. For a single channel both values are
        // equal, so the weight has no effect.
        const double v = v0 + (v1 - v0) * w;
        // Samples past the store's size are still drawn below, but a later zoom cannot show them.
        if (static_cast<std::size_t>(StoredCount) < Store_Size) {
            StoredTimes[static_cast<std::size_t>(StoredCount)] = t;
            StoredValues[static_cast<std::size_t>(StoredCount)] = static_cast<float>(v);
            ++StoredCount;
        }
        const int x = Plot_Pixel((t - static_cast<double>(TimeStart)) * fx) + 50;
        const int y = g.Field_Height() - 1 - Plot_Pixel((v - ValMin) * fy);
        viewer::Polyline_To(c, started, x, y);
    };
    if (viewer::Time_Series_Pass(FileStore, Attenuation_Series.Context, r.File, r.Geometry, r.Count, r.Start,
                                 r.End, pass) < 0)
        return;
    // The clip has to go before the axes, whose labels lie outside the field.
    c.ClearClip();
    draw_Time_Axis(TimeStart, TimeEnd);
    draw_Value_Axis(ValMin, ValMax);
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({50, 0, g.W, g.Field_Height()});
    Chart.Invalidate();
}

void TATNSingle2::draw_Time_Axis(std::int32_t start, std::int32_t end) {
    const std::int32_t drawn =
        viewer::Draw_Time_Axis(Hidden.Canvas(), Geometry(), start, end, &Grid_Gap, Time_Divisor);
    // The axis may end at another time than asked; keeping that end makes read-outs and zooms
    // follow the axis shown.
    if (drawn != end) TimeEnd = drawn;
    Chart.Invalidate();
}

void TATNSingle2::draw_Value_Axis(float low, float high) {
    viewer::Value_Axis_Rule rule;
    rule.Grid_Gap = &Grid_Gap;
    rule.Steps = Value_Steps;
    rule.Least_Part = 0.25;
    rule.Snap = 0.02;
    rule.Label = By_Size;
    viewer::Draw_Value_Axis(Hidden.Canvas(), Geometry(), low, high, rule);
    Chart.Invalidate();
}

// ---- Read-out and zoom

void TATNSingle2::Chart_Mouse_Move(int x, int y) {
    const viewer::Chart_Geometry g = Geometry();
    // A scale of zero means nothing has been drawn yet, and the division below needs a positive
    // one.
    if (!g.Inside(x, y) || !(DrawnScale > 0)) return;
    const std::int32_t t = viewer::Time_At(g, {TimeStart, TimeEnd, 0, 0}, x);
    // Height above the field's bottom divided by pixels per dB: 50 pixels up at 100 pixels per dB,
    // from 0.5 dB, reads 1.0 dB.
    const double v = DrawnValMin + (g.H - y - 30) / static_cast<double>(DrawnScale);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    Value_Panel.SetCaption(Value_Text(v));
    Time_Panel.SetCaption(Sprintf("%02d:%02d:%02d", hour, minute, second));
    Date_Panel.SetCaption(Sprintf("%02d:%02d:%04d", day, month, year));
    for (plat::Panel* panel : {&Value_Panel, &Time_Panel, &Date_Panel}) panel->Repaint();
}

void TATNSingle2::WVLDrawSing2PBMouseDown(int x, int y) {
    Band.Press(Geometry(), x, y);
}

// Without the left button the pointer reads values; with it, the pointer stretches the band, and
// the chart repaints only when the band reports a change.
void TATNSingle2::WVLDrawSing2PBMouseMove(bool leftHeld, int x, int y) {
    if (!leftHeld) {
        Chart_Mouse_Move(x, y);
        return;
    }
    if (Band.Drag(Geometry(), true, x, y)) Chart.Repaint();
}

void TATNSingle2::WVLDrawSing2PBMouseUp() {
    const bool shown = Band.Release();
    // Repaints before any early return, so that a band too small to zoom does not stay on the
    // screen.
    Chart.Repaint();
    if (!shown) return;
    viewer::Zoom_Rule rule;
    rule.Least_Height = 5;
    rule.Least_Seconds = 200;
    rule.Least_Span = 1.0;  // dB, from the window's whole-dB ends
    rule.Whole_Units = true;
    const std::optional<viewer::View> v =
        viewer::Zoom_Window({TimeStart, TimeEnd, ValMin, ValMax}, Band, Geometry(), rule);
    // No view means the band missed the least sizes above; span, range and drawing stay as they
    // are.
    if (!v) return;
    viewer::Store_View(*v, TimeStart, TimeEnd, ValMin, ValMax);
    Redraw_From_Store();
}

void TATNSingle2::Redraw_From_Store() {
    plat::Canvas& c = Hidden.Canvas();
    const viewer::Chart_Geometry g = Geometry();
    // Both ends lose their fraction: 1.2 to 4.8 is drawn as 1 to 4 dB. The drawn low end can thus
    // differ from ValMin, which is why DrawnValMin is set from it below.
    const double low = std::trunc(ValMin), high = std::trunc(ValMax);
    // The floor of 1 dB, like that of one second below, prevents a division by zero when the ends
    // coincide.
    const double fy = g.Field_Height() / std::max(1.0, high - low);
    const double fx = g.Field_Width() / std::max(1.0, static_cast<double>(TimeEnd) - TimeStart);
    c.SetClipRect({50, 0, g.W, g.Field_Height()});
    c.Brush.Style = plat::BrushStyle::Solid;
    c.Brush.Color = plat::colors::White;
    c.Pen = plat::Pen{};
    c.Pen.Color = plat::colors::Red;
    // Clears the field only, so the title painted in the left margin at activation is not erased
    // here.
    c.FillRect({50, 0, g.W, g.Field_Height()});
    bool started = false;
    // Runs over all stored samples, not just the zoomed span; the clip cuts off those outside, and
    // the line still enters and leaves the field at the right slope.
    for (std::int32_t k = 0; k < StoredCount; ++k) {
        const auto u = static_cast<std::size_t>(k);
        const int x = Plot_Pixel((StoredTimes[u] - static_cast<double>(TimeStart)) * fx) + 50;
        const int y = g.H - 31 - Plot_Pixel((StoredValues[u] - low) * fy);
        viewer::Polyline_To(c, started, x, y);
    }
    c.ClearClip();
    DrawnValMin = static_cast<float>(low);
    DrawnScale = static_cast<float>(fy);
    draw_Time_Axis(TimeStart, TimeEnd);
    draw_Value_Axis(static_cast<float>(low), static_cast<float>(high));
}
