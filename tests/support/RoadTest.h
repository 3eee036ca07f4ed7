// What the road tests share: a measurement against the simulated radiometer on a two-wire line
// that hands out a new sample for every data-package request, the program's pulse stopped so that
// each test asks for each package itself, and directories emptied of the files earlier tests left.
#pragma once

#include <cstdint>

#include "acquisition/AcquisitionTestSupport.h"

namespace roadtest {

// Receivers of 7 + 7 channels in instrument order at these frequencies (GHz).
void Set_Channels(const float* frequencies, int count);
// The same at 22, 23, 24, ... GHz.
void Set_Channel_Ladder(int count);

class Road_Test : public acqtest::AcquisitionTest {
  protected:
    // The instrument attached, its samples fast and carrying these blocks.
    void Attach_Instrument(std::int32_t contents);

    // The program's launch, its pulse stopped; waits until the utility thread has sent the
    // launch's commands.
    void Start_Measurement();
    // The first package, which carries the measurement status and opens the first file period.
    void First_Package();
    // Both.
    void Launch();
    // Fetches one sample package.
    void Sample();
    // The next package asks for a new file period.
    void Mark_New_File();
    static void End();

    std::int32_t first_ = 0;  // time of the measurement's first sample
};

}  // namespace roadtest
