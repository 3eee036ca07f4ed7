// The infrared chart of the "BTs" page: the display thread's drawing steps, IRTWin's chart
// entries, its value panels and its pointer read-out.
#include "live/radiometric/IRTChart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/SampleTimeText.h"
#include "live/radiometric/SensorChartDrawing.h"
#include "platform/Bitmap.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/TDispIRT.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"

// Draws the infrared curves and their rain strip as samples arrive, sharing the work between two
// threads. Show_Step runs on the display thread: for a sample, Draw_Sample adjusts window and
// range and picks a clear, a single segment or a whole redraw, and a Synchronize call then carries
// that out on the main thread. Whole redraws are rendered from the history ring into off-screen
// surfaces and handed over in chart_ and strip_, while a segment travels in the segment members.
// The entries for axes, span and reset change the same window and range, show an empty chart where
// needed, and post a redraw request that brings the curves back.
IRT_Chart IRTChart;

namespace {

using sensor_charts::IRT_Point;

// Surfaces of the chart and of its rain strip among the main window's off-screen surfaces.
constexpr int Chart_Surface = ChannelSurfaces::FirstIRT;
constexpr int Strip_Surface = ChannelSurfaces::FirstIRT + 1;
// The span chosen when the chart is reset ("    2000 s    ") and at the first sample when none
// is ("    1000 s    ").
constexpr int Reset_Span_Entry = 4;
constexpr int First_Sample_Span_Entry = 3;
// The value range the chart is reset to.
constexpr std::int32_t Reset_Min = -50, Reset_Max = 20;

// Takes a hidden image's canvas lock, retrying every millisecond (whole-chart copies wait).
void Lock_Canvas(plat::Canvas& c) {
    while (!c.TryLock()) plat::Sleep(1);
}

// Copies a rendered picture into a hidden image of the same size (resized when it differs) and
// asks its paint box to repaint.
void Show_Rendered(plat::Image& hidden, plat::PaintBox& box, const plat::Bitmap& picture) {
    if (!hidden.Picture() || hidden.Picture()->Width() != picture.Width() ||
        hidden.Picture()->Height() != picture.Height())
        Size_Hidden(hidden, picture.Width(), picture.Height());
    plat::Canvas& canvas = hidden.Canvas();
    Lock_Canvas(canvas);
    canvas.CopyFrom(0, 0, picture.Image(), {0, 0, picture.Width(), picture.Height()});
    canvas.Unlock();
    box.Invalidate();
}

// Keeps the channel count usable as a loop bound and array limit: 0 or less becomes 1, and
// anything above irt::Max_Channels is cut to it.
int Shown_Channels(const IRTWindow& w) {
    return std::clamp(w.Channels, 1, irt::Max_Channels);
}

sensor_charts::IRT_View View_Of(const IRT_Chart& d, int width, int height) {
    sensor_charts::IRT_View v;
    v.Width = width;
    v.Height = height;
    v.WinStart = d.WinStart;
    v.WinEnd = d.WinEnd;
    v.Min = d.IRTMin;
    v.Max = d.IRTMax;
    v.Channels = Shown_Channels(IRTWin);
    v.Tall = Form1 && Form1->Height() > 900;
    v.Title = Chart_Format_Text(Format_IRT_Title,
                                "IR Temp. [\xC2\xB0"
                                "C]");
    v.TimeTitle = Chart_Text(Text_Time_Title, "Time");
    return v;
}

// Turns a running sample number into its place in the history ring. HistCount is the number of the
// newest sample, 0 for the first, so sample History_Size overwrites slot 0. The index must not be
// negative, because a negative remainder would turn into a huge size_t; callers check HistCount
// first.
std::size_t Slot(std::int32_t index) {
    return static_cast<std::size_t>(index % irt::History_Size);
}

// IRTHist lies channel by channel, History_Size values for each, so channel 1 begins at offset
// History_Size.
float History_Value(const IRTWindow& w, int channel, std::int32_t index) {
    return w.IRTHist[static_cast<std::size_t>(channel) * irt::History_Size + Slot(index)];
}

// The time text of the value panels: " (L)" for local time, " (U)" for UTC.
std::string Clock_Text(std::int32_t time, std::string& date) {
    // The date goes back through the reference and the time as the result, so one call serves both
    // panels.
    date = Sample_Date_Text(time);
    return Sample_Time_Text(time);
}

}  // namespace

void IRT_Chart::Show_Step(Sample_Step step, live::Live_Display_Thread& thread, std::uint8_t requests) {
    switch (step) {
        case Sample_Step::Geometry:
            // The sizes change only with a re-layout, which asks for one and re-reads them there:
            // a sample does not pay a main-thread call for them.
            if (requests & TDispIRT::First_Geometry) Fetch_Geometry(thread);
            break;
        case Sample_Step::Sample:
            Show_New_Sample(thread, requests);
            break;
        case Sample_Step::Redraw_Panel:
            Redraw_Chart(thread);
            break;
        case Sample_Step::Relayout:
            // The redraw takes its size from the surfaces themselves; the sizes fetched here serve
            // the segments that later samples add.
            Fetch_Geometry(thread);
            Redraw_Chart(thread);
            break;
        default:
            break;
    }
}

void IRT_Chart::Show_New_Sample(live::Live_Display_Thread& thread, std::uint8_t requests) {
    const bool stored = IRTWin.SampleValid != 0;
    // Deciding and rendering happen here, before the main thread is entered, so that the call
    // below has only copying and short drawing to do. An invalid sample leaves chart and values
    // alone but still reaches Show_Sample, which marks the sample panel.
    const Chart_Step step = stored ? Draw_Sample() : Chart_Step::None;
    thread.Synchronize([this, requests, stored, step] {
        if (!Form1) return;
        switch (step) {
            case Chart_Step::Clear:
                draw_chart(0);
                break;
            case Chart_Step::Segment:
                Draw_Segment();
                break;
            case Chart_Step::Copy:
                Copy_Chart();
                break;
            case Chart_Step::None:
                break;
        }
        if (stored) Show_Values();
        Show_Sample(requests);
    });
}

// Caches the paint box sizes so that Draw_Sample and Draw_Segment can work without asking the
// controls for each sample.
void IRT_Chart::Fetch_Geometry(live::Live_Display_Thread& thread) {
    thread.Synchronize([this] {
        if (!Form1) return;
        ChartWidth = Form1->IRTMonPB.Width();
        ChartHeight = Form1->IRTMonPB.Height();
        StripWidth = Form1->IRTMonRFPB.Width();
        StripHeight = Form1->IRTMonRFPB.Height();
    });
}

// Decides what the newest sample does to the chart and prepares it. HistCount 0 starts the window,
// a value at or beyond the range or a time at the window's end calls for a full redraw, and
// everything else becomes one segment from the previous sample.
IRT_Chart::Chart_Step IRT_Chart::Draw_Sample() {
    const IRTWindow& w = IRTWin;
    const int n = Shown_Channels(w);
    bool redraw = false;
    for (int i = 0; i < n; ++i) {
        const float v = w.Values[static_cast<std::size_t>(i)];
        // Touching the limit already counts as leaving the range. A value of 20.5 against a
        // maximum of 20 gives int(22.5) = 22. For the first sample this widened range is what the
        // empty chart shows; in a full redraw Render_Chart fits the range to the samples again.
        if (v >= static_cast<float>(IRTMax)) {
            IRTMax = static_cast<std::int32_t>(v + 2);
            redraw = true;
        }
        if (v <= static_cast<float>(IRTMin)) {
            IRTMin = static_cast<std::int32_t>(v - 2);
            redraw = true;
        }
    }
    // After a reset WinStart is 0 and WinEnd holds the chosen span, so the difference hands that
    // span to the first sample. A window of no or negative length falls back to 1000 s.
    const std::int32_t span = WinEnd - WinStart > 0 ? WinEnd - WinStart : 1000;
    // Must come before the segment code, as there is no sample before number 0. The pending redraw
    // flag can be dropped here because clearing draws the axes with the new range anyway.
    if (w.HistCount == 0) {
        WinStart = w.SampleTime;
        WinEnd = WinStart + span;
        return Chart_Step::Clear;
    }
    if (w.SampleTime >= WinEnd) {
        // Leaves a tenth of the span free on the right, so the following samples can be added as
        // segments. With a span of 2000 and a sample at 5000 the window becomes 3200 to 5200.
        WinEnd = w.SampleTime + span / 10;
        WinStart = WinEnd - span;
        redraw = true;
    }
    if (redraw) return Render_Chart() ? Chart_Step::Copy : Chart_Step::None;
    // With no geometry fetched yet, or a box no larger than the axis margins of 50 and 30 pixels,
    // there is no plot area to draw in.
    if (w.HistCount <= 0 || ChartWidth <= 50 || ChartHeight <= 30) return Chart_Step::None;
    const sensor_charts::IRT_View view = View_Of(*this, ChartWidth, ChartHeight);
    const std::int32_t before = w.HistCount - 1;
    // Pixel positions are worked out here and kept in members, so Draw_Segment needs neither the
    // history nor the scales.
    segmentX0_ = sensor_charts::IRT_X(view, w.TimeHist[Slot(before)]);
    segmentX1_ = sensor_charts::IRT_X(view, w.TimeHist[Slot(w.HistCount)]);
    segmentChannels_ = n;
    for (int i = 0; i < n; ++i) {
        const auto c = static_cast<std::size_t>(i);
        segmentY0_[c] = sensor_charts::IRT_Y(view, History_Value(w, i, before));
        segmentY1_[c] = sensor_charts::IRT_Y(view, History_Value(w, i, w.HistCount));
    }
    // The strip between two samples takes the rain bit of the earlier one; the newest sample's bit
    // colours the next piece.
    segmentRain_ = (w.RainHist[Slot(before)] & 1) != 0;
    return Chart_Step::Segment;
}

// Renders chart and strip from the history and fits the range to what the window holds. Returns
// false, with chart_ and strip_ untouched, when there are fewer than two samples to join or no
// usable surfaces.
bool IRT_Chart::Render_Chart() {
    const IRTWindow& w = IRTWin;
    if (w.HistCount <= 0 || !Form1) return false;
    // The samples in the window: back from the newest while they lie after its start.
    const std::int32_t oldest = std::max(0, w.HistCount - (irt::History_Size - 1));
    // The walk stops at the first sample at or before WinStart and keeps it, so the curve can
    // enter from the left edge. It also stops at the oldest sample still in the ring: with
    // HistCount at History_Size + 5 that is sample 6, since sample 5 has just been overwritten.
    std::int32_t j = w.HistCount;
    while (j > oldest && w.TimeHist[Slot(j)] > WinStart) --j;
    if (w.HistCount - j + 1 < 2) return false;
    const int n = Shown_Channels(w);
    float smallest = 1000, largest = -1000;
    for (std::int32_t i = j; i <= w.HistCount; ++i)
        for (int c = 0; c < n; ++c) {
            smallest = std::min(smallest, History_Value(w, c, i));
            largest = std::max(largest, History_Value(w, c, i));
        }
    // Five degrees of room on each side, with the fraction cut toward zero: samples from -12.3 to
    // 8.6 give a range of -17 to 13.
    IRTMin = static_cast<std::int32_t>(smallest - 5);
    IRTMax = static_cast<std::int32_t>(largest + 5);

    plat::BitmapPtr chart = Form1->ChannelBitmaps.Get(Chart_Surface);
    plat::BitmapPtr strip = Form1->ChannelBitmaps.Get(Strip_Surface);
    if (!chart || !strip || chart->Width() <= 50 || chart->Height() <= 30 || strip->Width() <= 0)
        return false;
    std::vector<IRT_Point> points;
    points.reserve(static_cast<std::size_t>(w.HistCount - j + 1));
    for (std::int32_t i = j; i <= w.HistCount; ++i) {
        const std::size_t k = Slot(i);
        points.push_back(
            {w.TimeHist[k], w.IRTHist[k], w.IRTHist[irt::History_Size + k], (w.RainHist[k] & 1) != 0});
    }
    const sensor_charts::IRT_View view = View_Of(*this, chart->Width(), chart->Height());
    sensor_charts::Render_IRT_Chart(chart->Canvas(), view, points);
    sensor_charts::Render_IRT_Strip(strip->Canvas(), strip->Width(), strip->Height(), view, points);
    // Handed over only once both pictures are finished, for Copy_Chart to pick up on the main
    // thread.
    chart_ = std::move(chart);
    strip_ = std::move(strip);
    return true;
}

void IRT_Chart::Copy_Chart() {
    TForm1& f = *Form1;
    // A surface of another size than its image belongs to a layout that has changed since: the
    // re-layout's own redraw follows.
    auto copy = [](plat::Image& hidden, plat::PaintBox& box, const plat::BitmapPtr& surface) {
        if (!surface || !hidden.Picture() || hidden.Picture()->Width() != surface->Width() ||
            hidden.Picture()->Height() != surface->Height())
            return;
        plat::Canvas& canvas = hidden.Canvas();
        Lock_Canvas(canvas);
        canvas.CopyFrom(0, 0, surface->Image(), {0, 0, surface->Width(), surface->Height()});
        canvas.Unlock();
        box.Invalidate();
    };
    copy(f.IRTMonHidden, f.IRTMonPB, chart_);
    copy(f.IRTMonRFHidden, f.IRTMonRFPB, strip_);
    // Once released, an empty handle makes a further copy do nothing until the next rendering
    // fills it.
    chart_.reset();
    strip_.reset();
}

// Adds the prepared line pieces and rain band to the hidden images on the main thread. Chart and
// strip are locked separately, so one can be skipped while the other is drawn.
void IRT_Chart::Draw_Segment() {
    TForm1& f = *Form1;
    plat::Canvas& canvas = f.IRTMonHidden.Canvas();
    if (canvas.TryLock()) {  // a busy chart skips this segment; its next redraw restores it
        // Keeps the lines inside the frame, off the value axis on the left and the time axis
        // below, even when the earlier sample lies before the window.
        canvas.SetClipRect({51, 1, ChartWidth - 1, ChartHeight - 31});
        canvas.Pen.Width = 1;
        for (int i = 0; i < segmentChannels_; ++i) {
            const auto c = static_cast<std::size_t>(i);
            canvas.Pen.Color = i == 0 ? plat::colors::Blue : plat::colors::Red;
            canvas.MoveTo(segmentX0_, segmentY0_[c]);
            canvas.LineTo(segmentX1_, segmentY1_[c]);
        }
        canvas.ClearClip();
        canvas.Unlock();
        f.IRTMonPB.Invalidate();
    }
    plat::Canvas& strip = f.IRTMonRFHidden.Canvas();
    if (strip.TryLock()) {
        strip.Brush.Color = segmentRain_ ? plat::colors::Blue : plat::colors::Gray;
        // The strip has no axis margin, so chart column 50 is its column 0.
        strip.FillRect({segmentX0_ - 50, 0, segmentX1_ - 50, StripHeight});
        strip.Unlock();
        f.IRTMonRFPB.Invalidate();
    }
}

void IRT_Chart::Show_Values() {
    TForm1& f = *Form1;
    const IRTWindow& w = IRTWin;
    // A negative HistCount means there is no sample to show and would give an invalid slot.
    if (w.HistCount < 0) return;
    std::string date;
    f.IRTMonTime.SetCaption(Clock_Text(w.TimeHist[Slot(w.HistCount)], date));
    f.IRTMonDate.SetCaption(date);
    f.IRTMonSamp.SetCaption(Sprintf("%d", w.FileSamples + 1));
    f.IRTMonitorIRT.SetCaption(Sprintf(" %5.1f°C", static_cast<double>(History_Value(w, 0, w.HistCount))));
    if (w.Channels > 1)
        f.IRTMonitorIRT2.SetCaption(
            Sprintf(" %5.1f°C", static_cast<double>(History_Value(w, 1, w.HistCount))));
}

void IRT_Chart::Show_Sample(std::uint8_t requests) {
    TForm1& f = *Form1;
    // The span can be chosen once the restarted history has its first sample.
    if (requests & IRTWindow::Take_Restart) {
        f.IRTMonCB.SetEnabled(true);
        f.CBHCB.SetEnabled(true);
    }
    // An invalid sample turns the count panel red and ends here; the next valid one restores its
    // colour.
    if (!IRTWin.SampleValid) {
        f.IRTMonSamp.SetColor(plat::colors::Red);
        return;
    }
    f.IRTMonSamp.SetColor(plat::colors::HighlightText);
    if (IRTWin.HistCount == 0 && f.IRTMonCB.ItemIndex() < 0) f.IRTMonCB.SetItemIndex(First_Sample_Span_Entry);
}

void IRT_Chart::Redraw_Chart(live::Live_Display_Thread& thread) {
    // When nothing could be rendered the chart keeps its present picture.
    if (!Render_Chart()) return;
    thread.Synchronize([this] {
        if (Form1) Copy_Chart();
    });
    // Copy_Chart has already emptied these if it ran; without a main window it did not, and the
    // surfaces are let go here.
    chart_.reset();
    strip_.reset();
}

// Shows the chart without curves. A nonzero flag first resets range and window and locks the span
// list, which Show_Sample enables again after a restart; zero keeps the current range and window.
void IRT_Chart::draw_chart(int flag) {
    if (!Form1) return;
    if (flag) {
        IRTMin = Reset_Min;
        IRTMax = Reset_Max;
        WinStart = 0;
        // atoi skips the leading blanks and stops at the unit, so "    2000 s    " gives 2000.
        // Text without a number gives 0 and falls back to 1000 below.
        WinEnd = std::atoi(Form1->IRTMonCB.Text().c_str());
        if (WinEnd <= 0) WinEnd = 1000;
        Form1->IRTMonCB.SetItemIndex(Reset_Span_Entry);
        Form1->IRTMonCB.SetEnabled(false);
    }
    // The empty chart: the curves come with the next sample or redraw.
    const int width = Form1->IRTMonPB.Width(), height = Form1->IRTMonPB.Height();
    if (width > 50 && height > 30) {
        plat::Bitmap chart(width, height);
        sensor_charts::Render_IRT_Chart(chart.Canvas(), View_Of(*this, width, height), {});
        Show_Rendered(Form1->IRTMonHidden, Form1->IRTMonPB, chart);
    }
    Clear_Chart(Form1->IRTMonRFHidden);
    Form1->IRTMonRFPB.Invalidate();
}

void IRT_Chart::warm_reset_chart() const {
    if (!Form1) return;
    // The start's reset over the span the sequence selects before it (the list's entry of the
    // reset), in the paint box's present size: a picture nobody sees, drawn for its texts.
    const int width = Form1->IRTMonPB.Width(), height = Form1->IRTMonPB.Height();
    if (width <= 50 || height <= 30) return;
    // The reset values go into this copy of the view only, so the live window and range stay as
    // they are.
    sensor_charts::IRT_View view = View_Of(*this, width, height);
    view.Min = Reset_Min;
    view.Max = Reset_Max;
    view.WinStart = 0;
    view.WinEnd = std::atoi(Form1->IRTMonCB.Item(Reset_Span_Entry).c_str());
    if (view.WinEnd <= 0) view.WinEnd = 1000;
    plat::Bitmap chart(width, height);
    sensor_charts::Render_IRT_Chart(chart.Canvas(), view, {});
}

// The axes are part of the chart's picture: an axis change redraws the chart, and the curves
// come back from the history.
void IRT_Chart::draw_value_axis(std::int32_t min, std::int32_t max) {
    IRTMin = min;
    IRTMax = max;
    draw_chart(0);
    // With HistCount at 0 no curve exists yet, as Render_Chart needs two samples, so the empty
    // chart is the final picture and no request is posted.
    if (IRTWin.HistCount > 0) live::Post_Request(IRTWin.DispFlags, irt::Request_Redraw, IRTWin.hStartDispIRT);
}

void IRT_Chart::draw_time_axis(std::int32_t start, std::int32_t end) {
    WinStart = start;
    WinEnd = end;
    draw_chart(0);
    if (IRTWin.HistCount > 0) live::Post_Request(IRTWin.DispFlags, irt::Request_Redraw, IRTWin.hStartDispIRT);
}

// Applies a newly chosen span, limited to 100 to 100000 s. A lone first sample only needs the
// empty chart drawn again; otherwise the window is set here and the posted request lets the
// display thread redraw.
void IRT_Chart::options_changed() {
    IRTWindow& w = IRTWin;
    if (!Form1 || w.HistCount < 0) return;
    const std::int32_t span = std::clamp(std::atoi(Form1->IRTMonCB.Text().c_str()), 100, 100000);
    if (w.HistCount == 0) {
        WinStart = w.TimeHist[0];
        WinEnd = WinStart + span;
        draw_chart(0);
        return;
    }
    const std::int32_t oldest =
        w.HistCount < irt::History_Size ? w.TimeHist[0] : w.TimeHist[Slot(w.HistCount + 1)];
    WinEnd = w.SampleTime + span / 10;
    WinStart = WinEnd - span;
    // Avoids blank space before the oldest stored sample. With span 1000 and the newest sample at
    // 5000 the window is 4100 to 5100; if the history starts at 4700, it becomes 4700 to 5700,
    // which still holds the newest sample.
    if (oldest > WinStart) {
        WinStart = oldest;
        WinEnd = WinStart + span;
    }
    live::Post_Request(w.DispFlags, irt::Request_Redraw, w.hStartDispIRT);
}

void IRT_Chart::show_cursor_value(int x, int y) {
    if (!Form1 || !Form1->StartupDone) return;
    const DiagramReadoutBindings& b = DiagramBindings;
    if (!b.TBCursor || !b.TBCursor2) return;
    const plat::PaintBox& box = Form1->IRTMonPB;
    // Replaces an empty span with 100 s, and an empty value range with 5 degrees, so the axes
    // passed on never have zero length.
    const std::int32_t timeSpan = WinEnd - WinStart != 0 ? WinEnd - WinStart : 100;
    const std::int32_t valueSpan = IRTMax - IRTMin != 0 ? IRTMax - IRTMin : 5;
    const DiagramAxes axes{static_cast<double>(WinStart), static_cast<double>(WinStart + timeSpan),
                           static_cast<double>(IRTMin), static_cast<double>(IRTMin + valueSpan)};
    double time = 0, value = 0;
    if (!Diagrams::pointer_to_values(x, y, box.Width(), box.Height(), Diagrams::ChartLeft,
                                     Diagrams::ChartBottom, axes, time, value))
        return;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(static_cast<std::int32_t>(time), year, month, day, hour, minute, second);
    b.TBCursor->SetCaption(Sprintf("%5.1f°C", value));
    b.TBCursor2->SetCaption(Sprintf("%02d:%02d:%02d", hour, minute, second));
    readout::Place_Pair(*b.TBCursor, *b.TBCursor2, &box, x, y, true);
    readout::Mark_Shown(Diagrams::IRTSlot);
}
