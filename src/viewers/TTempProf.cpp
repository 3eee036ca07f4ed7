#include "viewers/TTempProf.h"

#include <algorithm>
#include <cmath>

#include "files/Configuration.h"

TTempProf* TempProf = nullptr;

TTempProf::TTempProf() {
    SetCaption("Temperature Profiles (Full Troposphere)");
    SetClientSize(673, 511);
    Fill_Default_Contours(AngCB, Contour_Default::Temperature);
}

float TTempProf::calc_Absolute_Humidity(float kelvin, float rh) {
    if (!(kelvin > 100.0f && kelvin < 340.0f) || !(rh >= 0.0f)) return 0;
    rh = std::min(rh, 100.0f);
    const float t = kelvin - 273.16f;
    float x = 0;
    if (kelvin >= 273.16f)
        x = std::min(17.27f * t / (kelvin - 35.85f), 45.0f);  // over water
    else
        x = std::max(17.5f * t / (kelvin - 32.46f), -45.0f);  // over ice
    const float es = 610.78f * std::exp(x);                   // saturation vapour pressure, Pa
    const float rv = 461.92f;                                 // gas constant of water vapour, J/(kg K)
    return rh * 0.01f * es / (rv * kelvin);
}
