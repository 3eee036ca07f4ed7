// The three calibration plots of the inspection window, one family of routines: value axis,
// time axis, value range fitted to the entries of the visible window, and the series of one
// channel with optional sample markers; the channel and quantity choices redraw their plot.
#include <algorithm>
#include <cmath>
#include <utility>

#include "base/TextFormat.h"
#include "calibration/CalibrationWindow.h"
#include "calibration/TInspCals.h"
#include "calibration/TSkyDipFit.h"
#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"

namespace {

// Draws each plot into its hidden picture and then invalidates the paint box, so the screen copy
// follows later. Entries_Drawn turns the time window into a range of entry indices; fit_Range
// derives the value range from those entries, and draw_Series joins the same entries by lines.
// Both map values with the axis limits and times with the window held in the plot's binding, so
// the limits must be set before the series is drawn. Redraw_Plot runs the whole chain, while a
// channel choice repeats only the steps that depend on the channel.
constexpr int kAxisStrip = 50, kBottom = 30;
// The steps must ascend, because the axis routines take the first one that is large enough.
const double kGainSteps[] = {0.00001, 0.00005, 0.0001, 0.0002, 0.0005, 0.001, 0.002, 0.005, 0.01, 0.02};
const double kKelvinSteps[] = {1, 2, 5, 10, 20, 50, 100, 200};
const std::int32_t kTimeSteps[] = {1,     2,     5,     10,     20,     30,     60,
                                   120,   300,   600,   1200,   1800,   3600,   7200,
                                   18000, 36000, 86400, 172800, 432000, 864000, 1728000};

// What differs between the V/K and kelvin scales. emptySpan replaces a span of zero, snap is how
// near a round value the axis minimum must lie to be labelled itself, and leastSpan keeps the
// fitted range of a flat series from collapsing.
struct Scale {
    const double* steps;
    int count;
    double emptySpan, snap;
    const char* format;
    float leastSpan;
};
// The counts 10 here and 8 below must equal the lengths of the step arrays, as the search for a
// step runs to them.
const Scale kGainScale{kGainSteps, 10, 0.001, 0.001, "%7.5f", 0.00005f};
const Scale kKelvinScale{kKelvinSteps, 8, 10.0, 1.0, "%6.1f", 2.0f};

}  // namespace

// Both the axis format and the step table hang on this, so a new quantity needs its mode handled
// here as well as in Plot_Values.
bool TInspCals::Kelvin_Scale(int k) const {
    return (k == NoisePlot && NoisePlotMode == 1) || (k == TipPlot && TipPlotMode != 0);
}

// The values lie entry by entry, so channel c of entry i is at i * Channels() + c. The pointer
// returned is never null; Entries_Drawn checks the size before anyone indexes.
const std::vector<float>* TInspCals::Plot_Values(int k) const {
    switch (k) {
        case GainPlot:
            return &GainCalGain;
        case NoisePlot:
            return NoisePlotMode == 1 ? &NoiseCalTsys : &NoiseCalGain;
        default:
            return TipPlotMode == 1 ? &TipCalTsys : TipPlotMode == 2 ? &TipCalTnoise : &TipCalGain;
    }
}

// Scans the times forward, which relies on them ascending. With times 0, 10, 20, 30, 40, 50 and a
// window of 15 to 25, first is 2 and m is 3, giving entries 1 to 4: the neighbours outside let the
// line run on to both edges.
bool TInspCals::Entries_Drawn(int k, int channel, int& i0, int& i1) const {
    const Plot_Binding p = const_cast<TInspCals*>(this)->Plot(k);
    // The entries the log held, which a damaged count cannot raise.
    const int n = std::min(*p.Count, k == GainPlot ? GainStored : k == NoisePlot ? NoiseStored : TipStored);
    const std::vector<std::int32_t>& t = *p.Times;
    if (n < 2 || static_cast<int>(t.size()) < n) return false;
    // Only a channel of this log whose values every drawn entry holds.
    const auto C = static_cast<std::size_t>(std::max(Channels(), 0));
    if (channel < 0 || static_cast<std::size_t>(channel) >= C ||
        Plot_Values(k)->size() < static_cast<std::size_t>(n) * C)
        return false;
    const std::int32_t S = *p.TimeStart, E = *p.TimeEnd;
    int first = 0;
    while (first < n && t[static_cast<std::size_t>(first)] < S) ++first;
    // The whole log lies before the window; its last two entries still give fit_Range something to
    // work on.
    if (first == n) {
        i0 = n - 2;
        i1 = n - 1;
        return true;
    }
    i0 = std::max(0, first - 1);
    // No entry falls inside the window, so a single entry is returned: the range is fitted to it
    // and draw_Series has no pair to join.
    if (t[static_cast<std::size_t>(first)] >= E) {
        i1 = i0;
        return true;
    }
    int m = first + 1;
    while (m < n && t[static_cast<std::size_t>(m)] < E) ++m;
    // m is the first entry at or past the window's end, or n when there is none; the index is held
    // at n - 1 in either case.
    i1 = m == n ? n - 1 : (m < n - 1 ? m + 1 : m);
    return true;
}

bool TInspCals::fit_Range(int k, int channel, float& min, float& max) {
    int i0 = 0, i1 = 0;
    if (!Entries_Drawn(k, channel, i0, i1)) return false;
    const std::vector<float>& v = *Plot_Values(k);
    const int C = Channels();
    // These starting values presume values between 0 and 10000.
    float lo = 10000.0f, hi = 0.0f;
    for (int i = i0; i <= i1; ++i) {
        const float x = v[static_cast<std::size_t>(i * C + channel)];
        if (x < lo) lo = x;
        if (x > hi) hi = x;
    }
    const Scale& s = Kelvin_Scale(k) ? kKelvinScale : kGainScale;
    // Leaves a tenth of the span free above and below, but never goes under zero. Values from 20
    // to 40 K give an axis of 18 to 42 K; a flat series at 100 K is widened to 2 K and gives 99.8
    // to 102.2 K.
    const float span = std::max(hi - lo, s.leastSpan);
    max = lo + 1.1f * span;
    min = std::max(0.0f, max - 1.2f * span);
    return true;
}

void TInspCals::draw_Value_Axis(int k, float min, float max) {
    Plot_Binding p = Plot(k);
    plat::Canvas& c = p.Hidden->Canvas();
    const int H = c.Height();
    Fill_Area(c, plat::colors::Aqua, {0, 0, kAxisStrip, H - 26});
    const Scale& s = Kelvin_Scale(k) ? kKelvinScale : kGainScale;
    double span = static_cast<double>(max) - static_cast<double>(min);
    // A zero span would otherwise divide by zero in yscale.
    if (span == 0) span = s.emptySpan;
    // Takes the smallest step of at least a tenth of the span, so a span of 45 K gives 5 K. A span
    // beyond ten of the largest steps keeps the largest.
    double step = s.steps[s.count - 1];
    for (int i = 0; i < s.count; ++i)
        if (s.steps[i] >= 0.1 * span) {
            step = s.steps[i];
            break;
        }
    // With a step of 5 K, a minimum of 12 K is 2 K past the round 10, so labels start at 15; a
    // minimum of 10.4 K is within the snap of 1 K and is labelled itself.
    const double first = std::trunc(min / step) * step;
    float v = static_cast<float>(std::fabs(min - first) < s.snap ? min : first + step);
    const double yscale = (H - kBottom) / span;
    c.Pen.Color = plat::colors::Black;
    c.Pen.Width = 1;
    c.Brush.Color = plat::colors::Aqua;
    // At most a screen's worth of labels, whatever the range holds.
    for (int n = 0; v <= max && n < 200; v += static_cast<float>(step), ++n) {
        const int y = H - Plot_Pixel(yscale * (v - min)) - (kBottom + 1);
        c.MoveTo(49, y);
        c.LineTo(44, y);
        const std::string label = Sprintf(s.format, static_cast<double>(v));
        // A label that would be cut at the picture's top is left out; its tick stays.
        if (y >= 6) c.TextOut(44 - c.TextWidth(label), y - 6, label);
    }
    p.PB->Invalidate();
}

void TInspCals::draw_Time_Axis(int k, std::int32_t start, std::int32_t end) {
    Plot_Binding p = Plot(k);
    plat::Canvas& c = p.Hidden->Canvas();
    const int W = c.Width(), H = c.Height();
    Fill_Area(c, plat::colors::Aqua, {kAxisStrip, H - kBottom, W, H - 24});
    Fill_Area(c, plat::colors::Aqua, {0, H - 24, W, H});
    // Widened to 64 bits first, since the difference of two 32-bit times can overflow.
    const std::int64_t span = static_cast<std::int64_t>(end) - start;
    if (span <= 0) return p.PB->Invalidate();
    // Aims at about five intervals: a day of 86400 s gives 17280, and so a step of 18000 s if the
    // labels fit.
    std::int64_t target = span / 5;
    if (target == 0) target = 1;
    const double xscale = static_cast<double>(W - kAxisStrip) / static_cast<double>(span);
    // A window of a few seconds (a log of calibrations close together) would put a label on
    // every second, each over its neighbours: the step grows until a date label fits between
    // two ticks.
    const int room = c.TextWidth("00|00|0000") + 4;
    std::int64_t step = 1728000;
    for (std::int32_t s : kTimeSteps)
        if (s >= target && static_cast<double>(s) * xscale >= room) {
            step = s;
            break;
        }
    // Ticks fall on multiples of the step: a start of 1000 with a step of 300 gives 1200 first. T
    // has 64 bits, so the last addition cannot overflow when end is near the 32-bit limit.
    std::int64_t T = start == 0 ? 0 : (start % step == 0 ? start : (start / step + 1) * step);
    c.Pen.Color = plat::colors::Black;
    c.Brush.Color = plat::colors::Aqua;
    // Starting below zero lets the first pair pass the overlap test even at the left edge.
    int lastRight = -room;  // right edge of the labels drawn so far
    for (; T <= end; T += step) {
        const int x = Plot_Pixel(static_cast<double>(T - start) * xscale) + kAxisStrip;
        c.MoveTo(x, H - kBottom);
        c.LineTo(x, H - 25);
        int year, month, day, hour, minute, second;
        TForm1::Sec2001_to_DateTime(static_cast<std::int32_t>(T), year, month, day, hour, minute, second);
        const std::string time = Sprintf("%02d:%02d:%02d", hour, minute, second);
        const std::string date = Sprintf("%02d|%02d|%04d", day, month, year);
        // Centred on their tick, but never cut at the picture's right edge; a pair pushed in
        // from that edge over the pair before it is left out (its tick stays).
        const int left = std::max(0, std::min(x - c.TextWidth(date) / 2, W - c.TextWidth(date)));
        if (left < lastRight + 2) continue;
        for (auto [text, y] : {std::pair{&time, H - 25}, {&date, H - 13}}) {
            const int w = c.TextWidth(*text);
            const int at = std::max(0, std::min(x - w / 2, W - w));
            c.TextOut(at, y, *text);
            lastRight = std::max(lastRight, at + w);
        }
    }
    p.PB->Invalidate();
}

void TInspCals::draw_Series(int k, int channel) {
    Plot_Binding p = Plot(k);
    int i0 = 0, i1 = 0;
    if (Entries_Drawn(k, channel, i0, i1)) {
        plat::Canvas& c = p.Hidden->Canvas();
        const int W = c.Width(), H = c.Height();
        Fill_Area(c, plat::colors::White, {kAxisStrip, 0, W, H - kBottom});
        const int ybase = H - kBottom;
        const double yscale = ybase / (static_cast<double>(*p.AxisMax) - *p.AxisMin);
        const double xscale =
            static_cast<double>(W - kAxisStrip) / (static_cast<double>(*p.TimeEnd) - *p.TimeStart);
        const std::vector<float>& v = *Plot_Values(k);
        const int C = Channels();
        c.Pen.Color = plat::colors::Lime;
        c.Pen.Width = 1;
        int x0 = 0, y0 = 0;
        for (int i = i0; i <= i1; ++i) {
            const double value = v[static_cast<std::size_t>(i * C + channel)];
            int y = ybase - Plot_Pixel((value - *p.AxisMin) * yscale);
            int x = Plot_Pixel((static_cast<double>((*p.Times)[static_cast<std::size_t>(i)]) - *p.TimeStart) *
                               xscale) +
                    kAxisStrip;
            if (*p.Mark == 1) {
                // A dot five pixels wide, as a zero-length line of a wide pen makes it.
                Fill_Area(c, plat::colors::Blue, {x - 2, y - 2, x + 3, y + 3});
            }
            // y grows downwards, so y above ybase means a value under the axis minimum. A segment
            // with both ends there is invisible and is skipped, which also guarantees that the
            // divisors below are not zero.
            if (i > i0 && !(y0 > ybase && y > ybase)) {
                int ax = x0, ay = y0, bx = x, by = y;
                if (ay > ybase) {
                    // Moves the low end along the line to where it meets the bottom. With ybase
                    // 200, a line from (100, 250) to (200, 150) is half below, so it starts at
                    // (150, 200).
                    ax += Plot_Pixel(static_cast<double>(ay - ybase) / (ay - by) * (bx - ax));
                    ay = ybase;
                } else if (by > ybase) {
                    bx -= Plot_Pixel(static_cast<double>(by - ybase) / (by - ay) * (bx - ax));
                    by = ybase;
                }
                // The entry before the window lies left of the field; its line would otherwise run
                // across the value axis strip.
                if (ax < kAxisStrip) ax = kAxisStrip;
                c.MoveTo(ax, ay);
                c.LineTo(bx, by);
            }
            x0 = x;
            y0 = y;
        }
        p.PB->Invalidate();
    }
    // Done even when no series was drawn, so the success strips follow each change of the tipping
    // plot's window.
    if (k == TipPlot && NumTipCals != 0) draw_Tip_Status();
}

void TInspCals::Redraw_Plot(int k, bool keepRange) {
    Plot_Binding p = Plot(k);
    // A zoom rectangle passes keepRange, or the fit would overwrite the value range just chosen
    // with the mouse.
    if (!keepRange) fit_Range(k, *p.Channel, *p.AxisMin, *p.AxisMax);
    draw_Series(k, *p.Channel);
    // The axes come after the series because their background fills cover whatever dots or lines
    // ran out of the field.
    draw_Value_Axis(k, *p.AxisMin, *p.AxisMax);
    draw_Time_Axis(k, *p.TimeStart, *p.TimeEnd);
}

void TInspCals::Channel_Chosen(int k, int receiver) {
    Plot_Binding p = Plot(k);
    plat::ComboBox* cb = receiver == 0 ? p.Rec1CB : p.Rec2CB;
    if (DisplayReady != 1 || (receiver == 0 ? NumChanRec1 : NumChanRec2) <= 0 || cb->ItemIndex() < 0) return;
    // Channels of the second receiver are numbered after those of the first: with 7 channels on
    // receiver 1, item 2 of the second list is channel 9.
    const int channel = cb->ItemIndex() + (receiver == 0 ? 0 : NumChanRec1);
    if (channel >= Channels()) return;
    *p.Channel = channel;
    p.ActChan->SetCaption(
        Sprintf("%6.3f GHz", static_cast<double>(ChanFreq[static_cast<std::size_t>(channel)])));
    // An empty window would make the time scale divide by zero. The choice is already stored, so a
    // later redraw uses it.
    if (*p.TimeEnd <= *p.TimeStart) return;
    fit_Range(k, channel, *p.AxisMin, *p.AxisMax);
    draw_Value_Axis(k, *p.AxisMin, *p.AxisMax);
    draw_Series(k, channel);
    // An open sky-dip window follows the channel too, provided that the receiver is active and the
    // picked tipping exists in this log.
    if (k == TipPlot && SkyDipFit && SkyDipFit->Visible() && (receiver == 0 ? Rec1Active : Rec2Active) != 0 &&
        SelectedTipEntry < TipStored)
        SkyDipFit->draw_tip_curve(SelectedTipEntry, channel);
}

void TInspCals::Mode_Chosen(int k, int mode) {
    if (DisplayReady != 1) return;
    // The position in these arrays is the mode number, which does not follow the button names. The
    // button of the current mode is disabled to show the choice.
    plat::Button* const noise[] = {&Button2, &Button1};
    plat::Button* const tip[] = {&Button4, &Button5, &Button3};
    if (k == NoisePlot) {
        for (int m = 0; m < 2; ++m) noise[m]->SetEnabled(m != mode);
        NoisePlotMode = mode;
    } else {
        for (int m = 0; m < 3; ++m) tip[m]->SetEnabled(m != mode);
        TipPlotMode = mode;
    }
    Plot_Binding p = Plot(k);
    // The full redraw refits the range, because the new quantity may be on the other scale, such
    // as V/K after kelvin.
    if (*p.TimeEnd > *p.TimeStart) Redraw_Plot(k);
}
