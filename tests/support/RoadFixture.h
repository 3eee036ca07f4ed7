// The set-up every way of running the road script shares: a run that starts as the program's
// first, on emptied folders, with the simulated instrument of the road attached to the master's
// two-wire line and model 3 in the master's slot.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "acquisition/AcquisitionTestSupport.h"
#include "link/Radiometer.h"
#include "products/common/LiveDisplayScheme.h"
#include "retrieval/RetrievalFixtures.h"
#include "support/RoadScript.h"

namespace road {

class Road_Fixture : public acqtest::AcquisitionTest {
  protected:
    // Called from SetUp once the way of running has ended the threads of an earlier run, in
    // place of AcquisitionTest::SetUp. The caller then sets up the model's channel tables.
    void Start_Run(const std::string& programDir) {
        Forget_Earlier_Runs(programDir);
        AcquisitionTest::SetUp();
        Empty_Run_Folders();
        fixtures::Clear_Retrievals();
        Attach(0, sim::LineMode::TwoWire);
        std::string error;
        ASSERT_TRUE(
            sim::Set_Up_Instrument(Inst(), Instrument_Options(fixtures::Retrieval_Dir(), plan), error))
            << error;
        RAD.Radiometer_Type[0] = 3;
        RAD.Receiver_Mask[0] = 3;
    }
    // Last in SetUp: the road's settings, and the hand-overs skipped so far.
    void Use_Settings() {
        Use_Road_Settings(plan);
        skipped_ = live::Skipped_Hand_Overs().load();
    }
    // A hand-over a display gave up on (the machine too busy) would differ for another reason.
    bool None_Skipped() const { return live::Skipped_Hand_Overs().load() == skipped_; }

    Road_Plan plan;

  private:
    std::int32_t skipped_ = 0;
};

}  // namespace road
