// The data package record: every content kind of a sample from the simulated radiometer, the
// short sections that end a package, and the calibration results read after a calibration ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "acquisition/AcquisitionTestSupport.h"
#include "base/Notices.h"
#include "diagnostics/TDiag.h"
#include "files/DataFileFrame.h"
#include "link/windows/TCommunicationError.h"
#include "platform/Files.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/TForm1.h"
#include "sim/SimFrame.h"
#include "support/RecordedInstrumentEvents.h"
#include "support/RecordedNotices.h"
#include "support/TempDir.h"
#include "viewers/maps2d/Map2D.h"

namespace {

using acqtest::AcquisitionTest;
using linktest::PumpUntil;
using testsupport::Recorded_Instrument_Events;
using testsupport::Recording_Instrument_Events;
using View = Instrument_View;

// The routine the last communication-error request named ("" when none came).
std::string Error_Routine(Recorded_Instrument_Events& events) {
    std::lock_guard<std::mutex> lock(events.Lock);
    for (auto r = events.Requests.rbegin(); r != events.Requests.rend(); ++r)
        if (r->Request == Window_Request::Communication_Error) return r->Text;
    return {};
}

// A refused package's error is asked for, and the link's reconnect countdown, which the error
// window would run, is taken back for the next case.
void Expect_Error_Request(Recorded_Instrument_Events& events) {
    EXPECT_TRUE(PumpUntil([&] { return !Error_Routine(events).empty(); }));
    EXPECT_EQ(Error_Routine(events), "get_complete_MASTER_data_package()");
    {
        std::lock_guard<std::mutex> lock(events.Lock);
        events.Requests.clear();
    }
    RAD.Com_Error_Countdown = 0;
}

// The angle word of a sample at the zenith, the simulated instrument's azimuth 180 degrees, as
// the infrared block carries it bit for bit.
std::int32_t Zenith_Angle_Word() {
    const float word = sim::Angle_Word(90.0, 180.0);
    std::int32_t bits;
    std::memcpy(&bits, &word, 4);
    return bits;
}

class DataPackageTest : public AcquisitionTest {
  protected:
    void SetUp() override {
        AcquisitionTest::SetUp();
        Attach(0, sim::LineMode::TwoWire);
        FastSamples();  // the record is under test here, not the pace of the samples
        Inst().OperationMode = 1;
    }
    TGetDataPackage& Thread() { return *RAD.GetDataPackage[0]; }
};

// One content kind: its mask bit and what the sample must have stored.
struct ContentKind {
    const char* name;
    std::uint16_t mask;
    std::function<void()> check;
};

TEST_F(DataPackageTest, EachContentKindIsStoredWhereItBelongs) {
    const std::int32_t t0 = Inst().Meas.FirstSampleTime;
    const ContentKind kinds[] = {
        {"housekeeping", 0x0008,
         [t0] {
             EXPECT_EQ(HKDWin.Sample_Time, t0);
             EXPECT_EQ(HKDWin.Column_Mask, 0x2F);
             EXPECT_FLOAT_EQ(HKDWin.HK_Longitude, 7.25f);
             EXPECT_NEAR(HKDWin.HK_Rec2_Temp, 303.25f, 1e-3);
             EXPECT_NEAR(HKDWin.HK_Rec1_Stability, 0.012f, 1e-6);
             EXPECT_EQ(HKDWin.HK_Status_Flags, 0x05000000);
         }},
        {"boundary-layer scan", 0x0800,
         [t0] {
             EXPECT_EQ(BLBWin.Sample_Time, t0);
             // Three angles of the status block: four values per channel, channel-major.
             EXPECT_FLOAT_EQ(RAD.BLB_Sample[0][1 * 4 + 3], 262.5f);
             EXPECT_FLOAT_EQ(RAD.BLB_Sample[0][13 * 4 + 0], 273.0f);
         }},
        {"meteorological sensors", 0x1000,
         [] {
             EXPECT_EQ(METWin.Sensor_Config, 3);
             EXPECT_NEAR(METWin.MET_Temperature, 288.15f, 1e-3);
             EXPECT_NEAR(METWin.MET_Wind_Speed, 12.3f, 1e-4);
         }},
        {"infrared", 0x0040,
         [] {
             EXPECT_EQ(RAD.IRR_Count[0], 2);
             EXPECT_FLOAT_EQ(RAD.IRT_Temperature[1], -21.0f);
             EXPECT_EQ(RAD.IRR_Angle_Word, Zenith_Angle_Word());
             EXPECT_EQ(Form1->IR2Temp_M.Caption(), "-21.0°C");
         }},
        // The level-0 infrared values count as many as the infrared block before reported.
        {"level 0", 0x8000,
         [t0] {
             EXPECT_EQ(RAD.LV0_Time[0], t0);
             EXPECT_NEAR(RAD.Detector_Voltage[0][2], 1.02f, 1e-5);
             EXPECT_FLOAT_EQ(RAD.LV0_Azimuth[0], 180.0f);
             EXPECT_EQ(RAD.LV0_Contents[0], 0x1F);
             EXPECT_NEAR(RAD.Channel_Gain[0][13], 0.001f, 1e-7);
             EXPECT_FLOAT_EQ(RAD.Noise_Diode_Temp[0][0], 100.0f);
             EXPECT_NEAR(HKDWin.LV0_Humidity, 55.5f, 1e-3);
             EXPECT_NEAR(HKDWin.LV0_IRR_Temp[1], -21.0f, 1e-4);
         }},
        {"sky map", 0x2000,
         [t0] {
             EXPECT_EQ(RAD.Map_Scan_Time, t0);
             EXPECT_FLOAT_EQ(RAD.Map_Grid[1], 90.0f);
             EXPECT_FLOAT_EQ(RAD.Map_Grid[5], 10.0f);
             EXPECT_EQ(Map2DWin.Map_Has_Sample, (std::array<std::int32_t, 3>{1, 1, 0}));
             EXPECT_EQ(RAD.Map_Scan_End, 1);
             EXPECT_EQ(RAD.Map_Cell_Index, 17);
             EXPECT_FALSE(Form1->Time2D.Caption().empty());
             // The level-2 cycle hands the scan's 17 newest IWV and LWP samples to the maps.
             EXPECT_TRUE(PumpUntil([] { return Map2DWin.Scan_Ready == 1 && Map2DWin.Cell_Count == 17; }));
             EXPECT_EQ(Map2DWin.Scan_Values[1].size(), 17u);
         }},
        {"azimuth scan", 0x4000,
         [] {
             EXPECT_FLOAT_EQ(RAD.Hovm_Grid[3], 20.0f);
             EXPECT_EQ(Map2DWin.Azimuth_Diagram_Sample, (std::array<std::int32_t, 3>{0, 0, 1}));
             EXPECT_EQ(RAD.Hovm_Cell_Index, 5);
             EXPECT_TRUE(PumpUntil([] { return Map2DWin.Hovm_Ready == 1 && Map2DWin.Hovm_Count == 5; }));
         }},
    };
    // The live rings hold samples enough for the scans, as their display threads leave them: the
    // level-2 cycle keeps the maps' flags.
    IWVWin.LastIndex = LWPWin.LastIndex = 99;
    IRTWin.HistCount = 99;
    RAD.Profile_Angle_Count = 3;
    Inst().Meas.ProfileAngles = {90.0f, 30.0f, 19.2f};
    for (const ContentKind& k : kinds) {
        SCOPED_TRACE(k.name);
        Inst().Meas.Contents = k.mask;
        Inst().Meas.SampleIndex = 0;
        Forget_Handed();
        ASSERT_TRUE(Cycle());
        EXPECT_EQ(Handed(), k.mask);
        k.check();
    }
    IWVWin.LastIndex = LWPWin.LastIndex = -1;
    IRTWin.HistCount = -1;
}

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

TEST_F(DataPackageTest, SatelliteTrackingBlockAndTheTrackingPanel) {
    auto& m = Inst().Meas;
    m.ScanMode = 2;
    m.Contents = 0x0010;
    Inst().OperationMode = 1;
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle());  // the status block switches tracking on
    EXPECT_EQ(RAD.Tracking_Mode, 1);
    EXPECT_EQ(RAD.Track_Satellite_No, 12);
    EXPECT_FLOAT_EQ(RAD.Track_Azimuth_Max, 359.99f);
    EXPECT_EQ(Thread().Track_Period, 120);
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.TRK_Satellite, 12);
    EXPECT_FLOAT_EQ(RAD.TRK_Elevation, 45.67f);
    EXPECT_EQ(Handed(), 0x0010);
    EXPECT_NE(std::find(Form1->Products.Items().begin(), Form1->Products.Items().end(), "TRK"),
              Form1->Products.Items().end());
}

TEST_F(DataPackageTest, SectionsThatEndAPackage) {
    auto& m = Inst().Meas;
    // A satellite notice, a next activity time, then a request word with a target.
    sim::Packer notice;
    notice.i32(0).u8(0).u8(10).u8(0).u8(2).u8(5).u8(17).i16(1000).i16(2000).i16(4500).i16(9000).u8(1);
    sim::Packer next;
    next.i32(0).u8(0).u8(4).i32(760001234);
    m.Scripted = {notice.data, next.data};
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.GPS_Sat_Count, 2);
    EXPECT_EQ(RAD.GPS_Sat_Number[1], 17);
    EXPECT_FLOAT_EQ(RAD.GPS_Sat_Azimuth[1], 180.0f);
    EXPECT_EQ(Form1->SatInfo.Items().size(), 3u);
    EXPECT_EQ(Form1->Activity.Caption(), "Tracking...");
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.Next_Activity_Time, 760001234);
    EXPECT_EQ(Form1->Activity.Caption(), "Waiting...");

    m.RequestWords = {0x0001};
    m.RequestElevation = 30.0f;
    m.RequestAzimuth = 90.0f;
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.Host_Request_Word.load(), 1);
    EXPECT_FLOAT_EQ(RAD.Target_Elevation, 30.0f);
    EXPECT_FLOAT_EQ(RAD.TargetAzimuth, 90.0f);

    // Moving axes: the position record alone, in the wire order of its axes.
    {
        std::lock_guard<std::recursive_mutex> lock(Inst().Mutex);
        m.MovingAxes = 0x13;
        m.StepsLeft = {5, 5, 5, 5};
        m.Position = {1000, 2000, 3000, 4000};
        m.Target = {1000, 2000, 3000, 4000};
    }
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.Moving_Axes[0], 0x13);
    EXPECT_EQ(RAD.Int_Elev_Position[0], 1000);
    EXPECT_EQ(RAD.Ext_Elev_Position[0], 2000);
    EXPECT_EQ(RAD.IRR_Elev_Position[0], 3000);
    EXPECT_EQ(Form1->MElevIR.Caption(), "30.0°");
    EXPECT_EQ(Diag->StepStat_M.Caption(), "MOVING");
}

// Each kind of package raises its views in the order the main window showed them: the request
// lamp lit at the start of the cycle, then the package's own view and the lamp going out (a
// sample's lamp first, as its display did), and a failed exchange asks for the communication
// error window. Nothing is written into a window meanwhile.
TEST_F(DataPackageTest, EachPackageKindRaisesItsViewsInOrderAndWritesNoWindow) {
    using Step = std::pair<View, int>;
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<Step> views;
        const char* error;  // the routine the error request names, "" for none
    };
    auto& m = Inst().Meas;
    sim::Packer next;
    next.i32(0).u8(0).u8(4).i32(760001234);
    sim::Packer header;  // a sample cut inside its header
    header.i32(0).u8(0).u8(0).u8(0).i32(760000999).u8(1);
    const Case cases[] = {
        {"sample",
         [&] { m.Contents = 0x0020; },
         {{View::Request_Lamp, 1}, {View::Request_Idle, 0}, {View::Data_Package, 0}},
         ""},
        {"next activity",
         [&] { m.Scripted = {next.data}; },
         {{View::Request_Lamp, 1}, {View::Activity, 0}, {View::Request_Idle, 0}},
         ""},
        {"request word",
         [&] { m.RequestWords = {0x0001}; },
         {{View::Request_Lamp, 1}, {View::Request_Lamp, 0}},
         ""},
        {"cut sample",
         [&] { m.Scripted = {header.data}; },
         {{View::Request_Lamp, 1}, {View::Package_Error, 0}},
         "get_complete_MASTER_data_package()"},
    };
    Form1->MeasTime.SetCaption("-");
    Form1->Activity.SetCaption("-");
    Form1->MeasTransActive_M.SetColor(plat::colors::Green);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recording_Instrument_Events events;
        c.arrange();
        ASSERT_TRUE(Cycle());
        auto shown = [&] {
            std::lock_guard<std::mutex> lock(events->Lock);
            std::vector<Step> steps;
            for (const auto& v : events->Views) steps.emplace_back(v.View, v.Index);
            return steps;
        };
        EXPECT_TRUE(PumpUntil([&] { return shown().size() >= c.views.size(); }));
        EXPECT_EQ(shown(), c.views);
        if (*c.error) {
            EXPECT_TRUE(PumpUntil([&] { return Error_Routine(*events) == c.error; }));
        }
        RAD.Com_Error_Countdown = 0;
    }
    EXPECT_EQ(Form1->MeasTime.Caption(), "-");
    EXPECT_EQ(Form1->Activity.Caption(), "-");
    EXPECT_EQ(Form1->MeasTransActive_M.GetColor(), plat::colors::Green);
    EXPECT_FALSE(CommunicationError && CommunicationError->Visible());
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

TEST_F(DataPackageTest, CalibrationResultsAreReadOnceAfterTheCalibrationEnds) {
    plat::fs::DeleteFile(testsupport::ProgramDir() + "CAL.LOG");
    auto& m = Inst().Meas;
    m.Contents = 0x0020;
    m.CalState = 0x01 | 0x04;  // gain calibration and sky tipping running
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.SkyTip_State[0], 1);
    EXPECT_EQ(Form1->MGainCal.Caption(), "CALIBRATING...");
    m.CalState = 0x08;  // both ended; the sky tipping of receiver 1 succeeded
    ASSERT_TRUE(Cycle());
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(Inst().Received("C3").size(), 1u);
    EXPECT_EQ(Inst().Received("C5").size(), 1u);
    EXPECT_TRUE(Inst().Received("C4").empty());
    // One gain calibration and one sky tipping logged (the header's three counters).
    const std::string log = testsupport::ReadFileBytes(testsupport::ProgramDir() + "CAL.LOG");
    ASSERT_GE(log.size(), 24u);
    EXPECT_EQ(log.substr(12, 12), std::string("\x01\0\0\0\0\0\0\0\x01\0\0\0", 12));
    EXPECT_NEAR(RAD.Cal_Gain[0][13], 5000 * 2e-7f, 1e-9);  // the sky tipping read last
    EXPECT_EQ(RAD.SkyTip_Points[0], 2);
    EXPECT_NEAR(RAD.SkyTip_Curve2[0][7 + 1][1], 0.04f, 1e-6);  // receiver 2 from entry 7
    EXPECT_EQ(RAD.SkyTip_Curve2[0][7 + 2][1], 0.0f);           // flag 0: no second curve
    EXPECT_NEAR(RAD.SkyTip_LinCor[0][0], 0.999f, 1e-6);
    EXPECT_EQ(Form1->MTippingCal.Caption(), "SUCCESS");
    EXPECT_EQ(Form1->SkyTipSuccess[0], 1);
    plat::fs::DeleteFile(testsupport::ProgramDir() + "CAL.LOG");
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

}  // namespace

namespace {
// Waits, without running the main thread's handed-over work, until done holds (up to 10 s).
bool WaitWithoutPumping(const std::function<bool()>& done) {
    for (int i = 0; i < 10000 && !done(); ++i) plat::Sleep(1);
    return done();
}
}  // namespace

TEST_F(DataPackageTest, ASampleEndsItsCycleOnlyOnceTheMainThreadHasShownIt) {
    Inst().Meas.Contents = 0x0008;
    Form1->MeasTime.SetCaption("-");
    const std::size_t before = Requests(*sim);
    RAD.hAcquirePackage[0].Set();
    // The exchange is over and the sample waits for the main thread, which is busy elsewhere.
    ASSERT_TRUE(WaitWithoutPumping([&] { return !Thread().Sample_Shown.load(); }));
    EXPECT_EQ(Requests(*sim), before + 1);
    EXPECT_EQ(Form1->MeasTime.Caption(), "-");
    // Nothing of the cycle's end may come before the display: the slot stays busy, nobody
    // waiting for the cycle is released, and level 2 has not been handed the sample.
    plat::Sleep(20);
    EXPECT_EQ(RAD.Package_Busy[0], 1);
    EXPECT_FALSE(RAD.hPackageAcqReady[0].IsSet());
    EXPECT_EQ(Handed(), 0);
    // A pulse meanwhile starts no second cycle.
    TGetDataPackage::Pulse(0);

    ASSERT_TRUE(PumpUntil([] { return RAD.Package_Busy[0] == 0 && RAD.hPackageAcqReady[0].IsSet(); }));
    EXPECT_NE(Form1->MeasTime.Caption(), "-");
    EXPECT_EQ(Handed(), 0x0008);
    EXPECT_TRUE(Thread().Sample_Shown.load());
    plat::Sleep(20);
    EXPECT_EQ(Requests(*sim), before + 1);
    // The next cycle runs as before.
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(Requests(*sim), before + 2);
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

TEST_F(DataPackageTest, APackageThreadEndedWhileItsSampleWaitsFreesItselfOnlyAfterTheDisplay) {
    Form1->MeasTime.SetCaption("-");
    TGetDataPackage* thread = RAD.GetDataPackage[0];
    const std::uint64_t serial = thread->Serial();
    RAD.hAcquirePackage[0].Set();
    ASSERT_TRUE(WaitWithoutPumping([&] { return !thread->Sample_Shown.load(); }));
    thread->Terminate();
    // The display still to run refers to the thread: it must not be gone before.
    plat::Sleep(20);
    EXPECT_TRUE(plat::ThreadRegistry::Running(serial));
    ASSERT_TRUE(PumpUntil([&] { return !plat::ThreadRegistry::Running(serial); }));
    EXPECT_NE(Form1->MeasTime.Caption(), "-");
    EXPECT_EQ(RAD.Package_Busy[0], 0);

    // The slot gets its thread back, as the start of the program makes it.
    auto* fresh = new TGetDataPackage(true, 0);
    fresh->SetFreeOnTerminate(true);
    RAD.GetDataPackage[0] = fresh;
    fresh->Start();
    ASSERT_TRUE(Cycle());
}
