/*
 * Draws the four housekeeping charts, two of values and two of flags, and fills the read-out
 * panels from the newest sample. Prepare_Sample moves the time window, checks the ranges and
 * renders what needs a full redraw into off-screen surfaces; Show_Sample then copies those into
 * the hidden images and adds the newest piece to the others. Render_Charts and Show_Rendered do
 * the same for a complete redraw. All of it works on the history rings, time window and value
 * ranges in HKDWindow, so a step must be shown with the window and ranges it was prepared with.
 */
#include "live/HKDCharts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "link/Radiometer.h"
#include "live/AxisLabels.h"
#include "live/ChartFrame.h"
#include "live/HKDWindow.h"
#include "live/LiveDisplayScheme.h"
#include "live/SampleTimeText.h"
#include "platform/Thread.h"
#include "shell/ChannelBitmaps.h"
#include "shell/PositionText.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"

namespace hkd_charts {

namespace {

constexpr std::array<std::int32_t, 17> kTimeSteps{1,   2,    5,    10,   20,   30,    60,    120,  300,
                                                  600, 1200, 1800, 3600, 7200, 18000, 36000, 86400};
constexpr std::array<float, 16> kValueSteps{0.001f, 0.002f, 0.005f, 0.01f, 0.02f, 0.05f, 0.1f,  0.2f,
                                            0.5f,   1.0f,   2.0f,   5.0f,  10.0f, 20.0f, 50.0f, 100.0f};
// The colours are laid out blue, green, red from the high byte down, so 0x0000FF is red and
// 0xFF0000 is blue.
constexpr plat::Color kAqua = 0xFFFF00, kGrey = 0x808080, kGreen = 0x008000, kRed = 0x0000FF,
                      kYellow = 0x00FFFF, kBlue = 0xFF0000, kFuchsia = 0xFF00FF;
constexpr std::array<plat::Color, 4> kTempColours{kBlue, kGreen, kRed, kFuchsia};
constexpr std::array<plat::Color, 2> kStabColours{kBlue, kGreen};

constexpr std::size_t H = hkd::History_Size;

// Takes a hidden image's canvas lock, trying again every millisecond.
plat::Canvas& Locked(plat::Image& image) {
    // The caller must unlock the canvas. The wait has no limit, so a thread must not call this
    // while it already holds the same canvas.
    plat::Canvas& c = image.Canvas();
    while (!c.TryLock()) plat::Sleep(1);
    return c;
}

// The samples of the history inside the window: from the first one before WinStart (so that a
// curve enters from the left edge) to the newest, as indexes of the history.
std::int32_t First_In_Window(const HKDWindow& w) {
    // HistCount is the running index of the newest sample, not a number of samples. Once the ring
    // is full, the oldest sample left is History_Size - 1 before it; earlier slots have been
    // overwritten.
    const std::int32_t oldest = w.HistCount < hkd::History_Size ? 0 : w.HistCount - (hkd::History_Size - 1);
    std::int32_t i = w.HistCount;
    while (i > oldest && w.TimeHist[static_cast<std::size_t>(i % hkd::History_Size)] >= w.WinStart) --i;
    return i;
}

std::size_t Slot(std::int32_t i) {
    // Running indexes keep growing while slots wrap around. The index must not be negative, or the
    // cast would give a huge slot number.
    return static_cast<std::size_t>(i % hkd::History_Size);
}

int X_Of(const HKDWindow& w, std::int32_t t, int width, int left) {
    // The span is at least 1 to avoid a division by zero, and the product is formed in double so
    // that it cannot overflow. With a window of 1000 to 3000, left 44 and width 844, time 2000
    // falls on 44 + 1000 * 800 / 2000 = 444. Times outside the window give positions outside the
    // plot, which the callers clip.
    const double span = std::max(1, w.WinEnd - w.WinStart);
    return left + static_cast<int>(std::lround(static_cast<double>(t - w.WinStart) * (width - left) / span));
}

bool Has_Rec1() {
    return RAD.Rec1_Present[0] != 0;
}
bool Has_Rec2() {
    return RAD.Rec2_Present[0] != 0;
}

// Which temperature (0 ambient 1, 1 ambient 2, 2 receiver 1, 3 receiver 2) is drawn.
bool Temperature_Shown(std::size_t k) {
    switch (k) {
        case 0:
            return true;
        case 1:
            return RAD.Second_Target[0] != 0;
        case 2:
            return Has_Rec1();
        default:
            return Has_Rec2();
    }
}

void Frame(plat::Canvas& c, int width, int height, bool axes) {
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({0, 0, width, height});
    // The inner frame shares its top and right edges with the outer one; its bottom line is the
    // row on which the time axis ticks start.
    if (axes) c.FrameRect({Axis_Width, 0, width, height - Axis_Height + 1});
}

// ---- Geometry and controls

bool Is_Value_Chart(int chart) {
    return chart == Temps_Chart || chart == Stab_Chart;
}

// The area a chart's drawing may change: the plot area inside its frame for the two value charts
// (the axes lie outside it), the inside of the frame for the flag charts.
plat::Rect Plot_Interior(int chart, int width, int height) {
    if (Is_Value_Chart(chart)) return {Axis_Width + 1, 1, width - 1, height - Axis_Height};
    return {1, 1, width - 1, height - 1};
}

// The column group that a chart shows.
constexpr std::array<std::int32_t, Chart_Count> kChartColumn{0x02, 0x04, 0x20, 0x10};

// The hidden image and the paint box of each chart.
struct Chart_Controls {
    plat::Image TForm1::*Hidden;
    plat::PaintBox TForm1::*Box;
};
// The entries are indexed by chart number, so their order must match the chart constants and
// kChartColumn.
const std::array<Chart_Controls, Chart_Count> kChartControls{{{&TForm1::TempsHidden, &TForm1::TempsPB},
                                                              {&TForm1::StabHidden, &TForm1::StabPB},
                                                              {&TForm1::DigFlagsHidden, &TForm1::DigFlagsPB},
                                                              {&TForm1::QualityHidden, &TForm1::QualityPB}}};

const Chart_Controls& Controls_Of(int chart) {
    // A chart number outside the valid range falls back to the quality chart instead of reading
    // past the table.
    return kChartControls[static_cast<std::size_t>(chart >= 0 && chart < Chart_Count ? chart
                                                                                     : Quality_Chart)];
}

plat::Image& Hidden(TForm1& f, int chart) {
    return f.*Controls_Of(chart).Hidden;
}

plat::PaintBox& Box(TForm1& f, int chart) {
    return f.*Controls_Of(chart).Box;
}

// The chart's off-screen surface, as large as its hidden image (re-created with the page layout).
plat::BitmapPtr Surface(int chart) {
    if (!Form1) return nullptr;
    plat::BitmapPtr surface = Form1->ChannelBitmaps.Get(ChannelSurfaces::FirstHKD + chart);
    // A surface with no room left for a plot beside the axes counts as absent. Callers take null
    // as nothing to draw.
    if (!surface || surface->Width() <= Axis_Width + 2 || surface->Height() <= Axis_Height + 2)
        return nullptr;
    return surface;
}

// ---- Value charts

struct Value_Chart {
    // Describes one value chart so that the same code can draw temperatures and stabilities. The
    // pointers are borrowed from the window's buffers and the colour tables, so the window must
    // outlive it.
    int Id;
    // Curve k occupies its own block, so its sample i is at k * H + Slot(i).
    const float* Ring;  // blocks of History_Size
    std::size_t Curves;
    const plat::Color* Colours;
    bool Stabilities;
};

Value_Chart Value_Chart_Of(const HKDWindow& w, int chart) {
    if (chart == Stab_Chart) return {Stab_Chart, w.StabHist.get(), 2, kStabColours.data(), true};
    return {Temps_Chart, w.TempsHist.get(), 4, kTempColours.data(), false};
}

bool Curve_Shown(const Value_Chart& ch, std::size_t k) {
    if (!ch.Stabilities) return Temperature_Shown(k);
    // Stability curve 0 belongs to receiver 1 and curve 1 to receiver 2, unlike the temperatures,
    // where the receivers are curves 2 and 3.
    return k == 0 ? Has_Rec1() : Has_Rec2();
}

int Y_Of(float v, float min, float max, int height) {
    const int plotHeight = height - Axis_Height;
    // A range of zero or less is replaced by 1 to keep the division valid.
    const float range = max - min > 0 ? max - min : 1.0f;
    // Pixel rows grow downwards, so the minimum lies at the bottom: with 250 to 300 over 200 rows,
    // 275 gives 200 - 100 = 100. The clamp keeps far outliers within what an int can hold before
    // the cast.
    const double y = plotHeight - std::round(static_cast<double>(v - min) * plotHeight / range);
    return static_cast<int>(std::clamp(y, -1e6, 1e6));
}

// Whether a present value of the newest sample lies outside the chart's range.
bool Out_Of_Range(const HKDWindow& w, const Value_Chart& ch) {
    const float min = ch.Stabilities ? w.StabMin : w.TempMin;
    const float max = ch.Stabilities ? w.StabMax : w.TempMax;
    for (std::size_t k = 0; k < ch.Curves; ++k) {
        if (!Curve_Shown(ch, k)) continue;
        const float v = ch.Stabilities ? w.Current.Stab[k] : w.Current.Temps[k];
        // A value equal to either limit still counts as inside and causes no rescaling.
        if (v < min || v > max) return true;
    }
    return false;
}

void Autoscale(HKDWindow& w, const Value_Chart& ch, std::int32_t first) {
    // The start values decide the smallest range. Temperatures start inverted so that the first
    // reading sets both ends; stabilities start at 0 to 0.02, so that chart spans at least 0 to
    // 0.03 after the margin.
    float min = ch.Stabilities ? 0.0f : 1000.0f, max = ch.Stabilities ? 0.02f : 0.0f;
    for (std::int32_t i = first; i <= w.HistCount; ++i)
        for (std::size_t k = 0; k < ch.Curves; ++k) {
            if (!Curve_Shown(ch, k)) continue;
            const float v = ch.Ring[k * H + Slot(i)];
            min = std::min(min, v);
            max = std::max(max, v);
        }
    const float margin = ch.Stabilities ? 0.01f : 2.0f;
    // Temperatures of 280 to 295 give 278 to 297. The lower end stops at 0, so negative
    // stabilities do not pull the axis below zero.
    min = std::max(0.0f, min - margin);
    max += margin;
    (ch.Stabilities ? w.StabMin : w.TempMin) = min;
    (ch.Stabilities ? w.StabMax : w.TempMax) = max;
}

// Renders the chart's curves over the window, with its range fitted to them. Null when fewer
// than two samples fall into the window.
plat::BitmapPtr Render_Value_Chart(HKDWindow& w, const Value_Chart& ch) {
    if (w.HistCount < 0) return nullptr;
    plat::BitmapPtr surface = Surface(ch.Id);
    if (!surface) return nullptr;
    const std::int32_t first = First_In_Window(w);
    // A single point makes no line. Returning here also leaves the stored range as it was.
    if (w.HistCount - first + 1 < 2) return nullptr;
    // This writes the new range into the window, so it must come before the limits are read for
    // the curves and, later, for the axis labels.
    Autoscale(w, ch, first);
    const float min = ch.Stabilities ? w.StabMin : w.TempMin;
    const float max = ch.Stabilities ? w.StabMax : w.TempMax;
    plat::Canvas& c = surface->Canvas();
    const int width = surface->Width(), height = surface->Height();
    const plat::Rect area = Plot_Interior(ch.Id, width, height);
    c.Brush.Color = plat::colors::White;
    c.FillRect(area);
    // The first point usually lies left of the window; clipping cuts its segment at the plot edge
    // and keeps the curves off the axes.
    c.SetClipRect(area);
    std::vector<plat::Point> points;
    points.reserve(static_cast<std::size_t>(w.HistCount - first + 1));
    for (std::size_t k = 0; k < ch.Curves; ++k) {
        if (!Curve_Shown(ch, k)) continue;
        points.clear();
        for (std::int32_t i = first; i <= w.HistCount; ++i)
            points.push_back({X_Of(w, w.TimeHist[Slot(i)], width, Axis_Width),
                              Y_Of(ch.Ring[k * H + Slot(i)], min, max, height)});
        c.Pen.Color = ch.Colours[k];
        c.Pen.Width = 1;
        c.Pen.Style = plat::PenStyle::Solid;
        c.Polyline(points);
    }
    c.ClearClip();
    return surface;
}

// Main thread: the segment of every present curve from the previous sample to the newest, drawn
// into the hidden image; skipped when the image is busy (its next redraw restores it).
void Draw_Segments(HKDWindow& w, TForm1& f, const Value_Chart& ch) {
    // A segment needs a previous sample as well as the newest one.
    if (w.HistCount < 1) return;
    plat::Canvas& c = Hidden(f, ch.Id).Canvas();
    if (!c.TryLock()) return;
    const int width = c.Width(), height = c.Height();
    // The segment joins the existing curve only if the range and window are those of the last full
    // drawing; Prepare_Sample chooses a redraw instead when either has to change.
    const float min = ch.Stabilities ? w.StabMin : w.TempMin;
    const float max = ch.Stabilities ? w.StabMax : w.TempMax;
    const std::size_t before = Slot(w.HistCount - 1), now = Slot(w.HistCount);
    const int x0 = X_Of(w, w.TimeHist[before], width, Axis_Width);
    const int x1 = X_Of(w, w.TimeHist[now], width, Axis_Width);
    c.SetClipRect(Plot_Interior(ch.Id, width, height));
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    for (std::size_t k = 0; k < ch.Curves; ++k) {
        if (!Curve_Shown(ch, k)) continue;
        c.Pen.Color = ch.Colours[k];
        c.MoveTo(x0, Y_Of(ch.Ring[k * H + before], min, max, height));
        c.LineTo(x1, Y_Of(ch.Ring[k * H + now], min, max, height));
    }
    c.ClearClip();
    c.Unlock();
    Box(f, ch.Id).Invalidate();
}

// ---- Flag charts

struct Flag_Row {
    int Y;
    int Bit;  // lower bit of the row's code
    // 0 set/clear aqua/grey, 1 set/clear green/red, 2 set/clear red/green, 3 two-bit quality
    // code, 4 two-bit stability code
    int Kind;
};

plat::Color Row_Colour(const Flag_Row& r, std::int32_t word, bool alwaysGood) {
    const bool low = (word >> r.Bit) & 1;
    switch (r.Kind) {
        case 0:
            return low ? kAqua : kGrey;
        case 1:
            return low ? kGreen : kRed;
        case 2:
            // Here alone alwaysGood has an effect: it paints the row green whatever the bit says.
            return alwaysGood ? kGreen : low ? kRed : kGreen;
        case 3: {
            const bool high = (word >> (r.Bit + 1)) & 1;
            // The two-bit codes 0, 1, 2 and 3 become grey, green, yellow and red.
            return low ? (high ? kRed : kGreen) : (high ? kYellow : kGrey);
        }
        default: {
            const bool high = (word >> (r.Bit + 1)) & 1;
            // Codes 1 and 3 are both green, because the lower bit decides first; 2 is red and 0 is
            // yellow.
            return low ? kGreen : (high ? kRed : kYellow);
        }
    }
}

// Rows of the digital-flag chart for the master's receivers and options.
std::vector<Flag_Row> Digital_Rows() {
    std::vector<Flag_Row> rows;
    const int n1 = std::clamp(RAD.Rec1_Channels[0], 0, 16);
    // Receiver 2's bits follow directly after receiver 1's, so with 7 channels each it uses bits 7
    // to 13. Limiting the sum to 16 keeps the channel bits below bit 16, where the fixed flags
    // begin.
    const int n2 = std::clamp(RAD.Rec2_Channels[0], 0, 16 - n1);
    if (Has_Rec1())
        for (int k = 0; k < n1 && k < 8; ++k) rows.push_back({4 + 3 * k, k, 1});
    // At most eight rows per receiver are drawn, at 4 to 25 for the first and 31 to 52 for the
    // second. They must stay above 58, the limit by which Draw_Bands recognises channel lines.
    if (Has_Rec2())
        for (int k = 0; k < n2 && k < 8; ++k) rows.push_back({31 + 3 * k, n1 + k, 1});
    rows.push_back({58, 16, 0});
    rows.push_back({70, 17, 0});
    rows.push_back({82, 18, 0});
    if (RAD.SkyTip_Capable[0][0] || RAD.SkyTip_Capable[0][1] || RAD.SkyTip_Capable[1][0] ||
        RAD.SkyTip_Capable[1][1])
        rows.push_back({94, 19, 0});
    rows.push_back({106, 20, 0});
    rows.push_back({118, 21, 0});
    // Rows that do not apply are left out, but the others keep their fixed heights, so a gap
    // remains and nothing moves up.
    if (RAD.NoiseCal_Rec1[0]) rows.push_back({130, 22, 1});
    if (RAD.NoiseCal_Rec2[0]) rows.push_back({142, 23, 1});
    if (Has_Rec1()) rows.push_back({154, 24, 4});
    if (Has_Rec2()) rows.push_back({166, 26, 4});
    rows.push_back({178, 28, 2});
    rows.push_back({190, 29, 2});
    return rows;
}

std::vector<Flag_Row> Quality_Rows() {
    std::vector<Flag_Row> rows;
    // Each row owns four bits of the word, of which the lower two are drawn: row 2 reads bits 8
    // and 9.
    for (int k = 0; k < Quality_Flag_Row_Count; ++k) rows.push_back({Quality_Flag_Rows[k].Y, 4 * k, 3});
    return rows;
}

// The rows are built anew for each drawing, so a changed receiver configuration shows at the next
// one. Ring is borrowed from the window.
struct Flag_Chart {
    int Id;
    std::vector<Flag_Row> Rows;
    const std::int32_t* Ring;
    bool Digital;
};

Flag_Chart Flag_Chart_Of(const HKDWindow& w, int chart) {
    if (chart == Digital_Chart) return {Digital_Chart, Digital_Rows(), w.StatFlagsHist.get(), true};
    return {Quality_Chart, Quality_Rows(), w.QualFlagsHist.get(), false};
}

// The bands of sample i (from the previous sample's x to its own) in every row of the chart.
void Draw_Bands(const HKDWindow& w, plat::Canvas& c, const Flag_Chart& ch, std::int32_t i) {
    const int width = c.Width();
    // Sample i needs a predecessor that is still in the ring, so i must be at least 1.
    const int x0 = X_Of(w, w.TimeHist[Slot(i - 1)], width, 0);
    // Samples closer together than one pixel still get a band one pixel wide.
    const int x1 = std::max(x0 + 1, X_Of(w, w.TimeHist[Slot(i)], width, 0));
    const std::int32_t word = ch.Ring[Slot(i)];
    // The second byte of Columns is compared with 4; on a match the digital row of bit 29 is
    // always drawn green.
    const bool model4 = ((w.Current.Columns >> 8) & 0xFF) == 4;
    for (const Flag_Row& r : ch.Rows) {
        c.Brush.Color = Row_Colour(r, word, ch.Digital && r.Bit == 29 && model4);
        const bool line = ch.Digital && r.Y < 58;
        // Channel lines are 2 pixels high, from Y downwards. Other bands are 5 pixels high and
        // centred on Y: 58 covers rows 56 to 60.
        c.FillRect({x0, r.Y - (line ? 0 : 2), x1, r.Y + (line ? 2 : 3)});
    }
}

plat::BitmapPtr Render_Flag_Chart(const HKDWindow& w, const Flag_Chart& ch) {
    if (w.HistCount < 0) return nullptr;
    plat::BitmapPtr surface = Surface(ch.Id);
    if (!surface) return nullptr;
    const std::int32_t first = First_In_Window(w);
    plat::Canvas& c = surface->Canvas();
    const plat::Rect area = Plot_Interior(ch.Id, surface->Width(), surface->Height());
    c.Brush.Color = plat::colors::White;
    c.FillRect(area);
    c.SetClipRect(area);
    // The first sample serves as the left end of the second one's band. With a single sample
    // nothing is drawn and the blank plot is returned, where a value chart returns null.
    for (std::int32_t i = first + 1; i <= w.HistCount; ++i) Draw_Bands(w, c, ch, i);
    c.ClearClip();
    return surface;
}

// Main thread: the newest sample's bands, drawn into the hidden image; skipped when it is busy.
void Draw_Newest_Bands(const HKDWindow& w, TForm1& f, const Flag_Chart& ch) {
    if (w.HistCount < 1) return;
    plat::Canvas& c = Hidden(f, ch.Id).Canvas();
    if (!c.TryLock()) return;
    c.SetClipRect(Plot_Interior(ch.Id, c.Width(), c.Height()));
    Draw_Bands(w, c, ch, w.HistCount);
    c.ClearClip();
    c.Unlock();
    Box(f, ch.Id).Invalidate();
}

plat::BitmapPtr Render_Chart(HKDWindow& w, int chart) {
    if (Is_Value_Chart(chart)) return Render_Value_Chart(w, Value_Chart_Of(w, chart));
    return Render_Flag_Chart(w, Flag_Chart_Of(w, chart));
}

}  // namespace

std::int32_t Time_Step(std::int32_t span) {
    // The step is the first table entry of at least a quarter of the span, which limits the number
    // of labels: 2000 s asks for 500 and gets 600. Very long spans stay at one day.
    const std::int32_t wanted = std::max(1, span / 4);
    for (std::int32_t s : kTimeSteps)
        if (s >= wanted) return s;
    return kTimeSteps.back();
}

float Value_Step(float range, bool stabilities) {
    // Stabilities use the first 12 entries, so their largest step is 5.
    const std::size_t entries = stabilities ? 12 : kValueSteps.size();
    for (std::size_t i = 0; i < entries; ++i)
        if (kValueSteps[i] >= range / 6) return kValueSteps[i];
    return kValueSteps[entries - 1];
}

Rendered Render_Charts(HKDWindow& w) {
    Rendered r;
    if (w.HistCount < 0) return r;
    // Charts whose column group is missing from the current sample keep a null surface, which
    // Show_Rendered skips.
    for (int chart = 0; chart < Chart_Count; ++chart)
        if (w.Current.Columns & kChartColumn[static_cast<std::size_t>(chart)])
            r.Surfaces[static_cast<std::size_t>(chart)] = Render_Chart(w, chart);
    return r;
}

// Decides how the newest sample reaches the charts. It must run after the sample is stored in both
// Current and the history, and it changes the window and possibly the ranges.
Sample_Step Prepare_Sample(HKDWindow& w) {
    Sample_Step step;
    if (w.HistCount < 0) return step;
    step.Drawn = true;
    const HKD_Values& v = w.Current;
    std::int32_t span = w.WinEnd - w.WinStart;
    // A window too short to be useful is replaced by 2000 s.
    if (span < 10) span = 2000;
    if (w.HistCount == 0) {
        step.First = true;
        w.WinStart = v.Time;
        w.WinEnd = v.Time + span;
        if (v.Columns & 0x02) {
            // The first reading sets a provisional 5 K range ending at the reading: 290 gives 285
            // to 290. A later value outside it leads to autoscaling.
            w.TempMin = std::max(0.0f, v.Temps[0] - 5.0f);
            w.TempMax = w.TempMin + 5.0f;
        }
        if (v.Columns & 0x04) {
            w.StabMin = 0.0f;
            w.StabMax = 0.02f;
        }
        return step;
    }
    if (v.Time >= w.WinEnd) {
        // The window jumps ahead by a tenth of its span, so that not every sample forces a redraw:
        // with a span of 2000, a sample at 5000 gives 3200 to 5200.
        w.WinEnd = v.Time + span / 10;
        w.WinStart = w.WinEnd - span;
        step.Window_Moved = true;
    }
    // The ranges are tested before any chart is rendered, because rendering replaces the very
    // limits being tested.
    step.Temp_Out_Of_Range = (v.Columns & 0x02) && Out_Of_Range(w, Value_Chart_Of(w, Temps_Chart));
    step.Stab_Out_Of_Range = (v.Columns & 0x04) && Out_Of_Range(w, Value_Chart_Of(w, Stab_Chart));
    for (int chart = 0; chart < Chart_Count; ++chart) {
        const auto i = static_cast<std::size_t>(chart);
        if (!(v.Columns & kChartColumn[i])) continue;
        const bool rescale = (chart == Temps_Chart && step.Temp_Out_Of_Range) ||
                             (chart == Stab_Chart && step.Stab_Out_Of_Range);
        // A moved window redraws each chart present, while a range overflow redraws just the chart
        // concerned. The others take the cheaper path of adding one segment or band.
        if (step.Window_Moved || rescale)
            step.Redrawn.Surfaces[i] = Render_Chart(w, chart);
        else
            step.Incremental[i] = true;
    }
    return step;
}

void Show_Rendered(HKDWindow& w, const Rendered& r) {
    if (!Form1) return;
    TForm1& f = *Form1;
    for (int chart = 0; chart < Chart_Count; ++chart) {
        const plat::BitmapPtr& surface = r.Surfaces[static_cast<std::size_t>(chart)];
        if (!surface) continue;
        plat::Canvas& c = Locked(Hidden(f, chart));
        // A picture rendered before a re-layout no longer fits; the re-layout's redraw follows.
        const bool fits = c.Width() == surface->Width() && c.Height() == surface->Height();
        if (fits) {
            const plat::Rect area = Plot_Interior(chart, c.Width(), c.Height());
            // Copying the plot interior alone leaves the frame and the axis labels in the hidden
            // image intact.
            c.CopyFrom(area.Left, area.Top, surface->Image(), area);
        }
        // The lock must be released before the axes are drawn, because they take the same canvas
        // lock themselves.
        c.Unlock();
        if (!fits) continue;
        if (chart == Temps_Chart) {
            w.draw_Temps_value_axis(w.TempMin, w.TempMax);
            w.draw_Temps_time_axis(w.WinStart, w.WinEnd);
        } else if (chart == Stab_Chart) {
            w.draw_Stab_value_axis(w.StabMin, w.StabMax);
            w.draw_Stab_time_axis(w.WinStart, w.WinEnd);
        }
        Box(f, chart).Invalidate();
    }
}

void Show_Sample(HKDWindow& w, const Sample_Step& step) {
    if (!Form1 || !step.Drawn) return;
    TForm1& f = *Form1;
    // One sample gives neither a segment nor a band, so the charts are cleared and receive their
    // first axes.
    if (step.First) {
        Clear_Charts(w);
        Show_Panels(w);
        return;
    }
    Show_Rendered(w, step.Redrawn);
    for (int chart = 0; chart < Chart_Count; ++chart) {
        if (!step.Incremental[static_cast<std::size_t>(chart)]) continue;
        if (Is_Value_Chart(chart))
            Draw_Segments(w, f, Value_Chart_Of(w, chart));
        else
            Draw_Newest_Bands(w, f, Flag_Chart_Of(w, chart));
    }
    Show_Panels(w);
}

void Show_Panels(HKDWindow& w) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const HKD_Values& v = w.Current;
    auto show = [](plat::Panel& panel, const std::string& text) { panel.SetCaption(text); };
    // Each group of panels is updated only if the sample carries its columns; otherwise the old
    // text stays. The position is also stored in RAD for other users.
    if (v.Columns & 0x01) {
        RAD.GPS_Longitude[0] = v.Longitude;
        RAD.GPS_Latitude[0] = v.Latitude;
        show(f.HKDLatitudePanel, " " + position_text::Part(v.Latitude, true));
        show(f.HKDLongitudePanel, " " + position_text::Part(v.Longitude, false));
    }
    auto kelvin = [](float t) { return Sprintf(" %5.1f K", static_cast<double>(t)); };
    if (v.Columns & 0x02) {
        show(f.HKDAmb1, kelvin(v.Temps[0]));
        if (RAD.Second_Target[0]) show(f.HKDAmb2, kelvin(v.Temps[1]));
        if (Has_Rec1()) show(f.HKDRec1, kelvin(v.Temps[2]));
        if (Has_Rec2()) show(f.HKDRec2, kelvin(v.Temps[3]));
    }
    if (v.Columns & 0x04) {
        auto stability = [](float s) {
            // A negative stability is shown as dashes instead of a number.
            if (s < 0) return std::string("-----");
            return Sprintf(s < 10 ? " %5.3f K" : " %5.1f K", static_cast<double>(s));
        };
        if (Has_Rec1()) show(f.HKDStab1, stability(v.Stab[0]));
        if (Has_Rec2()) show(f.HKDStab2, stability(v.Stab[1]));
    }
    if (v.Columns & 0x08) show(f.HKDFDCap, Sprintf("%d kB", v.FlashFree));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(v.Time, year, month, day, hour, minute, second);
    show(f.HKDTimeDate, Sprintf("%02d|%02d|%04d -- %s", day, month, year, Sample_Time_Text(v.Time).c_str()));
    show(f.HKD_Samples, Sprintf(" %d", w.FileSamples + 1));
    // Any nonzero alarm value turns the panel red; zero turns it green.
    f.HKDAlarm.SetColor(v.Alarm != 0 ? plat::Color(0x0000FF) : plat::Color(0x008000));
}

}  // namespace hkd_charts

// ---- Frames and axes (main thread)

namespace {

using hkd_charts::Axis_Height;
using hkd_charts::Axis_Width;

void Draw_Time_Axis(plat::Image& hidden, plat::PaintBox& box, std::int32_t& winStart, std::int32_t& winEnd,
                    std::int32_t start, std::int32_t end) {
    // A window shorter than 10 s becomes 0 to 100 and is written back through the references. Both
    // value charts share that window, so curves and labels keep using the same one.
    if (end - start < 10) {
        start = 0;
        end = 100;
        winStart = start;
        winEnd = end;
    }
    plat::Canvas& c = hkd_charts::Locked(hidden);
    const int width = c.Width(), height = c.Height();
    const int top = height - Axis_Height;
    c.Brush.Color = hkd_charts::kAqua;
    c.FillRect({Axis_Width + 1, top + 1, width - 1, height - 1});
    // Starting from a default font drops settings left on the canvas by earlier drawing, such as
    // the rotation of an axis title.
    c.Font = plat::Font{};
    Set_Chart_Font(c);
    c.Pen.Color = plat::colors::Black;
    const std::int32_t step = hkd_charts::Time_Step(end - start);
    const double scale = static_cast<double>(width - Axis_Width) / (end - start);
    // The first tick is the first multiple of the step at or after the start: with a step of 600,
    // 1250 gives 1800 and 1200 stays 1200.
    std::int32_t t = start % step == 0 ? start : (start / step + 1) * step;
    for (; t <= end; t += step) {
        const int x = Axis_Width + static_cast<int>(std::lround((t - start) * scale));
        c.MoveTo(x, top);
        c.LineTo(x, top + 5);
        // The second modulo keeps the time of day positive even if t is negative.
        const std::int32_t day = ((t % 86400) + 86400) % 86400;
        const std::string label = Sprintf("%02d:%02d:%02d", day / 3600, day / 60 % 60, day % 60);
        axis_labels::Time_Label(c, x, top + 7, label);
    }
    hkd_charts::Frame(c, width, height, true);
    c.Unlock();
    box.Invalidate();
}

void Draw_Value_Axis(plat::Image& hidden, plat::PaintBox& box, float min, float max, bool stabilities) {
    plat::Canvas& c = hkd_charts::Locked(hidden);
    const int width = c.Width(), height = c.Height();
    const int plotHeight = height - Axis_Height;
    // The axis band runs down to the bottom edge, under the time axis's start.
    c.Brush.Color = hkd_charts::kAqua;
    c.FillRect({1, 1, Axis_Width, height - 1});
    c.Font = plat::Font{};
    Set_Chart_Font(c);
    c.Pen.Color = plat::colors::Black;
    // An empty or inverted range gets no ticks but still gets its title and frame.
    if (max > min) {
        const float step = hkd_charts::Value_Step(max - min, stabilities);
        float v = min;
        if (min != 0) {
            const float k = std::round(min / step);
            // Ticks lie on multiples of the step. With a step of 5, 278 starts at 280. A minimum
            // within 2 percent of a multiple counts as that multiple, so rounding in the division
            // does not lose the lowest label.
            v = std::fabs(min - k * step) <= 0.02f * step ? k * step : (std::floor(min / step) + 1) * step;
        }
        // The small allowance keeps the top tick when repeated additions end slightly above max.
        for (; v <= max + step * 1e-3f; v += step) {
            const int y = plotHeight - static_cast<int>(std::lround((v - min) * plotHeight / (max - min)));
            c.MoveTo(Axis_Width - 5, y);
            c.LineTo(Axis_Width, y);
            const char* format = v < 10 ? "%5.3f" : (stabilities || v < 100) ? "%5.2f" : "%5.1f";
            const std::string label = Sprintf(format, static_cast<double>(v));
            axis_labels::Value_Label(c, Axis_Width - 7, y, label);
        }
    }
    // The axis title, running upwards.
    c.Font.Escapement = 900;
    const std::string title = stabilities ? "Receiver Stability [K]" : "Temperature [K]";
    // Text turned upwards grows from its starting point towards the top, so half its width is
    // added below the middle to centre it.
    c.TextOut(1, plotHeight / 2 + c.TextWidth(title) / 2, title);
    c.Font.Escapement = 0;
    hkd_charts::Frame(c, width, height, true);
    c.Unlock();
    box.Invalidate();
}

}  // namespace

void HKDWindow::draw_Temps_time_axis(std::int32_t start, std::int32_t end) {
    // WinStart and WinEnd go in by reference, because the axis may correct a window that is too
    // short.
    if (Form1) Draw_Time_Axis(Form1->TempsHidden, Form1->TempsPB, WinStart, WinEnd, start, end);
}

void HKDWindow::draw_Stab_time_axis(std::int32_t start, std::int32_t end) {
    if (Form1) Draw_Time_Axis(Form1->StabHidden, Form1->StabPB, WinStart, WinEnd, start, end);
}

void HKDWindow::draw_Temps_value_axis(float min, float max) {
    if (Form1) Draw_Value_Axis(Form1->TempsHidden, Form1->TempsPB, min, max, false);
}

void HKDWindow::draw_Stab_value_axis(float min, float max) {
    if (Form1) Draw_Value_Axis(Form1->StabHidden, Form1->StabPB, min, max, true);
}

void hkd_charts::Clear_Charts(HKDWindow& w) {
    if (!Form1) return;
    TForm1& f = *Form1;
    for (int chart = 0; chart < Chart_Count; ++chart) {
        plat::Canvas& c = Locked(Hidden(f, chart));
        c.Brush.Color = plat::colors::White;
        c.FillRect({0, 0, c.Width(), c.Height()});
        Frame(c, c.Width(), c.Height(), Is_Value_Chart(chart));
        c.Unlock();
    }
    // Each axis call locks its image itself, so the loop above has to unlock first. If the first
    // call corrects the window, the second already reads the corrected values.
    w.draw_Temps_time_axis(w.WinStart, w.WinEnd);
    w.draw_Stab_time_axis(w.WinStart, w.WinEnd);
    w.draw_Temps_value_axis(w.TempMin, w.TempMax);
    w.draw_Stab_value_axis(w.StabMin, w.StabMax);
    for (int chart = 0; chart < Chart_Count; ++chart) Box(f, chart).Invalidate();
}

void HKDWindow::draw_chart(int reset) {
    if (!Form1) return;
    // Without a reset the present window and ranges stay and just the charts are blanked; the
    // curves return with the next redraw.
    if (reset) {
        WinStart = 0;
        WinEnd = 2000;
        TempMin = 250;
        TempMax = 320;
        StabMin = 0;
        StabMax = 0.02f;
    }
    hkd_charts::Clear_Charts(*this);
    Form1->HKDTempsCB.SetItemIndex(4);
}

void HKDWindow::options_changed() {
    if (!Form1 || HistCount <= 0) return;
    // Only the leading number of the entry is read. Text without one gives 0 and is refused below.
    const std::int32_t span = std::atoi(Form1->HKDTempsCB.Text().c_str());
    if (span <= 0) return;
    // In a full ring the slot after the newest sample holds the oldest one.
    const std::int32_t oldest = HistCount < hkd::History_Size
                                    ? TimeHist[0]
                                    : TimeHist[static_cast<std::size_t>((HistCount + 1) % hkd::History_Size)];
    WinEnd = Current.Time + span / 10;
    WinStart = WinEnd - span;
    // If the history is shorter than the window, the window starts at the oldest sample instead of
    // showing empty space on the left. With a span of 3600, a newest time of 10000 and an oldest
    // of 9000, 6760 to 10360 becomes 9000 to 12600.
    if (oldest > WinStart) {
        WinStart = oldest;
        WinEnd = WinStart + span;
    }
    // The window must be set before the request is posted, as the display thread draws from these
    // fields.
    live::Post_Request(DispFlags, hkd::Request_Redraw, hStartDispHKD);
}
