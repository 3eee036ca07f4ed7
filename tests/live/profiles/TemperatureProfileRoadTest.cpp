// The road of a temperature profile against the simulated profiler: its measurement status names
// the temperature-profile retrieval the simulator writes (TPROFILE_TROP/TPT_TEST.RET) and asks for
// the tropospheric profile, averaged over six samples; the level-2 thread retrieves it from each
// package's brightness temperatures (TB of channel c at sample k = 250 + c + 0.1 k), TPCWin stores
// the averages in TPC.TMP and, at the instrument's new file and at the end, in dated TPC files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "live/LiveTestSupport.h"
#include "live/profiles/TPCMonitor.h"
#include "platform/Controls.h"
#include "products/profiles/TPCWindow.h"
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
constexpr int Averaged = 6;  // the simulator's averaging count of the temperature profile

class TemperatureProfileRoad : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x0020);
        roadtest::Set_Channels(Frequencies, Channels);
        testsupport::Remove_Product_Files({".TPC", ".TMP"});
        fixtures::Clear_Retrievals();
        std::string error;
        ASSERT_TRUE(sim::Write_Temperature_Retrieval(fixtures::Retrieval_Dir(),
                                                     {Frequencies, Frequencies + Channels}, error))
            << error;
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.ProductModes[7] = 3;
        Inst().Meas.Retrievals.push_back(sim::Temperature_Retrieval_Name);
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        Road_Test::TearDown();
    }
};

TEST_F(TemperatureProfileRoad, TheProfilesOfAMeasurementFillDatedTPCFilesAcrossAFilePeriod) {
    const sim::Temperature_Retrieval r =
        sim::Temperature_Profile_Retrieval({Frequencies, Frequencies + Channels});
    ASSERT_NO_FATAL_FAILURE(Launch());
    const int n = 30;
    for (int k = 0; k < n; ++k) {
        // The instrument's new file also restarts the level-2 averages; at sample 18 the
        // average of samples 12 .. 17 has just been stored.
        if (k == 18) Mark_New_File();
        ASSERT_NO_FATAL_FAILURE(Sample());
    }
    ASSERT_TRUE(PumpUntil([] { return RAD.hSyncLevel2[0].IsSet(); }));
    End();
    ASSERT_TRUE(PumpUntil([] { return !fs::exists(Form1->TempDir + "TPC.TMP"); }));

    std::vector<std::string> files = FilesWith(Form1->DataDir, ".TPC");
    ASSERT_EQ(files.size(), 2u);
    int records = 0;
    for (const std::string& path : files) {
        SCOPED_TRACE(path);
        Product_File_Info info;
        ASSERT_TRUE(FileStore.open_TPC_file(path, &info));
        const auto k = static_cast<std::int32_t>(r.Altitudes.size());
        EXPECT_EQ(info.LevelCount, k);
        EXPECT_EQ(FileStore.HeaderSize[VFT_TPC], 28 + 4 * k);
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(path)),
                  28 + 4 * k + info.SampleCount * (5 + 4 * k));
        Record_Table<Profile_Record> table;
        ASSERT_TRUE(FileStore.read_profile_records(path, info, 0, info.SampleCount, table));
        for (std::size_t i = 0; i < table.size(); ++i) {
            // The average carries the time of its last sample; the retrieval takes channel 13.
            const double mean_k = table[i].Time - first_ - (Averaged - 1) / 2.0;
            for (std::int32_t level = 0; level < k; ++level)
                EXPECT_NEAR(table[i].Values[static_cast<std::size_t>(level)],
                            r.Offsets[static_cast<std::size_t>(level)] + r.Weight * (263.0 + 0.1 * mean_k),
                            2e-3)
                    << i << " " << level;
        }
        records += info.SampleCount;
    }
    EXPECT_EQ(records, n / Averaged);
}

// The display step of each average: the tropospheric monitor shows the newest profile with one
// read-out line per level and its freezing level, and the thermodynamic diagram receives it.
TEST_F(TemperatureProfileRoad, TheMonitorAndTheDiagramShowTheNewestAverage) {
    const sim::Temperature_Retrieval r =
        sim::Temperature_Profile_Retrieval({Frequencies, Frequencies + Channels});
    const auto k = r.Altitudes.size();
    const livetest::Reference_Layout layout;
    // The samples come while another page is shown (whatever page an earlier test left shown):
    // the monitor draws the newest when its page is shown.
    TForm1& f = *Form1;
    plat::TabSheet* shown = f.MainRegister.ActivePage();
    f.MainRegister.SetActivePage(&f.TabSheet1);
    ASSERT_NO_FATAL_FAILURE(Launch());
    for (int i = 0; i < 2 * Averaged; ++i) ASSERT_NO_FATAL_FAILURE(Sample());
    ASSERT_TRUE(PumpUntil([] { return RAD.hSyncLevel2[0].IsSet() && TPCWin.FileCount == 1; }));
    f.MainRegister.SetActivePage(&f.TabSheet5);
    EXPECT_EQ(f.TPMonSamp.Caption(), "2");
    EXPECT_EQ(f.TPMonRet.Caption(), "LR");
    EXPECT_EQ(f.RichTPMon.Lines().size(), 3 + k);
    ASSERT_EQ(TPCMonitor.DiagramTLevels, static_cast<std::int32_t>(k));
    EXPECT_EQ(TPCMonitor.DiagramTHeights[k - 1], 10000);
    // The profile falls 6.5 K per km from 288 K + the channel's rise since its reference.
    const double mean_k = TPCWin.SampleTime - first_ - (Averaged - 1) / 2.0;
    const double ground = 288.0 + r.Weight * (263.0 + 0.1 * mean_k - 255.0);
    EXPECT_NEAR(TPCMonitor.DiagramTemperatures[0], ground, 2e-3);
    EXPECT_NEAR(TPCWin.FreezingLevel, (ground - 273.17) / 0.0065, 0.5);
    f.MainRegister.SetActivePage(shown);
}

}  // namespace
