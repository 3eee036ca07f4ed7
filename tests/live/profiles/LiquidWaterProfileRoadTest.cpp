// The road of a liquid-water profile against the simulated profiler: its measurement status names
// the column, temperature-profile and liquid-water-profile retrievals the simulator writes, and its
// samples carry the infrared block. Once the first temperature profile has reached the infrared
// object, each infrared averaging window ends with a cloud base and, with the liquid-water
// retrieval loaded, a profile for LPRWin, which stores it in LPR.TMP and, at the instrument's new
// file and at the end, in dated LPR files in DATA.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "products/profiles/LPRWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "sim/RetrievalWriter.h"
#include "support/ProgramWindows.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;
using testsupport::FilesWith;

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
constexpr std::int32_t Brightness_And_Infrared = 0x0020 | 0x0040;

class LiquidWaterProfileRoad : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(Brightness_And_Infrared);
        roadtest::Set_Channels(Frequencies, Channels);
        testsupport::Remove_Product_Files({".LPR", ".TPC", ".IRT", ".CBH", ".TMP"});
        fixtures::Clear_Retrievals();
        const std::vector<double> f(Frequencies, Frequencies + Channels);
        std::string error;
        ASSERT_TRUE(sim::Write_Column_Retrievals(fixtures::Retrieval_Dir(), f, error)) << error;
        ASSERT_TRUE(sim::Write_Temperature_Retrieval(fixtures::Retrieval_Dir(), f, error)) << error;
        ASSERT_TRUE(sim::Write_Liquid_Retrieval(fixtures::Retrieval_Dir(), f, error)) << error;
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.ProductModes[7] = 3;
        Inst().Meas.ProductModes[10] = 3;  // the infrared product
        Inst().Meas.InfraredAveraging = 2;
        Inst().Meas.Retrievals.push_back(sim::Temperature_Retrieval_Name);
        Inst().Meas.Retrievals.push_back(sim::Liquid_Retrieval_Name);
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        Road_Test::TearDown();
    }
};

TEST_F(LiquidWaterProfileRoad, TheProfilesOfAMeasurementFillDatedLPRFilesAcrossAFilePeriod) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(LPRWin.LPRPresent, 1);
    const int n = 40;
    for (int k = 0; k < n; ++k) {
        if (k == 24) Mark_New_File();
        ASSERT_NO_FATAL_FAILURE(Sample());
    }
    ASSERT_TRUE(PumpUntil([] { return RAD.hSyncLevel2[0].IsSet(); }));
    const std::int32_t shown = LPRWin.FileCount + 1;
    End();
    ASSERT_TRUE(PumpUntil([] { return !fs::exists(Form1->TempDir + "LPR.TMP"); }));

    const std::vector<std::string> files = FilesWith(Form1->DataDir, ".LPR");
    ASSERT_EQ(files.size(), 2u);
    const auto grid = LPRWindow::Height_Grid();
    int records = 0;
    std::int32_t last = 0;
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        Product_File_Info info;
        ASSERT_TRUE(FileStore.open_LPR_file(path, &info));
        ASSERT_EQ(info.LevelCount, LPRWindow::Grid_Levels);
        EXPECT_EQ(info.Altitudes[91], grid[91]);
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(path)),
                  28 + 4 * 92 + info.SampleCount * (5 + 4 * 92));
        Record_Table<Profile_Record> table;
        ASSERT_TRUE(FileStore.read_profile_records(path, info, 0, info.SampleCount, table));
        for (std::size_t i = 0; i < table.size(); ++i) {
            // Infrared sample times, rising, inside the measurement.
            EXPECT_GT(table[i].Time, last);
            EXPECT_LE(table[i].Time, first_ + n);
            last = table[i].Time;
            for (float v : table[i].Values) EXPECT_TRUE(v >= 0.0f && v <= 50.0f);
        }
        records += info.SampleCount;
    }
    EXPECT_GT(records, 5);
    EXPECT_GT(shown, 0);
}

}  // namespace
