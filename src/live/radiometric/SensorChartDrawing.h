// The pictures of the infrared chart and of the boundary-layer scan chart of the "BTs" page,
// rendered whole into a canvas of the chart's size: the display threads render them off-screen
// and copy the result into the hidden images on the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace sensor_charts {

// The font of the charts' texts (black Arial of 11 pixels), turned by escapement (tenths of a degree).
plat::Font Text_Font(int escapement);

// One sample of the infrared chart.
struct IRT_Point {
    std::int32_t Time = 0;
    float Value1 = 0, Value2 = 0;
    bool Rain = false;
};

struct IRT_View {
    int Width = 0, Height = 0;
    std::int32_t WinStart = 0, WinEnd = 1000;
    std::int32_t Min = -50, Max = 20;
    int Channels = 1;
    bool Tall = false;  // the main window is more than 900 pixels high
    std::string Title =
        "IR Temp. [\xC2\xB0"
        "C]";
    std::string TimeTitle = "Time";
};

// Pixel column of a time and pixel row of a value on the infrared chart of the view. A window
// shorter than 10 s counts as 0 .. 100 s, an empty value range as -50 .. 20 °C.
int IRT_X(const IRT_View& v, std::int32_t t);
int IRT_Y(const IRT_View& v, float value);
// Value axis tick step for a span: the first of 1, 2, 5, 10, 15, 20, 25 at or above span / 6 (a
// tall window) or span / 4; 500 when none is.
std::int32_t IRT_Value_Step(std::int32_t span, bool tall);
// The infrared chart: yellow plot area, aqua axis strips with ticks and labels, channel 1 blue
// and channel 2 red.
void Render_IRT_Chart(plat::Canvas& c, const IRT_View& v, const std::vector<IRT_Point>& points);
// The rain strip under it: grey pieces, blue where the sample before them rained.
void Render_IRT_Strip(plat::Canvas& c, int width, int height, const IRT_View& v,
                      const std::vector<IRT_Point>& points);

struct BLB_View {
    int Width = 0, Height = 0;
    std::int32_t BTMin = 280, BTMax = 295;
    std::int32_t ElevMin = 0, ElevMax = 90;
    bool Tall = false;
    std::string Title = "Brightness Temp. [K]";
    std::string ElevationTitle = "Elevation [\xC2\xB0]";
};

// One point of a scan: the plotted elevation (whole hundreds removed; the further value at 0)
// and the brightness temperature.
struct BLB_Point {
    float Elevation = 0, Value = 0;
};

// The points of channel c of a scan of m angles.
std::vector<BLB_Point> Scan_Points(const float* scan, const float* angles, int m, int c);
// The temperature range of a scan's points: hi/lo rounded out, half their distance (at least 2)
// added on each side, the minimum not below 0.
void Scan_Range(const std::vector<BLB_Point>& points, std::int32_t& min, std::int32_t& max);
// Temperature axis tick step: the first of 1, 2, 4, 5, 8, 10, 15, 20, 50 at or above span / 5
// (tall) or span / 3; 50 when none is.
std::int32_t BLB_Value_Step(std::int32_t span, bool tall);
// The scan chart: white plot area, aqua axis strips, the scan as a black polyline.
void Render_BLB_Chart(plat::Canvas& c, const BLB_View& v, const std::vector<BLB_Point>& points);

}  // namespace sensor_charts
