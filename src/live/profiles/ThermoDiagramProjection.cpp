/*
 * Converts between air and diagram pixels, forward in To_Pixel and back in From_Pixel, with one
 * branch per projection in each. The branches invert each other with shared constants and helpers,
 * so a change in one direction needs its counterpart in the other. Forward results go through
 * Trunc, so a round trip recovers the air only to within a pixel. Nothing is kept between calls.
 */
#include "live/profiles/ThermoDiagramProjection.h"

#include <algorithm>
#include <cmath>

#include "live/profiles/TPCMonitor.h"
#include "products/profiles/TPCWindow.h"

namespace thermo {
namespace {

constexpr double R = TPC_Monitor::RDryAir;
constexpr double Cp = TPC_Monitor::CpDryAir;
constexpr double Kappa = TephiKappa;
// Stueve diagram: 1050^0.28572 at the bottom and the scale of p^0.28572 over the height.
constexpr double StueveBottom = 7.298173884;
// 1 / (1050^0.28572 - 100^0.28572) = 1 / (7.298 - 3.728), which puts 100 hPa on row 0 and 1050 hPa
// on row H.
constexpr double StueveScale = 0.28007422428505874;
// Emagram: ln 1050 at the bottom and the scale of ln p over the height.
constexpr double EmaBottom = 6.956545;
constexpr double EmaScale = 0.4252830790494923;
// The left edge of the Stueve diagram and emagram (-70 °C) and their span in K.
constexpr double LinearLeft = 203.15;
constexpr double LinearSpan = 120.0;

double Linear_X(double T, Size s) {
    return (T - LinearLeft) * s.W / LinearSpan;
}

double Linear_T(int x, Size s) {
    return x / (s.W / LinearSpan) + LinearLeft;
}

double Theta_Of(double T, double p) {
    return T * std::pow(1000.0 / p, Kappa);
}

}  // namespace

int Trunc(double v) {
    constexpr double Far = 1.0e7;
    // The negated comparison also catches not-a-number; written as v <= -Far it would let one
    // through to the cast, which is undefined for it.
    if (!(v > -Far)) return static_cast<int>(-Far);
    if (v > Far) return static_cast<int>(Far);
    return static_cast<int>(v);
}

// sPhi comes out negative, about -1.41 * W, because phi is minus the logarithm of theta: a warmer
// adiabat has a smaller phi and still lands further right and up.
Tephi_Scales Tephi_Scales_For(int W) {
    const float phiRef = static_cast<float>(-std::log(std::pow(10.0, Kappa) * (TephiT0 - 74.69758)));
    return {0.005 * W, 0.5 * 0.7469758 * W / (phiRef - static_cast<double>(TephiPhi0))};
}

Pixel Tephi_Pixel(double T, double theta, Size s) {
    const Tephi_Scales k = Tephi_Scales_For(s.W);
    const double phi = -std::log(theta);
    const double a = (T - TephiT0) * k.sT;
    const double b = (phi - TephiPhi0) * k.sPhi;
    return {Trunc(a + b), Trunc(s.H - (b - a))};
}

double Skew_Y_Of_P(double p) {
    return TPC_Monitor::SkewBase - R * std::log(p);
}

double Skew_P_Of_Y(double Y) {
    return std::exp((TPC_Monitor::SkewBase - Y) / R);
}

Pixel To_Pixel(std::int32_t projection, double T, double p, Size s) {
    switch (projection) {
        case Tephigram:
            return Tephi_Pixel(T, Theta_Of(T, p), s);
        case Stueve:
            return {Trunc(Linear_X(T, s)),
                    Trunc(s.H - (StueveBottom - std::pow(p, Kappa)) * s.H * StueveScale)};
        case Emagram:
            return {Trunc(Linear_X(T, s)), Trunc(s.H - (EmaBottom - std::log(p)) * s.H * EmaScale)};
        default:
            return {Trunc(0.01 * s.W * (T + TPC_Monitor::SkewSlope * std::log(p))),
                    Trunc(s.H - (s.H / TPC_Monitor::SkewSpan) * Skew_Y_Of_P(p))};
    }
}

Air From_Pixel(std::int32_t projection, int x, int y, Size s) {
    Air a;
    switch (projection) {
        case Tephigram: {
            const Tephi_Scales k = Tephi_Scales_For(s.W);
            // In Tephi_Pixel x is a + b and H - y is b - a, so x + H - y is 2b: the temperature
            // term drops out and phi follows alone.
            const double phi = (x + s.H - y) / k.sPhi * 0.5 + TephiPhi0;
            a.Theta = std::exp(-phi);
            a.T = (x - (phi - TephiPhi0) * k.sPhi) / k.sT + TephiT0;
            a.p = 1000.0 * std::pow(a.T / a.Theta, 1.0 / Kappa);
            return a;
        }
        case Stueve:
            a.T = Linear_T(x, s);
            // From about 1.04 H above the top edge the base is negative and p becomes
            // not-a-number.
            a.p = std::pow(StueveBottom - (s.H - y) / (s.H * StueveScale), 1.0 / Kappa);
            a.Theta = Theta_Of(a.T, a.p);
            return a;
        case Emagram:
            a.T = Linear_T(x, s);
            a.p = std::exp(EmaBottom - (s.H - y) / (s.H * EmaScale));
            a.Theta = Theta_Of(a.T, a.p);
            return a;
        default: {
            const double Xd = x / (0.01 * s.W);
            const double Yd = (s.H - y) / (s.H / TPC_Monitor::SkewSpan);
            a.p = Skew_P_Of_Y(Yd);
            a.T = Xd - TPC_Monitor::SkewSlope * std::log(a.p);
            a.Theta = (Yd * TPC_Monitor::SkewSlope / R + Xd + 223.17) / TPC_Monitor::SkewThetaFactor /
                      std::exp(-Yd / Cp);
            return a;
        }
    }
}

}  // namespace thermo
