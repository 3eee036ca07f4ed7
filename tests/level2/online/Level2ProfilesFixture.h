// The fixture of the profile steps of the level-2 cycle, run on a level-2 thread object of the
// master without its loop (the steps' tests, and their monitors' tests above in windows/).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "files/Files.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "retrieval/RetrievalFixtures.h"
#include "sim/RetrievalWriter.h"
#include "support/InstrumentTestHelpers.h"

namespace level2test {

constexpr int Channels = 14;
constexpr float Frequencies[Channels] = {22.24f, 23.04f, 23.84f, 25.44f, 26.24f, 27.84f, 31.40f,
                                         51.26f, 52.28f, 53.86f, 54.94f, 56.66f, 57.30f, 58.00f};
// Index of the last entry, 58.00 GHz; it must move with the table, since Sample() writes its
// chosen temperature there.
constexpr int K58 = 13;  // the channel the simulator's temperature retrieval takes
constexpr std::int32_t T0 = 760003200;

// RAD and the product windows are globals that outlive a test, so SetUp gives them a known state
// and TearDown clears what a test may have left. Only the level-2 object is new for each test.
class Level2ProfilesFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The hand-overs are read here, not taken by display threads left running.
        instrumenttest::Stop_Instrument_Threads();
        instrumenttest::Remove_Product_Files({".TPC", ".TPB", ".TMP"});
        fixtures::Clear_Retrievals();
        // Seven channels per receiver make up the 14 of the table, which splits between 31.40 and
        // 51.26 GHz.
        RAD.Rec1_Channels[0] = RAD.Rec2_Channels[0] = 7;
        RAD.BRT_Channel_Count = Channels;
        for (int c = 0; c < Channels; ++c) {
            RAD.BRT_Frequencies[c] = Frequencies[c];
            RAD.Channel_Order[c] = c;
        }
        RAD.ProductMode.fill(0);
        // Entry 7 alone is switched on, the temperature profile's mode.
        RAD.ProductMode[7] = 3;
        RAD.Quality_Mode = -1;
        RAD.New_File_Flags = 0;
        RAD.Meas_File_Stamp = "L2PROF";
        BRTWin.Avg_Samples = 1;
        TPBWin.NewProfile = 0;
        TPCWin.New_File_Period();
        TPCWin.NewProfile = 0;
    }
    void TearDown() override {
        // With the display threads stopped, nothing else here signals this event, so it is set by
        // hand, as in Sample().
        BRTWin.hSyncDispBRT.Set();
        BRTWin.DispFlags = 0;
        BRTWin.Sample_Requests = 0;
        // A test may raise the count, for example to 3 to average 260, 262 and 267 K into 263 K.
        TPCWin.Avg_Samples = 1;
        TPCWin.Close_File_Period();
        RAD.MeasRetrievalCount = 0;
        RAD.ProductMode.fill(0);
        RAD.HPCLevelCount = 0;
    }
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void Load_Simulator_Retrieval() {
        std::string error;
        ASSERT_TRUE(sim::Write_Temperature_Retrieval(fixtures::Retrieval_Dir(),
                                                     {Frequencies, Frequencies + Channels}, error))
            << error;
        // The name and count must be in RAD before Load_Retrievals() runs, as the list tells it
        // what to load.
        RAD.MeasRetrievalNames[0] = sim::Temperature_Retrieval_Name;
        RAD.MeasRetrievalCount = 1;
        level2.Load_Retrievals();
        level2.Reset_Processing();
    }
    void Load_Boundary_Retrieval() {
        std::string error;
        ASSERT_TRUE(sim::Write_Boundary_Retrieval(fixtures::Retrieval_Dir(),
                                                  {Frequencies, Frequencies + Channels}, error))
            << error;
        RAD.MeasRetrievalNames[0] = sim::Boundary_Retrieval_Name;
        RAD.MeasRetrievalCount = 1;
        level2.Load_Retrievals();
        level2.Reset_Processing();
    }
    // One zenith sample through the brightness-temperature group and its products.
    void Sample(float tb58, std::int32_t time, std::uint8_t rain = 0) {
        // Each channel gets its own value, 250 K for channel 0 up to 262 K for channel 12; the 263
        // K of channel 13 is replaced by tb58.
        for (int c = 0; c < Channels; ++c) RAD.BRT_Sample[0][c] = 250.0f + static_cast<float>(c);
        RAD.BRT_Sample[0][K58] = tb58;
        // The slot after the last channel holds the elevation angle, here 90 degrees.
        RAD.BRT_Sample[0][Channels] = 90.0f;
        BRTWin.Rain_Flag = rain;
        BRTWin.Sample_Time = time;
        BRTWin.hSyncDispBRT.Set();
        RAD.Sample_Contents[0] = 0x20;
        level2.Build_TB_Vector();
        level2.Process_BRT();
        level2.Process_Products();
    }

    // Constructed before SetUp runs, so it must not depend on the state prepared there; the
    // loaders bring in the retrievals later.
    TLevel2Process level2{true, 0};
};

}  // namespace level2test
