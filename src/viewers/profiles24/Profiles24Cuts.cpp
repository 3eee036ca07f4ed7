// The vertical cuts of the 24-hour panels: a press on a panel's plot area in vertical-cut mode
// picks the time under the pointer on the panel's 24-hour axis, takes the first stored column at
// or after it and hands that profile, with its heights, the panel's height range and title, to
// the profile plot window. A press that finds no profile leaves CutTime at -1 and opens nothing.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "live/charts/ChartFrame.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/Profiles24.h"

namespace {

constexpr int Axis_Strip = 50, Time_Strip = 30;
constexpr float Axis_Seconds = 86520.0f;  // what the panel's time axis spans
constexpr int Text_AH_Title = 706, Text_RH_Title = 707, Text_Temperature = 708;

}  // namespace

void Profiles24::Humidity_Vertical_Cut(int x, int y) {
    if (HumidityMode == 0)
        Vertical_Cut(AH, Chart_Text(Text_AH_Title, "Absolute Humidity [g/m^3]"), x, y);
    else
        Vertical_Cut(RH, Chart_Text(Text_RH_Title, "Relative Humidity [%]"), x, y);
}

void Profiles24::Temperature_Vertical_Cut(int x, int y) {
    Vertical_Cut(TP, Chart_Text(Text_Temperature, "Temperature") + " [K]", x, y);
}

void Profiles24::Liquid_Vertical_Cut(int x, int y) {
    Vertical_Cut(LPR, "Liquid Content [g/m^3]", x, y);
}

void Profiles24::Vertical_Cut(Kind k, const std::string& title, int x, int y) {
    CutTime = -1;
    if (!Form1) return;
    const int panel = Panel_Of(k);
    const plat::PaintBox* const boxes[] = {&Form1->AHPB, &Form1->TPPB, &Form1->LPRPB};
    const int W = boxes[panel]->Width(), H = boxes[panel]->Height();
    if (x < Axis_Strip || x >= W || y < 0 || y >= H - Time_Strip) return;
    const p24::Panel_History& h = History_Of(k);
    if (h.Head() <= 0) return;
    const auto p = static_cast<std::size_t>(panel);
    const float perPixel = Axis_Seconds / static_cast<float>(W - Axis_Strip);
    const std::int64_t picked = static_cast<std::int64_t>(TimeStart[p]) +
                                static_cast<std::int64_t>(static_cast<float>(x - Axis_Strip) * perPixel);
    if (picked < 0 || picked > std::numeric_limits<std::int32_t>::max()) return;
    const std::int32_t j = h.First_At_Or_After(static_cast<std::int32_t>(picked));
    if (j < 0) return;
    const std::int32_t n = std::clamp(h.Levels_Of(j), 0, p24::Max_Levels);
    std::copy_n(h.Column(j), n, CutValueBuffer.begin());
    std::copy_n(h.Heights_Of(j), n, CutHeightBuffer.begin());
    CutTime = static_cast<std::int32_t>(picked);
    CutTitle = title;
    CutLevelCount = n;
    CutAltitudes = CutHeightBuffer.data();
    CutValues = CutValueBuffer.data();
    CutAltMin = HeightMin[p];
    CutAltMax = HeightMax[p];
    Show_Vertical_Cut();
}
