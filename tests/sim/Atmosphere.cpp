#include "sim/Atmosphere.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

constexpr double Cosmic = 2.7;  // K
constexpr double Pi = 3.141592653589793;

// A pressure-broadened line of half width gamma (GHz) near its centre: 1 at the centre.
double Lorentz(double f, double centre, double gamma) {
    const double d = f - centre;
    return gamma * gamma / (d * d + gamma * gamma);
}

// A line with its far wing (Van Vleck-Weisskopf shape), 1 about its centre.
double Wide_Line(double f, double centre, double gamma) {
    const double below = gamma / ((f - centre) * (f - centre) + gamma * gamma);
    const double above = gamma / ((f + centre) * (f + centre) + gamma * gamma);
    return (f / centre) * (f / centre) * (below + above) * gamma;
}

// The many lines of the oxygen band merge into one steep band edge on either side of 60 GHz:
// about 0.45 at 51.26 GHz and 20 at 58 GHz at the zenith.
double Oxygen_Band(double f) {
    return 61.5 * std::exp(-std::fabs(f - 60.0) / 1.78);
}

}  // namespace

double Zenith_Opacity(double f, const Sky_State& sky) {
    const double dry = (0.0045 + 1.2e-5 * f * f + Oxygen_Band(f) + 2.0 * Wide_Line(f, 118.75, 1.6)) *
                       std::max(0.0, sky.Pressure) / 1013.25;
    const double perVapour =
        0.0049 * Lorentz(f, 22.235, 2.75) + 0.28 * Wide_Line(f, 183.31, 3.0) + 0.9e-6 * f * f;
    const double perLiquid = 4.3e-7 * f * f;
    return dry + std::max(0.0, sky.WaterVapour) * perVapour + std::max(0.0, sky.LiquidWater) * perLiquid;
}

double Sky_Brightness(double f, double elevation, const Sky_State& sky) {
    const double tau = Zenith_Opacity(f, sky);
    // An opaque channel sees the air just above the instrument; a transparent one the whole
    // column, some 15 K colder on average.
    const double meanRadiating = sky.AirTemp - 1.5 - 14.0 * std::exp(-tau);
    // Below a few degrees the path runs into the ground and the air mass stops meaning much.
    const double airMass = 1.0 / std::sin(std::clamp(elevation, 2.0, 90.0) * Pi / 180.0);
    const double transmission = std::exp(-tau * airMass);
    return Cosmic * transmission + meanRadiating * (1.0 - transmission);
}

}  // namespace sim
