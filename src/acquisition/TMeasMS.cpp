// The master/slave measurement thread and its start.
#include "acquisition/TMeasMS.h"

#include "acquisition/TSlaveComs.h"
#include "link/Radiometer.h"
#include "tcp/EthernetCom.h"

namespace {
// The master's package thread is waited for at most this long per cycle.
constexpr std::uint32_t kMasterReadyMs = 1000;
// Between two looks at a halted measurement the thread sleeps this long, so a resumed measurement
// goes on at most about 200 ms late.
constexpr std::uint32_t kHaltPollMs = 200;
constexpr std::uint32_t kReadyPollMs = 200;
constexpr std::uint32_t kCycleMs = 100;
// Slices of the unbounded waits, so that the thread can be ended at program end.
constexpr std::uint32_t kWaitSliceMs = 100;
}  // namespace

// Does nothing while a measurement thread exists: MS_Thread_Running is set here before the thread
// is created and cleared by Execute at its very end.
void Radiometer::Start_Master_Slave_Measurement() {
    if (MS_Thread_Running) return;
    MS_Thread_Running = 1;
    // Created suspended, so that MeasMS and the free-on-terminate setting are in place before
    // Execute runs; a body that ended early would otherwise find no pointer of its own to clear.
    auto* t = new TMeasMS(true);
    MeasMS = t;
    t->SetFreeOnTerminate(true);
    t->Start();
}

TMeasMS::TMeasMS(bool createSuspended) {
    SetName("MasterSlaveMeasurementThread");
    if (!createSuspended) Start();
}

// Nothing to signal: the event waits in Execute are sliced or bounded, and the loops test
// Terminated() themselves.
void TMeasMS::WakeForTerminate() {}

// False means that the thread is to end, not that time ran out; a slow event is waited for without
// limit, in slices of 100 ms.
bool TMeasMS::Wait_Or_End(plat::Event& e) {
    while (!Terminated())
        if (e.Wait(kWaitSliceMs) == plat::WaitResult::Signaled) return true;
    return false;
}

void TMeasMS::Execute() {
    if (Wait_Or_End(RAD.hMeasStarted[0]) && Wait_Or_End(RAD.hMeasStarted[1])) {
        while (RAD.Pair_Meas_State != pair_state::Ended && !Terminated()) {
            while (RAD.Pair_Meas_State == pair_state::Halted && !Terminated()) plat::Sleep(kHaltPollMs);
            // A master that is late by more than a second is left out of this cycle, while the
            // slave still gets its package; the slave itself is waited for without limit.
            const bool masterReady =
                RAD.hPackageAcqReady[0].Wait(kMasterReadyMs) == plat::WaitResult::Signaled;
            if (!Wait_Or_End(RAD.hPackageAcqReady[1])) break;
            // The readiness events are taken down here, not only by the package threads, so that
            // the waits below see the end of these cycles and not the state before them.
            if (masterReady) {
                // Reset comes before Set: the other way round, a quick cycle could signal its end
                // first and have that signal erased, and the wait for the slave below would not
                // return.
                RAD.hPackageAcqReady[0].Reset();
                RAD.hAcquirePackage[0].Set();
            }
            RAD.hPackageAcqReady[1].Reset();
            RAD.hAcquirePackage[1].Set();
            if (masterReady) RAD.hPackageAcqReady[0].Wait(kMasterReadyMs);
            if (!Wait_Or_End(RAD.hPackageAcqReady[1])) break;

            // The steps the master announced, in this order: positions, one-point, two-point and
            // sky-dip calibration, boundary-layer scan, integration.
            const std::int32_t word = RAD.Host_Request_Word;
            if (word & 0x01) {
                Wait_For_Slave_Ready();
                if (RAD.Host_Azimuth_Active) {
                    RAD.HostAzimuthRequest = 4;
                    RAD.hHostAzimuth.Set();
                }
                // The command must be stored before the event is set, since TSlaveComs reads it on
                // waking; 1 makes it call Move_Slave_Axis on its own thread.
                RAD.Slave_Command = 1;
                RAD.hSlaveComs.Set();
            }
            // Runs one announced step, master first, then slave. The word is read afresh for each
            // step: 0x0A runs the two-point calibration, leaves 0x02, then runs the integration
            // and leaves 0.
            auto step = [this](int bit, void (TMeasMS::*master)(), void (TMeasMS::*slave)(), int gate) {
                if (!(RAD.Host_Request_Word & bit)) return;
                Wait_For_Slave_Ready();
                // Taken down before the commands go out, so that a signal found on it later cannot
                // stem from an earlier scan or integration; -1 means the step has no such event.
                if (gate >= 0) RAD.hSlaveLevel2Done[gate].Reset();
                (this->*master)();
                (this->*slave)();
                // Cleared even if a command failed; the error is reported, but the step is not
                // repeated.
                RAD.Host_Request_Word &= ~bit;
            };
            step(0x04, &TMeasMS::Start_Master_1P_Cal, &TMeasMS::Do_Slave_1P_Cal, -1);
            step(0x08, &TMeasMS::Start_Master_2P_Cal, &TMeasMS::Do_Slave_2P_Cal, -1);
            step(0x10, &TMeasMS::Start_Master_SKD_Cal, &TMeasMS::Do_Slave_SKD_Cal, -1);
            step(0x20, &TMeasMS::Start_Master_BL_Scan, &TMeasMS::Do_Slave_BL_Scan, 0);
            step(0x02, &TMeasMS::Start_Master_Integration, &TMeasMS::Do_Slave_Integration, 1);
            plat::Sleep(kCycleMs);
        }
    }
    RAD.MS_Thread_Running = 0;
    // Once the running flag is down, a new start may already have stored its own thread here, so
    // only the own pointer is cleared.
    if (RAD.MeasMS == this) RAD.MeasMS = nullptr;
}

// Asks anew each time, since the old answer is dropped first. It also returns when the measurement
// or the thread ends, with Slave_Ready still 0.
void TMeasMS::Wait_For_Slave_Ready() {
    Slave_Ready = 0;
    while (Slave_Ready == 0 && RAD.Pair_Meas_State != pair_state::Ended && !Terminated()) {
        Get_Slave_Readyness();
        if (Slave_Ready == 0) plat::Sleep(kReadyPollMs);
    }
}

// Pair_Command stores the name with "()" at its end; the last two characters are cut off again for
// the report.
void TMeasMS::Show_Com_Error() {
    std::string name = Routine_Name;
    if (name.size() >= 2) name.resize(name.size() - 2);
    RAD.Report_Comm_Error(name);
}

void TMeasMS::Command(int slot, const char* letters, std::uint8_t tcpCode, const char* routine) {
    const std::vector<std::uint8_t> p{static_cast<std::uint8_t>(letters[0]),
                                      static_cast<std::uint8_t>(letters[1])};
    if (!Pair_Command(slot, p, tcpCode, routine, Routine_Name)) Synchronize([this] { Show_Com_Error(); });
}

void TMeasMS::Get_Slave_Readyness() {
    // A local copy, because Slave_Ready is atomic and Pair_Command writes through a plain byte
    // pointer. It starts with the present value, which survives if no answer is stored.
    std::uint8_t ready = Slave_Ready;
    if (!Pair_Command(1, {'V', '5'}, 86, "TMeasMS::Get_Slave_Readyness", Routine_Name, &ready)) {
        Synchronize([this] { Show_Com_Error(); });
        return;
    }
    Slave_Ready = ready;
}

// Slot 1 is the slave and slot 0 the master. Letters and TCP code name the same command on the two
// links and must be changed together.
void TMeasMS::Do_Slave_1P_Cal() {
    Command(1, "V7", 87, "TMeasMS::Do_Slave_1P_Cal");
}
void TMeasMS::Do_Slave_2P_Cal() {
    Command(1, "V8", 88, "TMeasMS::Do_Slave_2P_Cal");
}
void TMeasMS::Do_Slave_SKD_Cal() {
    Command(1, "V9", 89, "TMeasMS::Do_Slave_SKD_Cal");
}
void TMeasMS::Do_Slave_BL_Scan() {
    Command(1, "VA", 90, "TMeasMS::Do_Slave_BL_Scan");
}
void TMeasMS::Start_Master_BL_Scan() {
    Command(0, "VB", 91, "TMeasMS::Start_Master_BL_Scan");
}
void TMeasMS::Start_Master_Integration() {
    Command(0, "VC", 92, "TMeasMS::Start_Master_Integration");
}
void TMeasMS::Start_Master_1P_Cal() {
    Command(0, "VE", 94, "TMeasMS::Start_Master_1P_Cal");
}
void TMeasMS::Start_Master_2P_Cal() {
    Command(0, "VF", 95, "TMeasMS::Start_Master_2P_Cal");
}
void TMeasMS::Start_Master_SKD_Cal() {
    Command(0, "VG", 96, "TMeasMS::Start_Master_SKD_Cal");
}

// Carries the integration request as a third byte, which Command, limited to two letters, cannot
// send.
void TMeasMS::Do_Slave_Integration() {
    if (!Pair_Command(1, {'V', 'D', RAD.Integration_Request}, 93, "TMeasMS::Do_Slave_Integration",
                      Routine_Name))
        Synchronize([this] { Show_Com_Error(); });
}
