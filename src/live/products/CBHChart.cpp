// The cloud-base chart of the "Time Series" page, main-thread side: the blue frame with its aqua
// axis strips, the altitude axis (km) and the time axis, the span selector, the pointer read-out
// and the read-outs of the newest value. Every drawing step that finds the hidden image busy is
// skipped; the next axis or chart drawing restores it.
#include "live/products/CBHChart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/charts/SampleTimeText.h"
#include "live/profiles/ProfileMonitorPanels.h"
#include "platform/Canvas.h"
#include "platform/Controls.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"

namespace {

// The margins are in pixels. The axis painters also use literals that follow from them (ticks from
// 44 to 49, the tick base at h - 31, time ticks down to h - 25), so a change of either constant
// must be carried into those.
constexpr int Axis = cbh::Axis;
constexpr int Bottom = cbh::Bottom;
constexpr int Reset_Span_Entry = 4;  // "2000 s"
constexpr int Text_Time = 702;

// Metres. The smallest step is 100 m, so a tick at a multiple of its step is exact in km with the
// one decimal the labels print.
const int Altitude_Steps[] = {100, 200, 500, 1000, 2000, 3000, 4000, 5000};
const int Time_Steps[] = {1,   2,    5,    10,   20,   30,    60,    120,  300,
                          600, 1200, 1800, 3600, 7200, 18000, 36000, 86400};

// The first multiple of step at or after a positive start: 130 with step 50 gives (2 + 1) * 50 =
// 150, while 150 stays 150. The step must not be zero.
int First_Tick(int start, int step) {
    if (start == 0 || start % step == 0) return start;
    return (start / step + 1) * step;
}

// Called last by both axis painters, because their fills run over the outer border and the edge of
// the plot. FrameRect draws with the brush, which is left black.
void Frames(plat::Canvas& c) {
    c.Brush.Color = plat::colors::Black;
    c.FrameRect({Axis, 0, c.Width(), c.Height() - Bottom});
    c.FrameRect({0, 0, c.Width(), c.Height()});
}

// Only the time of day is kept, so labels repeat in a window longer than a day.
std::string Clock_Text(std::int32_t t) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    TForm1::Sec2001_to_DateTime(t, year, month, day, hour, minute, second);
    return Sprintf("%02d:%02d:%02d", hour, minute, second);
}

// atoi stops at the first character that is no digit, so "2000 s" gives 2000. A text without a
// leading number, or no main form, gives 0.
std::int32_t Span_Chosen() {
    return Form1 ? std::atoi(Form1->CBHCB.Text().c_str()) : 0;
}

}  // namespace

// A painter for a hidden page may run long after the caller has returned. It must therefore
// capture its values by copy and take the canvas itself; a reference to a local would dangle.
void cbh::Step(plat::Image* image, bool shown, Step_Cover cover, std::function<void()> painter, int kind) {
    if (!image) return;
    if (shown)
        painter();
    else
        Note_Drawing(*image, cover, std::move(painter), kind);
}

void cbh::Clear_Plot(plat::Color colour, bool shown) {
    if (!Form1) return;
    // Hidden, it drops the pieces and plots waiting before it: its frame is the plot frame that
    // the axes drawn after it draw again.
    Step(&Form1->CBHHidden, shown, Step_Cover::Plot_Whole, [colour] {
        if (plat::Canvas* c = Try_Canvas(Form1->CBHHidden)) {
            const plat::Rect plot{Axis, 0, c->Width(), c->Height() - Bottom};
            c->Brush.Color = colour;
            c->FillRect(plot);
            c->Brush.Color = plat::colors::Black;
            c->FrameRect(plot);
            c->Unlock();
        }
    });
}

// The fill reaches every pixel of the strip image, hence the cover Whole, where the plot's
// clearing leaves the axis strips alone.
void cbh::Clear_Strip(bool shown) {
    if (!Form1) return;
    Step(&Form1->CBHRFHidden, shown, Step_Cover::Whole, [] {
        if (plat::Canvas* c = Try_Canvas(Form1->CBHRFHidden)) {
            c->Brush.Color = plat::colors::Black;
            c->FillRect({0, 0, c->Width(), c->Height()});
            c->Unlock();
        }
    });
}

// The background goes first because the axis painters draw their ticks and labels over it. With a
// reset, the new window and range must be set before the axes are drawn from them.
void CBH_Chart::draw_chart(bool reset) {
    if (!Form1) return;
    const bool shown = hidden_pages::Time_Series_Shown();
    cbh::Step(&Form1->CBHHidden, shown, Step_Cover::Whole, [] {
        if (plat::Canvas* c = Try_Canvas(Form1->CBHHidden)) {
            const int w = c->Width(), h = c->Height();
            c->Brush.Color = plat::colors::Blue;
            c->FillRect({0, 0, w, h});
            c->Brush.Color = plat::colors::Aqua;
            c->FillRect({0, h - Bottom, w, h});
            c->FillRect({0, 0, Axis, h});
            Set_Chart_Font(*c);
            c->Brush.Color = plat::colors::Black;
            c->FrameRect({Axis, 0, w, h - Bottom});
            c->Unlock();
        }
    });
    if (reset) {
        WindowStart = 0;
        // Read before the selector is put on its reset entry, so the window takes the span
        // selected until then. A span under 100 s is widened by draw_time_axis.
        WindowEnd = Span_Chosen();
        ValueMin = 0;
        ValueMax = 1000;
        Form1->CBHCB.SetItemIndex(Reset_Span_Entry);
        Form1->CBHCB.SetEnabled(false);
    }
    draw_value_axis(ValueMin, ValueMax);
    draw_time_axis(WindowStart, WindowEnd);
    cbh::Clear_Strip(shown);
    Form1->CBHRFPB.Invalidate();
    Form1->CBHQual.SetCaption("");
    Form1->CBHReas.SetCaption("");
}

namespace {

void Paint_Value_Axis(plat::Canvas& c, int min, int max, int step, int first, const std::string& title) {
    const int h = c.Height();
    // Pixels per metre. The caller guarantees max > min, so the divisor is at least 1.
    const float ys = static_cast<float>(h - Bottom) / static_cast<float>(max - min);
    c.Brush.Color = plat::colors::Aqua;
    c.FillRect({0, 0, Axis, h});
    // The title reads bottom-up, centred on the plot height.
    Set_Chart_Font(c);
    const int tw = c.TextWidth(title);
    // Tenths of a degree: the title is turned by 90 degrees, and the angle must go back to 0
    // before the tick labels are written. With h = 230 and a title 100 wide it starts at y = 150
    // and ends at 50, around the plot's middle at 100.
    c.Font.Escapement = 900;
    c.TextOut(1, h - ((h - Bottom - tw) / 2 + Bottom), title);
    c.Font.Escapement = 0;
    c.Pen.Color = plat::colors::Black;
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, max);
    for (int i = 0; i < ticks.Count; ++i) {
        const long long v = ticks.Whole(i);
        // The lower end falls on h - 31, the last row above the time strip. With h = 230 and a
        // range of 0 .. 1000 m, ys is 0.2 and 500 m lands on 230 - 100 - 31 = 99.
        const int y = static_cast<int>(static_cast<float>(h) - static_cast<float>(v - min) * ys - 31.0f);
        c.MoveTo(49, y);
        c.LineTo(44, y);
        const std::string label = Sprintf("%4.1f", static_cast<double>(v) * 0.001);
        axis_labels::Value_Label(c, 44, y, label);
    }
    Frames(c);
}

// Draw this after the value axis when both are redrawn: that one fills the left strip down to the
// bottom edge and would cut off a time label reaching into the corner.
void Paint_Time_Axis(plat::Canvas& c, int start, int end, int step, int first, const std::string& title) {
    const int w = c.Width(), h = c.Height();
    const float xs = static_cast<float>(w - Axis) / static_cast<float>(end - start);
    c.Brush.Color = plat::colors::Aqua;
    c.FillRect({Axis, h - Bottom, w, h});
    // The corner is cleared too, since a label centred on a tick near the left edge extends past
    // the axis. The rows above h - 22 are left alone, as the lowest altitude label sits close to
    // them.
    c.FillRect({0, h - 22, Axis, h});
    Set_Chart_Font(c);
    c.TextOut(((w - Axis) - c.TextWidth(title)) / 2 + Axis, h - 14, title);
    c.Pen.Color = plat::colors::Black;
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, end);
    axis_labels::Label_Row tick_labels(c);
    for (int i = 0; i < ticks.Count; ++i) {
        const long long t = ticks.Whole(i);
        // The difference is taken in integers before the conversion, because a float cannot hold
        // large second counts exactly. With w = 450 and a window of 0 .. 2000 s, xs is 0.2 and 500
        // s after the start lies at x = 150.
        const int x = static_cast<int>(static_cast<float>(t - start) * xs + Axis);
        c.MoveTo(x, h - Bottom);
        c.LineTo(x, h - 25);
        const std::string label = Clock_Text(static_cast<std::int32_t>(t));
        tick_labels.Centred(x, h - 25, label);
    }
    Frames(c);
}

}  // namespace

// Only the fallback range is stored in the members. Other arguments are drawn as given, so a
// caller passing a different range must set ValueMin and ValueMax itself, or the pointer read-out
// will not match the axis.
void CBH_Chart::draw_value_axis(int min, int max) {
    if (!Form1) return;
    if (max - min < 1) {
        min = ValueMin = 0;
        max = ValueMax = 10000;
    }
    // Aims at about six intervals; the lower bound of 1 covers ranges under 6 m, where the
    // division gives 0.
    const int step = Step_For(Altitude_Steps, std::max(1, (max - min) / 6));
    const int first = First_Tick(min, step);
    cbh::Step(
        &Form1->CBHHidden, hidden_pages::Time_Series_Shown(), Step_Cover::None,
        [min, max, step, first, title = Altitude_Title()] {
            plat::Canvas* c = Try_Canvas(Form1->CBHHidden);
            if (!c) return;
            Paint_Value_Axis(*c, min, max, step, first, title);
            c->Unlock();
        },
        // The axis strip is filled whole and its labels end at the ticks.
        Value_Axis_Step);
    Form1->CBHPB.Invalidate();
}

// As with the altitude axis, only the fallback window is written back to the members. The step
// aims at about four intervals, fewer than for altitude because clock texts are wide.
void CBH_Chart::draw_time_axis(int start, int end) {
    if (!Form1) return;
    if (end - start < 100) {
        start = WindowStart = 0;
        end = WindowEnd = 100;
    }
    const int step = Step_For(Time_Steps, std::max(1, (end - start) / 4));
    const int first = First_Tick(start, step);
    cbh::Step(&Form1->CBHHidden, hidden_pages::Time_Series_Shown(), Step_Cover::None,
              [start, end, step, first, title = Chart_Text(Text_Time, "Time")] {
                  plat::Canvas* c = Try_Canvas(Form1->CBHHidden);
                  if (!c) return;
                  Paint_Time_Axis(*c, start, end, step, first, title);
                  c->Unlock();
              });
    Form1->CBHPB.Invalidate();
}

// Inverts the mapping of the axes. Positions in the axis strips are ignored and leave the last
// read-out as it was.
void CBH_Chart::show_cursor_value(int x, int y) {
    if (!Form1) return;
    const plat::PaintBox& box = Form1->CBHPB;
    const int w = box.Width(), h = box.Height();
    if (x < Axis || x >= w || y < 0 || y >= h - Bottom) return;
    const std::int32_t span = WindowEnd - WindowStart;
    if (span == 0) return;
    const float xs = static_cast<float>(w - Axis) / static_cast<float>(span);
    // A range under 500 m is scaled as 500 m, which also keeps the divisor above zero. With h =
    // 230 and a range of 1000 m, y = 100 reads (230 - 100 - 30) / 0.2 = 500 m.
    const float ys = static_cast<float>(h - Bottom) / static_cast<float>(std::max(500, ValueMax - ValueMin));
    const float t = static_cast<float>(x - Axis) / xs + static_cast<float>(WindowStart);
    const float altitude = static_cast<float>(h - y - Bottom) / ys + static_cast<float>(ValueMin);
    Form1->TSCursor.SetCaption(Sprintf("%d m", static_cast<int>(altitude)));
    Form1->TSCursor2.SetCaption(Clock_Text(static_cast<std::int32_t>(t)));
    readout::Place_Pair(Form1->TSCursor, Form1->TSCursor2, &box, x, y, false);
    Form1->TSCursor.Invalidate();
    Form1->TSCursor2.Invalidate();
    readout::Mark_Shown(cbh::Cursor_Slot);
}

void CBH_Chart::options_changed() {
    if (!Form1) return;
    const IRTWindow& w = IRTWin;
    // Despite its name this serves as the index of the newest sample: negative means none, 0 a
    // single one. It is loaded once, so all slots below come from the same value.
    const std::int32_t i = std::atomic_ref<std::int32_t>(IRTWin.HistCount).load();
    if (i < 0) return;  // the next span change after the first sample applies it
    const std::int32_t span = Span_Chosen();
    // With a single sample the window starts at it, and the cleared chart and new time axis are
    // drawn here without a request to the display thread.
    if (i == 0) {
        WindowStart = w.TimeHist[0];
        WindowEnd = WindowStart + span;
        const bool shown = hidden_pages::Time_Series_Shown();
        cbh::Clear_Plot(plat::colors::Yellow, shown);
        cbh::Clear_Strip(shown);
        draw_time_axis(WindowStart, WindowEnd);
        return;
    }
    // Until the ring has wrapped the oldest sample is in slot 0. Afterwards it is the one
    // Ring_Size - 1 before the newest: in a ring of 10 with i = 12 that is sample 3, in slot 3.
    const std::int32_t oldest = w.TimeHist[static_cast<std::size_t>(
        i < cbh::Ring_Size ? 0 : (i - (cbh::Ring_Size - 1)) % cbh::Ring_Size)];
    // For a span of 2000 s and a newest sample at 10000 the window is 8200 .. 10200. If the oldest
    // sample is at 9000 it becomes 9000 .. 11000, so the span is kept and no empty time precedes
    // the data.
    WindowEnd = w.TimeHist[static_cast<std::size_t>(i % cbh::Ring_Size)] + span / 10;
    WindowStart = WindowEnd - span;
    if (oldest > WindowStart) {
        WindowStart = oldest;
        WindowEnd = oldest + span;
    }
    // Posted after both window ends are set, because the redraw it asks for uses them.
    live::Post_Request(CBHWin.DispFlags, cbh::Request_Redraw, CBHWin.hStartDispCBH);
}

void CBH_Chart::show_current_values() {
    if (!Form1) return;
    TForm1& f = *Form1;
    const IRTWindow& w = IRTWin;
    const std::int32_t i = std::atomic_ref<std::int32_t>(IRTWin.HistCount).load();
    if (i < 0) return;
    // The same slot indexes the infrared history and the cloud-base ring, so the two must be
    // filled in step.
    const std::size_t s = static_cast<std::size_t>(i % cbh::Ring_Size);
    f.CBHTime.SetCaption(Sample_Time_Text(w.TimeHist[s]));
    f.CBHDate.SetCaption(Sample_Date_Text(w.TimeHist[s]));
    f.CBHSamp.SetCaption(Sprintf("%d", w.FileSamples + 1));
    const float value = CBHWin.ValueRing[s];
    // A value that is not finite is shown as 0 m, since converting it to int would be undefined.
    // Other values lose their fraction.
    f.CBH_CBH.SetCaption(Sprintf("%d m", std::isfinite(value) ? static_cast<int>(value) : 0));
    f.CBHQual.SetCaption(Sample_Quality_Text(w.RainHist[s]));
    f.CBHReas.SetCaption(Sample_Reason_Text(w.RainHist[s]));
}

void Wire_CBH_Chart_Controls(TForm1& f) {
    f.CBHCB.OnChange = [] { CBHChart.options_changed(); };
    f.CBHCB.SetHint("time axis span");
    for (plat::Panel* p : {&f.CBHTime, &f.CBHDate, &f.CBHSamp, &f.CBH_CBH, &f.CBHQual, &f.CBHReas}) {
        // The font is changed in a local copy and takes effect only through SetFont.
        plat::Font font = p->GetFont();
        font.Color = plat::colors::Green;
        p->SetFont(font);
        p->SetCaption("");
    }
    f.CBHFreezLb.SetColor(plat::colors::Blue);
    plat::Font legend = f.CBHFreezLb.GetFont();
    legend.Color = plat::colors::Aqua;
    f.CBHFreezLb.SetFont(legend);
}

// Left of the chart, top to bottom: time and date, samples, the cloud base, the span selector
// and the freezing-level legend; the quality and its reason in a row under the rain strip.
void Place_CBH_Chart_Controls(TForm1& f) {
    int top = 19;  // the first caption below the box's frame line
    // Each row leaves a gap of 3 pixels: 13 + 17 + 3 = 33 with a caption, 17 + 3 = 20 without.
    // From 19 the time row leads to 52 and the date to 72; the samples row then ends at 96 and the
    // cloud base at 129, which puts the selector at 135.
    auto row = [&top](plat::Label* label, plat::Panel& panel) {
        if (label) label->SetBounds(4, top, 70, 13);
        panel.SetBounds(4, top + (label ? 13 : 0), 70, 17);
        top += label ? 33 : 20;
    };
    row(&f.CBHTimeLb, f.CBHTime);
    row(nullptr, f.CBHDate);
    f.CBHSampLb.SetBounds(4, top + 2, 14, 13);
    f.CBHSamp.SetBounds(20, top, 54, 17);
    top += 24;
    row(&f.CBHLb, f.CBH_CBH);
    f.CBHCB.SetBounds(4, top + 6, 70, 20);
    f.CBHCB.Show();
    f.CBHFreezLb.SetBounds(4, top + 32, 70, 13);
    // Taken from the strip's current bounds, so the strip must have been placed before this runs.
    const int below = f.CBHRFPB.Top() + f.CBHRFPB.Height() + 3;
    const int left = f.CBHRFPB.Left();
    f.CBHQualLb.SetBounds(left, below + 2, 46, 13);
    f.CBHQual.SetBounds(left + 48, below, 90, 17);
    f.CBHReasLb.SetBounds(left + 150, below + 2, 46, 13);
    f.CBHReas.SetBounds(left + 198, below, 160, 17);
}
