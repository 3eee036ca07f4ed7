// Tick labels of the live charts' axes, kept whole inside their chart: a label of the highest or
// lowest value tick, or of the first or last time tick, moves inwards rather than being cut at the
// picture's edge or written over the chart stacked next to it.
#pragma once

#include <algorithm>
#include <string>

#include "platform/Canvas.h"

namespace axis_labels {

// The top of a value-axis label beside the tick at height y, moved inside the picture where the
// tick lies at its top or bottom edge.
inline int Value_Label_Top(plat::Canvas& c, int y, const std::string& label) {
    return std::clamp(y - 6, 0, std::max(0, c.Height() - c.TextHeight(label)));
}

// A value-axis label whose right edge is at `right`, beside the tick at height y.
inline void Value_Label(plat::Canvas& c, int right, int y, const std::string& label) {
    c.TextOut(right - c.TextWidth(label), Value_Label_Top(c, y, label), label);
}

// A label of an axis at the right of its chart: its left edge at `left`, beside the tick at y.
inline void Right_Axis_Label(plat::Canvas& c, int left, int y, const std::string& label) {
    c.TextOut(left, Value_Label_Top(c, y, label), label);
}

// A time-axis (or other horizontal-axis) label centred under the tick at x, its top at `top`.
inline void Time_Label(plat::Canvas& c, int x, int top, const std::string& label) {
    const int width = c.TextWidth(label);
    c.TextOut(std::clamp(x - width / 2, 0, std::max(0, c.Width() - width)), top, label);
}

}  // namespace axis_labels
