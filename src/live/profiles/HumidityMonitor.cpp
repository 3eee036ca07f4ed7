/*
 * Draws the parts of a profile monitor onto an image: axis strips, empty background, curve and
 * freezing-level line. Y_Of and X_Of turn heights and values into pixels for ticks, curve and line
 * alike, so these agree as long as callers pass the same ranges. A drawing that takes the image's
 * canvas gives up when it is busy and otherwise unlocks it before returning. The plot field has to
 * be emptied before a new curve, which is painted over what is there.
 */
#include "live/profiles/HumidityMonitor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/AxisTicks.h"
#include "live/charts/ChartFrame.h"
#include "live/profiles/ProfileMonitorPanels.h"
#include "platform/Canvas.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"

namespace humidity_monitor {

namespace {

constexpr double Far_Outside = 1.0e6;  // pixels; keeps wild values within int

// Clamps before the cast, because converting an out-of-range double to int is undefined. NaN and
// both infinities become -1000000, which X_Of puts far left of the field and Y_Of far below it.
int Pixel(double v) {
    if (!std::isfinite(v)) return static_cast<int>(-Far_Outside);
    return static_cast<int>(std::clamp(v, -Far_Outside, Far_Outside));
}

}  // namespace

// The lowest height sits on row H - 31, just above the value strip. With H = 330 and 0 .. 10000 m,
// 5000 m gives 330 - 31 - 150 = 149. An empty or reversed range gives the bottom row instead of a
// division by zero.
int Y_Of(double height, double min, double max, int H) {
    if (max <= min) return H - 31;
    return H - 31 - Pixel(std::trunc((height - min) * (H - Bottom_Strip) / (max - min)));
}

int X_Of(double value, double min, double max, int W) {
    if (max <= min) return Left_Strip;
    return Left_Strip + Pixel(std::trunc((value - min) * (W - Left_Strip) / (max - min)));
}

// The table must be ascending and not empty: the scan stops at the first entry large enough, and
// back() needs an entry.
int Step_Of(const std::vector<int>& steps, int wanted) {
    for (int s : steps)
        if (s >= wanted) return s;
    return steps.back();
}

float Step_Of(const std::vector<float>& steps, float wanted) {
    for (float s : steps)
        if (s >= wanted) return s;
    return steps.back();
}

// The subtraction runs in 64 bits, so extreme limits cannot overflow. 0 .. 10 is replaced, 0 .. 11
// and 0 .. 20000 are kept, and a reversed range is replaced too.
bool Fit_Height_Range(std::int32_t& min, std::int32_t& max) {
    const std::int64_t range = static_cast<std::int64_t>(max) - min;
    if (range > 10 && std::llabs(range) <= 20000) return false;
    min = 0;
    max = 10000;
    return true;
}

void Draw_Height_Axis(plat::Image& hidden, std::int32_t min, std::int32_t max,
                      const std::vector<int>& steps) {
    plat::Canvas* c = Try_Canvas(hidden);
    if (!c) return;
    const int H = c->Height();
    const int step = Step_Of(steps, std::max(1, (max - min) / 10));
    // Division truncates towards zero, so only a positive min needs the extra step: 250 with step
    // 100 gives 300, -250 gives -200.
    const int first = min == 0 || min % step == 0 ? min : (min / step + (min > 0 ? 1 : 0)) * step;
    c->Brush.Color = plat::colors::Aqua;
    c->FillRect({0, 0, Left_Strip, H});
    Monitor_Height_Title(*c);
    c->Pen = plat::Pen{};
    const axis_ticks::Run ticks = axis_ticks::Ticks(first, step, max);
    for (int i = 0; i < ticks.Count; ++i) {
        const std::int64_t t = ticks.Whole(i);
        const int y = Y_Of(static_cast<double>(t), min, max, H);
        c->MoveTo(39, y);
        c->LineTo(34, y);
        const std::string label = Sprintf("%4.1f", static_cast<double>(t) * 0.001);
        axis_labels::Value_Label(*c, 34, y, label);
    }
    Frame_Area(*c, {0, 0, c->Width(), H});
    c->Unlock();
    hidden.Invalidate();
}

// A min less than 2% of a step above a multiple counts as that multiple, so rounding does not drop
// its tick: 10.01 with step 1 gives 10, 10.5 gives 11.
float First_Value_Tick(float min, float step) {
    if (min == 0.0f) return 0.0f;
    const float q = std::trunc(min / step);
    return std::fabs(min - q * step) < 0.02f * step ? q * step : (q + 1.0f) * step;
}

void Draw_Value_Axis(plat::Image& hidden, const Value_Axis& axis) {
    plat::Canvas* c = Try_Canvas(hidden);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    c->Brush.Color = plat::colors::Aqua;
    c->FillRect({Left_Strip, H - Bottom_Strip, W, H});
    Monitor_Value_Title(*c, axis.Title);
    c->Pen = plat::Pen{};
    const float first = First_Value_Tick(axis.Min, axis.Step);
    // Ticks by count, so that a sum of steps cannot lose the last one.
    const float top = axis.Max + axis.Step * 1e-4f;
    axis_labels::Label_Row tick_labels(*c);
    // The cap ends the loop when a tiny step would not carry t past top.
    for (int i = 0; i < 1000; ++i) {
        const float t = first + static_cast<float>(i) * axis.Step;
        if (t > top) break;
        const int x = X_Of(t, axis.Min, axis.Max, W);
        c->MoveTo(x, H - Bottom_Strip);
        c->LineTo(x, H - 26);
        const std::string label = axis.Label ? axis.Label(t, axis.Max) : std::string();
        if (!label.empty()) tick_labels.Centred(x, H - 26, label);
    }
    Frame_Area(*c, {0, 0, W, H});
    c->Unlock();
    hidden.Invalidate();
}

bool Clear_Monitor(plat::Image& hidden, const std::string& valueTitle) {
    plat::Canvas* c = Try_Canvas(hidden);
    if (!c) return false;
    Paint_Empty_Monitor(*c, plat::colors::White);
    Monitor_Value_Title(*c, valueTitle);
    Monitor_Height_Title(*c);
    c->Unlock();
    hidden.Invalidate();
    return true;
}

// Does not invalidate the image; a later drawing such as Draw_Profile_Curve does that.
void Clear_Plot_Field(plat::Image& hidden) {
    plat::Canvas* c = Try_Canvas(hidden);
    if (!c) return;
    Fill_Area(*c, plat::colors::White, {Left_Strip, 0, c->Width(), c->Height() - Bottom_Strip});
    c->Unlock();
}

void Draw_Profile_Curve(plat::Image& hidden, plat::Memo& readouts, const Profile_Curve& p) {
    constexpr plat::Color Profile_Colour = 0x9900FF;  // red 255, green 0, blue 153
    // Emptied before the canvas is tried, so a busy canvas leaves no read-outs of an older
    // profile.
    readouts.Clear();
    plat::Canvas* c = Try_Canvas(hidden);
    if (!c) return;
    const int W = c->Width(), H = c->Height();
    const plat::Rect field{Left_Strip, 0, W, H - Bottom_Strip};
    // Values beyond the axis ends give points outside the field; the clip keeps their lines off
    // the strips.
    c->SetClipRect(field);
    Readout_Header(readouts, p.Title);
    std::vector<plat::Point> points;
    for (int i = 0; i < p.Levels; ++i) {
        points.push_back(
            {X_Of(p.Values[i], 0.0, p.ValueMax, W), Y_Of(p.Heights[i], p.HeightMin, p.HeightMax, H)});
        readouts.AddLine(p.Readout(p.Heights[i], p.Values[i]));
    }
    c->Pen = plat::Pen{Profile_Colour, 2};
    c->Polyline(points);
    Draw_Freezing_Level(*c, TPCWin.FreezingLevel, p.HeightMin, p.HeightMax);
    c->ClearClip();
    c->Pen = plat::Pen{};
    Frame_Area(*c, field);
    c->Unlock();
    hidden.Invalidate();
}

void Draw_Freezing_Level(plat::Canvas& c, float level, std::int32_t min, std::int32_t max) {
    // The negated test rejects NaN as well. An accepted level may still lie outside min .. max and
    // then relies on the caller's clip.
    if (!(level >= 0.0f && level <= 10000.0f)) return;
    const plat::Pen saved = c.Pen;
    c.Pen.Color = plat::colors::Aqua;
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Dash;
    const int y = Y_Of(level, min, max, c.Height());
    c.MoveTo(50, y);
    c.LineTo(c.Width(), y);
    c.Pen = saved;
    c.Pen.Style = plat::PenStyle::Solid;
}

}  // namespace humidity_monitor
