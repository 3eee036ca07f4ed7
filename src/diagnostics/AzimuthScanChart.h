// The azimuth adjustment's chart of a scan across the Sun: the scanned channel's signal at each
// step of the sweep, drawn with the value axis of the live brightness-temperature panels (aqua
// strip, ticks, labels, the channel's frequency written upwards) and an azimuth axis below that
// counts the positioner's offset from the Sun's azimuth at the start of the sweep. The routines
// draw into the canvas they are given and take no lock.
#pragma once

#include <cstdint>
#include <string>

#include "live/radiometric/BRTPanelDrawing.h"
#include "platform/Canvas.h"

namespace scan_chart {

constexpr int Axis_Width = brt_drawing::AxisWidth;        // the value axis at the left
constexpr int Axis_Height = brt_drawing::TimeAxisHeight;  // the azimuth axis at the bottom

struct View {
    int Width = 0, Height = 0;
    std::int32_t Steps = 1;  // steps of the sweep: the first at the left, the last at the right
    float Span = 0;          // degrees swept
    float Min = 0, Range = 0.4f;
    float Frequency = 0;  // GHz of the scanned channel, for the value axis's label
    plat::Font TickFont, LabelFont;
};

int Plot_Height(const View& v);
// Pixel column of step j and pixel row of a signal value, as the value axis places its ticks.
int Step_X(const View& v, int j);
int Value_Y(const View& v, float value);
// Azimuth tick step: the first of 0.5, 1, 2, 5, 10, 15, 20 degrees at or above a sixth of the span.
float Azimuth_Tick_Step(float span);
// "-15°", "0°", "2.5°".
std::string Azimuth_Label(float offset);

// The chart without a curve: the plot area white and framed, both axes with their ticks.
void Draw_Empty(plat::Canvas& c, const View& v);
// The line from step j to step j + 1, kept inside the plot area.
void Draw_Segment(plat::Canvas& c, const View& v, int j, float from, float to);

}  // namespace scan_chart
