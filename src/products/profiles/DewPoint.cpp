#include "products/profiles/DewPoint.h"

#include <cmath>

#include "base/TextTable.h"
#include "link/InstrumentState.h"
#include "retrieval/ThreadRetrievals.h"

namespace dew_point {

namespace {

constexpr int Dew_Point_Message = 394;
// Where the last logarithm was taken, for the floating-point fault report.
constexpr std::int32_t Absolute_Humidity_Branch = 39, Relative_Humidity_Branch = 40;

float Temperature_At(std::int32_t height, std::int32_t n, const std::int32_t* heights, const float* temps) {
    if (heights[0] >= height) return temps[0];
    if (heights[n - 1] <= height) return temps[n - 1];
    std::int32_t i = 0;
    while (i < n - 1 && heights[i] < height) ++i;
    if (i > 0) --i;
    // In double: the heights of a damaged profile may lie more than 2^31 m apart.
    const double slope = (temps[i + 1] - temps[i]) / (static_cast<double>(heights[i + 1]) - heights[i]);
    return static_cast<float>(temps[i] + (static_cast<double>(height) - heights[i]) * slope);
}

void Note_Logarithm(std::int32_t place) {
    Current_Instrument_State().MathLocation = place;
}

}  // namespace

float At_Height(std::int32_t kind, std::int32_t height, float humidity, std::int32_t n,
                const std::int32_t* heights, const float* temperatures) {
    if (n < 1 || !heights || !temperatures) return Invalid;
    const float T = Temperature_At(height, n, heights, temperatures);
    if (!(T >= 100.0f) || T > 340.0f || !(humidity >= 0.0f)) return Invalid;
    // Magnus constants over water above the melting point, over ice at or below it.
    const bool warm = T > 273.15f;
    const float a = warm ? 17.27f : 17.5f;
    const float b = warm ? 35.85f : 32.46f;
    float x = 0;
    if (kind != 0) {
        const float fraction = humidity * 0.01f;
        if (!(fraction > 0.0f)) return Invalid;
        Note_Logarithm(Relative_Humidity_Branch);
        x = std::log(fraction) / a + (T - 273.16f) / (T - b);
    } else {
        if (!(humidity > 0.0f)) return Invalid;
        const float density = humidity * 0.001f;  // kg/m^3
        Note_Logarithm(Absolute_Humidity_Branch);
        x = std::log(0.756279f * density * T) / a;
    }
    if (x == 1.0f) return T;
    const float dewPoint = (273.16f - x * b) / (1.0f - x);
    if (!std::isfinite(dewPoint)) {
        Post_Message(Program_Text(Dew_Point_Message));
        return Invalid;
    }
    return dewPoint;
}

}  // namespace dew_point
