// The data package record: every sensor block of a sample from the simulated radiometer, counts and
// layouts beyond what a package can hold, the calibration results read after a sky tipping, and
// the hand-over of a sample to the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "acquisition/DataPackageFixture.h"
#include "base/Notices.h"
#include "files/DataFileFrame.h"
#include "platform/Files.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "sim/SimFrame.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/RecordedNotices.h"
#include "support/TempDir.h"

namespace {

using namespace datapkgtest;

// The detector-voltage block comes before the infrared block but counts its infrared values by
// the infrared block before it: from the first package of a connection on, every block after it
// must still be read at its place.
TEST_F(DataPackageTest, EverySensorBlockOfOnePackageIsReadFromTheFirstPackageOn) {
    RAD.IRR_Count[0] = 0;  // a fresh connection: no infrared block received yet
    RAD.Profile_Angle_Count = 3;
    Inst().Meas.ProfileAngles = {90.0f, 30.0f, 19.2f};
    Inst().Meas.Contents = 0x0008 | 0x0800 | 0x0020 | 0x8000 | 0x1000 | 0x0040;
    for (const int package : {1, 2}) {
        SCOPED_TRACE(package);
        ASSERT_TRUE(Cycle());
        EXPECT_EQ(IRTWin.Sample_Time, BRTWin.Sample_Time);
        EXPECT_EQ(METWin.Sample_Time, BRTWin.Sample_Time);
        EXPECT_EQ(RAD.Sample_Time_Text, Period_Time_Suffix(RAD.Sample_Time[0]));
        EXPECT_NEAR(METWin.MET_Temperature, 288.15f, 1e-3);
        EXPECT_FLOAT_EQ(RAD.IRT_Temperature[1], -21.0f);
        EXPECT_EQ(RAD.IRR_Angle_Word, Zenith_Angle_Word());
    }
    EXPECT_EQ(RAD.LV0_Contents[0], 0x1F);  // the second package carries the infrared values
    EXPECT_NEAR(HKDWin.LV0_IRR_Temp[1], -21.0f, 1e-4);
}

// A satellite notice that asks for the tracking files hands the request to the utility thread
// behind the activity view, whether or not a window shows the activity.
TEST_F(DataPackageTest, ARequestForTheTrackingFilesReachesTheUtilityThreadWithNoWindow) {
    testsupport::Recorded_Notices notices;
    Notices* const before = Installed_Notices();
    Install_Notices(&notices);
    Recording_Instrument_Events events;
    sim::Packer notice;
    notice.i32(0).u8(0).u8(10).u8(1);  // kind 10, the tracking files asked for
    Inst().Meas.Scripted = {notice.data};
    const std::uint32_t posted = RAD.UtilityWriteCount[0];
    const bool cycled = Cycle();
    const bool settled = PumpUntil([] {
        std::lock_guard<std::mutex> lock(RAD.UtilityLock[0]);
        return RAD.UtilityIdle[0] && RAD.UtilityReadCount[0] == RAD.UtilityWriteCount[0];
    });
    Install_Notices(before);
    ASSERT_TRUE(cycled);
    ASSERT_TRUE(settled);
    EXPECT_EQ(RAD.Tracking_Files_Request, 0);
    EXPECT_EQ(RAD.UtilityWriteCount[0], posted + 1);
    std::lock_guard<std::mutex> lock(events->Lock);
    EXPECT_TRUE(std::any_of(events->Views.begin(), events->Views.end(),
                            [](const auto& v) { return v.View == View::Activity && v.Index == 0; }));
}

TEST_F(DataPackageTest, SkyTippingResultsWithMoreTipPointsThanTheTablesAreRefused) {
    auto& m = Inst().Meas;
    m.Contents = 0x0020;
    m.SkyTipPoints = 255;  // the tables hold 20
    plat::fs::DeleteFile(testsupport::ProgramDir() + "CAL.LOG");
    RAD.SkyTip_Points[0] = 7;
    m.CalState = 0x04;  // sky tipping running
    ASSERT_TRUE(Cycle());
    Recording_Instrument_Events events;
    m.CalState = 0x08;  // ended
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(Inst().Received("C5").size(), 1u);
    Expect_Error_Request(*events);
    EXPECT_EQ(RAD.SkyTip_Points[0], 7);
    EXPECT_FALSE(plat::fs::FileExists(testsupport::ProgramDir() + "CAL.LOG"));  // nothing logged
}

// A status block up to its retrieval count (a measurement without products, no name text).
sim::Packer Status_Head(int retrievals) {
    sim::Packer p;
    p.i32(0).u8(0).u8(0).u8(1);  // no request, no moving axes, no activity, the status block
    for (int i = 0; i < 14; ++i) p.u8(0);
    p.u8(1).i32(1).i32(1).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0);
    for (int i = 0; i < 10; ++i) p.i32(0);
    p.f32(0.9f).f32(0.9f).f32(0.1f).f32(0.1f).u8(0);
    p.u8(static_cast<unsigned>(retrievals));
    return p;
}

TEST_F(DataPackageTest, CountsBeyondTheirTablesAndShortRepliesAreFailedExchanges) {
    struct Case {
        const char* name;
        sim::Bytes payload;
        std::function<void()> unchanged;  // what the refused reply must not have written
    };
    RAD.MeasRetrievalCount = 2;
    RAD.Profile_Angle_Count = 3;
    RAD.GPS_Sat_Count = 5;
    RAD.Moving_Axes[0] = 0;
    RAD.Sample_Time[0] = 123;
    sim::Packer names = Status_Head(21);  // the retrieval table holds 20 names
    for (int i = 0; i < 21; ++i) names.text("R" + std::to_string(i) + ".RET").u8(0);
    // Counts far beyond the tables (not only one past their end), with all their entries sent:
    // the refusal must come before any entry is indexed.
    sim::Packer angles = Status_Head(0);  // the profile-angle table holds 40 angles
    angles.u8(0).u8(0).u8(255);
    for (int i = 0; i < 255; ++i) angles.f32(1.0f);
    sim::Packer satellites;  // the satellite list holds 40
    satellites.i32(0).u8(0).u8(10).u8(0).u8(255);
    for (int i = 0; i < 255 * 5 + 1; ++i) satellites.u8(1);
    sim::Packer unterminated = Status_Head(1);  // a retrieval name without its zero byte
    unterminated.u8('L').u8('W');
    sim::Packer axis;  // two moving axes announced, one position sent
    axis.i32(0).u8(0x05).i16(4500);
    sim::Packer header;  // a sample cut inside its header
    header.i32(0).u8(0).u8(0).u8(0).i32(760000999).u8(1);
    const Case cases[] = {
        {"retrieval names", names.data, [] { EXPECT_EQ(RAD.MeasRetrievalCount, 2); }},
        {"profile angles", angles.data, [] { EXPECT_EQ(RAD.Profile_Angle_Count, 3); }},
        {"satellites", satellites.data, [] { EXPECT_EQ(RAD.GPS_Sat_Count, 5); }},
        {"name text", unterminated.data, [] { EXPECT_EQ(RAD.MeasRetrievalNames[0], ""); }},
        {"position record", axis.data, [] { EXPECT_EQ(RAD.Azimuth_Position[0], 0); }},
        {"sample header", header.data, [] { EXPECT_EQ(RAD.GPS_Fix_Time[0], 0); }},
    };
    RAD.MeasRetrievalNames[0].clear();
    RAD.Azimuth_Position[0] = 0;
    RAD.GPS_Fix_Time[0] = 0;
    Recording_Instrument_Events events;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Inst().Meas.Scripted = {c.payload};
        Forget_Handed();
        ASSERT_TRUE(Cycle());
        Expect_Error_Request(*events);
        c.unchanged();
        EXPECT_EQ(Handed(), 0);  // level 2 was not woken
    }
}

// A status block or a sample must end where the reply ends: one sent in another layout than the
// slot reads (a pair's status block without the settings a connected slave follows, or with them
// and no slave; a sample of another channel count than the slot's model) is refused whole, before
// any field is stored, and named as a failed exchange.
TEST_F(DataPackageTest, APackageWhoseLayoutDoesNotEndWithTheReplyIsRefusedWhole) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const int rec1 = RAD.Rec1_Channels[0], rec2 = RAD.Rec2_Channels[0];
    auto status = [this](bool slave, bool pairSettings) {
        RAD.Slave_Connected = slave ? 1 : 0;
        Inst().Meas.PairMode = pairSettings;
        Inst().Meas.StatusBlockPending = true;
        RAD.A4_Request = 1;
    };
    auto sample = [](int channels2) {
        RAD.A4_Request = 0;
        RAD.Rec1_Channels[0] = 7;
        RAD.Rec2_Channels[0] = channels2;
    };
    const Case cases[] = {
        {"status block without the pair settings", [&] { status(true, false); }},
        {"status block with pair settings and no slave", [&] { status(false, true); }},
        {"sample of more channels than the slot's", [&] { sample(6); }},
        {"sample of fewer channels than the slot's", [&] { sample(8); }},
    };
    Recording_Instrument_Events events;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        RAD.ProductMode.fill(7);
        RAD.Sample_Time[0] = 123;
        RAD.BRT_Sample[0][0] = -1.0f;
        const std::int32_t refused = Thread().Packages_Refused.load();
        Forget_Handed();
        ASSERT_TRUE(Cycle());
        Expect_Error_Request(*events);
        EXPECT_EQ(Thread().Packages_Refused.load(), refused + 1);
        EXPECT_EQ(RAD.ProductMode[12], 7);
        EXPECT_EQ(RAD.Sample_Time[0], 123);
        EXPECT_EQ(RAD.BRT_Sample[0][0], -1.0f);
        EXPECT_EQ(Handed(), 0);
        Inst().Meas.StatusBlockPending = false;
        Inst().Meas.PairMode = false;
        RAD.Slave_Connected = 0;
        RAD.Rec1_Channels[0] = RAD.Rec2_Channels[0] = 7;  // the instrument's own
    }
    // The same packages in the slot's layout are taken.
    RAD.A4_Request = 1;
    Inst().Meas.StatusBlockPending = true;
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.A4_Request, 0);
    ASSERT_TRUE(Cycle());
    EXPECT_NE(RAD.Sample_Time[0], 123);
    EXPECT_EQ(Error_Routine(*events), "");
    RAD.Rec1_Channels[0] = rec1;
    RAD.Rec2_Channels[0] = rec2;
}

TEST_F(DataPackageTest, AWakeWhileASampleWaitsForTheMainThreadRunsItsCycleOnlyAfterThatHandOver) {
    Inst().Meas.Contents = 0x0020;  // brightness temperatures
    const std::size_t before = Requests(*sim);
    RAD.hAcquirePackage[0].Set();
    ASSERT_TRUE(WaitWithoutPumping([&] { return !Thread().Sample_Shown.load(); }));
    const std::int32_t first = BRTWin.Sample_Time;
    // A second wake, as a pulse that came before the cycle marked itself busy leaves it: the
    // next cycle must neither ask for nor parse a sample over the one level 2 has not been
    // handed yet.
    RAD.hAcquirePackage[0].Set();
    plat::Sleep(50);
    EXPECT_EQ(Requests(*sim), before + 1);
    EXPECT_EQ(BRTWin.Sample_Time, first);
    EXPECT_EQ(RAD.Package_Busy[0], 1);

    // Once the main thread has handed the first sample on, the second cycle runs, with the
    // instrument's next sample, and ends as every cycle does.
    ASSERT_TRUE(PumpUntil([&] {
        return Requests(*sim) == before + 2 && RAD.Package_Busy[0] == 0 && RAD.hPackageAcqReady[0].IsSet() &&
               Thread().Sample_Shown.load();
    }));
    EXPECT_GT(BRTWin.Sample_Time, first);
    EXPECT_EQ(Handed(), 0x0020);
}

}  // namespace
