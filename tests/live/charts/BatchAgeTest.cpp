// A kill or a power cut loses at most a minute of any product: each live product's staged batch
// goes to its temporary file once it is full or once its first sample has waited a minute,
// whichever comes first. Every product is handed one sample through its own storing step (the
// display thread's, the level-2 step's or the window's), the batch clock is driven by the test,
// and the main window's one-second clock stores the batch once it is due; what is on the disk then
// is what a kill would leave.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <ostream>
#include <string>

#include "acquisition/MeasurementServices.h"
#include "filemgmt/currentsample/TContFileGeneration.h"
#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "products/common/BatchAge.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/SLHKDWindow.h"
#include "products/radiometric/TDispBLB.h"
#include "products/radiometric/TDispBRT.h"
#include "products/radiometric/TDispIRT.h"
#include "products/radiometric/TrackingTable.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"
#include "products/retrieved/TDispATN.h"
#include "shell/TForm1.h"
#include "support/LinkTestSupport.h"
#include "support/ProgramWindows.h"
#include "support/TempDir.h"

namespace {

using testsupport::ReadAt;

// Seconds counted from 2001-01-01 00:00: 8796 days of 86400 s plus 28800 s for 08:00 give
// 760003200.
constexpr std::int32_t T0 = 760003200;  // 2025-01-31 08:00:00
constexpr std::uint64_t Start_Ms = 5000000;

// Atomic because attenuation and tracking store their samples on running display threads, which
// may read the clock while the main thread moves it.
std::atomic<std::uint64_t> gBatchClock{Start_Ms};

// The display threads' storing steps, run on the main thread (their synchronised calls then run
// at once); these threads are never started.
class BRT_Steps : public TDispBRT {
  public:
    using TDispBRT::New_Sample;
};
// The using-declaration makes the inherited storing step public, so a helper can call it on a
// temporary object.
class IRT_Steps : public TDispIRT {
  public:
    using TDispIRT::New_Sample;
};
class BLB_Steps : public TDispBLB {
  public:
    using TDispBLB::New_Sample;
};

// ---- One sample of each product, the first of a new file period, through its own storing step.

void Brightness(std::int32_t time) {
    RAD.BRT_Channel_Count = 2;
    RAD.Spectrum_Active = 0;
    // With two channels, indices 0 and 1 hold the temperatures and index 2, the slot after the
    // last channel, holds the angle.
    RAD.Avg_TB[0] = 280.0f;
    RAD.Avg_TB[1] = 270.0f;
    RAD.Avg_TB[2] = 90.0f;  // zenith
    BRTWin.SampleTime = time;
    BRTWin.RainFlag = 0;
    // The request has to be in place before New_Sample runs, since that is the step that stores
    // the sample into the new period.
    BRTWin.Sample_Requests = BRTWindow::Take_New_File;
    BRT_Steps().New_Sample();
}

void Infrared(std::int32_t time) {
    IRTWin.SampleTime = time;
    IRTWin.SampleRain = 0;
    IRTWin.Channels = 1;
    IRTWin.Values[0] = -20.0f;
    IRTWin.Angle = 90;
    IRTWin.CBH_Valid = 0;
    IRTWin.Sample_Requests = IRTWindow::Take_New_File;
    IRT_Steps().New_Sample();
}

void Scan(std::int32_t time) {
    BLBWin.SampleTime = time;
    BLBWin.SampleRain = 0;
    BLBWin.Channels = 1;
    BLBWin.Frequencies[0] = 22.24f;
    BLBWin.Angle_Count = 2;
    BLBWin.Angles[0] = 90;
    BLBWin.Angles[1] = 30;
    std::fill_n(BLBWin.Scan.begin(), 3, 285.0f);
    BLBWin.Sample_Requests = BLBWindow::Take_New_File;
    BLB_Steps().New_Sample();
}

// Both housekeeping products store this same sample, so their two cases differ only in the window
// that takes it.
HKD_Values Housekeeping_At(std::int32_t time) {
    HKD_Values v;
    v.Time = time;
    v.Columns = 0x02;
    v.Temps = {300.0f, 301.0f, 310.0f, 311.0f};
    return v;
}
void Housekeeping(std::int32_t time) {
    HKDWin.Store_Sample(Housekeeping_At(time), hkd::Take_New_File);
}
void Slave_Housekeeping(std::int32_t time) {
    SlaveHKDWin.Store_Sample(Housekeeping_At(time), hkd::Take_New_File);
}

void Level0(std::int32_t time) {
    RAD.BRT_Channel_Count = 2;
    LV0_Values v;
    // The first layout entry repeats the channel count set in RAD above; change the two together.
    v.Layout = {2, 0, 0};
    v.Time = time;
    HKDWin.Store_LV0(v, hkd::Take_New_File);
}

void Meteorology(std::int32_t time) {
    METWin.SampleTime = time;
    METWin.SampleRain = 0;
    METWin.SensorConfig = 0x07;
    METWin.SampleValue = {};
    METWin.SampleValue[0] = 1000.0f;
    METWin.SampleValue[1] = 280.0f;
    METWin.SampleValue[2] = 50.0f;
    // The sample fields are filled first; the lock is then held across Store_Sample until the
    // function returns.
    plat::Lock lock(METWin.Period_Lock);
    METWin.Store_Sample(METWindows::Take_New_File);
}

void Attenuation(std::int32_t time) {
    RAD.BRT_Channel_Count = 2;
    ATNWin.Start_Display();
    // The display runs on its own thread here, so the sample is handed over only after that thread
    // has signalled that it is up. The main thread pumps instead of blocking, so that it can still
    // serve the thread's synchronised calls.
    ASSERT_TRUE(linktest::PumpUntil([] { return ATNWin.hSyncDispATN.IsSet(); }));
    // With all bits set, the product's own bit is set whichever one it is, and Carry_Product_Marks
    // below finds it.
    RAD.New_File_Flags = -1;
    RAD.New_Meas_Flags = -1;
    ATNWin.CurrentSample[0] = 0.5f;
    ATNWin.CurrentSample[1] = 0.6f;
    ATNWin.CurrentSample[2] = 90.0f;
    ATNWin.CurrentTime = time;
    ATNWin.CurrentRain = 0;
    // Read before the request is posted: a step that finished before the count was taken would go
    // unnoticed, and the wait below would run out.
    const std::int32_t before = ATNWin.DispThread->Steps_Run;
    live::Carry_Product_Marks(ATNWin.Sample_Requests, atn::Product_Bit);  // as the level-2 thread does
    live::Post_Request(ATNWin.DispFlags, atn::Request_New_Sample, ATNWin.hStartDispATN);
    ASSERT_TRUE(linktest::PumpUntil([before] { return ATNWin.DispThread->Steps_Run > before; }));
    testsupport::Pump(1);
}

// Tracking has a thread, request flags and events of its own inside IWVWin, apart from the
// water-vapour chart that Column fills. The handover follows the same order as Attenuation: wait
// for the thread, fill the sample, note the step count, carry the marks, post the request.
void Tracking(std::int32_t time) {
    RAD.BRT_Channel_Count = 2;
    IWVWin.Start_Tracking_Display();
    ASSERT_TRUE(linktest::PumpUntil([] { return IWVWin.hSyncDispTRK.IsSet(); }));
    RAD.New_File_Flags = -1;
    RAD.New_Meas_Flags = -1;
    RAD.TRK_State = 'G';
    RAD.TRK_Satellite = 5;
    RAD.TRK_Elevation = 30.0f;
    RAD.TRK_Azimuth = 100.0f;
    IWVWin.CurrentTime = time;
    IWVWin.CurrentRain = 0;
    const std::int32_t before = IWVWin.TRKThread->Steps_Run;
    live::Carry_Product_Marks(IWVWin.Sample_Requests_TRK, trk::Product_Bit);  // as the level-2 thread does
    live::Post_Request(IWVWin.DispFlagsTRK, trk::Request_New_Sample, IWVWin.hStartDispTRK);
    ASSERT_TRUE(linktest::PumpUntil([before] { return IWVWin.TRKThread->Steps_Run > before; }));
    testsupport::Pump(1);
}

void Column(Scalar_Chart& c, std::int32_t time, float value) {
    // Adds this chart's new-file bit and leaves the bits of other products as they are.
    RAD.New_File_Flags.fetch_or(c.Kind.Product_Bit);
    // Kind holds pointers to members of RAD, so one helper can fill the value and angle of either
    // scalar chart.
    RAD.*c.Kind.Value = value;
    RAD.*c.Kind.Angle = 90.0f;
    c.CurrentTime = time;
    c.CurrentRain = 0;
    plat::Lock lock(c.Period_Lock);
    // The marks go into Sample_Requests before Store_Sample, so that the new-file mark is there
    // when the sample is stored.
    live::Carry_Product_Marks(c.Sample_Requests, c.Kind.Product_Bit);
    c.Store_Sample();
}
void Water_Vapour(std::int32_t time) {
    Column(IWVWin, time, 10.0f);
}
void Liquid_Water(std::int32_t time) {
    Column(LWPWin, time, 50.0f);
}

void Stability(std::int32_t time) {
    // Stability gets its file period by a direct call with a path, not through a new-file mark as
    // the other products do.
    STAWin.Next_File_Period(Form1->DataDir + "AGE.STA");
    Stability_Sample s;
    s.Time = s.CS_Time = time;
    s.Values.fill(1.0f);
    STAWin.Store_Sample(s);
}

// Hands over three levels, with values 0.5, 1.5 and 2.5 at heights 0, 500 and 1000. Levels must
// match the number of entries filled.
void Profile(Profile_Handler& h, std::int32_t time) {
    RAD.New_File_Flags.fetch_or(h.Kind.Product_Bit);
    h.SampleTime = time;
    h.SampleFlags = 0;
    h.Levels = 3;
    const std::int32_t heights[] = {0, 500, 1000};
    for (int i = 0; i < 3; ++i) {
        h.Heights[i] = heights[i];
        h.Profile[i] = 0.5f + static_cast<float>(i);
    }
    h.Handle_Files();
}
void Temperature(std::int32_t time) {
    TPCWin.LockedLevels = 0;
    Profile(TPCWin, time);
}
void Boundary_Layer(std::int32_t time) {
    Profile(TPBWin, time);
}
void Humidity(std::int32_t time) {
    // Humidity also needs its level count and profile in RAD; the count matches the three levels
    // that Profile sets.
    RAD.HPCLevelCount = 3;
    RAD.RHValid = 0;
    for (int i = 0; i < 3; ++i) RAD.HPC_Profile[i] = 5.0f + static_cast<float>(i);
    Profile(HPCWin, time);
}
void Liquid_Water_Profile(std::int32_t time) {
    LPRWin.LPRPresent = 1;
    {
        // The inner scope releases Profile_Lock before Handle_Files is called.
        plat::Lock lock(LPRWin.Profile_Lock);
        LPRWin.LPR_Profile.fill(0.0f);
    }
    RAD.New_File_Flags.fetch_or(LPRWin.Kind.Product_Bit);
    LPRWin.SampleTime = time;
    LPRWin.SampleFlags = 0;
    LPRWin.Handle_Files();
}

// One row of the test: tmpType selects the temporary file to look at, and hand_over must store
// exactly one sample, because the test expects a count of 1.
struct Product {
    const char* name;
    int tmpType;
    void (*hand_over)(std::int32_t time);
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in Product's namespace;
// without it a failure would show the parameter as raw bytes.
void PrintTo(const Product& p, std::ostream* os) {
    *os << p.name;
}

const Product kProducts[] = {
    {"brightness temperatures", TMP_BRT, Brightness},
    {"infrared", TMP_IRT, Infrared},
    {"boundary-layer scans", TMP_BLB, Scan},
    {"housekeeping", TMP_HKD, Housekeeping},
    {"slave housekeeping", TMP_SLHKD, Slave_Housekeeping},
    {"level 0", TMP_LV0, Level0},
    {"surface sensors", TMP_MET, Meteorology},
    {"attenuation", TMP_ATN, Attenuation},
    {"satellite tracking", TMP_TRK, Tracking},
    {"water vapour", TMP_IWV, Water_Vapour},
    {"liquid water", TMP_LWP, Liquid_Water},
    {"stability", TMP_STA, Stability},
    {"temperature profiles", TMP_TPC, Temperature},
    {"boundary-layer profiles", TMP_TPB, Boundary_Layer},
    {"humidity profiles", TMP_HPC, Humidity},
    {"liquid-water profiles", TMP_LPR, Liquid_Water_Profile},
};

// Sample_Count of the product's temporary file; -1 when there is no file.
std::int32_t Samples_On_Disk(int tmpType) {
    const std::string path = Form1->TempDir + Temporary_File_Entry(tmpType).TemporaryName;
    if (!plat::fs::FileExists(path)) return -1;
    // The count is a 32-bit integer at byte offset 4 of the file.
    return ReadAt<std::int32_t>(testsupport::ReadFileBytes(path), 4);
}

// Local time stands still at this second through all ticks, so a test moves only the batch clock.
plat::DateTimeParts Clock_Off_The_Retries() {
    // 2025-01-31 08:00:01: a second that is no retry of the waiting data.
    plat::DateTimeParts t;
    t.Year = 2025;
    t.Month = 1;
    t.Day = 31;
    t.Hour = 8;
    t.Second = 1;
    return t;
}

class BatchAge : public ::testing::TestWithParam<Product> {
  protected:
    void SetUp() override {
        testsupport::EnsureProgramWindows();
        // A temporary file left by an earlier test would spoil the expected -1 at the start.
        testsupport::Remove_Product_Files({".TMP"});
        RAD.Meas_File_Stamp = "AGE";
        RAD.Time_Reference = 1;
        RAD.StoringTemporaries = 0;
        Form1->AutoViewerActive = 0;
        Form1->QuicklookEnabled = 0;
        Form1->Local_Clock = &Clock_Off_The_Retries;
        Form1->ProductActive[sta::Product_Entry] = 1;
        ContFileGeneration->CSEnabled = 0;
        // The clock is a global that the previous case moved on, so each case puts it back before
        // installing it.
        gBatchClock = Start_Ms;
        live::Set_Batch_Clock([] { return gBatchClock.load(); });
    }
    void TearDown() override {
        // The display threads are stopped first, so neither can still be storing while the
        // remaining batches are written out and the clocks are put back.
        ATNWin.Stop_Display(10000);
        IWVWin.Stop_Tracking_Display(10000);
        acquisition::Store_Temporary_Files();
        live::Set_Batch_Clock({});
        Form1->Local_Clock = &plat::Clock::LocalNow;
        Form1->ProductActive[sta::Product_Entry] = 0;
        LPRWin.LPRPresent = 0;
        RAD.New_File_Flags = 0;
        RAD.New_Meas_Flags = 0;
    }
    static void Tick(std::uint64_t ms) {
        // The clock moves before the timer fires; the other way round, the handler would judge the
        // batch by its old age. However large the step, the handler runs once.
        gBatchClock += ms;
        Form1->LocTimeDate.Fire();
    }
};

// Checks both sides of the limit: for a minute, 60000 ms, the clock reads 5000000, then 5059999
// with no file yet, then 5060000 with the file there. A batch is therefore due at exactly the
// limit, not only beyond it.
TEST_P(BatchAge, ABatchReachesItsFileOnceItsFirstSampleHasWaitedAMinute) {
    const Product& p = GetParam();
    // A failed ASSERT inside a helper leaves only that helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(p.hand_over(T0));
    EXPECT_EQ(Samples_On_Disk(p.tmpType), -1) << "a single sample is a batch only once it is due";
    Tick(live::Batch_Age_Limit_Ms - 1);
    EXPECT_EQ(Samples_On_Disk(p.tmpType), -1);
    Tick(1);
    EXPECT_EQ(Samples_On_Disk(p.tmpType), 1) << "a kill now would lose nothing";
}
// Each row of kProducts becomes a test of its own, so a new product needs only a helper and a row.
INSTANTIATE_TEST_SUITE_P(Products, BatchAge, ::testing::ValuesIn(kProducts));

}  // namespace
