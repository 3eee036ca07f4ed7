/*
 * Draws the surface-sensor charts from a ring of samples, with the same code for the main charts
 * and the 24-hour monitor. TDispMET stores a sample, draws it and then wakes TDispMET24, which
 * draws from its own ring. Draw_New_Sample adjusts window and ranges, Redraw renders off-screen on
 * the calling thread, and Copy_Charts transfers the result on the main thread. Chart sizes come
 * from Read_Geometry, and a chart without a usable size is not rendered.
 */
#include "live/TDispMET.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "shell/TForm1.h"

namespace {

// Index of METWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 8;
// A window narrower than the shortest span choice is taken as that span.
constexpr std::int32_t Shortest_Span = 100;

}  // namespace

// The parameter picks the flags, events and gate because the base class is constructed before
// monitor_ gets its value. The references bind to METWin's members, so METWin must outlive the
// thread.
Met_Display_Thread::Met_Display_Thread(const std::string& name, bool monitor)
    : Live_Display_Thread(name, monitor ? METWin.DispFlags24 : METWin.DispFlags,
                          monitor ? METWin.hStartDispMET24 : METWin.hStartDispMET,
                          monitor ? METWin.hSyncDispMET24 : METWin.hSyncDispMET, monitor ? -1 : Gate_Mirror),
      monitor_(monitor),
      ring_(monitor ? METWin.Ring24 : METWin.Ring) {}

int Met_Display_Thread::Charts_In_Use() const {
    return METWin.SensorConfig != 0 ? met::Quantities : 3;
}

void Met_Display_Thread::Read_Geometry() {
    Synchronize([this] {
        const auto controls = met_charts::Controls(monitor_);
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (controls[i].Box) Size[i] = {controls[i].Box->Width(), controls[i].Box->Height()};
        // Without a known sensor set the pressure and temperature charts stay on view.
        if (!monitor_ && METWin.SensorConfig == 0 && METWin.WindDisplay != 2) METWin.toggle_wind_display(2);
    });
}

void Met_Display_Thread::Relayout() {
    // The first redraw still uses the old sizes; the second follows with the sizes just read.
    Redraw_All();
    Read_Geometry();
    Redraw_All();
}

void Met_Display_Thread::Redraw_All() {
    // Last is the running index of the newest sample, and a negative one means that the ring is
    // empty.
    if (ring_.Last.load() < 0) return;
    std::array<bool, met::Quantities> charts{};
    for (int i = 0; i < Charts_In_Use(); ++i) charts[static_cast<std::size_t>(i)] = true;
    Redraw(charts, charts);
}

void Met_Display_Thread::Draw_New_Sample() {
    const std::int32_t last = ring_.Last.load();
    if (last < 0) return;
    const int n = Charts_In_Use();
    const std::int32_t t = ring_.Time[ring_.Slot(last)];
    const std::int32_t span = std::max(Shortest_Span, ring_.WinEnd - ring_.WinStart);
    std::array<bool, met::Quantities> charts{}, refit{};
    if (last == 0) {
        // The first sample: the window starts at it, each range is one margin wide above it.
        for (int i = 0; i < n && i < met_charts::Wind_Direction; ++i) {
            const auto q = static_cast<std::size_t>(i);
            const float v = ring_.Value_At(i, last);
            // A non-finite reading starts the range at 0, as does a reading smaller than its
            // margin. The finite test must come first, because converting NaN to an integer is
            // undefined.
            ring_.AxisMin[q] =
                std::isfinite(v) ? std::max(0, static_cast<std::int32_t>(v - met_charts::Margin[q])) : 0;
            ring_.AxisMax[q] = ring_.AxisMin[q] + static_cast<std::int32_t>(met_charts::Margin[q]);
        }
        ring_.WinStart = t;
        ring_.WinEnd = t + span;
        for (int i = 0; i < n; ++i) charts[static_cast<std::size_t>(i)] = true;
        // No refit is asked for, so the ranges set above are drawn as they are.
        Redraw(charts, refit);
        return;
    }
    const bool scroll = t >= ring_.WinEnd;
    if (scroll) {
        // Leaves a tenth of the span free to the right, so the next samples do not scroll again.
        // With a span of 1000 and t = 5000 the window becomes 4100 to 5100.
        ring_.WinEnd = t + span / 10;
        ring_.WinStart = ring_.WinEnd - span;
    }
    for (int i = 0; i < n; ++i) {
        const auto q = static_cast<std::size_t>(i);
        charts[q] = true;
        bool rescale = false;
        const float v = ring_.Value_At(i, last);
        if (i < met_charts::Wind_Direction && std::isfinite(v)) {
            const float m = met_charts::Margin[q];
            if (v > static_cast<float>(ring_.AxisMax[q])) {
                // The cap keeps the sum within the 32-bit integer range before the conversion.
                ring_.AxisMax[q] = static_cast<std::int32_t>(std::min(v + m, 1e9f));
                rescale = true;
            }
            if (v < static_cast<float>(ring_.AxisMin[q])) {
                ring_.AxisMin[q] = std::max(0, static_cast<std::int32_t>(std::max(v - m, -1e9f)));
                rescale = true;
            }
        }
        // Scrolling also asks for a refit, since the values that set the old range may have left
        // the window.
        refit[q] = rescale || scroll;
    }
    Redraw(charts, refit);
}

void Met_Display_Thread::Redraw(const std::array<bool, met::Quantities>& charts,
                                const std::array<bool, met::Quantities>& refit) {
    // The index is read once, so all charts of this pass end at the same sample even if a newer
    // one arrives meanwhile.
    const std::int32_t last = ring_.Last.load();
    if (last < 0) return;
    for (std::size_t i = 0; i < charts.size(); ++i) {
        if (!charts[i]) continue;
        const met_charts::Chart_Size size = Size[i];
        // Leaves out a chart that has no room for a plot beside its axes, including one whose size
        // is still zero.
        if (size.Width <= met_charts::AxisWidth || size.Height <= met_charts::TimeAxisHeight) continue;
        const int chart = static_cast<int>(i);
        // The monitor keeps a wind-speed range that new samples widened until its ring is reset.
        if (refit[i] && !(monitor_ && chart == 3))
            met_charts::Refit_Axis(ring_, chart, met_charts::First_Drawn(ring_, last), last);
        // Each chart keeps its own bitmap, which is resized only when the control's size has
        // changed.
        plat::Bitmap& surface = surfaces_[i];
        if (surface.Width() != size.Width || surface.Height() != size.Height)
            surface.SetSize(size.Width, size.Height);
        met_charts::Render_Curve(surface.Canvas(), chart, size, ring_, last);
    }
    if (!Stopping()) Synchronize([this, charts] { Copy_Charts(charts); });
}

void Met_Display_Thread::Copy_Charts(const std::array<bool, met::Quantities>& charts) {
    const auto controls = met_charts::Controls(monitor_);
    for (std::size_t i = 0; i < charts.size(); ++i) {
        if (!charts[i] || !controls[i].Hidden) continue;
        const plat::Bitmap& surface = surfaces_[i];
        const int chart = static_cast<int>(i);
        // The box may have been resized since the bitmap was rendered, so the copy is limited to
        // the smaller of both sizes.
        const int w = std::min(surface.Width(), controls[i].Box->Width());
        const int h = met_charts::Plot_Height(chart, std::min(surface.Height(), controls[i].Box->Height()));
        plat::Canvas& canvas = controls[i].Hidden->Canvas();
        canvas.Lock();
        // Source and target start at the same point, one pixel inside the plot, so the value axis
        // to the left is not overwritten.
        canvas.CopyFrom(met_charts::AxisWidth + 1, 1, surface.Image(),
                        {met_charts::AxisWidth + 1, 1, w - 1, h - 1});
        canvas.Unlock();
        if (monitor_)
            METWin.draw_monitor_value_axes(chart, ring_.AxisMin[i], ring_.AxisMax[i]);
        else
            METWin.draw_value_axes(chart, ring_.AxisMin[i], ring_.AxisMax[i]);
    }
    // The time axis is drawn once per pass, because all charts of a ring share one window.
    if (monitor_)
        METWin.draw_monitor_time_axis(ring_.WinStart, ring_.WinEnd);
    else
        METWin.draw_time_axis(ring_.WinStart, ring_.WinEnd);
}

TDispMET::TDispMET() : Met_Display_Thread("Display_MET_Samples_Thread", false) {}

void TDispMET::New_Sample() {
    METWindows& w = METWin;
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(w.Sample_Requests).exchange(0);
    {
        // The lock covers storing only; drawing and the calls into the main thread below run
        // without it.
        plat::Lock lock(w.Period_Lock);
        w.Store_Sample(requests);
    }
    if (w.SampleAccepted) {
        Draw_New_Sample();
        // Posted after the sample was stored, so the monitor thread finds it when it wakes. A
        // rejected sample does not wake it.
        live::Post_Request(w.DispFlags24, met::Request_New_Sample, w.hStartDispMET24);
    }
    if ((requests & METWindows::Take_Restart) && !Stopping())
        Synchronize([] {
            if (Form1) Form1->SENSCB.SetEnabled(true);
        });
}

TDispMET24::TDispMET24() : Met_Display_Thread("Display_MET24_Samples_Thread", true) {}
