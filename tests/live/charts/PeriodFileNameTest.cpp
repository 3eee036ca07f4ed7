// The name a file period takes in the data directory: dated by the package that opened the
// period, and never the name of a file an earlier measurement or replay left there (a clock set
// back, a measurement started again within the same second, the same hour replayed twice).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/Radiometer.h"
#include "products/common/LiveSampleFields.h"
#include "shell/TForm1.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

// 2025-01-31 08:00:00 and 08:00:07 in seconds since 2001.
constexpr std::int32_t Opened = 760003200;
constexpr std::int32_t First_Sample = Opened + 7;

class PeriodFileName : public testing::Test {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        savedDataDir_ = Form1->DataDir;
        Form1->DataDir = testsupport::FreshDir("period-names");
        Form1->AutoViewerActive = 0;
        RAD.Period_Start_Time = Opened;
    }
    void TearDown() override {
        RAD.Period_Start_Time = 0;
        Form1->AutoViewerActive = 0;
        Form1->DataDir = savedDataDir_;
    }
    static void Leave(const std::string& stem) {
        testsupport::WriteFileBytes(Form1->DataDir + stem + ".BRT", "earlier");
    }
    std::string savedDataDir_;
};

TEST_F(PeriodFileName, TakesTheFirstNameNoEarlierFileHolds) {
    const struct {
        const char* What;
        std::vector<std::string> Earlier;
        bool Replay;
        std::string Expected;
    } cases[] = {
        {"a fresh directory", {}, false, "MEAS_250131_080000"},
        {"the opening package's name taken", {"MEAS_250131_080000"}, false, "MEAS_250131_080007"},
        {"both dated names taken",
         {"MEAS_250131_080000", "MEAS_250131_080007"},
         false,
         "MEAS_2_250131_080007"},
        {"a copy taken too",
         {"MEAS_250131_080000", "MEAS_250131_080007", "MEAS_2_250131_080007"},
         false,
         "MEAS_3_250131_080007"},
        {"a replayed hour, the first time", {}, true, "MEAS"},
        {"a replayed hour the target holds", {"MEAS"}, true, "MEAS_250131_080000"},
        {"a replayed hour held twice", {"MEAS", "MEAS_250131_080000"}, true, "MEAS_2_250131_080000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Form1->DataDir = testsupport::FreshDir("period-names");
        for (const std::string& stem : c.Earlier) Leave(stem);
        Form1->AutoViewerActive = c.Replay ? 1 : 0;
        EXPECT_EQ(Period_File_Name("MEAS", First_Sample, ".BRT"), c.Expected);
        // Another product's file of that name is no reason to move: each product asks for its own.
        EXPECT_EQ(Period_File_Name("MEAS", First_Sample, ".MET"),
                  c.Replay ? std::string("MEAS") : std::string("MEAS_250131_080000"));
    }
}

}  // namespace
