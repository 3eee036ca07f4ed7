// The road of the boundary-layer temperature profile against the simulated scanning profiler: its
// measurement status names the boundary-layer and tropospheric retrievals the simulator writes
// (TPROFILE_BL/TPB_TEST.RET, TPROFILE_TROP/TPT_TEST.RET) and asks for both profiles; every package
// carries an elevation scan (channel c at the a-th value of the scan = 260 + c + 0.5 a) and the
// brightness temperatures. The level-2 thread retrieves a boundary-layer profile from each scan,
// TPBWin stores it in TPB.TMP and the dated TPB files, and once the monitor has shown one the
// tropospheric averages are joined with it into the composite profiles of the CMP.TPC files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "files/DataFileFrame.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "products/profiles/TPBWindow.h"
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
constexpr int K58 = 13;  // the channel both retrievals take
const std::vector<float> Scan_Angles = {90.0f, 30.0f, 19.2f, 14.4f, 11.4f, 8.4f, 6.6f, 5.4f};

std::vector<std::string> Files_Of(const char* extension, bool composite) {
    std::vector<std::string> out;
    for (const std::string& path : FilesWith(Form1->DataDir, extension))
        if ((path.find(".CMP.") != std::string::npos) == composite) out.push_back(path);
    std::sort(out.begin(), out.end());
    return out;
}

Record_Table<Profile_Record> Records(const std::string& path, bool tpb, Product_File_Info& info) {
    Record_Table<Profile_Record> table;
    EXPECT_TRUE(tpb ? FileStore.open_TPB_file(path, &info) : FileStore.open_TPC_file(path, &info)) << path;
    EXPECT_TRUE(FileStore.read_profile_records(path, info, 0, info.SampleCount, table)) << path;
    return table;
}

class BoundaryLayerRoad : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x0820);  // scan and brightness blocks
        roadtest::Set_Channels(Frequencies, Channels);
        testsupport::Remove_Product_Files({".TPB", ".TPC", ".BLB", ".TMP"});
        fixtures::Clear_Retrievals();
        const std::vector<double> f(Frequencies, Frequencies + Channels);
        std::string error;
        ASSERT_TRUE(sim::Write_Temperature_Retrieval(fixtures::Retrieval_Dir(), f, error)) << error;
        ASSERT_TRUE(sim::Write_Boundary_Retrieval(fixtures::Retrieval_Dir(), f, error)) << error;
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        sim::MeasurementState& m = Inst().Meas;
        m.ProductModes[7] = 3;
        m.ProductModes[8] = 3;
        m.ProductModes[11] = 3;
        m.ProfileAngles = Scan_Angles;
        m.AngleFlags = {1, 1};
        m.Retrievals.push_back(sim::Temperature_Retrieval_Name);
        m.Retrievals.push_back(sim::Boundary_Retrieval_Name);
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        Road_Test::TearDown();
    }
};

TEST_F(BoundaryLayerRoad, EveryScanFillsDatedTPBFilesAndTheCompositeFillsCMPTPCFiles) {
    const sim::Boundary_Retrieval r = sim::Boundary_Profile_Retrieval({Frequencies, Frequencies + Channels});
    ASSERT_NO_FATAL_FAILURE(Launch());
    const int n = 24;
    for (int k = 0; k < n; ++k) {
        if (k == 12) Mark_New_File();
        ASSERT_NO_FATAL_FAILURE(Sample());
    }
    ASSERT_TRUE(PumpUntil([] { return RAD.hSyncLevel2[0].IsSet(); }));
    EXPECT_EQ(TPBWin.NewProfile, 1);
    End();
    ASSERT_TRUE(PumpUntil([] {
        return !fs::exists(Form1->TempDir + "TPB.TMP") && !fs::exists(Form1->TempDir + "CMP.TPC.TMP");
    }));

    // The boundary-layer profile of every scan, in two periods of twelve.
    const std::size_t L = r.Altitudes.size();
    std::vector<float> expected;
    for (std::size_t l = 0; l < L; ++l) {
        double t = r.Offsets[l];
        for (std::size_t j = 0; j < r.Angles.size(); ++j) {
            const auto at = std::find_if(Scan_Angles.begin(), Scan_Angles.end(),
                                         [&](float a) { return std::abs(a - r.Angles[j]) < 0.01; });
            t += r.Weights[l][j] * (260.0 + K58 + 0.5 * static_cast<double>(at - Scan_Angles.begin()));
        }
        expected.push_back(static_cast<float>(t));
    }
    const std::vector<std::string> tpb = Files_Of(".TPB", false);
    ASSERT_EQ(tpb.size(), 2u);
    std::int32_t next = first_;
    for (const std::string& path : tpb) {
        SCOPED_TRACE(path);
        Product_File_Info info;
        const Record_Table<Profile_Record> table = Records(path, true, info);
        ASSERT_EQ(info.SampleCount, 12);
        ASSERT_EQ(info.LevelCount, static_cast<std::int32_t>(L));
        EXPECT_EQ(info.Altitudes[L - 1], 2000);
        for (std::size_t i = 0; i < table.size(); ++i, ++next) {
            EXPECT_EQ(table[i].Time, next);
            for (std::size_t l = 0; l < L; ++l)
                EXPECT_NEAR(table[i].Values[l], expected[l], 5e-3) << i << " " << l;
        }
    }

    // The composite of each tropospheric average (two per period): the boundary-layer levels up
    // to 1200 m as they are, the tropospheric ones from 2000 m.
    const std::vector<std::string> composite = Files_Of(".TPC", true);
    ASSERT_EQ(composite.size(), 2u);
    for (const std::string& path : composite) {
        SCOPED_TRACE(path);
        Product_File_Info info;
        const Record_Table<Profile_Record> table = Records(path, false, info);
        EXPECT_EQ(info.SampleCount, 2);
        EXPECT_EQ(info.Altitudes[0], 0);
        EXPECT_EQ(info.Altitudes[L - 2], 1800);
        EXPECT_EQ(info.Altitudes[L - 1], 2000);
        for (std::size_t i = 0; i < table.size(); ++i) {
            EXPECT_NEAR(table[i].Values[0], expected[0], 5e-3);
            EXPECT_NEAR(table[i].Values[7], expected[7], 5e-3);  // 400 m, the inversion
        }
    }
    EXPECT_EQ(Files_Of(".TPC", false).size(), 2u);

    // The scans' own files: each scan angle carries its elevation and the azimuth the samples
    // pointed at (the simulated instrument's 180 degrees), as the viewer of the file reads it.
    const std::vector<std::string> blb = Files_Of(".BLB", false);
    ASSERT_EQ(blb.size(), 2u);
    for (const std::string& path : blb) {
        SCOPED_TRACE(path);
        BLB_File_Info info;
        ASSERT_TRUE(FileStore.open_BLB_file(path, &info));
        ASSERT_EQ(info.AngleCount, static_cast<std::int32_t>(Scan_Angles.size()));
        for (std::size_t a = 0; a < Scan_Angles.size(); ++a) {
            float elevation = 0, azimuth = 0;
            Decode_Pointing_Angle(info.Angles[a], elevation, azimuth);
            EXPECT_NEAR(elevation, Scan_Angles[a], 0.02) << a;  // a float of six digits
            EXPECT_NEAR(azimuth, 180.0f, 1e-3) << a;
        }
    }
}

}  // namespace
