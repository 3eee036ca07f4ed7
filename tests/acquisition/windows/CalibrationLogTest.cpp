// A gain calibration started from the main window ends in the master's calibration log.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "acquisition/CalibrationLogReading.h"
#include "shell/TForm1.h"

namespace {

using caltest::CalibrationLogTest;
using caltest::Exists;
using caltest::Log;
using caltest::Read_Log;

TEST_F(CalibrationLogTest, AGainCalibrationStartedFromTheMainWindowEndsInTheLog) {
    Form1->GCExecute.SetEnabled(true);
    Form1->GCExecute.Click();
    EXPECT_FALSE(Form1->NCExecute.Enabled());  // all three wait for the calibration's end
    ASSERT_TRUE(linktest::PumpUntil([this] { return !Inst().Received("F4").empty(); }));
    // The instrument calibrates for two samples and reports the end with the third.
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(Exists("CAL.LOG")) << k;
        ASSERT_TRUE(Cycle());
    }
    const std::optional<Log> log = Read_Log("CAL.LOG");
    ASSERT_TRUE(log);
    EXPECT_TRUE(log->exact);
    EXPECT_EQ((std::vector<int>{log->gains, log->noises, log->tips}), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(log->last, RAD.Sample_Time[0]);
    EXPECT_TRUE(Form1->GCExecute.Enabled());
}

}  // namespace
