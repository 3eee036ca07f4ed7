// A measurement against the simulated radiometer: definition list and start, the status block,
// samples, halt, continue and end, the radiometer ending by itself, and failed exchanges.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

#include "acquisition/MeasurementFixture.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/windows/TCommunicationError.h"
#include "platform/MainThread.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/TForm1.h"

namespace {

using linktest::PumpUntil;
using meastest::MeasurementTest;

TEST_F(MeasurementTest, RunsFromStartThroughHaltAndContinueToTheEnd) {
    const auto clock = ManualClock(*sim);
    Inst().Meas.DefinitionNames = {"CLOUDS.MDF"};
    Inst().Meas.Contents = 0x1020;  // brightness temperatures and meteorological sensors

    // Launch: the radiometer's definition list, then the start.
    RAD.hMeasStarted[0].Reset();
    ASSERT_TRUE(Run(16));
    EXPECT_TRUE(RAD.hMeasStarted[0].IsSet());
    EXPECT_EQ(RAD.MDF_List_Count, 1);
    EXPECT_EQ(RAD.Running_Batch_Name.Get(), "CLOUDS.MDF");
    EXPECT_EQ(Form1->MDFList.Items(), std::vector<std::string>{"CLOUDS.MDF"});
    EXPECT_EQ(Form1->BatchName.Caption(), "No Batch (single MDF)");

    // The first package after the launch is asked with "A4" and carries the status block.
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.A4_Request, 0);
    EXPECT_EQ(RAD.Meas_Name_Text, "MEASTEST");
    EXPECT_EQ(RAD.MeasRetrievalCount, 2);
    EXPECT_EQ(RAD.MeasRetrievalNames[1], "IWV_TEST.RET");
    EXPECT_EQ(RAD.RetrievalReloadRequest.load() + 0, 1);
    EXPECT_EQ(Form1->CurMDF.Caption(), "CLOUDS.MDF");
    EXPECT_EQ(Form1->TimeRef.Caption(), "UTC");
    EXPECT_EQ(Form1->Reps.Caption(), "1 / 1");

    // Three samples, one a second on the instrument's clock, each handed to level 2 with its
    // contents.
    for (int k = 0; k < 3; ++k) {
        clock->AdvanceSeconds(1);
        ASSERT_TRUE(Cycle());
        ExpectSample(k);
        EXPECT_EQ(Handed(), 0x1020);
    }
    EXPECT_EQ(RAD.Operation_Mode[0], 1);
    EXPECT_EQ(RAD.Meas_Duration, -1);
    EXPECT_EQ(RAD.Meas_Stop_Time, -1);
    EXPECT_EQ(Form1->MeasStopTi.Caption(), Form1->TextTable[88]);
    EXPECT_EQ(Form1->MeasFn.Caption(), "MEASTEST");
    EXPECT_EQ(Form1->MeasDuration.Caption(), Form1->TextTable[87]);
    EXPECT_FLOAT_EQ(METWin.MET_Pressure, 1013.0f);
    EXPECT_NEAR(METWin.MET_Wind_Direction, 225.0f, 1e-3);
    EXPECT_EQ(Form1->MeasTransActive_M.GetColor(), plat::colors::Black);

    // Halt: the radiometer reports the halted state and no sample.
    ASSERT_TRUE(Run(11));
    Forget_Handed();
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.Operation_Mode[0], 3);
    EXPECT_EQ(Handed(), 0);  // level 2 was not woken
    EXPECT_FLOAT_EQ(RAD.BRT_Sample[0][0], 250.2f);

    // Continue: samples go on where they stopped, the next one a second later.
    ASSERT_TRUE(Run(12));
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(Cycle());
    ExpectSample(3);

    // End.
    ASSERT_TRUE(Run(14));
    EXPECT_EQ(Inst().OperationMode, 0);
    EXPECT_EQ(Inst().CommandLetters(), "F8 J8 A4 A2 A2 A2 K1 A2 K2 A2 K3");
    EXPECT_EQ(ErrorWindowRoutine(), "");
}

TEST_F(MeasurementTest, StatusBlockSetsUpProductsNamesAndFilePeriods) {
    auto& m = Inst().Meas;
    m.ProductModes = {3, 4, 4, 1, 0, 0, 3, 3, 3, 3, 3, 0, 3, 0};  // LWP mode 4 is no product
    m.Retrievals = {"LWM_CLOUD.RET", "lwm_other.RET", "HPC_TEST.RET"};
    m.ProfileAngles = {90.0f, 30.0f, 19.2f};
    m.SettingsFlags = 0x2F;  // local time, detector voltages, options 0x0F
    LWPWin.PeriodIndex = IWVWin.PeriodIndex = 5;
    BRTWin.Avg_Samples = 0;

    Inst().OperationMode = 1;
    RAD.A4_Request = 1;
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(Inst().Received("A4").size(), 1u);

    // Product modes and the files that follow from them.
    EXPECT_EQ(RAD.ProductMode[1], 4);
    const auto& active = Form1->ProductActive;
    EXPECT_EQ(active[TMP_LWP], 1);
    EXPECT_EQ(active[TMP_IWV], 0);  // mode 4 counts only for ATN, TPB and BLB
    EXPECT_EQ(active[TMP_ATN], 1);
    EXPECT_EQ(active[TMP_HKD], 1);
    EXPECT_EQ(active[TMP_STA], 1);
    EXPECT_EQ(active[TMP_CMP_TPC], 1);
    EXPECT_EQ(active[TMP_CBH], 1);
    EXPECT_EQ(active[TMP_LPR], 1);
    EXPECT_EQ(active[TMP_BLB], 0);
    EXPECT_EQ(active[TMP_TRK], 0);
    EXPECT_EQ(LWPWin.PeriodIndex, -1);
    // Not produced, IWV starts no new period; its open one was closed (and stored) by the sweep of
    // all open periods that comes before the new product set.
    EXPECT_EQ(IWVWin.PeriodIndex, -1);
    // Names: only the upper-case "LWM_" marks a liquid-water profile retrieval.
    EXPECT_EQ(RAD.LPR_Active, 1);
    EXPECT_EQ(LPRWin.LPRPresent, 1);
    EXPECT_EQ(RAD.MeasRetrievalNames[1], "lwm_other.RET");
    // Settings, angles and averaging.
    EXPECT_EQ(RAD.Meas_Options, 0x0F);
    EXPECT_EQ(RAD.Time_Reference, 0);
    EXPECT_EQ(Form1->DetVoltsRecorded, 1);
    EXPECT_EQ(RAD.Profile_Angle_Count, 3);
    EXPECT_FLOAT_EQ(RAD.Profile_Angles[2], 19.2f);
    EXPECT_EQ(RAD.HPC_Angles_Flag, 1);
    EXPECT_EQ(RAD.Quality_Mode, 0);
    EXPECT_FLOAT_EQ(RAD.SkyTip_Thresholds[3], 0.2f);
    EXPECT_EQ(RAD.Gain_Cal_Period, 3600);
    EXPECT_EQ(BRTWin.Avg_Samples, 1);  // no definition sent: no averaging
    EXPECT_EQ(METWin.Avg_Samples, 8);
    // The main window's list of recorded products.
    EXPECT_EQ(Form1->Products.Items(), (std::vector<std::string>{"LWP", "ATN", "HKD", "STA", "HPC", "TPC",
                                                                 "TPB", "MET", "IRT", "CBH", "BRT", "LPR"}));
    EXPECT_EQ(Form1->TimeRef.Caption(), "LOCAL");
    EXPECT_EQ(Form1->SKDAngles.Items(), (std::vector<std::string>{"90.0°", "30.0°"}));
}

TEST_F(MeasurementTest, TheProfileSetIsExportedOnlyWhenBothProfilesAndTheSensorsAreMadeWithASCIIOutput) {
    struct Case {
        const char* what;
        std::array<std::uint8_t, 14> modes;
        std::int32_t ascii;
        std::uint8_t exported;
    };
    const Case cases[] = {
        {"profiles, sensors, ASCII", {0, 0, 0, 0, 0, 0, 3, 3, 0, 3, 0, 0, 0, 0}, 1, 1},
        {"no ASCII output", {0, 0, 0, 0, 0, 0, 3, 3, 0, 3, 0, 0, 0, 0}, 0, 0},
        {"no surface sensors", {0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0}, 1, 0},
        {"temperature profile mode 4", {0, 0, 0, 0, 0, 0, 3, 4, 0, 3, 0, 0, 0, 0}, 1, 0},
        {"no humidity profile", {0, 0, 0, 0, 0, 0, 0, 3, 3, 3, 0, 0, 0, 0}, 1, 0},
    };
    Inst().OperationMode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Inst().Meas.ProductModes = c.modes;
        Form1->GenASCII = c.ascii;
        FileStore.RAOB_Enabled = c.exported ? 0 : 1;  // every status block decides anew
        RAD.A4_Request = 1;
        ASSERT_TRUE(Cycle());
        EXPECT_EQ(FileStore.RAOB_Enabled, c.exported);
    }
    Form1->GenASCII = 0;
    FileStore.RAOB_Enabled = 0;
}

TEST_F(MeasurementTest, RadiometerEndingByItselfIsConfirmed) {
    FastSamples();
    Inst().Meas.EndAfterSamples = 2;
    Inst().OperationMode = 1;
    Form1->Set_Running_Controls();  // the window runs the measurement
    ASSERT_TRUE(Cycle());
    ASSERT_TRUE(Cycle());
    EXPECT_EQ(RAD.Termination_Code, 0);
    // The package after the second sample reports the end: status 0, termination 123; the
    // window confirms it with "K4".
    ASSERT_TRUE(Cycle());
    EXPECT_TRUE(PumpUntil([this] { return Inst().Received("K4").size() == 1; }));
    EXPECT_TRUE(PumpUntil([] { return RAD.Termination_Code == 0; }));
    EXPECT_EQ(Inst().Meas.Termination, 0);
    // The window ended its measurement as finished, without sending an end command of its own.
    EXPECT_FALSE(Form1->LaunchMeasurement.Enabled());
    EXPECT_FALSE(Form1->EndMeasurement.Enabled());
    EXPECT_EQ(Form1->StatusBar1.PanelText(0), "Master Message: Measurement finished!");
    EXPECT_TRUE(Inst().Received("K3").empty());
    // The status poll reports the state as it is now.
    ASSERT_TRUE(Run(7));
    EXPECT_EQ(RAD.Operation_Mode[0], 0);
    EXPECT_EQ(Inst().Received("K4").size(), 1u);
}

TEST_F(MeasurementTest, TimeOutEndsTheCycleWithTheErrorWindowAndTheNextCycleWorks) {
    FastSamples();
    Inst().OperationMode = 1;
    ASSERT_TRUE(Cycle());
    const std::int32_t time = RAD.Sample_Time[0];
    const int timeOuts = RAD.ComTOutCount;

    // The last block of the next reply never arrives complete.
    sim->WithFaults([](sim::Faults& f) { f.TruncateReplies = 1; });
    RAD.hAcquirePackage[0].Set();
    ASSERT_TRUE(PumpUntil([] { return !ErrorWindowRoutine().empty(); }));
    EXPECT_EQ(ErrorWindowRoutine(), "get_complete_MASTER_data_package()");
    EXPECT_TRUE(PumpUntil([] { return RAD.Package_Busy[0] == 0 && RAD.hPackageAcqReady[0].IsSet(); }));
    EXPECT_GT(RAD.ComTOutCount, timeOuts);
    EXPECT_EQ(RAD.Sample_Time[0], time);
    EXPECT_EQ(Form1->MeasTransActive_M.GetColor(), plat::colors::Black);

    // While the reconnect countdown runs no package is requested; after it the next one is.
    const std::size_t asked = Requests(*sim);
    RAD.hAcquirePackage[0].Set();
    EXPECT_FALSE(PumpUntil([this, asked] { return Requests(*sim) > asked; }, 300));
    CommunicationError->Timer1.SetEnabled(false);
    RAD.Com_Error_Countdown = 0;  // the countdown has run out
    CommunicationError->Close();
    ASSERT_TRUE(Cycle()) << sim->Log().Dump();
    ExpectSample(2);
}

TEST_F(MeasurementTest, JoiningAMeasurementTheRadiometerRunsAsksForItsStatusFirst) {
    const auto clock = ManualClock(*sim);
    // The radiometer was measuring (halted) when the program connected.
    Inst().OperationMode = 3;
    RAD.Operation_Mode[0] = 3;
    Form1->Resume_Running_Measurement();
    EXPECT_EQ(RAD.A4_Request, 1);
    EXPECT_TRUE(Form1->MeasurementTimer.Enabled());
    EXPECT_TRUE(Form1->ContinueMeasurement.Enabled());
    EXPECT_FALSE(Form1->StopMeasurement.Enabled());
    // The timer's first package is asked with "A4" and brings the status block; then "A2".
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("A2").size() >= 2; }));
    EXPECT_EQ(Inst().Received("A4").size(), 1u);
    EXPECT_EQ(RAD.A4_Request, 0);
    EXPECT_EQ(RAD.Meas_Name_Text, "MEASTEST");
    // Continued, the radiometer has its next sample a second later.
    ASSERT_TRUE(Form1->ContinueMeasurement.Execute());
    ASSERT_TRUE(PumpUntil([this] { return Inst().Received("K2").size() == 1; }));
    clock->AdvanceSeconds(1);
    ASSERT_TRUE(PumpUntil([] { return Handed() == 0x0020; }));
    Form1->SkipEndQuery = 1;
    ASSERT_TRUE(Form1->EndMeasurement.Execute());
    EXPECT_FALSE(Form1->MeasurementTimer.Enabled());
    EXPECT_TRUE(PumpUntil([this] { return Inst().Received("K3").size() == 1; }));
}

TEST_F(MeasurementTest, TimerTickAsksForAPackageOnlyBetweenCycles) {
    Inst().OperationMode = 1;
    const std::size_t before = Requests(*sim);
    RAD.Package_Busy[0] = 1;  // a cycle is still under way
    Form1->MeasurementTimerTimer();
    EXPECT_FALSE(PumpUntil([this, before] { return Requests(*sim) > before; }, 300));
    RAD.Package_Busy[0] = 0;
    Form1->MeasurementTimerTimer();
    EXPECT_TRUE(PumpUntil([this, before] { return Requests(*sim) == before + 1; }));
    EXPECT_TRUE(PumpUntil([] { return RAD.Package_Busy[0] == 0; }));
}

// The tick lights the request lamp of the cycle it starts at once, on the main thread, and the
// cycle puts it out at its end; a tick that starts no exchange (a cycle under way, the link
// down) leaves it dark.
TEST_F(MeasurementTest, TheTimerTickLightsTheRequestLampOnlyForTheExchangeItStarts) {
    Inst().OperationMode = 1;
    auto& lamp = Form1->MeasTransActive_M;
    ASSERT_TRUE(PumpUntil([] { return RAD.Package_Busy[0] == 0 && !plat::MainThread::WorkWaiting(); }));
    const auto before_any = lamp.GetColor();
    ASSERT_NE(before_any, plat::colors::Red);

    RAD.Package_Busy[0] = 1;
    Form1->MeasurementTimerTimer();
    EXPECT_EQ(lamp.GetColor(), before_any);
    RAD.Package_Busy[0] = 0;

    const std::size_t before = Requests(*sim);
    Form1->MeasurementTimerTimer();
    EXPECT_EQ(lamp.GetColor(), plat::colors::Red);
    ASSERT_TRUE(
        PumpUntil([this, before] { return Requests(*sim) == before + 1 && RAD.Package_Busy[0] == 0; }));
    EXPECT_TRUE(PumpUntil([&lamp] { return lamp.GetColor() == plat::colors::Black; }));

    RAD.Connected = 0;
    Form1->MeasurementTimerTimer();
    EXPECT_EQ(lamp.GetColor(), plat::colors::Black);
    EXPECT_FALSE(PumpUntil([&lamp] { return lamp.GetColor() != plat::colors::Black; }, 300));
    EXPECT_EQ(Requests(*sim), before + 1);
    RAD.Connected = 1;
}

}  // namespace
