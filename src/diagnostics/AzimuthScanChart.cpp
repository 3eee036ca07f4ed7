/*
 * Converts sweep steps and signal values to pixels and draws the chart in two stages: Draw_Empty
 * lays down the axes, then Draw_Segment adds the curve piece by piece. Both place steps through
 * Step_X, so a View whose size, range or step count changes needs Draw_Empty again before further
 * segments.
 */
#include "diagnostics/AzimuthScanChart.h"

#include <algorithm>
#include <cmath>

#include "base/TextFormat.h"
#include "live/charts/AxisLabels.h"
#include "live/charts/ChartFrame.h"

namespace scan_chart {

namespace {

constexpr float kAzimuthSteps[] = {0.5f, 1, 2, 5, 10, 15, 20};

}  // namespace

int Plot_Height(const View& v) {
    return std::max(1, v.Height - Axis_Height);
}

// Step 0 falls on Axis_Width + 1 and the last on Width - 2 when there is room. With room 400 and 5
// steps, step 2 is 200 pixels from the first. The lower limits avoid division by zero for a single
// step.
int Step_X(const View& v, int j) {
    // The first and the last step stand just inside the frame.
    const int room = std::max(1, v.Width - Axis_Width - 3);
    const int gaps = std::max(1, v.Steps - 1);
    return Axis_Width + 1 + Plot_Pixel(static_cast<double>(j) * room / gaps);
}

int Value_Y(const View& v, float value) {
    const int h = Plot_Height(v);
    // Written as a negation so that a NaN range also ends on the bottom row.
    if (!(v.Range > 0)) return h - 1;
    return Plot_Pixel(h - (static_cast<double>(value) - v.Min) * h / v.Range - 1);
}

float Azimuth_Tick_Step(float span) {
    // A span of 20 needs at least 3.33 and gets 5; spans above 120 fall through to 20.
    for (float step : kAzimuthSteps)
        if (step >= span / 6) return step;
    return kAzimuthSteps[std::size(kAzimuthSteps) - 1];
}

std::string Azimuth_Label(float offset) {
    const float whole = std::round(offset);
    if (std::fabs(offset - whole) < 0.01f) return Sprintf("%d\xC2\xB0", static_cast<int>(whole));
    return Sprintf("%.1f\xC2\xB0", static_cast<double>(offset));
}

void Draw_Empty(plat::Canvas& c, const View& v) {
    const int w = v.Width, h = v.Height, ph = Plot_Height(v);
    // The azimuth band first: the value axis then frames the whole picture.
    Fill_Area(c, brt_drawing::AxisColour, {0, ph, w, h});
    brt_drawing::Clear_Plot_Area(c, w, ph + 1, false);

    brt_drawing::Value_Axis axis;
    axis.Width = w;
    axis.Height = h;
    axis.ChartHeight = ph;
    axis.Min = v.Min;
    axis.Max = v.Min + v.Range;
    axis.Frequency = v.Frequency;
    axis.TickFont = v.TickFont;
    axis.LabelFont = v.LabelFont;
    axis.Unit = "[V]";
    brt_drawing::Draw_Value_Axis(c, axis);

    // Azimuth ticks from half a span before the Sun to half a span after it.
    c.Font = v.TickFont;
    c.Font.Color = plat::colors::Black;
    c.Brush.Color = brt_drawing::AxisColour;
    c.Pen.Color = plat::colors::Black;
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Mode = plat::PenMode::Copy;
    if (v.Span > 0 && v.Steps > 1) {
        const float step = Azimuth_Tick_Step(v.Span);
        const float half = v.Span * 0.5f;
        // Ticks are multiples of the step, so 0 is among them: span 15 gives -5, 0 and 5. The
        // 0.001 keeps end ticks that rounding would lose.
        for (float a = std::ceil(-half / step - 0.001f) * step; a <= half + 0.001f; a += step) {
            const int x = Step_X(v, 0) + Plot_Pixel(static_cast<double>(a + half) / v.Span *
                                                    (Step_X(v, v.Steps - 1) - Step_X(v, 0)));
            c.MoveTo(x, ph);
            c.LineTo(x, ph + 5);
            axis_labels::Time_Label(c, x, ph + 5, Azimuth_Label(a));
        }
    }
}

void Draw_Segment(plat::Canvas& c, const View& v, int j, float from, float to) {
    // Clipping keeps out-of-range values off the axes.
    c.SetClipRect({Axis_Width + 1, 1, v.Width - 1, Plot_Height(v) - 1});
    c.Pen.Color = brt_drawing::CurveColour;
    c.Pen.Width = 1;
    c.Pen.Style = plat::PenStyle::Solid;
    c.Pen.Mode = plat::PenMode::Copy;
    c.MoveTo(Step_X(v, j), Value_Y(v, from));
    c.LineTo(Step_X(v, j + 1), Value_Y(v, to));
    c.ClearClip();
}

}  // namespace scan_chart
