// The data package record: every content kind of a sample from the simulated radiometer, the
// short sections that end a package, and the calibration results read after a calibration ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "acquisition/DataPackageFixture.h"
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

using namespace datapkgtest;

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

}  // namespace
