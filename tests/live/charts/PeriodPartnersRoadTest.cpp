// The files of a measured period against the simulated profiler measuring with every product:
// brightness temperatures, attenuation, housekeeping and level-0 data, surface sensors, infrared
// and boundary-layer scans, and the retrieved columns and profiles. Each product's first sample of
// a period comes in its own package (an average ends later than a single sample), yet all files
// of one period carry the period's one base name, so that the viewers find a file's partners by
// it: the infrared file's temperature profile, the temperature profile's humidity profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "acquisition/MeasurementServices.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "link/Radiometer.h"
#include "products/common/LiveSampleFields.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/STAWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "shell/TForm1.h"
#include "sim/RetrievalWriter.h"
#include "support/ProgramWindows.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"
#include "viewers/products/CloudBaseFromInfrared.h"
#include "viewers/profiles/ProfileRecords.h"

namespace {

namespace fs = std::filesystem;
using linktest::PumpUntil;

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
// Housekeeping, brightness, infrared, boundary-layer scan, surface sensors and level 0.
constexpr std::int32_t Every_Block = 0x0008 | 0x0020 | 0x0040 | 0x0800 | 0x1000 | 0x8000;
const std::vector<float> Scan_Angles = {90.0f, 42.0f, 30.0f, 19.2f, 10.2f, 5.4f};
// What the period writes; each is one of the file kinds whose partners the viewers look up.
const std::vector<std::string> Period_Extensions = {"BRT", "ATN", "HKD", "LV0", "MET", "IRT",
                                                    "CBH", "BLB", "IWV", "LWP", "TPC", "CMP.TPC",
                                                    "TPB", "HPC", "STA", "LPR"};

// "DATA/ROADALL_250131_080000.CMP.TPC" -> base "ROADALL_250131_080000", extension "CMP.TPC".
struct Period_File {
    std::string Base, Extension;
};
Period_File Split(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::size_t dot = name.find('.');
    return {name.substr(0, dot), dot == std::string::npos ? "" : name.substr(dot + 1)};
}

class PeriodPartnersRoad : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(Every_Block);
        roadtest::Set_Channels(Frequencies, Channels);
        RAD.IR_Wavelengths[0][0] = 10.5f;
        RAD.IR_Wavelengths[0][1] = 9.6f;
        // An attenuation period an earlier test left open would be closed into a file of its own
        // at this measurement's first sample: it is closed now, and its file goes with the rest.
        ATNWin.Close_File_Period();
        testsupport::Remove_Product_Files({".BRT", ".SPC", ".ATN", ".ATS", ".HKD", ".LV0",     ".MET",
                                           ".IRT", ".CBH", ".BLB", ".IWV", ".LWP", ".TPC",     ".TPB",
                                           ".HPC", ".STA", ".LPR", ".TRK", ".RHP", ".CMP.TPC", ".TMP"});
        ContFileGeneration->CSEnabled = 0;
        // Brightness records an earlier test staged outside a measurement would go into a period
        // of their own (named after their sample's time) at this measurement's first store.
        BRTWin.FileSamples = BRTWin.TmpCount = BRTWin.SpcTmpCount = BRTWin.AlnTmpCount = -1;
        // The attenuation and stability displays run from the program's start; an earlier test
        // may have stopped them, and a producer would then wait at their gates.
        ownATN_ = !ATNWin.DispThread;
        ownSTA_ = !STAWin.DispThread;
        ATNWin.Start_Display();
        STAWin.Start_Display();
        TPCWin.NewProfile = 0;
        HPCWin.Stability_Missing = 0;
        fixtures::Clear_Retrievals();
        const std::vector<double> f(Frequencies, Frequencies + Channels);
        const std::string root = fixtures::Retrieval_Dir();
        std::string error;
        ASSERT_TRUE(sim::Write_Column_Retrievals(root, f, error)) << error;
        ASSERT_TRUE(sim::Write_Temperature_Retrieval(root, f, error)) << error;
        ASSERT_TRUE(sim::Write_Boundary_Retrieval(root, f, error)) << error;
        ASSERT_TRUE(sim::Write_Humidity_Retrieval(root, f, error)) << error;
        ASSERT_TRUE(sim::Write_Liquid_Retrieval(root, f, error)) << error;
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        sim::MeasurementState& m = Inst().Meas;
        m.ProductModes = {3, 3, 3, 1, 0, 0, 3, 3, 3, 3, 3, 3, 3, 1};
        m.ProfileAngles = Scan_Angles;
        m.AngleFlags = {1, 1};
        m.InfraredAveraging = 2;
        m.Retrievals.insert(m.Retrievals.end(),
                            {sim::Temperature_Retrieval_Name, sim::Boundary_Retrieval_Name,
                             sim::Humidity_Retrieval_Name, sim::Liquid_Retrieval_Name});
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        Road_Test::TearDown();
        if (ownATN_) ATNWin.Stop_Display(10000);
        if (ownSTA_) STAWin.Stop_Display(10000);
    }
    bool ownATN_ = false, ownSTA_ = false;

    // The data directory's product files by base name.
    static std::map<std::string, std::set<std::string>> Periods() {
        std::map<std::string, std::set<std::string>> periods;
        for (const auto& entry : fs::directory_iterator(Form1->DataDir)) {
            if (!entry.is_regular_file()) continue;
            const Period_File f = Split(entry.path());
            if (f.Extension.empty() || f.Extension == "TMP") continue;
            periods[f.Base].insert(f.Extension);
        }
        return periods;
    }
};

TEST_F(PeriodPartnersRoad, EveryFileOfAMeasuredPeriodCarriesThePeriodsBaseNameAndFindsItsPartners) {
    ASSERT_NO_FATAL_FAILURE(Launch());
    const int n = 40, second = 20;
    std::int32_t secondStart = 0;
    for (int k = 0; k < n; ++k) {
        if (k == second) Mark_New_File();
        ASSERT_NO_FATAL_FAILURE(Sample());
        if (k == second) secondStart = RAD.Sample_Time[0];
    }
    ASSERT_TRUE(PumpUntil([] { return RAD.hSyncLevel2[0].IsSet(); }));
    End();
    // The period's temporary files have all taken their final names.
    ASSERT_TRUE(PumpUntil([] {
        return std::none_of(Period_Extensions.begin(), Period_Extensions.end(),
                            [](const std::string& e) { return fs::exists(Form1->TempDir + e + ".TMP"); });
    }));

    // Two periods, each named after the package that opened it: the first package of the
    // measurement and the package that carried the instrument's new file.
    const std::map<std::string, std::set<std::string>> periods = Periods();
    ASSERT_EQ(periods.size(), 2u) << testing::PrintToString(periods);
    std::vector<std::string> bases;
    for (const auto& [base, extensions] : periods) {
        SCOPED_TRACE(base);
        bases.push_back(base);
        for (const std::string& extension : Period_Extensions)
            EXPECT_TRUE(extensions.count(extension)) << extension;
    }
    const auto dated = [](std::int32_t t) { return Dated_Period_Name(RAD.Meas_File_Stamp, t); };
    EXPECT_EQ(bases, (std::vector<std::string>{dated(first_), dated(secondStart)}));

    for (const std::string& base : bases) {
        SCOPED_TRACE(base);
        const std::string stem = Form1->DataDir + base + ".";
        // A picked temperature profile finds the period's humidity profile for its dew point.
        Product_File_Info tpc;
        ASSERT_TRUE(FileStore.open_TPC_file(stem + "TPC", &tpc));
        Record_Table<Profile_Record> table;
        ASSERT_TRUE(FileStore.read_profile_records(stem + "TPC", tpc, 0, tpc.SampleCount, table));
        ASSERT_FALSE(table.empty());
        viewer::Profile_Record humidity;
        EXPECT_EQ(viewer::Read_Profile_At("partners", stem + "HPC", table[0].Time, viewer::HPC_Codes, true,
                                          humidity),
                  viewer::Profile_Read::Ok);
        // The infrared file finds the period's temperature profile (on copies: the generation
        // writes a cloud-base file of its own beside the infrared file).
        const std::string scratch = testsupport::FreshDir("partners") + base + ".";
        for (const char* extension : {"IRT", "TPC"}) fs::copy_file(stem + extension, scratch + extension);
        const CBH_Generation_Result cbh = Create_CBH_File(FileStore, 1, scratch + "IRT");
        EXPECT_EQ(cbh.Outcome, CBH_Generation_Outcome::Created) << cbh.Message;
        EXPECT_EQ(fs::path(cbh.ProfileName).filename().string(), base + ".TPC");
    }
}

}  // namespace
