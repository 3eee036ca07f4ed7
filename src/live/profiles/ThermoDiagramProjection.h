// The four projections of the thermodynamic diagrams, between air (temperature in K, pressure
// in hPa) and the pixels of a diagram image of width W and height H (x to the right, y down).
// All four span 1050 hPa at the bottom to 100 hPa at the top: the skew-T -50 to +50 °C along
// its 1050 hPa line with isotherms leaning right, the tephigram with isotherms and dry adiabats
// crossing at right angles, the Stueve diagram linear in p^0.28572 and the emagram linear in ln p,
// both -70 to +50 °C across. Backgrounds, curves, markers and the cursor read-out all use these.
#pragma once

#include <cstdint>

namespace thermo {

enum Projection : std::int32_t { SkewT = 0, Tephigram = 1, Stueve = 2, Emagram = 3 };

struct Size {
    int W = 0, H = 0;
};

struct Pixel {
    int X = 0, Y = 0;
};

// A point of the diagram as air: temperature and pressure, and the potential temperature of the
// dry adiabat through it.
struct Air {
    double T = 0, p = 0, Theta = 0;
};

// Tephigram constants (32-bit floats) and scales.
constexpr float TephiT0 = 223.15f;
constexpr float TephiKappa = 0.28572f;
constexpr float TephiPhi0 = -5.3939f;
struct Tephi_Scales {
    double sT = 0, sPhi = 0;
};
Tephi_Scales Tephi_Scales_For(int W);

// Truncation toward zero, kept inside the pixel range a canvas takes (not-a-number far outside).
int Trunc(double v);

// Pixel of (T, p) in a projection (an unknown projection is drawn as the skew-T).
Pixel To_Pixel(std::int32_t projection, double T, double p, Size s);
// Pixel of (T, theta) on the tephigram.
Pixel Tephi_Pixel(double T, double theta, Size s);
// The air at a pixel.
Air From_Pixel(std::int32_t projection, int x, int y, Size s);

// Skew-T rows: Y measured upward from the 1050 hPa line (0) to the 100 hPa line (SkewSpan).
double Skew_Y_Of_P(double p);
double Skew_P_Of_Y(double Y);

}  // namespace thermo
