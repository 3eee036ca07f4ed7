#include "viewers/TTempProf.h"

#include <algorithm>
#include <cmath>

#include "files/Configuration.h"
#include "retrieval/ThreadRetrievals.h"
#include "shell/TForm1.h"

TTempProf* TempProf = nullptr;

namespace {
constexpr std::size_t Absolute_Humidity_Fault_Text = 358;
}  // namespace

TTempProf::TTempProf() {
    SetCaption("Temperature Profiles (Full Troposphere)");
    SetClientSize(673, 511);
    Fill_Default_Contours(AngCB, Contour_Default::Temperature);
}

float TTempProf::calc_Absolute_Humidity(float kelvin, float rh) {
    if (!(kelvin > 100.0f && kelvin < 340.0f) || !(rh >= 0.0f)) return 0;
    const double f = 0.01 * std::min(rh, 100.0f);
    const double T = kelvin, t = T - 273.16;
    // Magnus over water from the triple point up, over ice below it; the exponent is bounded.
    const double x =
        kelvin >= 273.16f ? std::min(17.27 * t / (T - 35.85), 45.0) : std::max(17.5 * t / (T - 32.46), -45.0);
    const double es = 610.78 * std::exp(x);  // saturation vapour pressure, Pa
    const double rv = 461.92;                // gas constant of water vapour, J/(kg K)
    const auto result = static_cast<float>(f * es / rv / T);
    if (!std::isfinite(result)) {
        if (Form1) Post_Message(Form1->TextTable[Absolute_Humidity_Fault_Text]);
        return 0;
    }
    return result;
}
