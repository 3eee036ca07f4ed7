#include "retrieval/Humidity.h"

#include <algorithm>
#include <cmath>

#include "base/Notices.h"
#include "base/TextTable.h"
#include "retrieval/ThreadRetrievals.h"

namespace {
constexpr int Relative_Humidity_Fault_Text = 538;
constexpr int Absolute_Humidity_Fault_Text = 358;
constexpr int Profile_Humidity_Fault_Text = 386;
}  // namespace

float Relative_Humidity_Of(float absoluteHumidity, float kelvin) {
    if (kelvin < 100.0f) return 0;
    const float t = kelvin - 273.16f;
    const float x = std::clamp(17.081f * t / (t + 234.175f), -45.0f, 45.0f);
    const float es = 610.78f * std::exp(x);  // saturation vapour pressure, Pa
    const float rv = 461.92f;                // gas constant of water vapour, J/(kg K)
    const float rh = absoluteHumidity * 0.1f * rv * (t + 273.16f) / es;
    if (!std::isfinite(absoluteHumidity) || !std::isfinite(kelvin) || !std::isfinite(rh)) {
        Tell(Program_Text(Relative_Humidity_Fault_Text));
        return 0;
    }
    return rh > 100.0f ? 100.0f : rh;
}

float Absolute_Humidity_Of(float kelvin, float rh) {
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
        // Called on the display and export threads: the notice is shown by the main thread.
        Post_Message(Program_Text(Absolute_Humidity_Fault_Text));
        return 0;
    }
    return result;
}

float Profile_Relative_Humidity(float T, float AH) {
    if (!(T > 100.0f && T < 340.0f && AH >= 0.0f)) return 0.0f;
    const double t = T - 273.16;
    const double x = std::clamp(17.081 * t / (t + 234.175), -45.0, 45.0);
    const double es = 610.78 * std::exp(x);
    const double rh = 0.1 * AH * 461.92 * (t + 273.16) / es;
    if (!std::isfinite(rh)) {
        Post_Message(Program_Text(Profile_Humidity_Fault_Text));
        return 0.0f;
    }
    return static_cast<float>(std::min(rh, 100.0));
}
