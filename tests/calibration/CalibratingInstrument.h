// A fixture whose simulated instrument calibrates by itself, as "radiometer-sim --calibrate 3"
// does: every third sample a gain, noise or sky-tipping calibration in turn, each appended to
// CAL.LOG by the program as it fetches the results.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "support/TempDir.h"

namespace caltest {

class CalibratingInstrument : public acqtest::AcquisitionTest {
  protected:
    // The header's counts of gain, noise and sky-tipping entries of CAL.LOG.
    static std::vector<int> Logged_Counts() {
        const std::string log = testsupport::ReadFileBytes(testsupport::ProgramDir() + "CAL.LOG");
        if (log.size() < 24) return {};
        std::vector<int> counts;
        for (std::size_t at = 12; at < 24; at += 4) {
            std::int32_t v = 0;
            std::memcpy(&v, log.data() + at, 4);
            counts.push_back(v);
        }
        return counts;
    }
    // Measures until two calibrations of each kind are logged; the instrument stays measuring.
    void Log_Two_Of_Each() {
        FastSamples();
        Inst().OperationMode = 1;
        Inst().Meas.Contents = 0x0020;
        Inst().Meas.AutoCalibrationSamples = 3;
        for (int i = 0; i < 200 && Logged_Counts() != std::vector<int>{2, 2, 2}; ++i) ASSERT_TRUE(Cycle());
        ASSERT_EQ(Logged_Counts(), (std::vector<int>{2, 2, 2}));
        Inst().Meas.AutoCalibrationSamples = 0;
    }
};

}  // namespace caltest
