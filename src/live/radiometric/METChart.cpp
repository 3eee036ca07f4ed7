/*
 * Draws the surface-sensor charts of the main ring and of the 24-hour ring in two halves: the
 * display thread decides what a sample changes and computes the curve pixels, and the main thread,
 * reached through Synchronize, works on the controls and hidden images. Each step enters through
 * Show_MET_Step or Show_MET24_Step and goes to the Met_Drawing of that ring. Plan_New_Sample
 * adjusts the view and fills a Sample_Drawing, which Show_New_Sample carries out. Full redraws
 * pass from Render to Copy_Charts through points_, surfaces_ and rendered_, so Release_Surfaces
 * has to come after the call that copies them.
 */
#include "live/radiometric/METChart.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/SampleTimeText.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "products/common/LiveDisplayScheme.h"
#include "shell/TForm1.h"

namespace {

// A window narrower than the shortest span choice is taken as that span.
constexpr std::int32_t Shortest_Span = 100;

}  // namespace

MET_Chart METChart;

MET_Chart::MET_Chart() = default;

// ring_ is taken from view.Ring, so the view must be built first. MET_Chart declares its views
// above its drawings, and members are built in declaration order; swapping them would read a view
// not yet constructed.
Met_Drawing::Met_Drawing(Met_View& view, bool monitor) : monitor_(monitor), view_(view), ring_(view.Ring) {}

// Both rings go by the sensor set of METWin. With SensorConfig 0 the count is 3, so the charts
// with index 3 and 4, the wind ones, are neither planned nor redrawn.
int Met_Drawing::Charts_In_Use() const {
    return METWin.SensorConfig != 0 ? met::Quantities : 3;
}

// The sizes are read on the main thread and kept in Size, so that the display thread can compute
// pixels without touching a control. A chart without a box keeps its former size.
void Met_Drawing::Read_Geometry(live::Live_Display_Thread& thread) {
    thread.Synchronize([this] {
        const auto controls = met_charts::Controls(monitor_);
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i].Box) Size[i] = {controls[i].Box->Width(), controls[i].Box->Height()};
        // The main drawing alone sets the wind switches, for the monitor's charts as well, so the
        // monitor's drawing stops here.
        if (monitor_ || !Form1) return;
        // Without a known sensor set the pressure and temperature charts stay on view.
        const bool wind = METWin.SensorConfig != 0;
        if (!wind) {
            if (METChart.WindDisplay != 2) METChart.toggle_wind_display(2);
            if (METChart.WindDisplay24 != 2) METChart.toggle_monitor_wind_display(2);
        }
        Form1->TogWindBut.SetEnabled(wind);
        Form1->Tog24WindBut.SetEnabled(wind);
    });
}

// The first pass still renders with the old Size, and Copy_Plot trims it to the smaller of surface
// and box; the pass after Read_Geometry uses the new sizes.
void Met_Drawing::Relayout(live::Live_Display_Thread& thread) {
    Redraw_All(thread);
    Read_Geometry(thread);
    Redraw_All(thread);
}

// The same flags serve as charts and as refit, so Redraw is asked to fit every chart in use to its
// window. An empty ring (Last below 0) draws nothing.
void Met_Drawing::Redraw_All(live::Live_Display_Thread& thread) {
    if (ring_.Last.load() < 0) return;
    std::array<bool, met::Quantities> charts{};
    for (int i = 0; i < Charts_In_Use(); ++i) charts[static_cast<std::size_t>(i)] = true;
    Redraw(thread, charts, charts);
}

// Changes view_ before it computes any pixel, because the curve and the segment ends are mapped
// through the window and ranges. The returned plan has Newest -1 when the ring is empty.
Sample_Drawing Met_Drawing::Plan_New_Sample(live::Live_Display_Thread& thread) {
    Sample_Drawing d;
    const std::int32_t last = ring_.Last.load();
    if (last < 0) return d;
    d.Newest = last;
    const int n = Charts_In_Use();
    const std::int32_t t = ring_.Time[ring_.Slot(last)];
    const std::int32_t span = std::max(Shortest_Span, view_.WinEnd - view_.WinStart);
    if (last == 0) {
        // The first sample: the window starts at it, each range is one margin wide above it.
        for (int i = 0; i < n && i < met_charts::Wind_Direction; ++i) {
            const auto q = static_cast<std::size_t>(i);
            const float v = ring_.Value_At(i, last);
            // A first value that is not finite starts the range at 0, since converting it to an
            // integer would be undefined. The lower limit is held at 0 or above.
            view_.AxisMin[q] =
                std::isfinite(v) ? std::max(0, static_cast<std::int32_t>(v - met_charts::Margin[q])) : 0;
            view_.AxisMax[q] = view_.AxisMin[q] + static_cast<std::int32_t>(met_charts::Margin[q]);
        }
        view_.WinStart = t;
        view_.WinEnd = t + span;
        for (int i = 0; i < n; ++i) d.Step[static_cast<std::size_t>(i)] = Chart_Step::Clear;
        // No segment is possible yet: a piece of the curve needs the sample before this one, and
        // the ring has none.
        return d;
    }
    // WinEnd itself counts as outside. With a window of 0 to 1000, a sample at 1000 moves it to
    // 100 to 1100, which leaves a tenth of the span free before the next move.
    const bool scroll = t >= view_.WinEnd;
    if (scroll) {
        view_.WinEnd = t + span / 10;
        view_.WinStart = view_.WinEnd - span;
    }
    for (int i = 0; i < n; ++i) {
        const auto q = static_cast<std::size_t>(i);
        bool rescale = false;
        const float v = ring_.Value_At(i, last);
        // Wind direction keeps its axis whatever the value, and a value that is not finite widens
        // nothing.
        if (i < met_charts::Wind_Direction && std::isfinite(v)) {
            const float m = met_charts::Margin[q];
            if (v > static_cast<float>(view_.AxisMax[q])) {
                // The margin beyond the value keeps a slowly rising curve from forcing a full
                // redraw at each sample. With a margin of 5, a value of 12.5 above a limit of 10
                // gives 17. The cap of 1e9 keeps the conversion within 32 bits.
                view_.AxisMax[q] = static_cast<std::int32_t>(std::min(v + m, 1e9f));
                rescale = true;
            }
            if (v < static_cast<float>(view_.AxisMin[q])) {
                view_.AxisMin[q] = std::max(0, static_cast<std::int32_t>(std::max(v - m, -1e9f)));
                rescale = true;
            }
        }
        const met_charts::Chart_Size size = Size[q];
        // A box no larger than its axes has no room for a plot, so its step stays None. Window and
        // range were updated above all the same.
        if (size.Width <= met_charts::AxisWidth || size.Height <= met_charts::TimeAxisHeight) continue;
        // Either change shifts pixels already drawn, so one more piece would not fit the old
        // curve. A moved window affects every chart, a widened range just its own.
        if (rescale || scroll) {
            Render(thread, i, true, last);
            d.Step[q] = Chart_Step::Redraw;
            continue;
        }
        // The two ends are the previous and the newest sample: for last = 7, k is 6 and then 7.
        // The case last = 0 returned above, so k is never negative.
        for (int end = 0; end < 2; ++end) {
            const std::int32_t k = last - 1 + end;
            d.Segment[q][static_cast<std::size_t>(end)] = {
                met_charts::Sample_X(view_, ring_.Time[ring_.Slot(k)], size.Width),
                met_charts::Sample_Y(view_, i, ring_.Value_At(i, k), size.Height)};
        }
        d.Step[q] = Chart_Step::Segment;
    }
    return d;
}

void Met_Drawing::Show_New_Sample(const Sample_Drawing& d) {
    if (d.Newest < 0) return;
    bool axes = false;
    std::array<bool, met::Quantities> copies{};
    for (std::size_t i = 0; i < d.Step.size(); ++i) {
        const int chart = static_cast<int>(i);
        switch (d.Step[i]) {
            case Chart_Step::Clear:
                Clear_Chart(chart);
                axes = true;
                break;
            case Chart_Step::Redraw:
                copies[i] = true;
                break;
            // A planned segment means that neither the range nor the window changed, so the axes
            // are left as they are.
            case Chart_Step::Segment:
                Draw_Segment(chart, d.Segment[i]);
                break;
            case Chart_Step::None:
                break;
        }
    }
    // The time axis is drawn once for all charts, not per chart. Clear steps come only with the
    // first sample, so they never share a plan with redraws.
    if (std::find(copies.begin(), copies.end(), true) != copies.end()) {
        Copy_Charts(copies);  // draws the time axis as well
    } else if (axes) {
        Draw_Time_Axis();
    }
}

void Met_Drawing::Draw_New_Sample(live::Live_Display_Thread& thread) {
    asked_ = false;
    const Sample_Drawing d = Plan_New_Sample(thread);
    // The plan is captured by reference and the surfaces are released right after, so this relies
    // on Synchronize returning only when the main thread has run the call.
    if (d.Newest >= 0 && !thread.Stopping()) thread.Synchronize([this, &d] { Show_New_Sample(d); });
    Release_Surfaces();
}

void Met_Drawing::Release_Surfaces() {
    // Copied: each full redraw renders its surface whole, and the next one may come in hours.
    for (plat::Bitmap& surface : surfaces_) surface.SetSize(0, 0);
    // A step still waiting for a hidden page holds its own reference to the points, so dropping
    // them here does not take them from it.
    for (auto& points : points_) points.reset();
    // Cleared together with the surfaces, so that Copy_Charts cannot take an emptied surface for a
    // rendered one.
    rendered_ = {};
}

// The axis is fitted before the points are computed, because Curve_Points maps the values through
// the range in view_.
void Met_Drawing::Render(live::Live_Display_Thread& thread, int chart, bool refit, std::int32_t last) {
    const auto i = static_cast<std::size_t>(chart);
    const met_charts::Chart_Size size = Size[i];
    // The monitor keeps a wind-speed range that new samples widened until its ring is reset.
    if (refit && !(monitor_ && chart == 3))
        met_charts::Refit_Axis(view_, chart, met_charts::First_Drawn(view_, last), last);
    auto points =
        std::make_shared<const std::vector<plat::Point>>(met_charts::Curve_Points(chart, size, view_, last));
    // A hidden page's redraw keeps its points: the surface is not even made for it.
    if (!asked_ && !thread.Stopping()) {
        thread.Synchronize([this] { shown_ = met_charts::Page_Shown(monitor_); });
        asked_ = true;
    }
    // Records whether the surface holds this picture. The page may be shown or hidden before the
    // copy, so Copy_Charts checks this flag together with the page's state at that moment.
    rendered_[i] = shown_;
    if (shown_) {
        plat::Bitmap& surface = surfaces_[i];
        if (surface.Width() != size.Width || surface.Height() != size.Height)
            surface.SetSize(size.Width, size.Height);
        met_charts::Render_Points(surface.Canvas(), chart, size, *points);
    }
    points_[i] = std::move(points);
    ++Full_Redraws;
}

void Met_Drawing::Redraw(live::Live_Display_Thread& thread, const std::array<bool, met::Quantities>& charts,
                         const std::array<bool, met::Quantities>& refit) {
    // Read once, so that all charts of this redraw end at the same sample even if another is
    // stored meanwhile.
    const std::int32_t last = ring_.Last.load();
    if (last < 0) return;
    asked_ = false;
    std::array<bool, met::Quantities> rendered{};
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const met_charts::Chart_Size size = Size[i];
        if (!charts[i] || size.Width <= met_charts::AxisWidth || size.Height <= met_charts::TimeAxisHeight)
            continue;
        Render(thread, static_cast<int>(i), refit[i], last);
        rendered[i] = true;
    }
    // Called even when no chart had room to be rendered, since Copy_Charts still draws the time
    // axis. The flags are those of the charts rendered, not of the charts requested.
    if (!thread.Stopping()) thread.Synchronize([this, rendered] { Copy_Charts(rendered); });
    Release_Surfaces();
}

namespace {

// A chart's rendered plot copied into the plot of its hidden image (inside the frame), after what
// waits for the image.
void Copy_Plot(plat::Image& hidden, const plat::Bitmap& surface, int chart, met_charts::Chart_Size box) {
    // Steps that wait for the image are older than this picture; drawn later, they would land on
    // top of it.
    Draw_Deferred(hidden);
    const int w = std::min(surface.Width(), box.Width);
    const int h = met_charts::Plot_Height(chart, std::min(surface.Height(), box.Height));
    plat::Canvas& canvas = hidden.Canvas();
    canvas.Lock();
    // Source and target use the same offset, and the frame's pixels are left out on every side.
    // With a surface 400 wide and a box 380 wide, w is 380 and the right edge passed is 379.
    canvas.CopyFrom(met_charts::AxisWidth + 1, 1, surface.Image(),
                    {met_charts::AxisWidth + 1, 1, w - 1, h - 1});
    canvas.Unlock();
}

bool Same_Size(met_charts::Chart_Size a, met_charts::Chart_Size b) {
    return a.Width == b.Width && a.Height == b.Height;
}

}  // namespace

void Met_Drawing::Copy_Charts(const std::array<bool, met::Quantities>& charts) {
    const auto controls = met_charts::Controls(monitor_);
    const bool shown = met_charts::Page_Shown(monitor_);
    for (std::size_t i = 0; i < charts.size(); ++i) {
        if (!charts[i] || !controls[i].Hidden) continue;
        const int chart = static_cast<int>(i);
        const met_charts::Chart_Size box{controls[i].Box->Width(), controls[i].Box->Height()};
        if (shown && rendered_[i]) {
            Copy_Plot(*controls[i].Hidden, surfaces_[i], chart, box);
        } else if (points_[i]) {
            // Rendered when drawn, on a surface of its own: hidden, the step waits with the
            // points; shown since they were taken, it is rendered now.
            const met_charts::Chart_Size size = Size[i];
            const met_charts::Chart_Size picture = met_charts::Picture_Size(controls[i].Hidden);
            // The step counts as covering the whole plot only when the thread's size, the box and
            // the hidden picture agree. A surface of 400 in a picture of 420, for instance, would
            // leave a strip of the old content.
            const bool whole = Same_Size(size, picture) && Same_Size(box, picture);
            met_charts::Step(controls[i].Hidden, shown, whole ? Step_Cover::Plot_Whole : Step_Cover::None,
                             [hidden = controls[i].Hidden, points = points_[i], chart, size, box] {
                                 plat::Bitmap surface(size.Width, size.Height);
                                 met_charts::Render_Points(surface.Canvas(), chart, size, *points);
                                 Copy_Plot(*hidden, surface, chart, box);
                             });
        }
        // Follows the plot, so that the axes show the range the curve was rendered with.
        Draw_Axes(chart);
    }
    Draw_Time_Axis();
}

void Met_Drawing::Clear_Chart(int chart) {
    const met_charts::Chart_Controls ctl = met_charts::Controls(monitor_)[static_cast<std::size_t>(chart)];
    if (!ctl.Hidden) return;
    // The frame is the plot frame that the axes drawn next draw again.
    const plat::Rect plot{met_charts::AxisWidth, 0, ctl.Box->Width(),
                          met_charts::Plot_Height(chart, ctl.Box->Height())};
    const bool whole = Same_Size({ctl.Box->Width(), ctl.Box->Height()}, met_charts::Picture_Size(ctl.Hidden));
    met_charts::Step(ctl.Hidden, met_charts::Page_Shown(monitor_),
                     whole ? Step_Cover::Plot_Whole : Step_Cover::None, [hidden = ctl.Hidden, plot] {
                         // The canvas comes back already locked, hence the Unlock at the end.
                         // Without a canvas the picture stays as it was.
                         plat::Canvas* c = Try_Canvas(*hidden);
                         if (!c) return;
                         c->Brush.Color = plat::colors::White;
                         c->FillRect(plot);
                         c->Brush.Color = plat::colors::Black;
                         c->FrameRect(plot);
                         c->Unlock();
                     });
    Draw_Axes(chart);
}

void Met_Drawing::Draw_Segment(int chart, const std::array<plat::Point, 2>& segment) {
    const auto i = static_cast<std::size_t>(chart);
    const met_charts::Chart_Controls ctl = met_charts::Controls(monitor_)[i];
    if (!ctl.Hidden) return;
    // A busy image goes without this piece until the chart's next full redraw. The piece keeps
    // inside the plot when the thread's geometry is the picture's.
    const met_charts::Chart_Size size = Size[i];
    met_charts::Step(
        ctl.Hidden, met_charts::Page_Shown(monitor_),
        Same_Size(size, met_charts::Picture_Size(ctl.Hidden)) ? Step_Cover::Plot : Step_Cover::None,
        [hidden = ctl.Hidden, chart, size, segment] {
            plat::Canvas* c = Try_Canvas(*hidden);
            if (!c) return;
            // Keeps a line whose end lies beyond the plot off the frame and the axis texts. The
            // clip is removed again before the unlock, because later drawing on this canvas needs
            // the whole area.
            c->SetClipRect(met_charts::Plot_Interior(chart, size));
            met_charts::Draw_Piece(*c, chart, size, segment[0], segment[1]);
            c->ClearClip();
            c->Unlock();
        });
    // Counts pieces handed over, including those that wait for a hidden page or find the image
    // busy.
    ++Segments_Drawn;
    // The box shows its hidden image when it paints; the repaints of one sample's charts merge.
    if (On_View(chart)) ctl.Box->Invalidate();
}

// Charts 0 and 1 share their places with the wind charts 3 and 4, while chart 2 has its own. Mode
// 1 shows 2, 3 and 4, mode 2 shows 0, 1 and 2. A chart off view still gets its piece in the hidden
// image; just the repaint is spared.
bool Met_Drawing::On_View(int chart) const {
    const std::uint8_t mode = monitor_ ? METChart.WindDisplay24 : METChart.WindDisplay;
    if (chart == 2) return true;
    return chart <= 1 ? mode != 1 : mode == 1;
}

void Met_Drawing::Draw_Axes(int chart) {
    const auto i = static_cast<std::size_t>(chart);
    if (monitor_)
        METChart.draw_monitor_value_axes(chart, view_.AxisMin[i], view_.AxisMax[i]);
    else
        METChart.draw_value_axes(chart, view_.AxisMin[i], view_.AxisMax[i]);
}

void Met_Drawing::Draw_Time_Axis() {
    if (monitor_)
        METChart.draw_monitor_time_axis(view_.WinStart, view_.WinEnd);
    else
        METChart.draw_time_axis(view_.WinStart, view_.WinEnd);
}

void Met_Drawing::Show_Stored_Sample(live::Live_Display_Thread& thread, std::uint8_t requests) {
    const bool accepted = METWin.SampleAccepted != 0;
    const bool restart = (requests & METWindows::Take_Restart) != 0;
    Sample_Drawing d;
    // For a refused sample the plan keeps Newest at -1, so charts and labels stay as they are and
    // only the indicator changes.
    if (accepted) d = Plan_New_Sample(thread);
    const int charts = Charts_In_Use();
    // One main-thread call per sample: the pieces of all charts, the labels and the indicator.
    if (!thread.Stopping())
        thread.Synchronize([this, &d, accepted, restart, charts] {
            if (d.Newest >= 0) {
                Show_New_Sample(d);
                show_sample_values(d.Newest, charts);
            }
            show_sample_state(accepted, restart);
        });
    Release_Surfaces();
}

// Reads the main ring directly, so newest must be a running number of that ring; Slot turns it
// into the place in the ring.
void Met_Drawing::show_sample_values(std::int32_t newest, int charts) {
    if (!Form1) return;
    TForm1& f = *Form1;
    const Met_Ring& ring = METWin.Ring;
    const std::int32_t time = ring.Time[ring.Slot(newest)];
    f.SENS_Time.SetCaption(Sample_Time_Text(time));
    f.SENSDate.SetCaption(Sample_Date_Text(time));
    // FileLast is the index of the last sample, so 0 is shown as a count of 1.
    f.SENSSamp.SetCaption(Sprintf("%d", METWin.FileLast + 1));
    plat::Control* const labels[met::Quantities] = {&f.SENSPress, &f.SENSTemp, &f.SENSHum, &f.SENSWS,
                                                    &f.SENSWD};
    // With three charts in use the two wind labels keep their former text.
    for (int i = 0; i < charts && i < met::Quantities; ++i)
        labels[i]->SetCaption(met_charts::Sample_Text(i, ring.Value_At(i, newest), METChart.TempUnit));
}

void Met_Drawing::show_sample_state(bool accepted, bool restart) {
    if (!Form1) return;
    if (restart) Form1->SENSCB.SetEnabled(true);
    // Set for each sample, so the next accepted one takes the red away again.
    Form1->SENSSamp.SetColor(accepted ? plat::colors::HighlightText : plat::colors::Red);
}

namespace {

// The steps of both threads; a sample is the main ring's stored one or the monitor's newest.
void Show_Step(Met_Drawing& d, bool monitor, Sample_Step step, live::Live_Display_Thread* thread,
               std::uint8_t requests) {
    // A step without a thread is dropped, as every drawing method needs one for its main-thread
    // calls.
    if (!thread) return;
    switch (step) {
        case Sample_Step::Sample:
            // The requests matter for the main ring alone; the monitor's sample has no labels,
            // indicator or span list to update.
            if (monitor)
                d.Draw_New_Sample(*thread);
            else
                d.Show_Stored_Sample(*thread, requests);
            break;
        case Sample_Step::Geometry:
            d.Read_Geometry(*thread);
            break;
        case Sample_Step::Redraw_Panel:
            d.Redraw_All(*thread);
            break;
        case Sample_Step::Relayout:
            d.Relayout(*thread);
            break;
        default:
            break;
    }
}

}  // namespace

void Show_MET_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests) {
    Show_Step(METChart.Drawing, false, step, thread, requests);
}

void Show_MET24_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests) {
    Show_Step(METChart.Drawing24, true, step, thread, requests);
}
