// The moist-thermodynamics routines of the temperature-profile object against values worked out
// independently here: published saturation vapour pressures, and the indices of a textbook
// sounding whose parcels the test lifts itself (saturation over Bolton's formula, the dry adiabat
// to the condensation level found by bisection, then the pseudo-adiabat in 0.1 hPa steps).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "products/profiles/TPCWindow.h"

namespace {

// ---- The test's own parcel theory

constexpr double Rd = 287.04, Cp = 1004.67, Lv = 2.501e6, Eps = 0.622, Kappa = Rd / Cp, G = 9.81;

double Saturation_hPa(double T) {
    return 6.112 * std::exp(17.67 * (T - 273.15) / (T - 29.65));
}

double Mixing_Ratio(double e, double p) {
    return Eps * e / (p - e);
}

double Dry_Adiabat(double T0, double p0, double p) {
    return T0 * std::pow(p / p0, Kappa);
}

// Pressure where a parcel of (T0, p0) with mixing ratio w saturates on its dry adiabat.
double Condensation_Pressure(double T0, double p0, double w) {
    double lo = 200.0, hi = p0;  // saturated at lo, not at hi
    for (int i = 0; i < 100; ++i) {
        const double p = 0.5 * (lo + hi);
        const bool saturated = Mixing_Ratio(Saturation_hPa(Dry_Adiabat(T0, p0, p)), p) <= w;
        (saturated ? lo : hi) = p;
    }
    return 0.5 * (lo + hi);
}

double Pseudo_Adiabat(double T, double p, double pEnd) {
    const double dp = 0.1;
    while (p - dp >= pEnd - 1e-9) {
        const double ws = Mixing_Ratio(Saturation_hPa(T), p);
        const double dTdp = (Rd * T + Lv * ws) / (p * (Cp + Lv * Lv * ws * Eps / (Rd * T * T)));
        T -= dTdp * dp;
        p -= dp;
    }
    return T;
}

// Temperature at pEnd of a parcel lifted from (T0, p0) with mixing ratio w.
double Lifted(double T0, double p0, double w, double pEnd) {
    const double pc = Condensation_Pressure(T0, p0, w);
    if (pc <= pEnd) return Dry_Adiabat(T0, p0, pEnd);
    return Pseudo_Adiabat(Dry_Adiabat(T0, p0, pc), pc, pEnd);
}

// ---- A textbook summer sounding over a 1000 hPa surface

constexpr float Psfc = 1000.0f;
double Pressure(double h) {
    return Psfc / std::pow(10.0, h / 18400.0);
}

struct Sounding {
    // Levels at the heights of 850, 700 and 500 hPa for this surface pressure (whole metres).
    std::vector<std::int32_t> h{0, 100, 1299, 2850, 5539, 8000, 10000, 12000};
    std::vector<float> T{299.15f, 298.5f, 293.15f, 278.15f, 258.15f, 238.0f, 222.0f, 215.0f};
    std::vector<float> Td{293.15f, 292.5f, 288.15f, 268.15f, 243.15f, 225.0f, 210.0f, 200.0f};

    bool Compute(TPCWindow& w, Stability_Indices& r, int target = 0) const {
        return w.Calculate_Stability_Indices(&r, Psfc, static_cast<std::int32_t>(h.size()), h.data(),
                                             T.data(), static_cast<std::int32_t>(h.size()), h.data(),
                                             Td.data(), target);
    }
};

double Equivalent_Potential(double T, double Td, double p) {
    const double w = Mixing_Ratio(Saturation_hPa(Td), p);
    return T * std::pow(1000.0 / p, Kappa) * std::exp(Lv * w / (Cp * T));
}

}  // namespace

TEST(Thermodynamics, SaturationVapourPressureFollowsPublishedValuesOverWaterAndIce) {
    TPCWindow w;
    struct Case {
        float T, hPa, tolerance;
    };
    // Published saturation pressures over water, supercooled water below 0 °C: the meteorological
    // convention for dew points, which the second constant pair follows.
    for (const Case c :
         {Case{273.16f, 6.11f, 0.001f}, Case{283.15f, 12.28f, 0.05f}, Case{293.15f, 23.39f, 0.05f},
          Case{303.15f, 42.46f, 0.2f}, Case{263.15f, 2.865f, 0.01f}, Case{243.15f, 0.509f, 0.005f},
          Case{36.0f, 0.0f, 0.0f}})
        EXPECT_NEAR(w.Es_of_T(c.T), c.hPa, c.tolerance) << c.T;
    // 273.15 K already takes the second pair.
    EXPECT_NEAR(w.Es_of_T(273.15f), 6.1056f, 0.0005f);
}

TEST(Thermodynamics, DewPointInvertsTheSaturationPressure) {
    TPCWindow w;
    EXPECT_NEAR(w.T_of_Es(6.11f), 273.16f, 0.01f);
    EXPECT_NEAR(w.T_of_Es(1.0f), 250.6f, 0.1f);  // a frost point: the ice constants
    for (float T : {230.0f, 255.0f, 268.0f, 280.0f, 295.0f, 310.0f})
        EXPECT_NEAR(w.T_of_Es(w.Es_of_T(T)), T, 0.01f);
    EXPECT_FLOAT_EQ(w.T_of_Es(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(w.T_of_Es(-3.0f), 10.0f);
}

TEST(Thermodynamics, ProfilesAreInterpolatedInHeightAndHeldBeyondTheirEnds) {
    TPCWindow w;
    const std::int32_t h[] = {0, 1000, 3000};
    const float v[] = {290.0f, 280.0f, 270.0f};
    EXPECT_FLOAT_EQ(w.get_T(-50.0f, 3, h, v), 290.0f);
    EXPECT_FLOAT_EQ(w.get_T(500.0f, 3, h, v), 285.0f);
    EXPECT_FLOAT_EQ(w.get_T(2000.0f, 3, h, v), 275.0f);
    EXPECT_FLOAT_EQ(w.get_T(9000.0f, 3, h, v), 270.0f);
    // 500 hPa over 1000 hPa lies at 18400 log10(2) = 5538.9 m: the top value here.
    EXPECT_FLOAT_EQ(TPCWindow::get_Temp_at_Pressure(1000.0f, 500.0f, 3, h, v), 270.0f);
    EXPECT_NEAR(TPCWindow::get_Temp_at_Pressure(1000.0f, 950.0f, 3, h, v), 290.0f - 0.01f * 409.9f, 0.01f);
    EXPECT_FLOAT_EQ(TPCWindow::get_Temp_at_Pressure(0.0f, 500.0f, 3, h, v), 100.0f);
}

// A damaged profile whose heights lie more than 2^31 m apart interpolates without overflow.
TEST(Thermodynamics, HeightsAtTheEndsOfTheIntegerRangeInterpolate) {
    TPCWindow w;
    const std::int32_t h[] = {-2147483398, 2147483000};
    const float v[] = {200.0f, 300.0f};
    EXPECT_NEAR(TPCWindow::get_Value_at_Altitude(0.0f, 2, h, v), 250.0f, 0.01f);
    EXPECT_NEAR(w.get_T(1.0e9f, 2, h, v), 273.28f, 0.01f);
}

// A height that is not a number lies at no level: the look-up gives the lowest value and never
// reads past a one-level profile (the profiles live on the heap here, so a look past the end is
// caught). Two infinite pressures give such a height inside the pressure look-up.
TEST(Thermodynamics, AHeightThatIsNotANumberReadsTheLowestLevelOfAnyProfile) {
    TPCWindow w;
    const float nan = std::nanf("");
    for (const std::size_t n : {std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE(n);
        const std::vector<std::int32_t> h = {100, 900};
        const std::vector<float> v = {283.0f, 279.0f};
        const std::vector<std::int32_t> heights(h.begin(), h.begin() + static_cast<std::ptrdiff_t>(n));
        const std::vector<float> values(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
        const auto count = static_cast<std::int32_t>(n);
        EXPECT_EQ(TPCWindow::get_Value_at_Altitude(nan, count, heights.data(), values.data()), 283.0f);
        EXPECT_EQ(w.get_T(nan, count, heights.data(), values.data()), 283.0f);
        const float inf = std::numeric_limits<float>::infinity();
        EXPECT_EQ(TPCWindow::get_Temp_at_Pressure(inf, inf, count, heights.data(), values.data()), 283.0f);
        // A number still reads the one level there is.
        EXPECT_EQ(TPCWindow::get_Value_at_Altitude(5000.0f, count, heights.data(), values.data()),
                  values.back());
    }
}

TEST(Thermodynamics, IndicesOfATextbookSoundingMatchTheParcelsLiftedHere) {
    TPCWindow w;
    Stability_Indices r;
    const Sounding s;
    ASSERT_TRUE(s.Compute(w, r));

    const double T850 = 293.15, Td850 = 288.15, T700 = 278.15, Td700 = 268.15, T500 = 258.15, Td500 = 243.15;
    EXPECT_NEAR(r.KI, (T850 - T500) + (Td850 - 273.15) - (T700 - Td700), 0.05);  // 39.98 on the K scale
    EXPECT_NEAR(r.TTI, (T850 + Td850) - 2 * T500, 0.05);

    // The surface parcel: temperature at the ground, moisture of the first level at 100 m.
    const double wSurface = Mixing_Ratio(Saturation_hPa(s.Td[1]), Pressure(100));
    EXPECT_NEAR(r.LI, T500 - Lifted(s.T[0], Psfc, wSurface, 500.0), 1.0);
    EXPECT_LT(r.LI, -3.0);  // a clearly unstable sounding
    const double w850 = Mixing_Ratio(Saturation_hPa(Td850), 850.0);
    EXPECT_NEAR(r.SI, T500 - Lifted(T850, 850.0, w850, 500.0), 1.0);

    const double Tsfc = s.T[0], pLCL = Condensation_Pressure(Tsfc, Psfc, wSurface);
    EXPECT_NEAR(w.LCLPressure, pLCL, 8.0);
    EXPECT_GT(w.LCLTemperature, 0.0f);

    // CAPE: the positive buoyancy of the parcel in 100 m layers up to 11.1 km.
    double cape = 0, Tp = Dry_Adiabat(Tsfc, Psfc, pLCL), p = pLCL;
    const double hLCL = 18400.0 * std::log10(Psfc / pLCL);
    for (int h = 200; h <= 11100; h += 100) {
        if (h < hLCL) continue;
        Tp = Pseudo_Adiabat(Tp, p, Pressure(h));
        p = Pressure(h);
        const double Tenv = TPCWindow::get_Value_at_Altitude(static_cast<float>(std::min(h, 10100)), 8,
                                                             s.h.data(), s.T.data()) +
                            (h > 10100 ? (h - 10100) * -0.008 : 0.0);
        const double Tdenv = TPCWindow::get_Value_at_Altitude(static_cast<float>(std::min(h, 10100)), 8,
                                                              s.h.data(), s.Td.data());
        const double Tv = h > 10100 ? Tenv : Tenv * (1 + 0.61 * Mixing_Ratio(Saturation_hPa(Tdenv), p));
        const double b = G * 100.0 * (Tp - Tv) / Tv;
        if (b > 0) cape += b;
    }
    EXPECT_GT(r.CAPE, 500.0f);
    EXPECT_NEAR(r.CAPE, cape, 0.15 * cape);
    EXPECT_GT(w.LFCTemperature, 0.0f);

    // KO index from equivalent potential temperatures; the near-surface level is the one at 100 m.
    const double koi =
        0.5 * (Equivalent_Potential(T500, Td500, 500) + Equivalent_Potential(T700, Td700, 700) -
               Equivalent_Potential(T850, Td850, 850) - Equivalent_Potential(s.T[1], s.Td[1], Pressure(100)));
    EXPECT_NEAR(r.KOI, koi, 1.5);
}

TEST(Thermodynamics, TheDisplayTargetsGetTheTextsOfTheirPanels) {
    TPCWindow w;
    Stability_Indices r;
    ASSERT_TRUE(Sounding().Compute(w, r, 1));
    const Stability_Texts& main = w.StabilityTexts[1];
    EXPECT_TRUE(main.TppEnabled);
    EXPECT_NE(main.LCL.find(" hPa : "), std::string::npos) << main.LCL;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%5.1f K", r.LI);
    EXPECT_EQ(main.LI, expected);
    std::snprintf(expected, sizeof expected, "%4.0f J/kg", r.CAPE);
    EXPECT_EQ(main.CAPE, expected);
    EXPECT_TRUE(w.StabilityTexts[2].LI.empty());

    ASSERT_TRUE(Sounding().Compute(w, r, 2));
    const Stability_Texts& diagram = w.StabilityTexts[2];
    std::snprintf(expected, sizeof expected, "%5.0f hPa", w.LCLPressure);
    EXPECT_EQ(diagram.LCL, expected);
    EXPECT_NE(diagram.LCL2.find(" m"), std::string::npos);
    EXPECT_FALSE(diagram.LFC2.empty());
}

TEST(Thermodynamics, InputOutsideItsLimitsIsRefusedAndChangesNothing) {
    struct Case {
        const char* what;
        void (*spoil)(Sounding&, float&);
    };
    const Case cases[] = {
        {"surface pressure 849.9", [](Sounding&, float& p) { p = 849.9f; }},
        {"surface pressure 1300", [](Sounding&, float& p) { p = 1300.0f; }},
        {"3 levels", [](Sounding& s, float&) { s.h.resize(3), s.T.resize(3), s.Td.resize(3); }},
        {"101 levels",
         [](Sounding& s, float&) {
             s.h.clear(), s.T.assign(101, 280.0f), s.Td.assign(101, 270.0f);
             for (int i = 0; i < 101; ++i) s.h.push_back(i * 100);
         }},
        {"two equal heights", [](Sounding& s, float&) { s.h[3] = s.h[2]; }},
        {"a height of 15001 m", [](Sounding& s, float&) { s.h.back() = 15001; }},
        {"a temperature of 149.9 K", [](Sounding& s, float&) { s.T[0] = 149.9f; }},
        {"a dew point of 98.9 K", [](Sounding& s, float&) { s.Td[0] = 98.9f; }},
    };
    for (const Case& c : cases) {
        TPCWindow w;
        Sounding s;
        float psfc = Psfc;
        c.spoil(s, psfc);
        Stability_Indices r{1, 2, 3, 4, 5, 6};
        w.LCLTemperature = 123.0f;
        EXPECT_FALSE(w.Calculate_Stability_Indices(
            &r, psfc, static_cast<std::int32_t>(s.h.size()), s.h.data(), s.T.data(),
            static_cast<std::int32_t>(s.h.size()), s.h.data(), s.Td.data(), 1))
            << c.what;
        EXPECT_EQ(r.LI, 1.0f) << c.what;
        EXPECT_EQ(r.CAPE, 6.0f) << c.what;
        EXPECT_EQ(w.LCLTemperature, 123.0f) << c.what;
        EXPECT_TRUE(w.StabilityTexts[1].LI.empty()) << c.what;
    }
}

TEST(Thermodynamics, ASaturatedStartHasNoCondensationLevelAndAStableProfileNoCAPE) {
    TPCWindow w;
    Stability_Indices r;
    // Saturated throughout and warming aloft: the parcel starts saturated and is never buoyant.
    Sounding s;
    s.T = {270.0f, 271.0f, 275.0f, 280.0f, 285.0f, 290.0f, 295.0f, 300.0f};
    s.Td = s.T;
    ASSERT_TRUE(s.Compute(w, r, 1));
    EXPECT_EQ(w.LCLTemperature, -1.0f);
    EXPECT_TRUE(w.StabilityTexts[1].LCL.empty());
    EXPECT_EQ(r.CAPE, 0.0f);
    EXPECT_EQ(w.LFCTemperature, -1.0f);
    EXPECT_TRUE(w.StabilityTexts[1].LFC.empty());
    // The lifted index then comes from a moist ascent that starts at the surface.
    const double T500 = TPCWindow::get_Temp_at_Pressure(Psfc, 500.0f, 8, s.h.data(), s.T.data());
    EXPECT_NEAR(r.LI, T500 - Pseudo_Adiabat(s.T[0], Psfc, 500.0), 1.0);
}
