/*
 * Draws the relative-humidity profile into a hidden image and then invalidates the visible box.
 * draw_Profile takes the values from RAD and the heights, level count and sample details from
 * HPCWin, settles both axis ranges, and only then draws curve and axes, so that they share one
 * scale. The ranges stay in the members between calls, and the axis routines may replace them.
 */
#include "live/profiles/RHPWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/charts/ChartFrame.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/profiles/HumidityMonitor.h"
#include "live/profiles/ProfileMonitorPanels.h"
#include "platform/Canvas.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"

namespace hm = humidity_monitor;

RHPWindow RHPWin;

namespace {

constexpr int Text_RH_Title = 707;  // "Relative Humidity [%]"
const std::vector<int> Height_Steps = {2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 4000, 5000};
const std::vector<float> Value_Steps = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15, 18, 20, 25, 30, 40};
// The tops the value axis takes for the largest value drawn.
const std::vector<float> Axis_Tops = {0.5f, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12, 15, 18,
                                      20,   22, 25, 30, 32, 35, 40, 50, 60, 70, 80, 90, 100};

std::string RH_Title() {
    return Chart_Text(Text_RH_Title, "Relative Humidity [%]");
}

std::string RH_Label(float tick, float) {
    return Sprintf("%3.0f", static_cast<double>(tick));
}

// The order must follow the fields of Profile_Panels, since nothing but position ties a panel to
// its role.
Profile_Panels RHP_Panels(TForm1& f) {
    return {&f.RHPMonTime, &f.RHPMonDate, &f.RHPMonSamp, &f.RHPMonRF, &f.RHPMonRet, &f.RHPQual, &f.RHPReas};
}

std::string RH_Readout(std::int32_t height, float value) {
    return Sprintf(" %d m: %-.1f", height, static_cast<double>(value)) + "%";
}

}  // namespace

void RHPWindow::draw_Height_Axis(std::int32_t minimum, std::int32_t maximum) {
    if (!Form1) return;
    // A true answer stores the range in the members, so the next drawing starts from it.
    if (hm::Fit_Height_Range(minimum, maximum)) {
        HAxisMin = minimum;
        HAxisMax = maximum;
    }
    hm::Draw_Height_Axis(Form1->RHPMonHidden, minimum, maximum, Height_Steps);
}

void RHPWindow::draw_Value_Axis(float minimum, float maximum) {
    if (!Form1) return;
    float range = maximum - minimum;
    // Written as a negated comparison so that a NaN range also lands here. A range of 0 to 3
    // becomes 0 to 10.
    if (!(range >= 5.0f) || !std::isfinite(range)) {
        maximum = minimum + 10.0f;
        VAxisMax = maximum;
        range = 10.0f;
    }
    // The step is looked up for a fifth of the range: 0 to 100 asks for 20.
    hm::Value_Axis axis{minimum, maximum, hm::Step_Of(Value_Steps, 0.2f * range), RH_Title(), RH_Label};
    hm::Draw_Value_Axis(Form1->RHPMonHidden, axis);
}

void RHPWindow::clear_Profile(int reset) {
    if (!Form1) return;
    TForm1& f = *Form1;
    if (reset) {
        VAxisMax = 100.0f;
        HAxisMin = 0;
        HAxisMax = 10000;
    }
    hidden_pages::Draw_Profiles_Picture(f.RHPMonHidden, [this] {
        hm::Clear_Monitor(Form1->RHPMonHidden, RH_Title());
        draw_Height_Axis(HAxisMin, HAxisMax);
        draw_Value_Axis(0.0f, VAxisMax);
    });
    f.RHPMonPB.Invalidate();
    Clear_Profile_Flags(RHP_Panels(f));
}

void RHPWindow::draw_Profile() {
    if (!Form1) return;
    TForm1& f = *Form1;
    hm::Clear_Plot_Field(f.RHPMonHidden);
    // Stays at -1000 when no level holds a finite value; the lower limit of 5 below still gives a
    // usable axis.
    ProfileMax = -1000;
    const HPCWindow& h = HPCWin;
    // Without a sample the plot field is left empty, and the axes, read-outs and panels keep their
    // contents.
    if (h.FileCount < 0) {
        f.RHPMonPB.Invalidate();
        return;
    }
    const int k = std::clamp(h.Levels, 0, profile::Max_Levels);
    const float* rh = RAD.RH_Profile;
    // Non-finite levels are skipped because converting them to an integer is undefined; 87.6
    // counts as 87.
    for (int i = 0; i < k; ++i)
        if (std::isfinite(rh[i]))
            ProfileMax = std::max(ProfileMax, static_cast<std::int32_t>(std::trunc(rh[i])));
    VAxisMax = std::max(5.0f, hm::Step_Of(Axis_Tops, static_cast<float>(ProfileMax)));
    // Must come before the curve, which is given these same limits.
    if (HAxisMax <= HAxisMin) {
        HAxisMin = 0;
        HAxisMax = 10000;
    }
    hm::Draw_Profile_Curve(f.RHPMonHidden, f.RichRHPMon,
                           {k, h.Heights, rh, VAxisMax, HAxisMin, HAxisMax, RH_Title(), RH_Readout});
    draw_Height_Axis(HAxisMin, HAxisMax);
    draw_Value_Axis(0.0f, VAxisMax);
    Show_Profile_Sample(RHP_Panels(f), h.SampleTime, h.SampleFlags, h.FileCount, h.RetrievalType);
    f.RHPMonPB.Invalidate();
}
