// The two channel-voltage charts of the diagnostics window (master and slave): their set-up,
// the time and value axes, the segment of each new live sample with the quarter-span scroll at
// the right edge, and the full redraws of a live recording or a loaded file. Each chart is drawn
// into its hidden image, which the paint box shows.
#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "diagnostics/TDiag.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"
#include "live/radiometric/BRTPanelDrawing.h"
#include "shell/TForm1.h"

namespace {

// Both bands are cut from the image, so the plot covers x from 50 and y from 0 to the height minus
// 30; an image of 776 by 480 leaves 726 by 450 pixels for the curves.
constexpr int kLeft = 50;    // the value-label band
constexpr int kBottom = 30;  // the time-label band
constexpr plat::Color kLiveColours[4] = {plat::colors::Blue, plat::colors::Green, plat::colors::Red,
                                         plat::colors::Aqua};
constexpr plat::Color kRedrawColours[4] = {plat::colors::Blue, plat::colors::Lime, plat::colors::Red,
                                           plat::colors::Aqua};
// Label steps in millivolts, the unit of DiagValueMin and DiagValueSpan.
constexpr int kValueSteps[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};

void Axis_Font(plat::Canvas& c) {
    Set_Chart_Font(c);
    c.Font.Color = plat::colors::Blue;
}

// trunc of a product of single-precision factors, kept inside the integer range.
int Trunc(double v) {
    // NaN would pass through clamp unchanged, and casting it to int is undefined, so a non-finite
    // product counts as 0.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e6, 1.0e6));
}

// A segment cut at the bottom edge yb; false when both ends lie below it.
bool Clip_Bottom(int& x1, int& y1, int& x2, int& y2, int yb) {
    // Rows grow downwards, so a y above yb lies in the time band. After this test at most one end
    // is below the edge, which keeps the divisors non-zero. With yb 450, the segment from (100,
    // 500) to (200, 400) starts at (150, 450) after the cut.
    if (y1 > yb && y2 > yb) return false;
    if (y1 > yb) x1 += Trunc(static_cast<float>(y1 - yb) / static_cast<float>(y1 - y2) * (x2 - x1)), y1 = yb;
    if (y2 > yb) x2 -= Trunc(static_cast<float>(y2 - yb) / static_cast<float>(y2 - y1) * (x2 - x1)), y2 = yb;
    return true;
}

}  // namespace

// ---- Geometry and helpers

int TDiag::Chart_Width() const {
    return MADiagHidden.Width();
}
int TDiag::Chart_Height() const {
    return MADiagHidden.Height();
}

plat::Bitmap& TDiag::Hidden(int ms) {
    return ms == 0 ? MADiagHidden : SLDiagHidden;
}

plat::PaintBox& TDiag::Chart_Box(int ms) {
    return ms == 0 ? MADiagPB : SLDiagPB;
}

// Turns volts into an image row: the value is taken in millivolts above DiagValueMin and scaled so
// that DiagValueSpan fills the plot height. With minimum 0, span 5000 and 450 rows, 2.5 V gives
// row 225. Values under the minimum give rows below the plot, which Clip_Bottom cuts.
int TDiag::Value_Y(float v) const {
    const int ph = Chart_Height() - kBottom;
    return ph - Trunc((v * 1000 - static_cast<float>(DiagValueMin)) * static_cast<float>(ph) /
                      static_cast<float>(DiagValueSpan));
}

// Turns seconds into an image column, with DiagTimeOrigin at the plot's left edge. For origin 0,
// span 100 and a plot of 726 pixels, second 50 gives 50 + 363 = 413.
int TDiag::Time_X(float t) const {
    return kLeft + Trunc((t - static_cast<float>(DiagTimeOrigin)) *
                         static_cast<float>(Chart_Width() - kLeft) / static_cast<float>(DiagTimeSpan));
}

bool TDiag::Slave_Shown_In_Charts() const {
    // In mode 2 a loaded file is on the charts, so the file decides and the current connection
    // does not matter.
    if (DiagChartMode == 2) return !File_Is_Old && FileStore.VLT_Slave_Present != 0;
    return RAD.Slave_Connected != 0;
}

// Whether the line of source s on a slot's chart is drawn: a detector needs channels in its
// receiver (the file's counts for a loaded file).
bool TDiag::Line_Drawn(int ms, int s) const {
    const std::int32_t k = DiagSourceKind[static_cast<std::size_t>(s)];
    if (k == 0) return false;
    if (!voltage::Is_Detector(k)) return true;
    return Chart_Channels(ms, k) > 0;
}

// Kind 1 is counted on receiver 1 and other kinds on receiver 2, so callers check for a detector
// first. An old file gets the full number of channels.
int TDiag::Chart_Channels(int ms, std::int32_t kind) const {
    if (DiagChartMode == 2) {
        if (File_Is_Old) return voltage::Channels;
        if (kind == 1) return ms == 0 ? FileStore.VLT_Rec1_Channels : FileStore.VLT_Rec1_Channels_S;
        return ms == 0 ? FileStore.VLT_Rec2_Channels : FileStore.VLT_Rec2_Channels_S;
    }
    return std::clamp(kind == 1 ? RAD.Rec1_Channels[static_cast<std::size_t>(ms)]
                                : RAD.Rec2_Channels[static_cast<std::size_t>(ms)],
                      0, voltage::Channels);
}

// Gives the column of the source's values to draw. A source that is not a detector is drawn from
// column 0; for a detector the user's choice is clamped, so it stays a valid index.
int TDiag::Chart_Channel(int ms, int s) const {
    const std::int32_t k = DiagSourceKind[static_cast<std::size_t>(s)];
    if (!voltage::Is_Detector(k)) return 0;
    const int chosen =
        k == 1 ? (ms == 0 ? DiagChanRec1 : DiagChanRec1_S) : (ms == 0 ? DiagChanRec2 : DiagChanRec2_S);
    return std::clamp(chosen, 0, voltage::Channels - 1);
}

// The picture is already in the hidden image; this asks the visible box to paint it. A file
// follows the master/slave toggle, a live recording the selected radiometer.
void TDiag::Refresh_Shown_Chart() {
    const int shown = DiagChartMode == 2 ? DiagShowSlave : Selected_Radiometer;
    Chart_Box(shown & 1).Invalidate();
}

// Touches the plot rectangle alone: the axis labels stay, so a moved origin or scale needs the
// axes drawn as well.
void TDiag::Clear_Plot_Areas() {
    const int slots = Slave_Shown_In_Charts() ? 2 : 1;
    for (int ms = 0; ms < slots; ++ms) {
        plat::Canvas& c = Hidden(ms).Canvas();
        Fill_Area(c, plat::colors::White, {kLeft, 0, Chart_Width(), Chart_Height() - kBottom});
        Frame_Area(c, {kLeft, 0, Chart_Width(), Chart_Height() - kBottom});
    }
}

// ---- Set-up and axes

void TDiag::init_voltage_charts() {
    // Set-up is done while the mode is 0; once a recording or a file has taken the charts, a call
    // leaves samples and view alone.
    if (DiagChartMode != 0) return;
    const int W = Chart_Width(), H = Chart_Height();
    for (int ms = 0; ms < 2; ++ms) {
        if (ms == 1 && RAD.Slave_Connected == 0) break;
        plat::Canvas& c = Hidden(ms).Canvas();
        Fill_Area(c, plat::colors::White, {0, 0, W, H});
        Fill_Area(c, plat::colors::Aqua, {0, H - kBottom, W, H});
        Fill_Area(c, plat::colors::Aqua, {0, 0, kLeft, H});
        Axis_Font(c);
        const std::string time = ms == 0 ? Chart_Text(702, "Time") : "Time";
        const std::string value = ms == 0 ? Chart_Text(649, "Channel Voltage [V]") : "Channel Voltage [V]";
        c.TextOut(kLeft + (W - kLeft - c.TextWidth(time)) / 2, H - 14, time);
        const int tw = c.TextWidth(value);
        // The width is measured before the font is turned by 90 degrees (900 tenths). Turned text
        // runs upwards, so y is its lower end: a title of 100 pixels in an image of 480 rows
        // starts at row 275 and ends at 175, centred on the plot.
        c.Font.Escapement = 900;
        c.TextOut(1, H - ((H - kBottom - tw) / 2 + kBottom), value);
        c.Font.Escapement = 0;
        Frame_Area(c, {kLeft, 0, W, H - kBottom});
    }
    DiagTimeOrigin = 0;
    DiagSampleCount = 0;
    DiagSubSampleCount = 0;
    std::fill(&DiagSums_M[0][0], &DiagSums_M[0][0] + 40, 0.0f);
    std::fill(&DiagSums_S[0][0], &DiagSums_S[0][0] + 40, 0.0f);
    DiagValueMin = 0;
    DiagValueSpan = 5000;
    draw_Time_Axis(0, DiagTimeSpan);
    draw_Value_Axis(0, 5000);
    DiagIntTimeIndex = DiagIntTime.ItemIndex();
    DiagTimerMA.SetInterval(1000);
    // atoi skips the leading blank and stops at the unit, so " 5 sec" gives 5; the lower bound of
    // 1 keeps the time advancing if the text is unreadable.
    DiagIntSeconds = std::max(1, std::atoi(DiagIntTime.Text().c_str()));
    DiagLastX = 0;
    DiagLastTime = 0;
    // Comes after origin, span and minimum are set, because it stores them as the bottom view of
    // the zoom stack.
    Restart_Zoom_Stack();
    for (int s = 0; s < 4; ++s) DiagSource[s]->SetItemIndex(DiagSourceKind[static_cast<std::size_t>(s)]);
}

void TDiag::draw_Time_Axis(std::int32_t from, std::int32_t to) {
    const int W = Chart_Width(), H = Chart_Height();
    // At least 1, as the range divides below.
    const std::int32_t range = std::max<std::int32_t>(1, to - from);
    const std::int32_t step = brt_drawing::Time_Tick_Step(range, 10);
    for (int ms = 0; ms < (Slave_Shown_In_Charts() ? 2 : 1); ++ms) {
        plat::Canvas& c = Hidden(ms).Canvas();
        // The tick strip starts at kLeft so that the lowest value label, which can reach under the
        // plot, survives. The label strip takes the full width, because a label centred near the
        // left edge sticks out of the plot.
        Fill_Area(c, plat::colors::Aqua, {kLeft, H - kBottom, W, H - 24});
        Fill_Area(c, plat::colors::Aqua, {0, H - 24, W, H - 12});
        Axis_Font(c);
        c.Pen.Color = plat::colors::Black;
        axis_labels::Label_Row labels(c);
        // Counted in 64 bits, so that adding the step near the largest 32-bit time cannot wrap.
        for (std::int64_t t = brt_drawing::First_Time_Tick(from, step); t <= to; t += step) {
            const int x = kLeft + Trunc(static_cast<double>(t - from) * (W - kLeft) / range);
            c.MoveTo(x, H - kBottom);
            c.LineTo(x, H - 25);
            const auto v = static_cast<std::int32_t>(t);
            // From one day on the days stand in front: 90061 seconds is shown as 1|01:01:01.
            const std::string label =
                v < 86400 ? Sprintf("%02d:%02d:%02d", v / 3600, v / 60 % 60, v % 60)
                          : Sprintf("%d|%02d:%02d:%02d", v / 86400, v / 3600 % 24, v / 60 % 60, v % 60);
            labels.Centred(x, H - 25, label);
        }
        Frame_Area(c, {kLeft, 0, W, H - kBottom});
    }
    Refresh_Shown_Chart();
}

void TDiag::draw_Value_Axis(std::int32_t from, std::int32_t to) {
    const int H = Chart_Height();
    const std::int32_t range = std::max<std::int32_t>(1, to - from);
    const int step = Step_For(kValueSteps, std::max<std::int32_t>(1, range / 5));
    for (int ms = 0; ms < (Slave_Shown_In_Charts() ? 2 : 1); ++ms) {
        plat::Canvas& c = Hidden(ms).Canvas();
        // Starts at column 13 to spare the upright axis title, and ends a few rows below the plot,
        // where the lowest label can reach.
        Fill_Area(c, plat::colors::Aqua, {13, 0, kLeft, H - 26});
        Axis_Font(c);
        c.Pen.Color = plat::colors::Black;
        for (std::int64_t v = brt_drawing::First_Time_Tick(from, step); v <= to; v += step) {
            // The tick sits one row above the row Value_Y gives: 0 mV at minimum 0 is row 449 of
            // 480. The top tick, 5000 of 5000, comes to -1, which is why the label's row is held
            // at 0 or more.
            const int y = H - Trunc(static_cast<double>(v - from) * (H - kBottom) / range) - 31;
            c.MoveTo(49, y);
            c.LineTo(44, y);
            const std::string label = Sprintf("%5.3f", static_cast<double>(v) * 0.001);
            c.TextOut(44 - c.TextWidth(label), std::max(0, y - 6), label);
        }
        Frame_Area(c, {kLeft, 0, Chart_Width(), H - kBottom});
    }
    Refresh_Shown_Chart();
}

// ---- The live plot

void TDiag::plot_new_sample(const float (&master)[4][10], const float (&slave)[4][10]) {
    // Has to run before store_new_sample for the same sample: the time used here is DiagLastTime
    // plus one period, and store_new_sample then advances DiagLastTime. The other way round the
    // point would land one period too far right.
    if (DiagChartMode != 1 || DiagSampleCount >= voltage::Capacity) return;
    const int W = Chart_Width(), H = Chart_Height();
    const bool withSlave = RAD.Slave_Connected != 0;
    int yNew[2][4]{};
    for (int s = 0; s < 4; ++s) {
        yNew[0][s] = Value_Y(master[s][Chart_Channel(0, s)]);
        if (withSlave) yNew[1][s] = Value_Y(slave[s][Chart_Channel(1, s)]);
    }
    const auto t = static_cast<float>(DiagLastTime + DiagIntSeconds);
    int x = Time_X(t);
    // At the right edge the view moves on by a quarter of the span. With span 100 and a plot of
    // 726 pixels the shift is 25 s and p is 181, so a sample at x 776 moves to 595. The new point
    // and DiagLastX move by the same p as the picture, so that the segment joins the scrolled
    // curve.
    if (x >= W - 1) {
        const std::int32_t shift = DiagTimeSpan / 4;
        DiagTimeOrigin += shift;
        const int p = Trunc(static_cast<float>(shift) * static_cast<float>(W - kLeft) /
                            static_cast<float>(DiagTimeSpan));
        x -= p;
        DiagLastX -= p;
        scroll_voltage_charts(p);
        draw_Time_Axis(DiagTimeOrigin, DiagTimeOrigin + DiagTimeSpan);
    }
    // The first sample has no point to start from; it just leaves its rows for the next one.
    if (DiagSampleCount > 0) {
        for (int ms = 0; ms < (withSlave ? 2 : 1); ++ms) {
            plat::Canvas& c = Hidden(ms).Canvas();
            const std::int32_t* lastY = ms == 0 ? DiagLastY_M : DiagLastY_S;
            for (int s = 0; s < 4; ++s) {
                if (!Line_Drawn(ms, s)) continue;
                // DiagLastX counts from the plot's left edge, x from the image's.
                int x1 = DiagLastX + kLeft, y1 = lastY[s], x2 = x, y2 = yNew[ms][s];
                if (!Clip_Bottom(x1, y1, x2, y2, H - kBottom)) continue;
                c.Pen.Color = kLiveColours[s];
                c.MoveTo(x1, y1);
                c.LineTo(x2, y2);
            }
        }
        Refresh_Shown_Chart();
    }
    for (int s = 0; s < 4; ++s) {
        DiagLastY_M[s] = yNew[0][s];
        if (withSlave) DiagLastY_S[s] = yNew[1][s];
    }
    if (DiagSampleCount > 0) DiagLastX = x - kLeft;
}

void TDiag::store_new_sample(const float (&master)[4][10], const float (&slave)[4][10]) {
    // A file loaded or the limit reached while the pass ran: the sample has no place.
    if (DiagChartMode != 1 || DiagSampleCount >= voltage::Capacity) return;
    const int n = DiagSampleCount;
    const bool withSlave = RAD.Slave_Connected != 0;
    for (int s = 0; s < 4; ++s) {
        const std::int32_t k = DiagSourceKind[static_cast<std::size_t>(s)];
        for (int ms = 0; ms < (withSlave ? 2 : 1); ++ms) {
            voltage::Samples& buffer = ms == 0 ? DiagValues_M : DiagValues_S;
            const float(&values)[4][10] = ms == 0 ? master : slave;
            // A detector fills one slot per channel of its receiver, another source just the
            // first; the remaining slots of this sample keep their old contents.
            const int channels = voltage::Is_Detector(k) ? Chart_Channels(ms, k) : 1;
            for (int c = 0; c < channels; ++c) buffer[voltage::Index(s, c, n)] = values[s][c];
        }
    }
    DiagLastTime += DiagIntSeconds;
    DiagTimes[static_cast<std::size_t>(n)] = static_cast<float>(DiagLastTime);
    // Raised last, when the time and the values at n are written.
    DiagSampleCount = n + 1;
}

void TDiag::scroll_voltage_charts(int pixels) {
    Scroll_Chart(0, pixels);
    if (RAD.Slave_Connected != 0) scroll_slave_chart(pixels);
}

void TDiag::scroll_slave_chart(int pixels) {
    Scroll_Chart(1, pixels);
}

void TDiag::Scroll_Chart(int ms, int p) {
    const int W = Chart_Width(), H = Chart_Height();
    plat::Bitmap& hidden = Hidden(ms);
    plat::Bitmap& work = ms == 0 ? MADiagHidden2 : SLDiagHidden2;
    const plat::Rect plot{kLeft, 0, W - 1, H - kBottom};
    // The shift goes through the work image, as source and target would overlap within one bitmap.
    // Afterwards the p columns at the right are white; a shift as wide as the plot leaves it
    // blank.
    work.Canvas().CopyFrom(kLeft, 0, hidden.Canvas(), plot);
    Fill_Area(hidden.Canvas(), plat::colors::White, plot);
    if (p < W - 1 - kLeft)
        hidden.Canvas().CopyFrom(kLeft, 0, work.Canvas(), {kLeft + p, 0, W - 1, H - kBottom});
    // The moved pixels include parts of the frame, so it is drawn again.
    Frame_Area(hidden.Canvas(), {kLeft, 0, W, H - kBottom});
    if ((Selected_Radiometer & 1) == ms) Chart_Box(ms).Invalidate();
}

// ---- Full redraws

void TDiag::Draw_Curves(int first, int last, bool window) {
    // Samples from first to last, both included, are drawn with the current origin, span and value
    // window; clearing and axes are left to the callers. With no samples last is -1 and the loop
    // does not run.
    const int H = Chart_Height();
    const int slots = Slave_Shown_In_Charts() ? 2 : 1;
    for (int ms = 0; ms < slots; ++ms) {
        plat::Canvas& c = Hidden(ms).Canvas();
        const voltage::Samples& buffer = ms == 0 ? DiagValues_M : DiagValues_S;
        for (int s = 0; s < 4; ++s) {
            if (!Line_Drawn(ms, s)) continue;
            c.Pen.Color = kRedrawColours[s];
            const int channel = Chart_Channel(ms, s);
            int px = 0, py = 0;
            bool started = false;
            for (int i = first; i <= last; ++i) {
                if (window && !Sample_In_File_Window(i)) continue;
                int x = Time_X(DiagTimes[static_cast<std::size_t>(i)]);
                int y = Value_Y(buffer[voltage::Index(s, channel, i)]);
                if (started) {
                    // Copies are clipped while px and py keep the true point; going on from a cut
                    // end would bend the next segment.
                    int x1 = px, y1 = py, x2 = x, y2 = y;
                    if (Clip_Bottom(x1, y1, x2, y2, H - kBottom)) {
                        c.MoveTo(x1, y1);
                        c.LineTo(x2, y2);
                    }
                }
                px = x;
                py = y;
                started = true;
            }
        }
    }
}

bool TDiag::Sample_In_File_Window(int i) const {
    const float t = DiagTimes[static_cast<std::size_t>(i)];
    return t >= static_cast<float>(DiagTimeOrigin) && t <= static_cast<float>(DiagTimeOrigin + DiagTimeSpan);
}

// Lets live plotting go on after a redraw by working out the last column and rows again for the
// new scale. It must follow the change of origin, and it uses the channels chosen now.
void TDiag::Take_Last_Points() {
    DiagLastX = Trunc(static_cast<float>(DiagLastTime - DiagTimeOrigin) *
                      static_cast<float>(Chart_Width() - kLeft) / static_cast<float>(DiagTimeSpan));
    if (DiagSampleCount <= 0) return;
    const int n = DiagSampleCount - 1;
    for (int s = 0; s < 4; ++s) {
        DiagLastY_M[s] = Value_Y(DiagValues_M[voltage::Index(s, Chart_Channel(0, s), n)]);
        DiagLastY_S[s] = Value_Y(DiagValues_S[voltage::Index(s, Chart_Channel(1, s), n)]);
    }
}

void TDiag::redraw_live_from_start() {
    Clear_Plot_Areas();
    DiagTimeOrigin = 0;
    Draw_Curves(0, DiagSampleCount - 1, false);
    Take_Last_Points();
    Refresh_Shown_Chart();
}

void TDiag::redraw_live_recent() {
    Clear_Plot_Areas();
    // The newest sample is put at four fifths of the width, which leaves room before the next
    // scroll. With span 100 and last time 250 the origin is 170. The callers come here when the
    // last time exceeds the span, so the origin is above 0.
    DiagTimeOrigin = Trunc(static_cast<float>(DiagLastTime) - 0.8f * static_cast<float>(DiagTimeSpan));
    int first = 0;
    while (first < DiagSampleCount &&
           DiagTimes[static_cast<std::size_t>(first)] < static_cast<float>(DiagTimeOrigin))
        ++first;
    Draw_Curves(first, DiagSampleCount - 1, false);
    Take_Last_Points();
    Refresh_Shown_Chart();
}

void TDiag::redraw_file_from_start() {
    DiagTimeOrigin = 0;
    // The reset during loading sets the count to 0; the number of loaded samples was saved
    // beforehand and is put back here.
    DiagSampleCount = DiagLoadedCount;
    MADiagSamp.SetCaption(Sprintf("%d", DiagSampleCount));
    // Stays -1 if the first sample already lies past the span, and then nothing is drawn.
    int last = -1;
    while (last + 1 < DiagSampleCount &&
           DiagTimes[static_cast<std::size_t>(last + 1)] <= static_cast<float>(DiagTimeSpan))
        ++last;
    Draw_Curves(0, last, false);
    Refresh_Shown_Chart();
}

void TDiag::redraw_file_window() {
    Draw_Curves(0, DiagSampleCount - 1, true);
    Refresh_Shown_Chart();
}

// The axes come last, because the live redraws choose DiagTimeOrigin themselves; in a live
// recording an origin set by the caller is therefore replaced.
void TDiag::redraw_view() {
    Clear_Plot_Areas();
    if (DiagChartMode == 1) {
        if (DiagLastTime > DiagTimeSpan)
            redraw_live_recent();
        else
            redraw_live_from_start();
    } else {
        redraw_file_window();
    }
    draw_Time_Axis(DiagTimeOrigin, DiagTimeOrigin + DiagTimeSpan);
    draw_Value_Axis(DiagValueMin, DiagValueMin + DiagValueSpan);
}

void TDiag::change_time_span() {
    DiagTimeSpanIndex = std::clamp(DiagDetVoltsTime.ItemIndex(), 0, 12);
    DiagTimeSpan = Span_Of_Item(DiagTimeSpanIndex);
    redraw_recording(true);
    draw_Time_Axis(DiagTimeOrigin, DiagTimeOrigin + DiagTimeSpan);
}

void TDiag::redraw_after_channel_change() {
    redraw_recording(false);
    MADiagPB.Invalidate();
}

void TDiag::redraw_recording(bool newSpan) {
    Clear_Plot_Areas();
    // Without samples the cleared plot is the whole result.
    if (DiagSampleCount <= 0) return;
    if (DiagChartMode == 1) {
        if (DiagLastTime > DiagTimeSpan)
            redraw_live_recent();
        else
            redraw_live_from_start();
        return;
    }
    // A loaded file drawn anew from its start; a new span is a view the zoom stack steps back to.
    if (newSpan) Push_View();
    redraw_file_from_start();
}

void TDiag::Paint_Chart(int ms) {
    plat::PaintBox& box = Chart_Box(ms);
    const plat::Bitmap& hidden = Hidden(ms);
    box.Canvas().CopyFrom(0, 0, hidden.Image(), {0, 0, hidden.Width(), hidden.Height()});
}
