// The fixture of the measurement tests: a simulated radiometer on an open line, measuring an
// elevation scan, and the check of a sample it sent (the tests in the instrument's program, and
// those of the main window's measurement controls above in windows/).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "acquisition/AcquisitionTestSupport.h"
#include "sim/SimFrame.h"

namespace meastest {

using acqtest::AcquisitionTest;

class MeasurementTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        // An elevation scan, so that each sample's angle word tells which sample it closes.
        Inst().Meas.ScanElevations.assign(std::begin(Scan), std::end(Scan));
    }
    static constexpr float Scan[3] = {90.0f, 45.0f, 19.2f};
    // The sample k that the instrument sent: its time, brightness temperatures and angle word.
    void ExpectSample(int k) {
        const int n = RAD.Rec1_Channels[0] + RAD.Rec2_Channels[0];
        ASSERT_EQ(n, 14);
        EXPECT_EQ(RAD.Sample_Time[0], Inst().Meas.FirstSampleTime + k);
        for (int c = 0; c < n; ++c)
            EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][c],
                            250.0f + static_cast<float>(c) + 0.1f * static_cast<float>(k))
                << c;
        // The word as the instrument encodes its pointing, bit for bit.
        const float angleWord = sim::Angle_Word(Scan[k % 3], 180.0);
        EXPECT_EQ(std::memcmp(&RAD.BRT_Sample[0][n], &angleWord, 4), 0) << RAD.BRT_Sample[0][n];
    }
};

}  // namespace meastest
