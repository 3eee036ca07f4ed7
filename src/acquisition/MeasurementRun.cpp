/*
 * Drives the radiometer side of a measurement through the shared globals RAD, CSSettings and the
 * product windows, and keeps no state of its own. A launch runs Prepare_Run, Post_Launch_Commands
 * and Begin_Package_Requests in that order, since the first clears what the commands set off. An
 * end runs Post_End_Commands and then Close_Run, so that the last samples are stored after the
 * stop is queued. At shutdown Stop_Live_Threads has to come before Stop_Link_Threads, which ends
 * the level-2 thread that those displays read from.
 */
#include "acquisition/MeasurementRun.h"

#include <vector>

#include "acquisition/MeasurementServices.h"
#include "acquisition/TGetDataPackage.h"
#include "acquisition/TPositioning.h"
#include "level2/online/TLevel2Process.h"
#include "link/InstrumentState.h"
#include "link/Radiometer.h"
#include "link/THostAzimuth.h"
#include "platform/Thread.h"
#include "products/common/CurrentSampleSettings.h"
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
#include "products/radiometric/TDispHKD.h"
#include "products/radiometric/TDispIRT.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/CBHWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"

namespace acquisition {

namespace {

// Utility codes queued here.
constexpr std::uint8_t kStartMeasurement = 13;
constexpr std::uint8_t kEndMeasurement = 14;
constexpr std::uint8_t kReceiveList = 15;
constexpr std::uint8_t kReceiveListAndStart = 16;
constexpr std::uint8_t kDetectorParameters = 32;

}  // namespace

void Start_Master_Threads() {
    // A thread left in a slot (a second start of the sequence) is ended before it is replaced.
    plat::ThreadRegistry::TerminateAndJoin(
        {static_cast<plat::Thread*>(RAD.GetDataPackage[0]), static_cast<plat::Thread*>(RAD.Positioning[0]),
         static_cast<plat::Thread*>(RAD.Level2Proc[0]), static_cast<plat::Thread*>(BRTWin.DispBRT),
         static_cast<plat::Thread*>(IRTWin.DispIRT), static_cast<plat::Thread*>(BLBWin.DispBLB)},
        Thread_Join_Ms);
    // These displays are stopped through their windows, which take the same time limit, instead of
    // through the thread list above.
    ATNWin.Stop_Display(Thread_Join_Ms);
    STAWin.Stop_Display(Thread_Join_Ms);
    IWVWin.Stop_Tracking_Display(Thread_Join_Ms);
    CBHWin.Stop_Display(Thread_Join_Ms);
    // The RAD slots need no clearing here because each is overwritten below; these three pointers
    // are not assigned again in this function.
    BRTWin.DispBRT = nullptr;
    IRTWin.DispIRT = nullptr;
    BLBWin.DispBLB = nullptr;
    // Each thread is stored in its RAD slot before Start, so the slot is already filled when the
    // thread begins to run. The threads free themselves when they end, so nothing here deletes
    // them and a slot must not be used after its thread has ended.
    auto* data = new TGetDataPackage(true, 0);
    data->SetFreeOnTerminate(true);
    data->SetPriority(plat::ThreadPriority::TimeCritical);
    RAD.GetDataPackage[0] = data;
    data->Start();
    auto* positioning = new TPositioning(true, 0);
    positioning->SetFreeOnTerminate(true);
    RAD.Positioning[0] = positioning;
    positioning->Start();
    auto* level2 = new TLevel2Process(true, 0);
    level2->SetFreeOnTerminate(true);
    RAD.Level2Proc[0] = level2;
    level2->Start();
    BRTWin.Start_Display();
    METWin.Start_Display();
    IRTWin.Start_Display();
    CBHWin.Start_Display();
    BLBWin.Start_Display();
    HKDWin.Start_Display();
    ATNWin.Start_Display();
    IWVWin.Start_Tracking_Display();
    IWVWin.Start_Display();
    LWPWin.Start_Display();
    STAWin.Start_Display();
}

void Stop_Live_Threads() {
    METWin.Stop_Display(Thread_Join_Ms);
    ATNWin.Stop_Display(Thread_Join_Ms);
    IWVWin.Stop_Tracking_Display(Thread_Join_Ms);
    IWVWin.Stop_Display(Thread_Join_Ms);
    LWPWin.Stop_Display(Thread_Join_Ms);
    STAWin.Stop_Display(Thread_Join_Ms);
    CBHWin.Stop_Display(Thread_Join_Ms);
}

// Gathers the threads in one list and ends them in a single call, before the samples are stored,
// so that these threads add nothing during the store. The list holds eight threads for a master
// alone and thirteen with the slave's four and the azimuth drive.
void Stop_Link_Threads() {
    Instrument_State& state = Current_Instrument_State();
    std::vector<plat::Thread*> threads;
    auto add = [&threads](plat::Thread* t) { threads.push_back(t); };
    // The slave's slots count only while this flag is set; it is cleared below together with them,
    // so a second call leaves them out.
    if (state.AcqThreadsStarted) {
        add(RAD.GetDataPackage[1]);
        add(RAD.Positioning[1]);
        add(SlaveHKDWin.DispThread);
        add(RAD.Level2Proc[1]);
    }
    if (state.AzimuthThreadStarted) add(RAD.HostAzimuth);
    add(RAD.GetDataPackage[0]);
    add(RAD.Positioning[0]);
    add(RAD.Level2Proc[0]);
    add(BRTWin.DispBRT);
    add(IRTWin.DispIRT);
    add(BLBWin.DispBLB);
    add(HKDWin.DispHKD);
    add(HKDWin.DispLV0);
    plat::ThreadRegistry::TerminateAndJoin(threads, Thread_Join_Ms);
    BRTWin.DispBRT = nullptr;
    IRTWin.DispIRT = nullptr;
    BLBWin.DispBLB = nullptr;
    HKDWin.DispHKD = nullptr;
    HKDWin.DispLV0 = nullptr;
    // A measurement still running keeps nothing in a temporary file: the next launch finds its
    // samples in dated data files.
    Store_Temporary_Files();
    if (state.AcqThreadsStarted) {
        RAD.GetDataPackage[1] = nullptr;
        RAD.Positioning[1] = nullptr;
        SlaveHKDWin.DispThread = nullptr;
        RAD.Level2Proc[1] = nullptr;
        state.AcqThreadsStarted = 0;
    }
    if (state.AzimuthThreadStarted) {
        RAD.HostAzimuth = nullptr;
        state.AzimuthThreadStarted = 0;
    }
    RAD.GetDataPackage[0] = nullptr;
    RAD.Positioning[0] = nullptr;
    RAD.Level2Proc[0] = nullptr;
}

// Whichever slot is given, the merged tables are rebuilt from the master's channels and, if
// connected, the slave's. An index other than 0 or 1 is ignored, and a slot without a model
// returns before the merge, leaving the merged tables as they were.
void Configure_Channels(int slot) {
    if (slot < 0 || slot > 1) return;
    if (RAD.Radiometer_Type[slot] == 0) {
        RAD.Rec1_Channels[slot] = 0;
        RAD.Rec2_Channels[slot] = 0;
        return;
    }
    RAD.Set_Radiometer_Type(slot);
    float all[100];
    std::int32_t count = 0;
    // Frequencies beyond the 100 that the buffer holds are dropped silently.
    auto append = [&](int n, const float* f) {
        for (int i = 0; i < n && count < 100; ++i) all[count++] = f[i];
    };
    append(RAD.Rec1_Channels[0], RAD.Rec1_Frequencies[0]);
    append(RAD.Rec2_Channels[0], RAD.Rec2_Frequencies[0]);
    if (RAD.Slave_Connected) {
        append(RAD.Rec1_Channels[1], RAD.Rec1_Frequencies[1]);
        append(RAD.Rec2_Channels[1], RAD.Rec2_Frequencies[1]);
    }
    // The count goes in as the number collected and comes back as the number of distinct
    // frequencies; Channel_Order then holds indices into the collected list. With {51, 22, 51} the
    // count falls from 3 to 2, and an order of {1, 0} gives the table {22, 51}.
    BRTWindow::sort_unique_frequencies(all, RAD.Channel_Order, &count);
    for (int i = 0; i < count; ++i) RAD.BRT_Frequencies[i] = all[RAD.Channel_Order[i]];
    RAD.BRT_Channel_Count = count;
    RAD.BLB_Channels = count;
    for (int i = 0; i < count; ++i) RAD.BLB_Frequencies[i] = RAD.BRT_Frequencies[i];
}

void Reset_Current_Sample_Files() {
    LWPWin.reset_file_counters();
    IWVWin.reset_file_counters();
    METWin.reset_file_counters();
    IRTWin.reset_file_counters();
    BRTWin.reset_file_counters();
    ATNWin.reset_file_counters();
    HKDWin.reset_file_counters();
    STAWin.reset_file_counters();
    BLBWin.CS_Count = 0;
    BLBWin.CS_Next_Time = 0;
    TPCWin.reset_file_counters();
    TPBWin.reset_file_counters();
    LPRWin.Reset_CS_Buffer();
    HPCWin.reset_file_counters();
}

// Copies the chosen values into separate in-use fields, so a choice changed later has no effect on
// them until the next call. Housekeeping and boundary-layer scans get an interval but no averaging
// length.
void Use_Current_Sample_Settings() {
    LWPWin.CSIntervalInUse = LWPWin.CSInterval;
    IWVWin.CSIntervalInUse = IWVWin.CSInterval;
    ATNWin.CS_Interval_Used = ATNWin.CSInterval;
    BRTWin.CS_Interval_Used = BRTWin.CSInterval;
    HKDWin.CS_Interval_Used = HKDWin.CSInterval;
    HPCWin.CSIntervalInUse = HPCWin.CSInterval;
    TPCWin.CSIntervalInUse = TPCWin.CSInterval;
    TPBWin.CSIntervalInUse = TPBWin.CSInterval;
    BLBWin.CS_Interval_Used = BLBWin.CSInterval;
    METWin.CSPeriod = METWin.CSInterval;
    IRTWin.CS_Interval_Used = IRTWin.CSInterval;

    const auto& shift = CSSettings.ShiftSamples;
    using cs_shift::Entry;
    LWPWin.MeanLength = shift[Entry::LWP];
    IWVWin.MeanLength = shift[Entry::IWV];
    METWin.AvgWindow = shift[Entry::MET];
    IRTWin.CS_Shift_Length = shift[Entry::IRT];
    BRTWin.ShiftLength = shift[Entry::BRT];
    ATNWin.MeanLength = shift[Entry::ATN];
    TPBWin.CSAveraging = shift[Entry::TPB];
    TPCWin.CSAveraging = shift[Entry::TPC];
    HPCWin.CSAveraging = shift[Entry::HPC];
    CSSettings.AppendRHActive = CSSettings.AppendRH;
}

void Prepare_Run() {
    if (CSSettings.CSEnabled) {
        Reset_Current_Sample_Files();
        Use_Current_Sample_Settings();
    }
    RAD.Post_Utility_Command(kDetectorParameters, 0);
    // Both this and the event resets must precede the launch commands; done later, they could
    // discard a profile or a start event of the new run.
    Await_First_Profiles();
    RAD.hMeasStarted[0].Reset();
    RAD.hMeasStarted[1].Reset();
}

// The slave's command is queued ahead of the master's. A pair launch queues 13 for slot 1 and then
// 16 for slot 0; a take-over without a slave queues only 15 for slot 0.
void Post_Launch_Commands(bool pair, bool take_over) {
    if (pair) RAD.Post_Utility_Command(kStartMeasurement, 1);
    RAD.Post_Utility_Command(take_over ? kReceiveList : kReceiveListAndStart, 0);
}

void Begin_Package_Requests(bool pair) {
    RAD.A4_Request = 1;
    if (!pair) return;
    // The state is set first, so the pair's measurement already finds it running when it starts.
    RAD.Pair_Meas_State = pair_state::Running;
    RAD.Start_Master_Slave_Measurement();
}

void Post_End_Commands(bool send_master, bool pair) {
    if (send_master) RAD.Post_Utility_Command(kEndMeasurement, 0);
    // The mode drops to 0 even when no command is sent, and without waiting for an answer from the
    // radiometer.
    RAD.Operation_Mode[0] = 0;
    if (!pair) return;
    RAD.Post_Utility_Command(kEndMeasurement, 1);
    RAD.Operation_Mode[1] = 0;
}

void Close_Run() {
    // Waits up to 2000 ms for the package, level-2 and product work to settle, then stores in any
    // case. Resetting first would close the periods too early, and a late sample would open one of
    // its own. The reset's own closing sweep leaves periods that are already closed alone.
    Close_Periods_Once_Settled(Run_End_Settle_Ms);
    Reset_File_Periods();
}

}  // namespace acquisition
