/*
 * Turns the housekeeping history into two curve charts and two flag charts, with their axes and
 * text panels. A full drawing is rendered by Render_Chart into an off-screen surface, which
 * Show_Rendered later copies into the hidden image; a single new sample is drawn straight into
 * that image by Draw_Sample. Prepare_Sample decides between the two and changes the window and
 * ranges in the shared HKD_Chart, so it runs before the step is noted or shown. The notes record
 * what each picture holds, and Draw_From_Notes rebuilds the pictures from them. A Display ties
 * store, view, images and panels together; the entry points that take one do nothing to the charts
 * while its W is null.
 */
#include "live/radiometric/HKDCharts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "base/LayoutWords.h"
#include "base/PositionText.h"
#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/charts/SampleTimeText.h"
#include "live/radiometric/HKDChart.h"
#include "platform/Thread.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/HousekeepingStore.h"
#include "shell/ChannelBitmaps.h"
#include "shell/TForm1.h"

namespace hkd_charts {

namespace {

// Tick distances in seconds, ascending, because Time_Step takes the first one that is large
// enough.
constexpr std::array<std::int32_t, 17> kTimeSteps{1,   2,    5,    10,   20,   30,    60,    120,  300,
                                                  600, 1200, 1800, 3600, 7200, 18000, 36000, 86400};
// Ascending for the same reason. Value_Step lets the stability chart use only the first twelve, up
// to 5.0, so the order and the position of the entries both matter.
constexpr std::array<float, 16> kValueSteps{0.001f, 0.002f, 0.005f, 0.01f, 0.02f, 0.05f, 0.1f,  0.2f,
                                            0.5f,   1.0f,   2.0f,   5.0f,  10.0f, 20.0f, 50.0f, 100.0f};
// Colour values hold blue in the high byte and red in the low one, so 0x0000FF is red and 0xFF0000
// is blue.
constexpr plat::Color kAqua = 0xFFFF00, kGrey = 0x808080, kGreen = 0x008000, kRed = 0x0000FF,
                      kYellow = 0x00FFFF, kBlue = 0xFF0000, kFuchsia = 0xFF00FF;
// Indexed by curve number, in the order Temperature_Shown gives; the stability colours below go by
// receiver.
constexpr std::array<plat::Color, 4> kTempColours{kBlue, kGreen, kRed, kFuchsia};
constexpr std::array<plat::Color, 2> kStabColours{kBlue, kGreen};

// Length of one curve's block in the value rings: sample i of curve k is at k * H + Slot(i).
constexpr std::size_t H = hkd::History_Size;

// Takes a hidden image's canvas lock, trying again every millisecond.
plat::Canvas& Locked(plat::Image& image) {
    // Returns only once the lock is held, and the caller must call Unlock. Taking it again before
    // that would rely on the lock being recursive, so the functions here release it before they
    // call one another.
    plat::Canvas& c = image.Canvas();
    while (!c.TryLock()) plat::Sleep(1);
    return c;
}

// The samples of the history inside the window: from the first one before WinStart (so that a
// curve enters from the left edge) to the newest, as indexes of the history.
std::int32_t First_In_Window(const Housekeeping_Store& w, const HKD_Chart& view) {
    // Once the ring has wrapped, only the last History_Size samples exist. Going further back
    // would read slots that newer samples have overwritten.
    const std::int32_t oldest = w.HistCount < hkd::History_Size ? 0 : w.HistCount - (hkd::History_Size - 1);
    // With samples at 80, 95, 110 and 130 and WinStart 100, the walk passes 130 and 110 and stops
    // at 95, so index 1 is returned. If no sample is older than WinStart, it stops at the oldest
    // one.
    std::int32_t i = w.HistCount;
    while (i > oldest && w.TimeHist[static_cast<std::size_t>(i % hkd::History_Size)] >= view.WinStart) --i;
    return i;
}

// Maps a running sample index to its place in the ring. The index must not be negative, which is
// why callers first check HistCount or start at sample 1.
std::size_t Slot(std::int32_t i) {
    return static_cast<std::size_t>(i % hkd::History_Size);
}

// Maps a time to a pixel column, with WinStart at left and WinEnd at width. For a window of 0 to
// 2000, width 460 and left 60, time 500 gives 60 + 500 * 400 / 2000 = 160. Times outside the
// window give columns outside the plot, which the callers cut off with a clip rectangle.
int X_Of(const HKD_Chart& view, std::int32_t t, int width, int left) {
    // At least 1, so that an empty or reversed window cannot divide by zero.
    const double span = std::max(1, view.WinEnd - view.WinStart);
    return left +
           static_cast<int>(std::lround(static_cast<double>(t - view.WinStart) * (width - left) / span));
}

// Reduces a slot to a valid index of the two-element RAD arrays; anything but 1 counts as slot 0.
std::size_t Of(int slot) {
    return static_cast<std::size_t>(slot == 1 ? 1 : 0);
}
bool Has_Rec1(int slot) {
    return RAD.Rec1_Present[Of(slot)] != 0;
}
bool Has_Rec2(int slot) {
    return RAD.Rec2_Present[Of(slot)] != 0;
}

// Which temperature (0 ambient 1, 1 ambient 2, 2 receiver 1, 3 receiver 2) is drawn.
bool Temperature_Shown(int slot, std::size_t k) {
    switch (k) {
        case 0:
            return true;
        case 1:
            return RAD.Second_Target[Of(slot)] != 0;
        case 2:
            return Has_Rec1(slot);
        default:
            return Has_Rec2(slot);
    }
}

// Draws the outer border and, for charts with axes, a second frame around the plot. The extra
// pixel in its height puts the lower line on row height - Axis_Height, just below the area
// Plot_Interior returns and where the time ticks start.
void Frame(plat::Canvas& c, int width, int height, bool axes) {
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({0, 0, width, height});
    if (axes) c.FrameRect({Axis_Width, 0, width, height - Axis_Height + 1});
}

// ---- Geometry and controls

bool Is_Value_Chart(int chart) {
    return chart == Temps_Chart || chart == Stab_Chart;
}

// The area a chart's drawing may change: the plot area inside its frame for the two value charts
// (the axes lie outside it), the inside of the frame for the flag charts.
plat::Rect Plot_Interior(int chart, int width, int height) {
    // Leaves out the frame lines, so that filling or copying this area never wipes them.
    if (Is_Value_Chart(chart)) return {Axis_Width + 1, 1, width - 1, height - Axis_Height};
    return {1, 1, width - 1, height - 1};
}

// The column group that a chart shows.
constexpr std::array<std::int32_t, Chart_Count> kChartColumn{0x02, 0x04, 0x20, 0x10};

// An unknown chart number falls back to the quality chart, so the arrays are never indexed out of
// bounds.
std::size_t Index(int chart) {
    return static_cast<std::size_t>(chart >= 0 && chart < Chart_Count ? chart : Quality_Chart);
}

plat::Image& Hidden(const Display& d, int chart) {
    return *d.Hidden[Index(chart)];
}

plat::PaintBox& Box(const Display& d, int chart) {
    return *d.Boxes[Index(chart)];
}

// The chart's off-screen surface; null when it is missing or too small to hold a plot.
plat::BitmapPtr Surface(const Display& d, int chart) {
    // A surface placed in the Display itself takes precedence over the shared store.
    // Draw_From_Notes depends on this to render on its own bitmaps.
    plat::BitmapPtr surface = d.Surfaces[Index(chart)];
    if (!surface && d.Surface_Store) surface = d.Surface_Store->Get(d.First_Surface + chart);
    // Without this limit the plot area could shrink to nothing or turn negative. Callers treat
    // null as nothing rendered and keep the old picture.
    if (!surface || surface->Width() <= Axis_Width + 2 || surface->Height() <= Axis_Height + 2)
        return nullptr;
    return surface;
}

// ---- Value charts

struct Value_Chart {
    int Id;
    const float* Ring;  // blocks of History_Size
    std::size_t Curves;
    const plat::Color* Colours;
    bool Stabilities;
};

// Any number other than Stab_Chart yields the temperature chart, so callers test with
// Is_Value_Chart first.
Value_Chart Value_Chart_Of(const Housekeeping_Store& w, int chart) {
    if (chart == Stab_Chart) return {Stab_Chart, w.StabHist.get(), 2, kStabColours.data(), true};
    return {Temps_Chart, w.TempsHist.get(), 4, kTempColours.data(), false};
}

// The stability chart has one curve per receiver; the temperature chart leaves the choice to
// Temperature_Shown.
bool Curve_Shown(int slot, const Value_Chart& ch, std::size_t k) {
    if (!ch.Stabilities) return Temperature_Shown(slot, k);
    return k == 0 ? Has_Rec1(slot) : Has_Rec2(slot);
}

// Maps a value to a pixel row, with min on the lower plot line and max at the top. With a plot
// height of 200 and a range of 290 to 300, the value 295 gives 200 - 100 = 100.
int Y_Of(float v, float min, float max, int height) {
    const int plotHeight = height - Axis_Height;
    // An empty or reversed range is treated as 1 wide to avoid dividing by zero.
    const float range = max - min > 0 ? max - min : 1.0f;
    const double y = plotHeight - std::round(static_cast<double>(v - min) * plotHeight / range);
    // Values far outside the range are held at a million pixels, which keeps the conversion to int
    // within bounds; clipping hides them anyway.
    return static_cast<int>(std::clamp(y, -1e6, 1e6));
}

// Whether a present value of the newest sample lies outside the chart's range.
bool Out_Of_Range(const Housekeeping_Store& w, const HKD_Chart& view, int slot, const Value_Chart& ch) {
    const float min = ch.Stabilities ? view.StabMin : view.TempMin;
    const float max = ch.Stabilities ? view.StabMax : view.TempMax;
    for (std::size_t k = 0; k < ch.Curves; ++k) {
        // A curve that is not drawn must not trigger a rescale, whatever its field holds.
        if (!Curve_Shown(slot, ch, k)) continue;
        const float v = ch.Stabilities ? w.Current.Stab[k] : w.Current.Temps[k];
        // A value exactly on a limit still counts as inside.
        if (v < min || v > max) return true;
    }
    return false;
}

void Autoscale(const Housekeeping_Store& w, HKD_Chart& view, int slot, const Value_Chart& ch,
               std::int32_t first) {
    // Temperatures start from an inverted range that the first ordinary reading replaces.
    // Stabilities start at 0 to 0.02, so quiet data is not blown up: with the margin, the upper
    // limit is at least 0.03.
    float min = ch.Stabilities ? 0.0f : 1000.0f, max = ch.Stabilities ? 0.02f : 0.0f;
    for (std::int32_t i = first; i <= w.HistCount; ++i)
        for (std::size_t k = 0; k < ch.Curves; ++k) {
            if (!Curve_Shown(slot, ch, k)) continue;
            const float v = ch.Ring[k * H + Slot(i)];
            min = std::min(min, v);
            max = std::max(max, v);
        }
    const float margin = ch.Stabilities ? 0.01f : 2.0f;
    // The lower limit never drops below zero. For stabilities, whose search starts at zero, it
    // therefore always ends up there.
    min = std::max(0.0f, min - margin);
    max += margin;
    (ch.Stabilities ? view.StabMin : view.TempMin) = min;
    (ch.Stabilities ? view.StabMax : view.TempMax) = max;
}

// Renders the chart's curves over the window up to history sample last, with its range fitted to
// them (autoscale) or as it is. Null when fewer than two samples fall into the window.
plat::BitmapPtr Render_Value_Chart(Display& d, const Value_Chart& ch, std::int32_t last, bool autoscale) {
    const Housekeeping_Store& w = *d.W;
    HKD_Chart& view = *d.V;
    if (w.HistCount < 0) return nullptr;
    plat::BitmapPtr surface = Surface(d, ch.Id);
    if (!surface) return nullptr;
    const std::int32_t first = First_In_Window(w, *d.V);
    // A curve needs two points. This check comes before the autoscale, so a refused drawing leaves
    // the view's range as it was.
    if (last - first + 1 < 2) return nullptr;
    // Scans up to the newest sample, not up to last; the overload that asks for autoscaling passes
    // the newest as last, so both agree.
    if (autoscale) Autoscale(w, *d.V, d.Slot, ch, first);
    const float min = ch.Stabilities ? view.StabMin : view.TempMin;
    const float max = ch.Stabilities ? view.StabMax : view.TempMax;
    plat::Canvas& c = surface->Canvas();
    const int width = surface->Width(), height = surface->Height();
    const plat::Rect area = Plot_Interior(ch.Id, width, height);
    c.Brush.Color = plat::colors::White;
    c.FillRect(area);
    // The first point usually lies left of WinStart. The clip cuts its line at the plot's edge
    // instead of letting it run across the axis.
    c.SetClipRect(area);
    std::vector<plat::Point> points;
    points.reserve(static_cast<std::size_t>(last - first + 1));
    for (std::size_t k = 0; k < ch.Curves; ++k) {
        if (!Curve_Shown(d.Slot, ch, k)) continue;
        points.clear();
        // The points are listed in time order, so the polyline joins each sample to the next even
        // where the ring wraps around.
        for (std::int32_t i = first; i <= last; ++i)
            points.push_back({X_Of(*d.V, w.TimeHist[Slot(i)], width, Axis_Width),
                              Y_Of(ch.Ring[k * H + Slot(i)], min, max, height)});
        c.Pen.Color = ch.Colours[k];
        c.Pen.Width = 1;
        c.Pen.Style = plat::PenStyle::Solid;
        c.Polyline(points);
    }
    // Removed again because the surface is reused and a clip left behind would limit whatever is
    // drawn on it next.
    c.ClearClip();
    return surface;
}

// Main thread: the segment of every present curve from the sample before history sample i to i,
// drawn into the hidden image; skipped when the image is busy (its next redraw restores it).
void Draw_Segments(const Display& d, const Value_Chart& ch, std::int32_t i) {
    const Housekeeping_Store& w = *d.W;
    const HKD_Chart& view = *d.V;
    // Sample 0 has no predecessor to draw a line from.
    if (i < 1) return;
    plat::Canvas& c = Hidden(d, ch.Id).Canvas();
    // One attempt only, unlike Locked: the main thread does not wait here for a single segment.
    if (!c.TryLock()) return;
    const int width = c.Width(), height = c.Height();
    // Uses the view's present range and window, the same mapping as the full rendering. A segment
    // therefore joins the picture only while neither has changed since, which Prepare_Sample
    // ensures by choosing a full redraw otherwise.
    const float min = ch.Stabilities ? view.StabMin : view.TempMin;
    const float max = ch.Stabilities ? view.StabMax : view.TempMax;
    const std::size_t before = Slot(i - 1), now = Slot(i);
    const int x0 = X_Of(*d.V, w.TimeHist[before], width, Axis_Width);
    const int x1 = X_Of(*d.V, w.TimeHist[now], width, Axis_Width);
    c.SetClipRect(Plot_Interior(ch.Id, width, height));
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    for (std::size_t k = 0; k < ch.Curves; ++k) {
        if (!Curve_Shown(d.Slot, ch, k)) continue;
        c.Pen.Color = ch.Colours[k];
        c.MoveTo(x0, Y_Of(ch.Ring[k * H + before], min, max, height));
        c.LineTo(x1, Y_Of(ch.Ring[k * H + now], min, max, height));
    }
    c.ClearClip();
    c.Unlock();
    // Only requests a repaint; the image has been unlocked by then, so the paint can take it.
    Box(d, ch.Id).Invalidate();
}

// ---- Flag charts

struct Flag_Row {
    int Y;
    int Bit;           // lower bit of the row's code
    int Kind;          // as Flag_Colour takes it
    int Above, Below;  // the band covers Y - Above .. Y + Below - 1
};

// Status bits of the rows from the rain flag on, with their kind: one bar each, 12 pixels apart.
struct Status_Bar {
    int Bit, Kind;
};
// Bits 25 and 27 have no entry of their own because kind 4 reads a two-bit code, starting at 24
// and at 26.
constexpr Status_Bar kStatusBars[] = {{16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0},
                                      {22, 1}, {23, 1}, {24, 4}, {26, 4}, {28, 2}, {29, 2}};

// Decides whether a status bar applies to this instrument. Bars tied to an absent receiver, a
// missing noise calibration or sky tipping are left out, and all others are shown.
bool Status_Bar_Shown(const Display& d, int bit) {
    const std::size_t s = Of(d.Slot);
    switch (bit) {
        case 19:
            return d.Sky_Tip_Row;
        case 22:
            return RAD.NoiseCal_Rec1[s] != 0;
        case 23:
            return RAD.NoiseCal_Rec2[s] != 0;
        case 24:
            return Has_Rec1(d.Slot);
        case 26:
            return Has_Rec2(d.Slot);
        default:
            return true;
    }
}

// Rows of the digital-flag chart for the display's receivers and options; rows not shown leave
// their place empty.
std::vector<Flag_Row> Digital_Rows(const Display& d) {
    std::vector<Flag_Row> rows;
    const std::size_t s = Of(d.Slot);
    const Flag_Layout& l = d.Layout;
    // The two receivers share the sixteen bits below the status bits. With 7 channels each and a
    // packed layout, receiver 1 has bits 0 to 6 and receiver 2 has 7 to 13; with Rec2_From_Bit8,
    // receiver 2 has 8 to 14. The clamps keep bad counts from reaching bit 16.
    const int n1 = std::clamp(RAD.Rec1_Channels[s], 0, 16);
    const int n2 = std::clamp(RAD.Rec2_Channels[s], 0, l.Rec2_From_Bit8 ? 8 : 16 - n1);
    const int first2 = l.Rec2_From_Bit8 ? 8 : n1;
    // At most eight channels per receiver get a row. Rows are 2 pixels high at a distance of 3,
    // which leaves a gap of one pixel.
    if (Has_Rec1(d.Slot))
        for (int k = 0; k < n1 && k < 8; ++k) rows.push_back({l.Rec1_Y + 3 * k, k, 1, 0, 2});
    if (Has_Rec2(d.Slot))
        for (int k = 0; k < n2 && k < 8; ++k) rows.push_back({l.Rec2_Y + 3 * k, first2 + k, 1, 0, 2});
    // The position depends on the index in the table, not on the number of rows shown. Bit 22 is
    // entry 6 and so stays at Bar_Y + 72 even when the sky tip bar is absent.
    for (std::size_t i = 0; i < std::size(kStatusBars); ++i)
        if (Status_Bar_Shown(d, kStatusBars[i].Bit))
            rows.push_back(
                {l.Bar_Y + 12 * static_cast<int>(i), kStatusBars[i].Bit, kStatusBars[i].Kind, 2, 3});
    return rows;
}

// Whether the instrument delivers the product of quality row r.
bool Product_Shown(int slot, int r) {
    const std::size_t s = Of(slot);
    const bool hpc = RAD.Product_HPC[s] != 0, tpc = RAD.Product_TPC[s] != 0;
    switch (r) {
        case 0:
            return RAD.Product_LWP[s] != 0;
        case 1:
            return RAD.Product_IWV[s] != 0;
        case 3:
            return hpc;
        case 4:
            return tpc;
        case 5:
            return RAD.Product_TPB[s] != 0;
        case 6:
            return tpc && hpc;
        case 7:
            return RAD.Product_LWP[s] != 0 && tpc;
        default:
            return true;
    }
}

// Builds one row per quality flag, each with a code in the lowest two bits of its own group of
// four: row 3 starts at bit 12. As in the digital chart, a row left out keeps its place empty.
std::vector<Flag_Row> Quality_Rows(const Display& d) {
    std::vector<Flag_Row> rows;
    const Flag_Layout& l = d.Layout;
    for (int k = 0; k < Quality_Flag_Row_Count; ++k)
        if (!l.Quality_By_Products || Product_Shown(d.Slot, k))
            rows.push_back({l.Quality_Y + l.Quality_Step * k, 4 * k, 3, l.Quality_Half, l.Quality_Half + 1});
    return rows;
}

// A flag chart ready to draw: it owns its rows, while Ring points into the store's history.
struct Flag_Chart {
    int Id;
    std::vector<Flag_Row> Rows;
    const std::int32_t* Ring;
    bool Digital;
};

Flag_Chart Flag_Chart_Of(const Display& d, int chart) {
    if (chart == Digital_Chart) return {Digital_Chart, Digital_Rows(d), d.W->StatFlagsHist.get(), true};
    return {Quality_Chart, Quality_Rows(d), d.W->QualFlagsHist.get(), false};
}

// The bands of sample i (from the previous sample's x to its own) in every row of the chart.
void Draw_Bands(const Display& d, plat::Canvas& c, const Flag_Chart& ch, std::int32_t i) {
    const Housekeeping_Store& w = *d.W;
    const int width = c.Width();
    // Needs a previous sample, so callers pass i of at least 1. The left edge is 0 because flag
    // charts have no axis strip.
    const int x0 = X_Of(*d.V, w.TimeHist[Slot(i - 1)], width, 0);
    // At least one pixel wide: in a long window several samples fall on the same column, and each
    // must still leave a mark. The later one overwrites the earlier.
    const int x1 = std::max(x0 + 1, X_Of(*d.V, w.TimeHist[Slot(i)], width, 0));
    const std::int32_t word = ch.Ring[Slot(i)];
    for (const Flag_Row& r : ch.Rows) {
        // For model 4, bit 29 of the digital chart is shown as good whatever its value.
        c.Brush.Color = Flag_Colour(r.Kind, r.Bit, word, ch.Digital && r.Bit == 29 && d.Model == 4);
        c.FillRect({x0, r.Y - r.Above, x1, r.Y + r.Below});
    }
}

plat::BitmapPtr Render_Flag_Chart(const Display& d, const Flag_Chart& ch, std::int32_t last) {
    const Housekeeping_Store& w = *d.W;
    if (w.HistCount < 0) return nullptr;
    plat::BitmapPtr surface = Surface(d, ch.Id);
    if (!surface) return nullptr;
    // Unlike the curve charts, a history too short for any band still yields a surface, filled
    // white.
    const std::int32_t first = First_In_Window(w, *d.V);
    plat::Canvas& c = surface->Canvas();
    const plat::Rect area = Plot_Interior(ch.Id, surface->Width(), surface->Height());
    c.Brush.Color = plat::colors::White;
    c.FillRect(area);
    c.SetClipRect(area);
    // Starts after first because the band of a sample reaches back to the one before it.
    for (std::int32_t i = first + 1; i <= last; ++i) Draw_Bands(d, c, ch, i);
    c.ClearClip();
    return surface;
}

// Main thread: the bands of history sample i, drawn into the hidden image; skipped when it is busy.
void Draw_Sample_Bands(const Display& d, const Flag_Chart& ch, std::int32_t i) {
    if (i < 1) return;
    plat::Canvas& c = Hidden(d, ch.Id).Canvas();
    if (!c.TryLock()) return;
    // The band of the first visible sample can begin left of the plot, and rows can lie outside a
    // small image; the clip protects the frame from both.
    c.SetClipRect(Plot_Interior(ch.Id, c.Width(), c.Height()));
    Draw_Bands(d, c, ch, i);
    c.ClearClip();
    c.Unlock();
    Box(d, ch.Id).Invalidate();
}

// Renders the chart from the window's start up to sample last. Flag charts have no value range, so
// autoscale has no effect on them.
plat::BitmapPtr Render_Chart(Display& d, int chart, std::int32_t last, bool autoscale) {
    if (Is_Value_Chart(chart)) return Render_Value_Chart(d, Value_Chart_Of(*d.W, chart), last, autoscale);
    return Render_Flag_Chart(d, Flag_Chart_Of(d, chart), last);
}

// The usual full drawing: everything up to the newest sample, with the value range fitted anew and
// stored in the view.
plat::BitmapPtr Render_Chart(Display& d, int chart) {
    return Render_Chart(d, chart, d.W->HistCount, true);
}

// The chart's drawing of history sample i alone: its curve segments or its bands.
void Draw_Sample(const Display& d, int chart, std::int32_t i) {
    if (Is_Value_Chart(chart))
        Draw_Segments(d, Value_Chart_Of(*d.W, chart), i);
    else
        Draw_Sample_Bands(d, Flag_Chart_Of(d, chart), i);
}

// Whether a rendered picture fits the chart's hidden image (one rendered before a re-layout does
// not, and is not shown).
bool Fits(const Display& d, int chart, const plat::BitmapPtr& surface) {
    const plat::Bitmap* picture = Hidden(d, chart).Picture().get();
    return picture && picture->Width() == surface->Width() && picture->Height() == surface->Height();
}

}  // namespace

// Collects the parts of the master's page afresh on each call, so receiver options and image
// pointers are those of the moment. Without a form the result has no store, which the functions
// taking it check through W.
Display Master_Display() {
    Display d;
    if (!Form1) return d;
    TForm1& f = *Form1;
    d.W = &HKDWin;
    d.V = &HKDChart;
    d.Slot = 0;
    d.Hidden = {&f.TempsHidden, &f.StabHidden, &f.DigFlagsHidden, &f.QualityHidden};
    d.Boxes = {&f.TempsPB, &f.StabPB, &f.DigFlagsPB, &f.QualityPB};
    // The surfaces are taken when a full redraw needs them: a page whose charts only ever got
    // their step-by-step drawing holds none.
    d.Surface_Store = &f.ChannelBitmaps;
    d.First_Surface = ChannelSurfaces::FirstHKD;
    // The order must follow the fields of Readouts, as the panels are assigned by position.
    d.Panels = {&f.HKDLatitudePanel, &f.HKDLongitudePanel, &f.HKDAmb1,     &f.HKDAmb2,
                &f.HKDRec1,          &f.HKDRec2,           &f.HKDStab1,    &f.HKDStab2,
                &f.HKDFDCap,         &f.HKDTimeDate,       &f.HKD_Samples, &f.HKDAlarm};
    d.Layout = {4, 31, false, 58, 10, 12, 2, false};
    d.Temps_Title = "Temperature [K]";
    d.Temps_Title_Text = layout_word::Temperature_K;
    d.Stab_Title = "Receiver Stability [K]";
    d.Stab_Title_Text = Text_Stability_Title;
    // One capable entry among the four is enough to show the row.
    d.Sky_Tip_Row = RAD.SkyTip_Capable[0][0] || RAD.SkyTip_Capable[0][1] || RAD.SkyTip_Capable[1][0] ||
                    RAD.SkyTip_Capable[1][1];
    // The model is carried in the second byte of the newest sample's Columns: 0x0437 gives 4.
    d.Model = (HKDWin.Current.Columns >> 8) & 0xFF;
    return d;
}

// Translates one bit, or two neighbouring bits for kind 3 and the default, into a colour.
plat::Color Flag_Colour(int kind, int bit, std::int32_t word, bool always_good) {
    // Limits the bit to 30, because the two-bit kinds also read bit + 1 and a shift past bit 31 is
    // undefined.
    if (bit < 0 || bit > 30) return kGrey;
    const bool low = (word >> bit) & 1;
    switch (kind) {
        case 0:
            return low ? kAqua : kGrey;
        case 1:
            return low ? kGreen : kRed;
        case 2:
            return always_good ? kGreen : low ? kRed : kGreen;
        // Reading the high bit first, 00 is grey, 01 green, 10 yellow and 11 red. For the word
        // 0x20 and bit 4 the code is 10, so the band is yellow.
        case 3: {
            const bool high = (word >> (bit + 1)) & 1;
            return low ? (high ? kRed : kGreen) : (high ? kYellow : kGrey);
        }
        // Here the low bit alone means green. With it clear, the high bit separates red from
        // yellow.
        default: {
            const bool high = (word >> (bit + 1)) & 1;
            return low ? kGreen : (high ? kRed : kYellow);
        }
    }
}

// Picks the smallest step that is at least a quarter of the span, so labels do not crowd. A span
// of 2000 wants 500 and gets 600. Spans beyond the table get whole days.
std::int32_t Time_Step(std::int32_t span) {
    const std::int32_t wanted = std::max(1, span / 4);
    for (std::int32_t s : kTimeSteps)
        if (s >= wanted) return s;
    return kTimeSteps.back();
}

// Aims at no more than about six intervals. A temperature range of 10 wants 1.67 and gets 2; a
// stability range of 0.02 wants 0.0033 and gets 0.005. Ranges too wide for the table get its last
// permitted step.
float Value_Step(float range, bool stabilities) {
    const std::size_t entries = stabilities ? 12 : kValueSteps.size();
    for (std::size_t i = 0; i < entries; ++i)
        if (kValueSteps[i] >= range / 6) return kValueSteps[i];
    return kValueSteps[entries - 1];
}

// An entry stays null when the newest sample lacks the chart's group or nothing could be rendered,
// and Show_Rendered then leaves that picture alone. Rendering also refits the value ranges in the
// view.
Rendered Render_Charts(Display& d) {
    Rendered r;
    if (!d.W || d.W->HistCount < 0) return r;
    const Housekeeping_Store& w = *d.W;
    for (int chart = 0; chart < Chart_Count; ++chart)
        if (w.Current.Columns & kChartColumn[static_cast<std::size_t>(chart)])
            r.Surfaces[static_cast<std::size_t>(chart)] = Render_Chart(d, chart);
    return r;
}

Sample_Step Prepare_Sample(Display& d) {
    Sample_Step step;
    if (!d.W) return step;
    const Housekeeping_Store& w = *d.W;
    HKD_Chart& view = *d.V;
    if (w.HistCount < 0) return step;
    step.Drawn = true;
    const HKD_Values& v = w.Current;
    // The length of the window is kept when it moves, so a span the user chose survives. Anything
    // under 10 seconds is replaced by 2000.
    std::int32_t span = view.WinEnd - view.WinStart;
    if (span < 10) span = 2000;
    // Index 0 means this is the first sample: it opens the window at its own time and sets
    // starting ranges. No curve can be drawn yet, so the step only asks for cleared charts.
    if (w.HistCount == 0) {
        step.First = true;
        view.WinStart = v.Time;
        view.WinEnd = v.Time + span;
        if (v.Columns & 0x02) {
            view.TempMin = std::max(0.0f, v.Temps[0] - 5.0f);
            view.TempMax = view.TempMin + 5.0f;
        }
        if (v.Columns & 0x04) {
            view.StabMin = 0.0f;
            view.StabMax = 0.02f;
        }
        return step;
    }
    // Moves the window on so that a tenth of it is free to the right. With a span of 2000 and a
    // sample at 6000 it becomes 4200 to 6200. This must come before the rendering below, which
    // reads the new limits.
    if (v.Time >= view.WinEnd) {
        view.WinEnd = v.Time + span / 10;
        view.WinStart = view.WinEnd - span;
        step.Window_Moved = true;
    }
    // Checked only when the sample carries the group, since otherwise the value was not delivered
    // with it.
    step.Temp_Out_Of_Range =
        (v.Columns & 0x02) && Out_Of_Range(w, view, d.Slot, Value_Chart_Of(w, Temps_Chart));
    step.Stab_Out_Of_Range =
        (v.Columns & 0x04) && Out_Of_Range(w, view, d.Slot, Value_Chart_Of(w, Stab_Chart));
    for (int chart = 0; chart < Chart_Count; ++chart) {
        const auto i = static_cast<std::size_t>(chart);
        if (!(v.Columns & kChartColumn[i])) continue;
        const bool rescale = (chart == Temps_Chart && step.Temp_Out_Of_Range) ||
                             (chart == Stab_Chart && step.Stab_Out_Of_Range);
        // A moved window changes every column, so all charts in the sample are rendered again. An
        // exceeded range affects just its own chart, and the others merely gain the new sample.
        if (step.Window_Moved || rescale)
            step.Redrawn.Surfaces[i] = Render_Chart(d, chart);
        else
            step.Incremental[i] = true;
    }
    return step;
}

void Show_Rendered(Display& d, const Rendered& r) {
    if (!d.W) return;
    const HKD_Chart& view = *d.V;
    for (int chart = 0; chart < Chart_Count; ++chart) {
        const plat::BitmapPtr& surface = r.Surfaces[static_cast<std::size_t>(chart)];
        if (!surface) continue;
        plat::Canvas& c = Locked(Hidden(d, chart));
        // A picture rendered before a re-layout no longer fits; the re-layout's redraw follows.
        const bool fits = c.Width() == surface->Width() && c.Height() == surface->Height();
        if (fits) {
            const plat::Rect area = Plot_Interior(chart, c.Width(), c.Height());
            // Copies only the plot area, so the axes and frame already in the image stay until
            // they are redrawn below.
            c.CopyFrom(area.Left, area.Top, surface->Image(), area);
        }
        // Released before the axes are drawn, because each axis function takes the same lock
        // itself.
        c.Unlock();
        if (!fits) continue;
        // The axes follow the picture since the rendering may have changed range and window. The
        // value axis goes first, as its strip reaches down beside the time axis.
        if (chart == Temps_Chart) {
            Draw_Value_Axis(d, chart, view.TempMin, view.TempMax);
            Draw_Time_Axis(d, chart, view.WinStart, view.WinEnd);
        } else if (chart == Stab_Chart) {
            Draw_Value_Axis(d, chart, view.StabMin, view.StabMax);
            Draw_Time_Axis(d, chart, view.WinStart, view.WinEnd);
        }
        Box(d, chart).Invalidate();
    }
}

void Show_Sample(Display& d, const Sample_Step& step) {
    if (!d.W || !step.Drawn) return;
    if (step.First) {
        Clear_Charts(d);
        Show_Panels(d);
        return;
    }
    // A chart has either a redrawn surface or the incremental mark, never both, so no sample is
    // drawn twice.
    Show_Rendered(d, step.Redrawn);
    for (int chart = 0; chart < Chart_Count; ++chart)
        if (step.Incremental[static_cast<std::size_t>(chart)]) Draw_Sample(d, chart, d.W->HistCount);
    Show_Panels(d);
}

// ---- What the pictures hold

void Note_Cleared(Display& d) {
    if (!d.W) return;
    // Also resets the gap list. Base is the newest index, so a replay starts with the next sample
    // to arrive.
    for (hkd::Chart_Note& note : d.V->Notes) note = {d.W->HistCount, false, true};
}

void Note_Rendered(Display& d, const Rendered& r) {
    if (!d.W) return;
    for (int chart = 0; chart < Chart_Count; ++chart) {
        const plat::BitmapPtr& surface = r.Surfaces[Index(chart)];
        // A surface that does not fit is not shown, so the note must go on describing the old
        // picture.
        if (surface && Fits(d, chart, surface)) d.V->Notes[Index(chart)] = {d.W->HistCount, true, true};
    }
}

namespace {

// A step that did not draw the chart: the sample is left out of the replay.
void Note_Gap(hkd::Chart_Note& note, std::int32_t i) {
    // A chart cleared at sample 5 that misses sample 6 simply counts as cleared at 6. This costs
    // no gap entry, so a group that never arrives does not use up the list.
    if (!note.Rendered && note.Gap_Count == 0 && note.Base == i - 1) {
        note.Base = i;  // a cleared chart stays cleared
    } else if (note.Gap_Count < static_cast<int>(note.Gaps.size())) {
        note.Gaps[static_cast<std::size_t>(note.Gap_Count++)] = i;
    } else {
        // With all eight places taken, the missing sample can no longer be recorded, and the
        // picture cannot be rebuilt exactly.
        note.Replayable = false;
    }
}

bool Is_Gap(const hkd::Chart_Note& note, std::int32_t i) {
    // Only the first Gap_Count entries are valid; the rest hold zeros that would pass for sample
    // 0.
    const auto end = note.Gaps.begin() + note.Gap_Count;
    return std::find(note.Gaps.begin(), end, i) != end;
}

}  // namespace

void Note_Step(Display& d, const Sample_Step& step) {
    if (!d.W || !step.Drawn) return;
    if (step.First) {
        Note_Cleared(d);
        return;
    }
    // Before the loop, so that charts redrawn in full already have their new note when the others
    // are examined.
    Note_Rendered(d, step.Redrawn);
    for (int chart = 0; chart < Chart_Count; ++chart) {
        const auto i = Index(chart);
        // Cleared after the sample was stored (a restart, a layout): the step draws it after the
        // clearing.
        hkd::Chart_Note& note = d.V->Notes[i];
        // If a restart at sample 7 noted Base 7, the step still draws 7 into the cleared image.
        // Base becomes 6, and a replay will draw it too.
        if (step.Incremental[i] && !note.Rendered && note.Base >= d.W->HistCount)
            note.Base = d.W->HistCount - 1;
        if (step.Incremental[i]) continue;
        const bool carried = (d.W->Current.Columns & kChartColumn[i]) != 0;
        if (!carried)
            Note_Gap(note, d.W->HistCount);
        else if (!(step.Redrawn.Surfaces[i] && Fits(d, chart, step.Redrawn.Surfaces[i])))
            note.Replayable = false;  // a redraw that was not shown: the picture stayed as it was
    }
}

// Rebuilds the pictures in two stages: the last whole drawing, then the samples that were added to
// it singly. With Base 40, a gap at 43 and the newest at 45, it renders up to 40 and then adds 41,
// 42, 44 and 45.
void Draw_From_Notes(Display& d) {
    if (!d.W) return;
    const Housekeeping_Store& w = *d.W;
    HKD_Chart& view = *d.V;
    const std::int32_t newest = w.HistCount;
    Clear_Charts(d);
    if (newest < 0) return;
    // The whole drawings are rendered on surfaces of this call's own: the display thread may be
    // rendering on the shared ones.
    Display own = d;
    // Together with the surfaces set below, this keeps Surface from falling back on the shared
    // bitmaps. A chart without a picture gets null and is not rendered.
    own.Surface_Store = nullptr;
    for (int chart = 0; chart < Chart_Count; ++chart) {
        const plat::Bitmap* picture = Hidden(d, chart).Picture().get();
        own.Surfaces[Index(chart)] =
            picture ? std::make_shared<plat::Bitmap>(picture->Width(), picture->Height()) : nullptr;
    }
    for (int chart = 0; chart < Chart_Count; ++chart) {
        const hkd::Chart_Note note = view.Notes[Index(chart)];
        // A chart whose picture the history cannot give again is drawn whole, as it now stands.
        const std::int32_t whole = !note.Replayable ? newest
                                   : note.Rendered  ? std::min(note.Base, newest)
                                                    : -1;
        Rendered r;
        // Rendered without autoscaling, because the view must keep the ranges the single segments
        // were drawn with.
        if (whole >= 0) r.Surfaces[Index(chart)] = Render_Chart(own, chart, whole, false);
        Show_Rendered(d, r);
        if (!note.Replayable) {
            // The whole drawing becomes the new starting point, so the chart can be replayed from
            // here on.
            view.Notes[Index(chart)] = {newest, r.Surfaces[Index(chart)] != nullptr, true};
            continue;
        }
        // Starts at sample 0 at the earliest; Draw_Sample skips it, as it has no predecessor.
        for (std::int32_t i = std::max(note.Base, -1) + 1; i <= newest; ++i)
            if (!Is_Gap(note, i)) Draw_Sample(d, chart, i);
    }
}

void Show_Panels(Display& d) {
    if (!d.W) return;
    const Housekeeping_Store& w = *d.W;
    const Readouts& f = d.Panels;
    const HKD_Values& v = w.Current;
    const std::size_t s = Of(d.Slot);
    // A display may lack some of the panels; those pointers are null and are passed over.
    auto show = [](plat::Panel* panel, const std::string& text) {
        if (panel) panel->SetCaption(text);
    };
    // Each group updates its panels only if the sample carries it, so the others keep their last
    // text. The position is also copied into RAD for this slot.
    if (v.Columns & 0x01) {
        RAD.GPS_Longitude[s] = v.Longitude;
        RAD.GPS_Latitude[s] = v.Latitude;
        show(f.Latitude, " " + position_text::Part(v.Latitude, true));
        show(f.Longitude, " " + position_text::Part(v.Longitude, false));
    }
    auto kelvin = [](float t) { return Sprintf(" %5.1f K", static_cast<double>(t)); };
    if (v.Columns & 0x02) {
        show(f.Amb1, kelvin(v.Temps[0]));
        if (RAD.Second_Target[s]) show(f.Amb2, kelvin(v.Temps[1]));
        if (Has_Rec1(d.Slot)) show(f.Rec1, kelvin(v.Temps[2]));
        if (Has_Rec2(d.Slot)) show(f.Rec2, kelvin(v.Temps[3]));
    }
    if (v.Columns & 0x04) {
        auto stability = [](float s) {
            // A negative stability is shown as dashes instead of a number.
            if (s < 0) return std::string("-----");
            // Three decimals below 10 K, one from there on, to keep the text short.
            return Sprintf(s < 10 ? " %5.3f K" : " %5.1f K", static_cast<double>(s));
        };
        if (Has_Rec1(d.Slot)) show(f.Stab1, stability(v.Stab[0]));
        if (Has_Rec2(d.Slot)) show(f.Stab2, stability(v.Stab[1]));
    }
    if (v.Columns & 0x08) show(f.FDCap, Sprintf("%d kB", v.FlashFree));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(v.Time, year, month, day, hour, minute, second);
    show(f.TimeDate, Sprintf("%02d|%02d|%04d -- %s", day, month, year, Sample_Time_Text(v.Time).c_str()));
    show(f.Samples, Sprintf(" %d", w.FileSamples + 1));
    if (f.Alarm) f.Alarm->SetColor(v.Alarm != 0 ? kRed : kGreen);
}

}  // namespace hkd_charts

// ---- Frames and axes (main thread)

using hkd_charts::Axis_Height;
using hkd_charts::Axis_Width;
using hkd_charts::Box;
using hkd_charts::Hidden;

void hkd_charts::Draw_Time_Axis(Display& d, int chart, std::int32_t start, std::int32_t end) {
    if (!d.W) return;
    // A window shorter than 10 seconds is replaced by 0 to 100. The replacement is written back to
    // the view, so curves drawn later use the same scale as this axis.
    if (end - start < 10) {
        start = 0;
        end = 100;
        d.V->WinStart = start;
        d.V->WinEnd = end;
    }
    plat::Canvas& c = hkd_charts::Locked(Hidden(d, chart));
    const int width = c.Width(), height = c.Height();
    const int top = height - Axis_Height;
    c.Brush.Color = hkd_charts::kAqua;
    c.FillRect({Axis_Width + 1, top + 1, width - 1, height - 1});
    // Starts from a default font so that no setting from an earlier drawing, such as rotated text,
    // carries over.
    c.Font = plat::Font{};
    Set_Chart_Font(c);
    c.Pen.Color = plat::colors::Black;
    const std::int32_t step = hkd_charts::Time_Step(end - start);
    const double scale = static_cast<double>(width - Axis_Width) / (end - start);
    // Rounds the start up to a multiple of the step, so labels fall on even times. From 4300 to
    // 6300 the step is 600 and the ticks are 4800, 5400 and 6000.
    const std::int32_t first = start % step == 0 ? start : (start / step + 1) * step;
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, end);
    axis_labels::Label_Row tick_labels(c);
    for (int i = 0; i < ticks.Count; ++i) {
        const auto t = static_cast<std::int32_t>(ticks.Whole(i));
        const int x = Axis_Width + static_cast<int>(std::lround((t - start) * scale));
        c.MoveTo(x, top);
        c.LineTo(x, top + 5);
        // Time within the day; the second remainder keeps it positive for negative times. 4800 is
        // labelled 01:20:00.
        const std::int32_t day = ((t % 86400) + 86400) % 86400;
        const std::string label = Sprintf("%02d:%02d:%02d", day / 3600, day / 60 % 60, day % 60);
        tick_labels.Centred(x, top + 7, label);
    }
    if (d.Time_Title) c.TextOut((width - 10) / 2 - 10, height - 14, Chart_Text(Text_Time_Title, "Time"));
    // Drawn last, so that lines touched by ticks or labels are whole again.
    hkd_charts::Frame(c, width, height, true);
    c.Unlock();
    Box(d, chart).Invalidate();
}

void hkd_charts::Draw_Value_Axis(Display& d, int chart, float min, float max) {
    if (!d.W) return;
    const bool stabilities = chart == Stab_Chart;
    plat::Canvas& c = hkd_charts::Locked(Hidden(d, chart));
    const int width = c.Width(), height = c.Height();
    const int plotHeight = height - Axis_Height;
    // The axis band runs down to the bottom edge, under the time axis's start.
    c.Brush.Color = hkd_charts::kAqua;
    c.FillRect({1, 1, Axis_Width, height - 1});
    c.Font = plat::Font{};
    Set_Chart_Font(c);
    c.Pen.Color = plat::colors::Black;
    // An empty range gets no ticks, which also avoids dividing by zero below; strip, title and
    // frame are still drawn.
    if (max > min) {
        const float step = hkd_charts::Value_Step(max - min, stabilities);
        float first = min;
        if (min != 0) {
            const float k = std::round(min / step);
            // If min lies within 2 percent of a step from a multiple, that multiple is the first
            // tick, so rounding errors do not lose it. Otherwise the next one up is used: 289.3
            // with step 2 starts at 290.
            first =
                std::fabs(min - k * step) <= 0.02f * step ? k * step : (std::floor(min / step) + 1) * step;
        }
        // The small addition keeps a tick that falls on max from being lost to float rounding.
        const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, max + step * 1e-3f);
        for (int i = 0; i < ticks.Count; ++i) {
            const auto v = static_cast<float>(ticks[i]);
            // The same mapping as Y_Of, so ticks line up with the curves.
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
    const std::string title = stabilities ? Chart_Text(d.Stab_Title_Text, d.Stab_Title)
                                          : Chart_Text(d.Temps_Title_Text, d.Temps_Title);
    // The text runs upwards from its starting point, so starting half its length below the middle
    // centres it.
    c.TextOut(1, plotHeight / 2 + c.TextWidth(title) / 2, title);
    c.Font.Escapement = 0;
    hkd_charts::Frame(c, width, height, true);
    c.Unlock();
    Box(d, chart).Invalidate();
}

// This and the three methods below draw on the master's page whichever object they are called on,
// using the limits passed in rather than the object's own.
void HKD_Chart::draw_Temps_time_axis(std::int32_t start, std::int32_t end) {
    hkd_charts::Display d = hkd_charts::Master_Display();
    hkd_charts::Draw_Time_Axis(d, hkd_charts::Temps_Chart, start, end);
}

void HKD_Chart::draw_Stab_time_axis(std::int32_t start, std::int32_t end) {
    hkd_charts::Display d = hkd_charts::Master_Display();
    hkd_charts::Draw_Time_Axis(d, hkd_charts::Stab_Chart, start, end);
}

void HKD_Chart::draw_Temps_value_axis(float min, float max) {
    hkd_charts::Display d = hkd_charts::Master_Display();
    hkd_charts::Draw_Value_Axis(d, hkd_charts::Temps_Chart, min, max);
}

void HKD_Chart::draw_Stab_value_axis(float min, float max) {
    hkd_charts::Display d = hkd_charts::Master_Display();
    hkd_charts::Draw_Value_Axis(d, hkd_charts::Stab_Chart, min, max);
}

void hkd_charts::Clear_Charts(Display& d) {
    if (!d.W) return;
    const HKD_Chart& view = *d.V;
    for (int chart = 0; chart < Chart_Count; ++chart) {
        // Each image is locked just for its own clearing, since the axis functions called
        // afterwards lock it again.
        plat::Canvas& c = Locked(Hidden(d, chart));
        c.Brush.Color = plat::colors::White;
        c.FillRect({0, 0, c.Width(), c.Height()});
        Frame(c, c.Width(), c.Height(), Is_Value_Chart(chart));
        c.Unlock();
    }
    // The value axes first: the first time label may reach into the value axis's strip.
    Draw_Value_Axis(d, Temps_Chart, view.TempMin, view.TempMax);
    Draw_Value_Axis(d, Stab_Chart, view.StabMin, view.StabMax);
    Draw_Time_Axis(d, Temps_Chart, view.WinStart, view.WinEnd);
    Draw_Time_Axis(d, Stab_Chart, view.WinStart, view.WinEnd);
    for (int chart = 0; chart < Chart_Count; ++chart) Box(d, chart).Invalidate();
}

namespace {

// The span list names the span the charts use: a re-layout keeps the span the user chose, a reset
// shows the 2000 s it restores.
void Show_Span(plat::ComboBox& list, std::int32_t span) {
    // Compares the leading number of each entry. If none equals the span, the selection stays as
    // it is.
    for (int i = 0; i < list.ItemCount(); ++i)
        if (std::atoi(list.Item(i).c_str()) == span) {
            list.SetItemIndex(i);
            return;
        }
}

}  // namespace

void HKD_Chart::draw_chart(int reset) {
    if (!Form1) return;
    // Any nonzero value restores the start window and ranges; with 0 the charts are cleared but
    // keep their present limits.
    if (reset) {
        WinStart = 0;
        WinEnd = 2000;
        TempMin = 250;
        TempMax = 320;
        StabMin = 0;
        StabMax = 0.02f;
    }
    hkd_charts::Display d = hkd_charts::Master_Display();
    // Noted even when the page is hidden, because Draw_From_Notes later depends on it to leave out
    // the samples before the clearing.
    hkd_charts::Note_Cleared(d);
    if (hidden_pages::Housekeeping_Shown())
        hkd_charts::Clear_Charts(d);
    else
        hidden_pages::Housekeeping_Missed();
    Show_Span(Form1->HKDTempsCB, WinEnd - WinStart);
}

void HKD_Chart::options_changed() {
    if (!Form1) return;
    // Text without a leading number gives 0, which neither branch below accepts, so the charts
    // stay unchanged.
    const std::int32_t span = std::atoi(Form1->HKDTempsCB.Text().c_str());
    if (Set_Span(span)) {
        // Only the window changes here; the display thread renders the charts when it handles the
        // request.
        live::Post_Request(Store.DispFlags, hkd::Request_Redraw, Store.hStartDispHKD);
    } else if (Store.HistCount < 0 && span > 0) {
        // Nothing is drawn yet; the first sample opens its window with the span chosen here.
        WinEnd = WinStart + span;
    }
}
