// The simulated instrument's file periods on the road of a measurement: every time a sample's time
// passes a whole multiple of its period, the instrument marks a new file (not a new measurement),
// and the program closes the period's data file while the measurement runs on, so that files
// appear during a run and not only at its end.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "acquisition/MeasurementServices.h"
#include "files/TemporaryFiles.h"
#include "products/radiometric/METWindows.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/RoadTest.h"
#include "support/TempDir.h"

namespace {

using linktest::PumpUntil;
using testsupport::FilesWith;
using testsupport::ReadAt;

constexpr std::int32_t Period = 60;  // s

class FilePeriodRoadTest : public roadtest::Road_Test {
  protected:
    void SetUp() override {
        Road_Test::SetUp();
        Attach_Instrument(0x1000);
        {
            std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
            Inst().Meas.MetAveraging = 1;
            Inst().Meas.FilePeriod = Period;
        }
        testsupport::Remove_Product_Files({".MET", ".TMP"});
        Form1->ProductActive[TMP_MET] = 1;
        METWin.Avg_Samples = 1;
        stored0_ = METWin.Samples_Stored.load();
    }
    void TearDown() override {
        acquisition::Store_Temporary_Files();
        Road_Test::TearDown();
        // The charts' rings hold this test's fixed values; later tests fill them afresh.
        METWin.Ring.Last = -1;
        METWin.Ring24.Last = -1;
    }
    bool Stored(int count) {
        return PumpUntil([&] { return METWin.Samples_Stored.load() - stored0_ >= count; });
    }
    // The sample counts of the MET files of the data directory, in the order of their names.
    static std::vector<std::int32_t> Met_Counts() {
        std::vector<std::int32_t> counts;
        for (const std::string& path : FilesWith(Form1->DataDir, ".MET"))
            counts.push_back(ReadAt<std::int32_t>(testsupport::ReadFileBytes(path), 4));
        return counts;
    }
    std::int32_t stored0_ = 0;
};

TEST_F(FilePeriodRoadTest, EachPeriodOfSampleTimeClosesItsFileWhileTheMeasurementRunsOn) {
    const int n = 150;
    Launch();
    // Samples one second apart: the period ends where a sample's time reaches a multiple of it.
    const int firstEnd = Period - first_ % Period;
    ASSERT_LT(firstEnd + Period, n);
    for (int k = 0; k < n; ++k) {
        Sample();
        if (k == firstEnd + Period + 5) {
            ASSERT_TRUE(Stored(k + 1));
            // Two periods are over, and their files are in the data directory before the end.
            ASSERT_TRUE(PumpUntil([] { return Met_Counts().size() == 2; }));
            EXPECT_EQ(Met_Counts(), (std::vector<std::int32_t>{firstEnd, Period}));
        }
    }
    ASSERT_TRUE(Stored(n));
    // A new file is no new measurement: the live chart kept every sample.
    EXPECT_EQ(METWin.Ring.Last.load(), n - 1);
    End();
    std::vector<std::int32_t> counts = Met_Counts();
    int total = 0;
    for (std::int32_t c : counts) total += c;
    EXPECT_EQ(total, n);
    ASSERT_GE(counts.size(), 3u);
    EXPECT_EQ(counts[0], firstEnd);
    EXPECT_EQ(counts[1], Period);
}

// Without a period (the library's default) a measurement keeps one file until it ends.
TEST_F(FilePeriodRoadTest, NoPeriodKeepsOneFileForTheMeasurement) {
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.FilePeriod = 0;
    }
    const int n = 2 * Period + 10;
    Launch();
    for (int k = 0; k < n; ++k) Sample();
    ASSERT_TRUE(Stored(n));
    EXPECT_TRUE(Met_Counts().empty());
    End();
    EXPECT_EQ(Met_Counts(), (std::vector<std::int32_t>{n}));
}

}  // namespace
