// The spectrum of a measurement whose instrument reports no spectrum channel set: the measurement
// status names a spectrum retrieval, the level-2 thread loads it, evaluates it for every
// brightness-temperature sample at the sample's elevation, and the display thread stores the
// spectra in the SPC file of the measurement. Driven against the simulated radiometer, whose
// channel c holds 250 + c + 0.1 k at sample k, scanning in elevation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/MeasurementServices.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "products/radiometric/BRTWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"
#include "viewers/charts/TBLines.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
// The retrieval's inputs, by the instrument channel that carries each.
constexpr int Input_Channels[3] = {0, 6, 7};
constexpr int Levels = 4;
constexpr float Level_Frequencies[Levels] = {50.0f, 53.0f, 56.0f, 59.0f};

float Offset(int angle, int level) {
    return 100.0f * static_cast<float>(angle) + static_cast<float>(level);
}
// The coefficient of the surface air temperature.
float Sensor_Weight(int angle, int level) {
    return 0.01f * static_cast<float>(angle + 1) + 0.001f * static_cast<float>(level);
}
float Weight(int angle, int level, int input) {
    return 0.25f * static_cast<float>(angle + 1) - 0.125f * static_cast<float>(input) +
           0.0625f * static_cast<float>(level);
}
// Level l of the retrieval at angle index a for sample k at a surface air temperature (K),
// worked out from the coefficients.
double Expected(int a, int l, int k, float airTemperature) {
    double v = Offset(a, l) + static_cast<double>(Sensor_Weight(a, l)) * airTemperature;
    for (int i = 0; i < 3; ++i)
        v += static_cast<double>(Weight(a, l, i)) *
             (250.0f + static_cast<float>(Input_Channels[i]) + 0.1f * static_cast<float>(k));
    return v;
}
// The same at an elevation: at or above the zenith angle and at or below 30 degrees that
// angle's coefficients alone, between them interpolated in air mass (1 / sin elevation).
double Expected_At(float elevation, int l, int k, float airTemperature) {
    if (elevation >= 90.0f) return Expected(0, l, k, airTemperature);
    if (elevation <= 30.0f) return Expected(1, l, k, airTemperature);
    const double pi = 3.14159265358979;
    const double m = 1.0 / std::sin(elevation * pi / 180.0), mZenith = 1.0, m30 = 2.0;
    const double a = Expected(0, l, k, airTemperature), b = Expected(1, l, k, airTemperature);
    return a + (m - mZenith) * (b - a) / (m30 - mZenith);
}
// The elevation an angle word carries.
float Elevation_Of(float word) {
    const float azimuth = std::fabs(std::trunc(word * 0.01f) * 0.1f);
    return word >= 0 ? word - 1000.0f * azimuth : word + 1000.0f * azimuth;
}
// The elevations the instrument scans, sample after sample: the two retrieval angles and one
// between them.
constexpr float Scan[3] = {90.0f, 30.0f, 45.0f};

class SpectrumRoadTest : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x0020);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            // Brightness temperatures and the spectrum by retrieval, nothing else derived.
            Inst().Meas.ProductModes = {0, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 3, 0};
            Inst().Meas.Retrievals = {"SPC_ROAD.RET"};
            Inst().Meas.ScanElevations.assign(std::begin(Scan), std::end(Scan));
        }
        roadtest::Set_Channels(Frequencies, Channels);
        RAD.Spectrum_Present = 0;
        TBLinesWin.Spectrum_Available = 0;
        testsupport::Remove_Product_Files({".BRT", ".SPC", ".TMP"});
        Write_Spectrum_Retrieval();
        BRTWin.Avg_Samples = 1;
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        RAD.Spectrum_Active = 0;
        RAD.SPC_Channel_Count = 0;
        RAD.SPCRetrievalActive = 0;
        Road_Test::TearDown();
    }
    // Two angles, zenith and 30 degrees, each with its own coefficients.
    static void Write_Spectrum_Retrieval() {
        fixtures::Ret_Text t;
        t.Line("RT=0")
            .Line("TS=1")
            .List("FR=", {Frequencies[Input_Channels[0]], Frequencies[Input_Channels[1]],
                          Frequencies[Input_Channels[2]]})
            .List("AG=", {90.0f, 30.0f})
            .List("AL=",
                  {Level_Frequencies[0], Level_Frequencies[1], Level_Frequencies[2], Level_Frequencies[3]});
        for (int a = 0; a < 2; ++a) {
            fixtures::Rows offsets, sensors, weights;
            for (int l = 0; l < Levels; ++l) {
                offsets.push_back({Offset(a, l)});
                sensors.push_back({Sensor_Weight(a, l)});
                weights.push_back({Weight(a, l, 0), Weight(a, l, 1), Weight(a, l, 2)});
            }
            t.Section("OS=", offsets).Section("SL=", sensors).Section("TL=", weights);
        }
        fixtures::Write_Retrieval("SPC/SPC_ROAD.RET", t.Text());
    }
};

TEST_F(SpectrumRoadTest, TheSpectrumRetrievalNamedByTheMeasurementFillsItsSpcFile) {
    const std::int32_t stored0 = BRTWin.Samples_Stored.load();
    ASSERT_TRUE(Run(16));
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle());
    BRTWin.Avg_Samples = 1;
    const std::int32_t first = Inst().Meas.FirstSampleTime;
    ASSERT_EQ(RAD.Spectrum_Active, 1);
    const int n = 35;  // one batch of 30 and a part batch
    for (int k = 0; k < n; ++k) ASSERT_TRUE(Cycle());
    ASSERT_TRUE(PumpUntil([&] { return BRTWin.Samples_Stored.load() - stored0 >= n; }));
    End();

    // The surface air temperature the link reported is a sensor input of the retrieval.
    const float airTemperature = RAD.Env_Temperature[0];
    ASSERT_GT(airTemperature, 200.0f);
    const std::vector<std::string> spc = FilesWith(Form1->DataDir, ".SPC");
    ASSERT_EQ(spc.size(), 1u);
    const std::string b = testsupport::ReadFileBytes(spc[0]);
    ASSERT_EQ(ReadAt<std::int32_t>(b, 0), 666667);
    ASSERT_EQ(ReadAt<std::int32_t>(b, 12), Levels);
    for (int l = 0; l < Levels; ++l) EXPECT_EQ(ReadAt<float>(b, 16 + 4 * l), Level_Frequencies[l]);
    const std::int32_t count = ReadAt<std::int32_t>(b, 4);
    ASSERT_GE(count, n);
    EXPECT_EQ(static_cast<std::int64_t>(b.size()), 16 + 12 * Levels + count * (9 + 4 * Levels));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t at = 16 + 12 * Levels + static_cast<std::size_t>(i) * (9 + 4 * Levels);
        const int k = ReadAt<std::int32_t>(b, at) - first;
        SCOPED_TRACE("sample " + std::to_string(k));
        // The record closes with the sample's angle word, whose elevation chose the retrieval's
        // coefficients.
        const float elevation = Elevation_Of(ReadAt<float>(b, at + 5 + 4 * Levels));
        EXPECT_NEAR(elevation, Scan[k % 3], 0.01f);
        for (int l = 0; l < Levels; ++l) {
            const double expected = Expected_At(elevation, l, k, airTemperature);
            EXPECT_NEAR(ReadAt<float>(b, at + 5 + 4 * static_cast<std::size_t>(l)), expected,
                        2e-3 + 1e-5 * std::fabs(expected));
        }
    }
    EXPECT_FALSE(fs::exists(Form1->TempDir + "SPC.TMP"));
}

}  // namespace
