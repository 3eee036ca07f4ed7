// The pace of the samples: a radiometer has a new sample once per sample interval of its own
// clock, and a program that asks more often gets packages without a sample in between, which
// update the header and wake no level 2.
#include <gtest/gtest.h>

#include "acquisition/AcquisitionTestSupport.h"
#include "products/radiometric/BRTWindow.h"

namespace {

class SamplePaceTest : public acqtest::Attached_Acquisition_Test {
  protected:
    void SetUp() override {
        Attached_Acquisition_Test::SetUp();
        clock = ManualClock(*sim);
    }
    // One package cycle; whether it handed a sample to level 2.
    bool Sample_Polled() {
        Forget_Handed();
        EXPECT_TRUE(Cycle());
        return Handed() != 0;
    }
    // The measurement started from the main window, with its status block taken.
    void Start() {
        ASSERT_TRUE(Run(16));
        RAD.A4_Request = 1;
        ASSERT_TRUE(Cycle());
        ASSERT_EQ(RAD.A4_Request, 0);
    }
    void Set_Interval(int seconds) {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        Inst().Meas.SampleInterval = seconds;
    }
    std::shared_ptr<sim::ManualClock> clock;
};

TEST_F(SamplePaceTest, PollingFasterThanTheIntervalGetsOneSamplePerInterval) {
    for (int interval : {1, 3}) {
        SCOPED_TRACE(interval);
        Set_Interval(interval);
        Start();
        const std::int32_t start = Inst().ClockSeconds();
        // Five requests a second, as the measurement timer makes them: the sample comes with
        // the request at the end of each interval, timed by the radiometer's clock.
        for (int k = 0; k < 2; ++k) {
            for (int poll = 1; poll <= 5 * interval; ++poll) {
                clock->Advance(200);
                EXPECT_EQ(Sample_Polled(), poll == 5 * interval) << "sample " << k << ", request " << poll;
            }
            EXPECT_EQ(RAD.Sample_Time[0], start + interval * (k + 1));
            EXPECT_EQ(BRTWin.Sample_Time, start + interval * (k + 1));
            EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][2], 252.0f + 0.1f * static_cast<float>(k));
        }
        // A request between samples keeps the newest sample's time.
        clock->Advance(200);
        EXPECT_FALSE(Sample_Polled());
        EXPECT_EQ(RAD.Sample_Time[0], start + 2 * interval);
        ASSERT_TRUE(Run(14));
    }
    EXPECT_EQ(ErrorWindowRoutine(), "");
}

TEST_F(SamplePaceTest, SlowRequestsGetTheNewestSampleAndContinueRestartsThePace) {
    Set_Interval(2);
    Start();
    const std::int32_t start = Inst().ClockSeconds();
    // Asked after 7 s, the radiometer sends its newest sample (taken at 6 s), once.
    clock->AdvanceSeconds(7);
    ASSERT_TRUE(Sample_Polled());
    EXPECT_EQ(RAD.Sample_Time[0], start + 6);
    EXPECT_FALSE(Sample_Polled());
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(Sample_Polled());
    EXPECT_EQ(RAD.Sample_Time[0], start + 8);
    EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][0], 250.1f);  // the second sample sent

    // Halted, the radiometer measures nothing; continued, its next sample is an interval later.
    ASSERT_TRUE(Run(11));
    clock->AdvanceSeconds(5);
    EXPECT_FALSE(Sample_Polled());
    EXPECT_EQ(RAD.Operation_Mode[0], 3);
    ASSERT_TRUE(Run(12));
    clock->AdvanceSeconds(1);
    EXPECT_FALSE(Sample_Polled());
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(Sample_Polled());
    EXPECT_EQ(RAD.Sample_Time[0], start + 15);
    EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][0], 250.2f);
}

TEST_F(SamplePaceTest, FastSamplesComeWithEveryRequestWhateverTheClock) {
    FastSamples();
    Set_Interval(3);
    Start();
    const std::int32_t first = Inst().Meas.FirstSampleTime;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(Sample_Polled()) << k;
        EXPECT_EQ(RAD.Sample_Time[0], first + 3 * k);
    }
}

}  // namespace
