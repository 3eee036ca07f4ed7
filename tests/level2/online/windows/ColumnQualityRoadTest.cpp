// The water vapour of a measurement that scans in elevation, against the simulated radiometer:
// the spectral quality tests grade every sample (the simulator's brightness temperatures rise
// across the water-vapour line, which they take for a low-quality spectrum), and with the quality
// mode refusing low quality an average is refused at a high elevation, where the previous value
// goes out again, and kept at a low one. Channel c of sample k holds 250 + c + 0.1 k.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/MeasurementServices.h"
#include "link/Radiometer.h"
#include "products/retrieved/IWVWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "sim/RetrievalWriter.h"
#include "support/ProgramWindows.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"

namespace {

using linktest::PumpUntil;
using testsupport::ReadAt;

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
constexpr int K23 = 2;  // the channel the water-vapour retrieval weighs
// The elevations the instrument points at, sample after sample: the zenith and 30 degrees.
constexpr float Scan[2] = {90.0f, 30.0f};

// The simulator's water-vapour retrieval of sample k (kg/m2).
double Retrieved_IWV(int k) {
    const sim::Column_Retrieval& r = sim::Column_Retrievals()[0];
    return r.Offset + r.Weight[0] * (250.0 + K23 + 0.1 * k) + r.Weight[1] * (250.0 + 6 + 0.1 * k);
}

float Elevation_Of(float word) {
    const float azimuth = std::fabs(std::trunc(word * 0.01f) * 0.1f);
    return word >= 0 ? word - 1000.0f * azimuth : word + 1000.0f * azimuth;
}

class ColumnQualityRoad : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x0020);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.ProductModes = {0, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // IWV by retrieval
            Inst().Meas.Retrievals = {"IWV_TEST.RET"};
            Inst().Meas.QualityMode = 1;  // low quality is refused
            Inst().Meas.ScanElevations.assign(std::begin(Scan), std::end(Scan));
        }
        roadtest::Set_Channels(Frequencies, Channels);
        testsupport::Remove_Product_Files({".IWV", ".TMP"});
        fixtures::Clear_Retrievals();
        std::string error;
        ASSERT_TRUE(sim::Write_Column_Retrievals(fixtures::Retrieval_Dir(),
                                                 {Frequencies, Frequencies + Channels}, error))
            << error;
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        RAD.Quality_Mode = -1;
        Road_Test::TearDown();
    }
};

TEST_F(ColumnQualityRoad, ALowQualityAverageIsRefusedAtTheZenithAndKeptAtALowElevation) {
    const std::int32_t stored0 = IWVWin.Samples_Stored.load();
    ASSERT_TRUE(Run(16));
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle());
    ASSERT_EQ(RAD.Quality_Mode, 1);
    IWVWin.AveragingCount = 1;
    const std::int32_t first = Inst().Meas.FirstSampleTime;
    const int n = 8;
    for (int k = 0; k < n; ++k) ASSERT_TRUE(Cycle());
    ASSERT_TRUE(PumpUntil([&] { return IWVWin.Samples_Stored.load() - stored0 >= n; }));
    End();

    const std::vector<std::string> files = testsupport::FilesWith(Form1->DataDir, ".IWV");
    ASSERT_EQ(files.size(), 1u);
    const std::string b = testsupport::ReadFileBytes(files[0]);
    constexpr std::size_t Header = 24, Record = 13;  // time, flag, value, angle word
    const std::int32_t count = ReadAt<std::int32_t>(b, 4);
    ASSERT_EQ(count, n);
    double kept = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::size_t at = Header + static_cast<std::size_t>(i) * Record;
        const int k = ReadAt<std::int32_t>(b, at) - first;
        SCOPED_TRACE("sample " + std::to_string(k));
        const float elevation = Elevation_Of(ReadAt<float>(b, at + 9));
        ASSERT_NEAR(elevation, Scan[k % 2], 0.01f);
        // The first average after the start is kept whatever its quality, without a grade.
        if (i > 0) {
            EXPECT_EQ((ReadAt<std::uint8_t>(b, at + 4) >> 1) & 0x3, 3) << "graded low";
        }
        if (i == 0 || elevation < 70.0f) kept = Retrieved_IWV(k);
        EXPECT_NEAR(ReadAt<float>(b, at + 5), kept, 1e-3);
    }
}

}  // namespace
