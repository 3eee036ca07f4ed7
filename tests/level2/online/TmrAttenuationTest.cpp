// Tmr from the built-in table and from a Tmr file, its interpolation in frequency and angle, and
// the attenuation of the channels computed here from the formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "level2/TAutoTrans.h"
#include "level2/online/TLevel2Process.h"
#include "retrieval/RetrievalFixtures.h"
#include "support/InstrumentTestHelpers.h"
#include "support/RecordedNotices.h"

using namespace fixtures;

namespace {

// The default table's entry k at the sensors set below.
double Default_Tmr(int k) {
    // The four arrays run in parallel, one column per table frequency. Column 1 belongs to 22.23
    // GHz and column 10 to 157.07 GHz, as the cases of the first test pair them.
    const double off[] = {66.65495, -118.34, -129.7,  -137.26, -147.2, -149.32,
                          -150.92,  -150.01, -143.14, -152.2,  -144.06};
    const double t[] = {0.688833, 1.1642, 1.0799, 1.1091, 1.1607, 1.1773,
                        1.1971,   1.2066, 1.2007, 1.1707, 1.1259};
    // Entry 0 has no humidity or pressure term, so it follows the sensor temperature alone: 66.65
    // + 0.688833 * 288.15 = 265.14 K.
    const double rh[] = {0,       0.17237, 0.13585, 0.13893, 0.14763, 0.15106,
                         0.15545, 0.15793, 0.15775, 0.15129, 0.13288};
    const double p[] = {0,          0.00040452, 0.00082653, 0.00082115, 0.00076374, 0.00073098,
                        0.00067926, 0.00063262, 0.00056575, 0.0008005,  0.00089556};
    // The pressure coefficients are per pascal: 101300 here is the 1013 hPa that Standard_Sensors
    // sets. The two must change together.
    return off[k] + t[k] * 288.15 + rh[k] * 50 + p[k] * 101300;
}

// Planck-equivalent brightness temperature, with x = hf/k in kelvin. The exponent is capped at 45
// so that a tiny t cannot overflow the exponential.
double Planck(double x, double t) {
    return x / (std::exp(std::min(x / t, 45.0)) - 1);
}

// Attenuation in dB of an absorbing layer at temperature tmr in front of the 2.7 K background.
// Example: 22.24 GHz, tb 30 K and tmr 266.7 K give r = 263.99 / 236.72 = 1.115, about 0.47 dB.
double Attenuation(double f, double tb, double tmr) {
    const double x = 0.048 * f, jmr = Planck(x, tmr), jbg = Planck(x, 2.7), jtb = Planck(x, tb);
    const double r = (jmr - jbg) / (jmr - jtb);
    // A tb above tmr makes r negative and gives 0 here, where the evaluators report 100, so
    // saturated channels need literal expectations.
    return r > 1 ? 10 * std::log10(r) : 0;
}

template <class Owner>
void Standard_Sensors(Owner& o) {
    o.SensorT = 288.15f;
    o.SensorRH = 50;
    o.SensorP = 1013;
}

// Holds one evaluator of each kind under equal sensor readings. Both are rebuilt for each test, so
// changed sensors, switches or loaded tables do not carry over.
class Tmr : public ::testing::Test {
  protected:
    void SetUp() override {
        Clear_Retrievals();
        batch = std::make_unique<TAutoTrans>(true);
        online = std::make_unique<TLevel2Process>(true, 0);
        Standard_Sensors(*batch);
        Standard_Sensors(*online);
    }
    std::unique_ptr<TAutoTrans> batch;
    std::unique_ptr<TLevel2Process> online;
};

TEST_F(Tmr, TheBuiltInTableInterpolatesInFrequencyAndKeepsToItsEnds) {
    EXPECT_NEAR(Default_Tmr(1), 266.7, 0.05);
    // Outside the table the end entries hold. At 22.6 GHz the weight is 0.37 / 0.75 = 0.493, which
    // gives 266.72 + 0.493 * 5.27 = 269.32 K.
    const struct {
        float f;
        double expected;
    } cases[] = {
        {22.23f, Default_Tmr(1)},
        {10.7f, Default_Tmr(0)},
        {5.0f, Default_Tmr(0)},
        {22.98f, Default_Tmr(2)},
        {157.07f, Default_Tmr(10)},
        {200.0f, Default_Tmr(10)},
        {22.6f, Default_Tmr(1) + (22.6 - 22.23) / (22.98 - 22.23) * (Default_Tmr(2) - Default_Tmr(1))},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(batch->Interpolate_Tmr(c.f), c.expected, 2e-3) << c.f;
        EXPECT_NEAR(online->Interpolate_Tmr(c.f), c.expected, 2e-3) << c.f;
    }
}

TEST_F(Tmr, SeveralAnglesInterpolateLinearlyInTheAngleAtEachOwnersElevation) {
    // Offsets only: Tmr is 250 + 10 x angle row + frequency row.
    Ret_Text t;
    t.Line("RT=0").List("FR=", {20, 30}).List("AG=", {90, 30, 19.2f});
    Rows os, tl;
    for (int a = 0; a < 3; ++a)
        for (int f = 0; f < 2; ++f) {
            // The frequency runs fastest, so the rows are 250, 251, 260, 261, 270, 271; both
            // sections need this same order.
            os.push_back({250.0f + 10 * a + f});
            tl.push_back({0, 0, 0});
        }
    t.Section("OS=", os).Section("TL=", tl);
    const std::string path = Write_Retrieval("TMR/TMR_A.RET", t.Text());
    ASSERT_EQ(batch->Load_Tmr_Retrieval_ASCII(path), Retrieval_Load::Loaded) << batch->LastRefusal.Reason;
    ASSERT_EQ(online->Load_Tmr_Retrieval_ASCII(path), Retrieval_Load::Loaded);
    // Worked values: 25 degrees gives 265.13 and 60 degrees gives 255.5. Elevations beyond the
    // listed angles take the nearest end row.
    const struct {
        float e;
        double expected;  // at 25 GHz, halfway between the two frequencies
    } cases[] = {
        {25, 270.5 + (25 - 19.2) * (260.5 - 270.5) / (30 - 19.2)},
        {60, 260.5 + (60 - 30) * (250.5 - 260.5) / (90 - 30)},
        {5, 270.5},
        {95, 250.5},
    };
    for (const auto& c : cases) {
        batch->SampleElevation = c.e;
        online->PackageElevation = c.e;
        // If this value were used, it would fall below the lowest angle and give 270.5, which the
        // other expectations would expose.
        online->SampleElevation = -99;  // the online copy follows the data package's elevation
        EXPECT_NEAR(batch->Interpolate_Tmr(25), c.expected, 1e-3) << c.e;
        EXPECT_NEAR(online->Interpolate_Tmr(25), c.expected, 1e-3) << c.e;
    }
}

TEST_F(Tmr, TheOnlineCopyRaisesTmrBelow100Kelvin) {
    // Solves table entry 1 for the sensor temperature that yields exactly 80 K, about 127.8 K.
    for (auto* o :
         {static_cast<Retrieval_Evaluator*>(batch.get()), static_cast<Retrieval_Evaluator*>(online.get())})
        o->SensorT = (80 + 118.34f - 0.17237f * 50 - 0.00040452f * 101300) / 1.1642f;
    EXPECT_NEAR(batch->Interpolate_Tmr(22.23f), 80, 1e-3);
    EXPECT_EQ(online->Interpolate_Tmr(22.23f), 100);
}

TEST_F(Tmr, AttenuationOfEachChannelFromItsBrightnessTemperature) {
    // The first three channels are compared with the formula; the other four are edge cases with
    // fixed results.
    const float f[] = {22.24f, 31.4f, 52.28f, 0.0f, 90.0f, 23.8f, 23.8f};
    const float tb[] = {30.0f, 20.0f, 200.0f, 50.0f, 400.0f, 2.0f, 1.5f};
    float b[7], o[7];
    batch->TmrAttenuationOn = online->TmrAttenuationOn = 1;
    ASSERT_TRUE(batch->Retrieve_Attenuation(7, f, tb, b));
    ASSERT_TRUE(online->Retrieve_Attenuation(7, f, tb, o));
    for (int i = 0; i < 3; ++i) {
        const double expected = Attenuation(f[i], tb[i], batch->Interpolate_Tmr(f[i]));
        // The tolerance is absolute up to 1 dB and relative above it.
        EXPECT_NEAR(b[i], expected, 1e-4 * std::max(1.0, expected)) << f[i];
        EXPECT_NEAR(o[i], expected, 1e-4 * std::max(1.0, expected)) << f[i];
    }
    EXPECT_EQ(b[3], 0);    // no frequency
    EXPECT_EQ(b[4], 100);  // at or above the Planck-equivalent of Tmr: saturated
    EXPECT_EQ(b[5], 0);    // below the cosmic background
    EXPECT_EQ(o[5], 100);  // 2 K and below are no measurement for the online copy
    EXPECT_EQ(b[6], 0);
    EXPECT_EQ(o[6], 100);
}

TEST_F(Tmr, WithTheSwitchOffNothingIsComputed) {
    const float f = 22.24f, tb = 30;
    // A marker value: the call succeeds yet must leave the output untouched.
    float out = -3;
    batch->TmrAttenuationOn = 0;
    EXPECT_TRUE(batch->Retrieve_Attenuation(1, &f, &tb, &out));
    EXPECT_EQ(out, -3);
}

TEST_F(Tmr, AFloatingPointFailureStopsTheChannelsAndIsReported) {
    testsupport::Recorded_Notices told;
    Notices* before = Installed_Notices();
    Install_Notices(&told);
    const float f[] = {0.0f, 22.24f, 31.4f};
    const float tb[] = {30, 30, 30};
    float out[] = {-1, -1, -1};
    online->TmrAttenuationOn = 1;
    // The NaN spreads into Tmr, but the first channel has no frequency and gets its 0 without
    // needing Tmr.
    online->SensorT = NAN;
    EXPECT_FALSE(online->Retrieve_Attenuation(3, f, tb, out));
    EXPECT_EQ(out[0], 0);  // computed before the failure
    // Still the marker, because the loop ended before this channel.
    EXPECT_EQ(out[2], -1);
    instrumenttest::Pump(50);
    // Restored before the next assertion, which may leave the test early; the recorder is a local
    // object and must not stay installed after it is gone.
    Install_Notices(before);
    // The message's lines and its caption.
    ASSERT_EQ(told.Told.size(), 1u);
    EXPECT_EQ(
        told.Told[0].Text,
        "Floating point error in 'Retrieve_Attenuation'!|Don't worry, I will handle it...|Exception Handler");
}

}  // namespace
