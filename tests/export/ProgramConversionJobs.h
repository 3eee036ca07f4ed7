// The conversion jobs' fixture in a program with its windows: the program's hub is the one its
// start made.
#pragma once

#include "export/ConversionJobsFixture.h"
#include "support/ProgramWindows.h"

namespace conversion_jobs {

class Program_Conversion_Jobs : public Conversion_Jobs_Fixture {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        Conversion_Jobs_Fixture::SetUp();
    }
};

}  // namespace conversion_jobs
