// The horizontal cuts of the 24-hour panels: a press on the humidity or temperature panel in
// horizontal-cut mode picks the height under the pointer and hands the series of the level below
// it over the kept columns to the time-series window. Each column is read at its own height list,
// as the temperature panel's source can change during the day.
#include <algorithm>

#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/Profiles24.h"
#include "viewers/profiles24/TTimeSeries.h"

namespace {

constexpr int Axis_Strip = 50, Time_Strip = 30;
constexpr int Text_AH_Title = 706, Text_RH_Title = 707, Text_Temperature = 708;

// The level below height h (level 0 when none is below) among n heights.
std::int32_t Level_Below(const std::int32_t* heights, std::int32_t n, std::int32_t h) {
    std::int32_t i = 0;
    while (i < n - 1 && heights[i] < h) ++i;
    return i > 0 ? i - 1 : 0;
}

}  // namespace

void Profiles24::Humidity_Horizontal_Cut(int x, int y) {
    if (HumidityMode == 0)
        Horizontal_Cut(AH, Chart_Text(Text_AH_Title, "Absolute Humidity [g/m^3]"), x, y);
    else
        Horizontal_Cut(RH, Chart_Text(Text_RH_Title, "Relative Humidity [%]"), x, y);
}

void Profiles24::Temperature_Horizontal_Cut(int x, int y) {
    Horizontal_Cut(TP, Chart_Text(Text_Temperature, "Temperature") + " [K]", x, y);
}

void Profiles24::Horizontal_Cut(Kind k, const std::string& title, int x, int y) {
    TS_Altitude = -1;
    if (!Form1) return;
    const int panel = Panel_Of(k);
    const plat::PaintBox& box = panel == 0 ? Form1->AHPB : Form1->TPPB;
    const int W = box.Width(), H = box.Height();
    if (x < Axis_Strip || x >= W || y < 0 || y >= H - Time_Strip) return;
    const p24::Panel_History& h = History_Of(k);
    if (h.Head() <= h.Tail()) return;
    const auto p = static_cast<std::size_t>(panel);
    const float perPixel =
        static_cast<float>(HeightMax[p] - HeightMin[p]) / static_cast<float>(H - Time_Strip);
    const auto altitude =
        static_cast<std::int32_t>(HeightMin[p] + static_cast<float>(H - y - Time_Strip) * perPixel);
    TS_Times.clear();
    TS_Values.clear();
    for (std::int32_t j = h.Tail(); j < h.Head(); ++j) {
        const std::int32_t n = std::clamp(h.Levels_Of(j), 0, p24::Max_Levels);
        if (n <= 0) continue;
        TS_Times.push_back(h.Time_Of(j));
        TS_Values.push_back(h.Column(j)[Level_Below(h.Heights_Of(j), n, altitude)]);
    }
    if (TS_Times.empty()) return;
    TS_Altitude = altitude;
    TS_Title = title;
    TS_Start_Time = TS_Times.front();
    TS_End_Time = TS_Times.back();
    TimeSeries->Show();
    TimeSeries->Plot24hTSExecute();
}
