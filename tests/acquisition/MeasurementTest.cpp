// A measurement against the simulated radiometer: the averaging counts a status block sets, and
// failed exchanges of the data package.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "acquisition/MeasurementFixture.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "support/InstrumentTestHelpers.h"
#include "support/RecordedInstrumentEvents.h"

namespace {

using linktest::PumpUntil;
using meastest::MeasurementTest;

// The simulator's unaveraged measurement (what fills every history at the samples' pace) asks
// for no averaging of any product; otherwise each product keeps its own count.
TEST_F(MeasurementTest, AnUnaveragedMeasurementAveragesNoProduct) {
    struct Case {
        bool unaveraged;
        std::array<std::int32_t, 9> counts;  // LWP, IWV, ATN, HPC, TPC, TPB, MET, IRT, BRT
    };
    const Case cases[] = {{false, {2, 3, 4, 5, 6, 7, 8, 9, 1}}, {true, {1, 1, 1, 1, 1, 1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unaveraged ? "unaveraged" : "averaged");
        auto& m = Inst().Meas;
        m.ProductModes = {3, 3, 3, 1, 0, 0, 3, 3, 3, 3, 3, 0, 3, 0};
        m.Unaveraged = c.unaveraged;
        Inst().OperationMode = 1;
        RAD.A4_Request = 1;
        ASSERT_TRUE(Cycle());
        const std::array<std::int32_t, 9> read{
            LWPWin.AveragingCount, IWVWin.AveragingCount, ATNWin.Avg_Samples,
            HPCWin.Avg_Samples,    TPCWin.Avg_Samples,    TPBWin.Avg_Samples,
            METWin.Avg_Samples,    IRTWin.Avg_Samples,    BRTWin.Avg_Samples};
        EXPECT_EQ(read, c.counts);
    }
}

TEST_F(MeasurementTest, CorruptedReplyIsRequestedAgainAndParsed) {
    FastSamples();
    Inst().OperationMode = 1;
    sim->WithFaults([](sim::Faults& f) { f.CorruptReplies = 1; });
    const int before = RAD.ComCSErrCount;
    testsupport::Recording_Instrument_Events events;
    ASSERT_TRUE(Cycle());
    EXPECT_GT(RAD.ComCSErrCount, before);
    ExpectSample(0);
    // A refused package asks for the error window on the main thread before its cycle ends.
    EXPECT_TRUE(instrumenttest::Error_Routines(*events).empty());
}

TEST_F(MeasurementTest, ShortPackageIsAFailedExchangeThatWritesNothing) {
    FastSamples();
    Inst().OperationMode = 1;
    ASSERT_TRUE(Cycle());
    ExpectSample(0);
    // The next package is cut inside its brightness temperatures.
    sim->WithFaults([](sim::Faults& f) { f.ShortReply = 60; });
    testsupport::Recording_Instrument_Events events;
    ASSERT_TRUE(Cycle());
    EXPECT_TRUE(PumpUntil([&events] { return !instrumenttest::Error_Routines(*events).empty(); }));
    EXPECT_EQ(instrumenttest::Error_Routines(*events),
              std::vector<std::string>{"get_complete_MASTER_data_package()"});
    for (int c = 0; c < 14; ++c) EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][c], 250.0f + static_cast<float>(c)) << c;
    EXPECT_EQ(Handed(), 0x0020);
}

}  // namespace
