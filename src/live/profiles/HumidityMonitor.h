// What the two humidity monitors of the " Profiles" page share: the layout of a profile monitor
// (a 40-pixel height strip on the left, a 30-pixel value strip at the bottom, the white plot
// field between), its pixel rules, the height axis, the value axis drawn by a step table, the
// empty monitor, the freezing-level line and the sample panels beside the chart. Main thread;
// every drawing takes its image's canvas without waiting and skips the drawing when it is busy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "live/charts/ChartFrame.h"
#include "platform/Controls.h"

namespace humidity_monitor {

constexpr int Left_Strip = Monitor_Strip;
constexpr int Bottom_Strip = Monitor_Bottom;

// Pixel of a height (m) in a monitor H pixels high showing min .. max; of a value in a monitor W
// pixels wide whose value axis runs from min to max. Values far outside stay far outside.
int Y_Of(double height, double min, double max, int H);
int X_Of(double value, double min, double max, int W);

// The first entry not below wanted, else the last.
int Step_Of(const std::vector<int>& steps, int wanted);
float Step_Of(const std::vector<float>& steps, float wanted);

// The height range a monitor shows: 0 .. 10000 m instead of a range of 10 m or less or of more
// than 20000 m. True when the range was replaced.
bool Fit_Height_Range(std::int32_t& min, std::int32_t& max);

// The height strip of the image: title, ticks of the first step of steps not below range / 10,
// labels in km; the whole image framed. The range must have been fitted.
void Draw_Height_Axis(plat::Image& hidden, std::int32_t min, std::int32_t max, const std::vector<int>& steps);

// The value strip: title centred by its width, ticks of step from the first one (0 when min is
// 0, else the nearest multiple at or above min), each labelled by label(tick); the whole image
// framed.
struct Value_Axis {
    float Min = 0, Max = 1, Step = 1;
    std::string Title;
    std::string (*Label)(float tick, float axisMax) = nullptr;
};
float First_Value_Tick(float min, float step);
void Draw_Value_Axis(plat::Image& hidden, const Value_Axis& axis);

// The empty monitor: white, both strips aqua, both titles, the plot field framed. False (nothing
// drawn) while the canvas is busy.
bool Clear_Monitor(plat::Image& hidden, const std::string& valueTitle);

// The plot field emptied to white (skipped while the canvas is busy).
void Clear_Plot_Field(plat::Image& hidden);

// A humidity profile drawn over the plot field: its curve of width 2 in the monitors' colour (red
// 255, blue 153), the freezing-level line and the field's frame; the read-out list gets a header
// with the title and one line per level. The curve and the header are skipped while the canvas
// is busy.
struct Profile_Curve {
    int Levels = 0;
    const std::int32_t* Heights = nullptr;
    const float* Values = nullptr;
    double ValueMax = 1;
    std::int32_t HeightMin = 0, HeightMax = 10000;
    std::string Title;
    std::string (*Readout)(std::int32_t height, float value) = nullptr;
};
void Draw_Profile_Curve(plat::Image& hidden, plat::Memo& readouts, const Profile_Curve& p);

// The dashed aqua freezing-level line across the plot field, when 0 <= level <= 10000 m.
void Draw_Freezing_Level(plat::Canvas& c, float level, std::int32_t min, std::int32_t max);

}  // namespace humidity_monitor
