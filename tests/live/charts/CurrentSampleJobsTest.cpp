// A current-sample file's conversions while every conversion slot of the program's hub is busy:
// they wait in the list of refused jobs and run once a slot is free.
#include <gtest/gtest.h>

#include "export/ProgramConversionJobs.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "products/common/CurrentSampleFile.h"

namespace {

using namespace conversion_jobs;

using ConversionJobs = Program_Conversion_Jobs;

TEST_F(ConversionJobs, ARefusedCurrentSampleJobWaitsAndRunsWhenASlotIsFree) {
    // Every conversion slot of the program's hub is busy with a file held elsewhere.
    for (int slot = 0; slot < THiddenVT9K::ConvertSlots; ++slot) {
        const std::string file = Put("BUSY" + std::to_string(slot) + ".BRT");
        Hold(file);
        EXPECT_EQ(Queue(*HiddenVT9K, file, JOB_ASCII), 0) << slot;
    }
    const std::int32_t ascii = ContFileGeneration->GenASCII, bufr = ContFileGeneration->GenBUFR,
                       netcdf = ContFileGeneration->GenNetCDF;
    ContFileGeneration->GenASCII = 1;
    ContFileGeneration->GenBUFR = 1;
    ContFileGeneration->GenNetCDF = 0;
    const std::string sample = Put("CS_250131_080030.IWV");
    cs_file::Queue_Conversions(sample, true);  // returns at once
    EXPECT_EQ(cs_file::Pending_Conversions(), 2u);
    Release_All();
    ASSERT_TRUE(Idle(*HiddenVT9K));
    EXPECT_EQ(Logged_For(sample), (std::vector<std::string>{CurrentASCII, BUFR}));
    ContFileGeneration->GenASCII = ascii;
    ContFileGeneration->GenBUFR = bufr;
    ContFileGeneration->GenNetCDF = netcdf;
}

}  // namespace
