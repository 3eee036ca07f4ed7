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

// The row names of the two flag charts, labels of the page beside the charts, at the y of their
// rows in the chart images.
struct Row_Label {
    int Y;
    const char* Caption;
};
constexpr Row_Label Digital_Flag_Rows[] = {{13, "Rec.1 Channels:"},
                                           {40, "Rec.2 Channels:"},
                                           {58, "Rain Flag:"},
                                           {70, "Dew Blower Status:"},
                                           {82, "BL-Mode:"},
                                           {94, "Sky-Tipping Cal.:"},
                                           {106, "Gain Cal.:"},
                                           {118, "Noise Cal.:"},
                                           {130, "Noise Diode Rec.1:"},
                                           {142, "Noise Diode Rec.2:"},
                                           {154, "Rec.1 Temp. Stability:"},
                                           {166, "Rec.2 Temp. Stability:"},
                                           {178, "Power Failure:"},
                                           {190, "Ambient Target Stab.:"}};
constexpr Row_Label Quality_Flag_Rows[] = {{10, "LWP:"},
                                           {22, "IWV:"},
                                           {34, "Atmos. Attenuation:"},
                                           {46, "Humidity Profile:"},
                                           {58, "Temperature Profile:"},
                                           {70, "Temp. Profile BL:"},
                                           {82, "Rel. Hum. Profile:"},
                                           {94, "Liquid Water Profile:"}};
constexpr int Digital_Flag_Row_Count = sizeof Digital_Flag_Rows / sizeof Digital_Flag_Rows[0];
constexpr int Quality_Flag_Row_Count = sizeof Quality_Flag_Rows / sizeof Quality_Flag_Rows[0];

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
