// Canvas-level drawing of the brightness-temperature panels: value and time axes, the cleared
// plot area, the rain-flag strip and a panel's curve from its history. These routines draw into
// whatever canvas they are given and take no lock; the callers hold the hidden image's canvas
// lock, or draw into an off-screen surface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace brt_drawing {

constexpr int AxisWidth = 50;           // the value axis takes x 0 to 49 of a panel
constexpr int TimeAxisHeight = 29;      // the time axis line lies this far above a bottom panel's end
constexpr float NoiseDiodeLevel = 400;  // K: the noise-diode filter's border

constexpr plat::Color AxisColour = plat::colors::Aqua;
constexpr plat::Color CurveColour = plat::colors::Blue;
constexpr plat::Color RainColour = plat::colors::Blue;
constexpr plat::Color DryColour = plat::colors::Gray;
constexpr plat::Color NoSampleColour = plat::colors::Black;

// Range of a value axis after the minimum span rule: a span of 10 or less is widened around its
// centre to 10 (20 with a single channel) and the minimum raised to 0 when not positive.
struct Value_Range {
    float Min = 0, Max = 0;
    bool Changed = false;  // the range was widened
};
Value_Range Widen_Value_Range(float min, float max, int channels);

// Smallest of 0.01, 0.02, 0.05 ... limit (at most 500) at or above span / 4 (the limit when none
// is).
float Value_Tick_Step(float span, float limit = 500);
// The first tick: the minimum when it is 0, else the multiple of the step at or just above it
// (a minimum within 1 % of a step above a multiple takes that multiple).
float First_Value_Tick(float min, float step);
// The tick label: three decimals below 10, two below 100, one above.
std::string Value_Tick_Label(float tick);

// Smallest of 1, 2, 5 ... 86,400 s at or above span / divisor (a quotient of 0 counts as 1).
std::int32_t Time_Tick_Step(std::int32_t span, std::int32_t divisor);
// The first tick: the start when it is 0 or a multiple of the step, else the next multiple.
std::int32_t First_Time_Tick(std::int32_t start, std::int32_t step);

// Value axis of a panel of the given size whose plot area is chartHeight high (its range
// already widened): axis column, ticks and labels, the vertical channel label, the frame.
// A bottom panel (taller than the plot area) keeps the band below its time axis line.
struct Value_Axis {
    int Width = 0, Height = 0, ChartHeight = 0;
    float Min = 0, Max = 0;
    float Frequency = 0;             // GHz, for the channel label
    plat::Font TickFont, LabelFont;  // tick labels; the label's upright font is LabelFont rotated
    // What differs between the pages: the unit after the frequency ("" for none) and the
    // largest tick step.
    std::string Unit = "[K]";
    float StepLimit = 500;
};
void Draw_Value_Axis(plat::Canvas& c, const Value_Axis& axis);

// What a value axis shows, worked out from its inputs without drawing anything: the panel's
// size, the fonts, the place and value of every tick of its range (the value gives the label),
// the channel's frequency. Every pixel of the axis follows from these, so two axes of equal
// pictures draw the same pixels: a range that moves by less than a pixel's worth shows the very
// axis already drawn.
struct Value_Axis_Picture {
    struct Tick {
        int Y = 0;
        float Value = 0;
        bool operator==(const Tick&) const = default;
    };
    int Width = 0, Height = 0, ChartHeight = 0;
    plat::Font TickFont, LabelFont;
    std::string Unit;
    float Frequency = 0;
    std::vector<Tick> Ticks;  // upwards from the lowest
    bool operator==(const Value_Axis_Picture&) const = default;
};
Value_Axis_Picture Picture_Of(const Value_Axis& axis);
void Draw_Value_Axis(plat::Canvas& c, const Value_Axis_Picture& picture);

// Time axis at the bottom of a panel of the given size, from start to end (a valid span), with
// the title centred under the plot area and one labelled tick per step.
struct Time_Axis {
    int Width = 0, Height = 0;
    std::int32_t Start = 0, End = 0;
    std::string Title;
    plat::Font Font;
};
void Draw_Time_Axis(plat::Canvas& c, const Time_Axis& axis);

// White plot area x 50 to width, y 0 to chartHeight, with a black frame; with frameAll the
// frame of the whole image as well.
void Clear_Plot_Area(plat::Canvas& c, int width, int chartHeight, bool frameAll);

// x of a time on a panel of the given width (plot area from x 50) and on the rain-flag strip.
int Panel_X(std::int32_t t, std::int32_t winStart, std::int32_t winEnd, int width);
int Strip_X(std::int32_t t, std::int32_t winStart, std::int32_t winEnd, int width);
// y of a value in a plot area chartHeight high.
int Panel_Y(float v, float min, float max, int chartHeight);
// The pixels a new sample's segment from (x0, y0) to (x1, y1) can set: its ends' box, inside the
// plot within its frame (the segment is drawn clipped to it) of a panel width wide.
plat::Rect Segment_Box(int x0, int y0, int x1, int y1, int width, int chartHeight);

// The elevation in a sample's angle code, with the 180° azimuth mirrored when mirror is set.
float Angle_Code_Elevation(float code, bool mirror);
float Angle_Code_Azimuth(float code);

// Angle and noise-diode filter: with no angle selected every sample passes; else its elevation
// must lie within 0.5° of the selection and, near -90°, the value must be above 400 K with the
// noise-diode box set and up to 400 K without.
struct Sample_Filter {
    bool AngleSelected = false;
    float SelectedAngle = 0;
    bool NoiseDiodeOnly = false;
    bool Passes(float angleCode, float value) const;
};

}  // namespace brt_drawing
