// The coordinates of the diagram window's four diagrams. All span 1050 hPa at the bottom to
// 100 hPa at the top: the skew-T -50 to +50 °C along its 1050 hPa line with the isotherms leaning
// right, the tephigram as the (temperature, entropy) plane turned by 45 degrees, the Stueve
// diagram linear in p^0.28572 and the emagram linear in ln p, both -70 to +50 °C across. Heights
// are computed above the bottom edge and truncated before they are turned into rows.
#include <cmath>

#include "viewers/charts/SkewTConstants.h"
#include "viewers/charts/TSkewT.h"

namespace skewt {
namespace {

using namespace skewt_formula;
constexpr double Kappa = 0.28572;
// Stueve: 1050^kappa and 100^kappa; the read-out uses the finer values of the same scale.
constexpr double Stueve_Bottom = 7.298174f, Stueve_Top = 3.727692f;
constexpr double Stueve_Bottom_Fine = 7.298173884, Stueve_Scale = 0.28007422428505874;
// Emagram: ln 1050 and 1 / ln(1050 / 100).
constexpr double Ema_Bottom = 6.956545, Ema_Scale = 0.4252830790494923;
// The left edge of the Stueve diagram and the emagram and their width in K.
constexpr double Linear_Left = 203.15, Linear_Span = 120.0;
// Tephigram: the temperature of the bottom-left corner and the entropy-like coordinate there.
constexpr double Tephi_T0 = 223.15f, Tephi_S0 = -5.3939f;
// Barometric height scale (m per decade of pressure).
constexpr double Scale_Height = 18400.0;

struct Tephi_Scales {
    double sxt, syt;
};

Tephi_Scales Tephi_Scales_Of(int W, int H) {
    const double T1 = Tephi_T0 - 100.0 * H / W;
    const double s1 = -std::log(std::pow(10.0, Kappa) * T1);
    return {W * 0.005, 0.5 * H / (s1 - Tephi_S0)};
}

double Linear_X(double T, int W) {
    return (T - Linear_Left) * W / Linear_Span;
}

}  // namespace

double SkewT_Height(double p, int H) {
    return (H / Z) * (C0 - R * std::log(p));
}

double Stueve_Height(double p, int H) {
    return (Stueve_Bottom - std::pow(p, Kappa)) * H / (Stueve_Bottom - Stueve_Top);
}

double Emagram_Height(double p, int H) {
    return (Ema_Bottom - std::log(p)) * H * Ema_Scale;
}

Point Pixel_Of(std::int32_t type, double T, double p, int W, int H) {
    switch (type) {
        case 1: {
            const Tephi_Scales k = Tephi_Scales_Of(W, H);
            const double s = -std::log(T * std::pow(1000.0 / p, Kappa));
            const double u = (T - Tephi_T0) * k.sxt;
            const double w = (s - Tephi_S0) * k.syt;
            return {Trunc(u + w), H - Trunc(w - u)};
        }
        case 2:
            return {Trunc(Linear_X(T, W)), H - Trunc(Stueve_Height(p, H))};
        case 3:
            return {Trunc(Linear_X(T, W)), H - Trunc(Emagram_Height(p, H))};
        default:
            return {Trunc(W * 0.01 * (T + C * std::log(p))), H - Trunc(SkewT_Height(p, H))};
    }
}

Air Air_At(std::int32_t type, int x, int y, int W, int H) {
    const double v = H - y;
    Air a;
    switch (type) {
        case 1: {
            const Tephi_Scales k = Tephi_Scales_Of(W, H);
            const double s = ((x + v) / k.syt) * 0.5 + Tephi_S0;
            a.Theta = std::exp(-s);
            a.T = (x - (s - Tephi_S0) * k.syt) / k.sxt + Tephi_T0;
            a.p = 1000.0 * std::pow(a.T / a.Theta, 1.0 / Kappa);
            return a;
        }
        case 2:
            a.T = x / (W / Linear_Span) + Linear_Left;
            a.p = std::pow(Stueve_Bottom_Fine - v / (H * Stueve_Scale), 1.0 / Kappa);
            break;
        case 3:
            a.T = x / (W / Linear_Span) + Linear_Left;
            a.p = std::exp(Ema_Bottom - v / (H * Ema_Scale));
            break;
        default: {
            const double u = x / (W * 0.01);
            const double z = v / (H / Z);
            a.p = std::exp((C0 - z) / R);
            a.T = u - C * std::log(a.p);
            a.Theta = ((z * C / R + u + 223.17) / P1050) / std::exp(-z / Cp);
            return a;
        }
    }
    a.Theta = std::pow(1000.0 / a.p, Kappa) * a.T;
    return a;
}

double Pressure_At_Height(double groundPressure, double h) {
    return groundPressure / std::pow(10.0, h * (1.0 / Scale_Height));
}

double Height_At_Pressure(double groundPressure, double p) {
    return Scale_Height * std::log10(groundPressure / p);
}

}  // namespace skewt
