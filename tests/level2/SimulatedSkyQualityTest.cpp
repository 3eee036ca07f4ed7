// The simulated radiometer's sky against the spectral quality checks of the file transformation:
// a clear or cloudy atmosphere of its radiative model looks like a real one (a water-vapour line
// over a transparent window, an oxygen band that is opaque at its centre) and passes the checks
// that a simulated spectrum used to fail, so that level 2 of a simulated file shows real values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "level2/TransformQuality.h"
#include "sim/Atmosphere.h"
#include "sim/Instrument.h"
#include "sim/RetrievalWriter.h"
#include "sim/SensorScene.h"

namespace {

const spectral::Line WV_F = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.4f};
const spectral::Line O2_F = {51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.3f, 58.0f};
constexpr int LWP_Slot = 0, IWV_Slot = 1, HPT_Slot = 3, TPT_Slot = 4;

spectral::Line Line_Of(const spectral::Line& frequencies, const sim::Sky_State& sky,
                       double elevation = 90.0) {
    spectral::Line t{};
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = static_cast<float>(sim::Sky_Brightness(frequencies[i], elevation, sky));
    return t;
}

// The grade of a product's check on a spectrum, interferences not removed.
std::int32_t WV_Level(int slot, spectral::Line t) {
    const std::vector<float> uses(WV_F.begin(), WV_F.end());
    Transform_Quality q;
    WV_Quality_Check(slot, t, WV_F, uses, false, q);
    return q.Level;
}

std::int32_t O2_Level(spectral::Line u) {
    Transform_Quality q;
    O2_Quality_Check(TPT_Slot, u, O2_F, false, q);
    return q.Level;
}

sim::Sky_State Sky(double vapour, double liquid) {
    sim::Sky_State s;
    s.AirTemp = 285.0;
    s.Pressure = 1005.0;
    s.WaterVapour = vapour;
    s.LiquidWater = liquid;
    return s;
}

TEST(SimulatedSky, AClearZenithLooksLikeARealAtmosphere) {
    const spectral::Line t = Line_Of(WV_F, Sky(20.0, 0.0));
    // The water-vapour line falls from its centre to the window: about 20 to 35 K.
    EXPECT_GT(t[0], 28.0f);
    EXPECT_LT(t[0], 40.0f);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_LT(t[i], t[i - 1]) << WV_F[i];
    EXPECT_GT(t[6], 12.0f);
    EXPECT_LT(t[6], 25.0f);
    // The oxygen band: half transparent at its edge, opaque near 58 GHz (the air just above).
    const spectral::Line u = Line_Of(O2_F, Sky(20.0, 0.0));
    EXPECT_GT(u[0], 80.0f);
    EXPECT_LT(u[0], 160.0f);
    for (std::size_t i = 1; i < 7; ++i) EXPECT_GE(u[i], u[i - 1]) << O2_F[i];
    EXPECT_NEAR(u[5], 285.0f, 3.0f);
    EXPECT_NEAR(u[6], 285.0f, 3.0f);
}

TEST(SimulatedSky, MoreVapourAndCloudLiquidRaiseTheSkyAndLiquidMostAtHigherFrequencies) {
    const spectral::Line dry = Line_Of(WV_F, Sky(8.0, 0.0)), moist = Line_Of(WV_F, Sky(30.0, 0.0));
    EXPECT_GT(moist[0] - dry[0], moist[6] - dry[6]);  // vapour: most in its line
    const spectral::Line cloudy = Line_Of(WV_F, Sky(8.0, 200.0));
    EXPECT_GT(cloudy[6] - dry[6], cloudy[0] - dry[0]);  // liquid: most at 31.4 GHz
    EXPECT_GT(
        sim::Sky_Brightness(90.0, 90.0, Sky(8.0, 200.0)) - sim::Sky_Brightness(90.0, 90.0, Sky(8.0, 0.0)),
        cloudy[6] - dry[6]);
    // A lower elevation looks through more air.
    EXPECT_GT(Line_Of(WV_F, Sky(20.0, 0.0), 30.0)[6], Line_Of(WV_F, Sky(20.0, 0.0))[6]);
}

// A cloud's liquid lifts the oxygen band's transparent edge (a span below 150 K grades the
// temperature profile medium) and, when thick, the window channel above the line's wing (a dip
// that grades the humidity products medium), as it does a real instrument's: clear and thin
// cloudy skies are of high quality; only a cloud thicker than the scene ever makes fails the
// temperature profile's check.
TEST(SimulatedSky, ZenithSpectraOfClearAndCloudySkiesPassTheSpectralChecks) {
    const struct {
        double vapour, liquid;
        std::int32_t humidity, oxygen;  // the worst grades allowed: 1 high, 2 medium, 3 low
    } skies[] = {
        {5.0, 0.0, 1, 1},   {15.0, 0.0, 1, 1},   {25.0, 0.0, 1, 1},   {40.0, 0.0, 1, 1},
        {15.0, 50.0, 1, 1}, {15.0, 150.0, 1, 2}, {25.0, 300.0, 1, 2}, {30.0, 600.0, 2, 3},
    };
    for (const auto& s : skies) {
        SCOPED_TRACE(testing::Message() << s.vapour << " kg/m2, " << s.liquid << " g/m2");
        const spectral::Line t = Line_Of(WV_F, Sky(s.vapour, s.liquid));
        EXPECT_EQ(WV_Level(LWP_Slot, t), 1);
        EXPECT_LE(WV_Level(IWV_Slot, t), s.humidity);
        EXPECT_LE(WV_Level(HPT_Slot, t), s.humidity);
        EXPECT_LE(O2_Level(Line_Of(O2_F, Sky(s.vapour, s.liquid))), s.oxygen);
    }
}

// Every ten minutes of two simulated days, the zenith spectrum of the scene is never of low
// quality, and mostly of high quality: the window's default filter keeps what the simulator
// measures under a clear sky.
TEST(SimulatedSky, TheScenesOfTwoDaysNeverGiveALowQualitySpectrum) {
    int cloudy = 0, samples = 0, high = 0;
    for (std::int32_t t = 760000000; t < 760000000 + 2 * 86400; t += 600) {
        const sim::Sensor_Scene scene = sim::Scene_At(t);
        const sim::Sky_State sky = sim::Sky_Of(scene);
        ++samples;
        if (scene.LiquidWater > 0) ++cloudy;
        EXPECT_GT(scene.WaterVapour, 3.0) << t;
        EXPECT_LT(scene.WaterVapour, 45.0) << t;
        const spectral::Line wv = Line_Of(WV_F, sky);
        int worst = O2_Level(Line_Of(O2_F, sky));
        for (int slot : {LWP_Slot, IWV_Slot, HPT_Slot}) worst = std::max(worst, WV_Level(slot, wv));
        EXPECT_LE(worst, 2) << t;
        if (worst == 1) ++high;
    }
    // Both kinds of sky come by.
    EXPECT_GT(cloudy, samples / 5);
    EXPECT_LT(cloudy, samples * 3 / 5);
    EXPECT_GT(high, samples / 2);
}

// The retrievals the realistic simulator writes are fitted to its sky: on the scene's zenith
// spectra they give back its water vapour, liquid water and air temperature.
TEST(SimulatedSky, RetrievalsFittedToTheModelGiveBackTheScene) {
    std::vector<double> rec1, rec2;
    sim::ModelChannels(3, rec1, rec2);
    rec1.insert(rec1.end(), rec2.begin(), rec2.end());
    const std::vector<double> f = sim::Column_Frequencies(rec1);
    const std::vector<sim::Column_Retrieval> columns = sim::Atmosphere_Column_Retrievals(f[0], f[1]);
    ASSERT_EQ(columns.size(), 2u);
    const sim::Temperature_Retrieval tpt =
        sim::Temperature_Profile_Retrieval(rec1, sim::Retrieval_Fit::Atmosphere);
    const sim::Humidity_Retrieval hpt = sim::Humidity_Profile_Retrieval(rec1, sim::Retrieval_Fit::Atmosphere);
    const sim::Boundary_Retrieval tpb = sim::Boundary_Profile_Retrieval(rec1, sim::Retrieval_Fit::Atmosphere);
    ASSERT_FALSE(tpt.Offsets.empty());
    ASSERT_FALSE(hpt.Offsets.empty());
    ASSERT_FALSE(tpb.Offsets.empty());
    for (std::int32_t t = 760000000; t < 760000000 + 86400; t += 900) {
        SCOPED_TRACE(t);
        const sim::Sensor_Scene scene = sim::Scene_At(t);
        const sim::Sky_State sky = sim::Sky_Of(scene);
        auto tb = [&](double frequency) { return sim::Sky_Brightness(frequency, 90.0, sky); };
        auto column = [&](const sim::Column_Retrieval& r) {
            return r.Offset + r.Weight[0] * tb(f[0]) + r.Weight[1] * tb(f[1]);
        };
        EXPECT_NEAR(column(columns[0]), scene.WaterVapour, 1.5);
        EXPECT_NEAR(column(columns[1]) * 1000.0, scene.LiquidWater, 25.0);
        EXPECT_NEAR(tpt.Offsets[0] + tpt.Weight * tb(tpt.Frequency), scene.AirTemp, 1.0);
        EXPECT_NEAR(tpb.Offsets[0] + tpb.Weights[0][0] * tb(tpb.Frequency), scene.AirTemp, 1.0);
        const double ground = 1000.0 * scene.WaterVapour / sim::Vapour_Scale_Height;  // g/m3
        // One channel cannot tell a cloud's liquid from vapour: clear skies only.
        if (scene.LiquidWater == 0) {
            EXPECT_NEAR(hpt.Offsets[0] + hpt.Weights[0] * tb(hpt.Frequency), ground, 0.1 * ground);
        }
    }
    // The default retrievals stay those of the easy-to-check samples.
    EXPECT_EQ(sim::Column_Retrievals()[0].Offset, -489.0);
    EXPECT_DOUBLE_EQ(sim::Temperature_Profile_Retrieval(rec1).Weight, 0.5);
}

// The infrared sees the base of a cloud thick enough for a liquid-water profile (40 g/m2 and
// more), a few kelvin below the air, not a temperature between it and the clear sky's: such a
// cloud's base stays where the cloud is while its water varies.
TEST(SimulatedSky, TheInfraredSeesTheBaseOfACloudOfEnoughWater) {
    int cloudy = 0;
    for (std::int32_t t = 760000000; t < 760000000 + 86400; t += 60) {
        const sim::Sensor_Scene s = sim::Scene_At(t);
        if (s.LiquidWater < 40.0) continue;
        ++cloudy;
        EXPECT_NEAR(s.SkyTemp, s.AirTemp - 273.15 - 8.0, 0.5) << t << ": " << s.LiquidWater << " g/m2";
    }
    EXPECT_GT(cloudy, 100);
}

}  // namespace
