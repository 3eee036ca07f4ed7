// The four charts and the status panels of the "Housekeeping" page: temperatures and receiver
// stabilities as curves over the common time window of HKDWin, the digital status flags and the
// product quality flags as coloured bands, and the newest sample as text. Every step runs on the
// main thread and draws into the charts' hidden images under their canvas locks.
#pragma once

#include <cstdint>

class HKDWindow;

namespace hkd_charts {

// Plot area of the two value charts: the left 50 pixels hold the value axis, the bottom 30 the
// time axis.
constexpr int Axis_Width = 50;
constexpr int Axis_Height = 30;

// The time-axis step (s) for a span: the first of the 17 steps at least span / 4.
std::int32_t Time_Step(std::int32_t span);
// The value-axis step for a range: the first table entry at least range / 6 (temperatures: 16
// entries 0.001 .. 100, stabilities: the first 12).
float Value_Step(float range, bool stabilities);

// After a valid sample was stored: the window moves on when the sample reaches its right edge,
// the first sample sets the ranges, then the charts are redrawn and the panels updated.
void Draw_Sample(HKDWindow& w);
// Redraws every chart whose column group the newest sample carries, from the history.
void Redraw_Charts(HKDWindow& w);
// Writes the newest sample into the status panels.
void Show_Panels(HKDWindow& w);

}  // namespace hkd_charts
