#include "support/LinkTestSupport.h"

#include <algorithm>

#include "link/InstrumentState.h"
#include "platform/Application.h"
#include "platform/MainThread.h"
#include "platform/Sync.h"
#include "platform/Thread.h"
#include "tcp/EthernetCom.h"

namespace linktest {

Link_Window_Hooks& Window_Hooks() {
    static Link_Window_Hooks hooks;
    return hooks;
}

bool PumpUntil(const std::function<bool()>& pred, int timeoutMs) {
    return plat::Application::Instance().ProcessUntil(pred, timeoutMs);
}

bool WaitForLinkThreads(int timeoutMs) {
    return PumpUntil(
        [] {
            const std::string names = plat::ThreadRegistry::RunningNames();
            for (const char* n : {"EstablishCOMsThread", "ConnectToRad", "CollectConnectionResultsThread"})
                if (names.find(n) != std::string::npos) return false;
            return true;
        },
        timeoutMs);
}

namespace {
// While an instrument works, a waiting link looks at its line again after this much real time.
constexpr int kWorkingSliceMs = 10;
}  // namespace

std::int64_t& PacedClock::Own() {
    return passed_[std::this_thread::get_id()];
}

std::int64_t PacedClock::Now_ms() {
    std::lock_guard<std::mutex> lock(mutex_);
    return start_ + Own();
}

bool PacedClock::Wait(int ms, const std::function<bool(int)>& wait) {
    for (;;) {
        // Whether the instruments all wait is asked before the line is looked at: what an
        // instrument sent before it began to wait is then on the line.
        const bool instrumentsWait = sim::AllInstrumentsWaitingForHost();
        if (wait(0)) return true;
        if (instrumentsWait || ms <= 0) break;
        if (wait(kWorkingSliceMs)) return true;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    Own() += std::max(ms, 0);
    jumped_ += std::max(ms, 0);
    ++giveUps_;
    return false;
}

void PacedClock::Restart(std::int64_t startMs) {
    std::lock_guard<std::mutex> lock(mutex_);
    start_ = startMs;
    passed_.clear();
    jumped_ = 0;
}

PacedClock& TestClock() {
    // Never destroyed: a link thread still inside a wait when a test ends must find it.
    static PacedClock* clock = new PacedClock;
    return *clock;
}

std::vector<sim::Bytes> Received(sim::RadiometerSim& s, const std::string& letters) {
    return s.Inst().Received(letters);
}

void ResetLink() {
    WaitForLinkThreads();
    Radiometer& r = RAD;
    // A pair measurement joined by a test ends before the next test begins.
    if (r.MS_Thread_Running) {
        r.Pair_Meas_State = 3;
        PumpUntil([] { return RAD.MS_Thread_Running == 0; });
    }
    r.Close_Ports();
    r.hComPort[2].reset();
    r.PortOpen = {0, 0, 0};
    r.Connected = 0;
    if (Window_Hooks().Before_Ring_Drain) Window_Hooks().Before_Ring_Drain();
    // What an earlier test left in the utility rings (a clock step, a status poll) runs out now,
    // with the link down, instead of reaching the next test's radiometer once it is connected.
    PumpUntil([] {
        for (int ms = 0; ms < 2; ++ms) {
            if (!RAD.Utility[ms]) continue;
            std::lock_guard<std::mutex> lock(RAD.UtilityLock[ms]);
            if (!RAD.UtilityIdle[ms] || RAD.UtilityReadCount[ms] != RAD.UtilityWriteCount[ms]) return false;
        }
        return true;
    });
    r.Port_Lost[0] = r.Port_Lost[1] = 0;
    r.Slave_Connected = 0;
    r.Slot_Connected[0] = r.Slot_Connected[1] = 0;
    r.CollectStarted = 0;
    r.Com_Error_Countdown = 0;
    r.ComPortNumber = {-1, -1};
    r.BaudRate = {115200, 115200};
    r.SlaveEnabled = 0;
    r.AzimuthDriveEnabled = 0;
    r.AzimuthPortNumber = -1;
    r.LineModeSetting = {0, 0};
    r.SkipCableCheck = {0, 0};
    r.Is2Wire = {0, 0};
    r.Radiometer_Type = {3, 0};
    r.Receiver_Mask = {3, 0};
    r.Set_Radiometer_Type(0);  // as the start-up does: the model names exist from then on
    r.Operation_Mode = {0, 0};
    r.Azimuth_Positioner_Type = {2, 2};
    r.GPS_Status = {-1, -1};
    r.Azimuth_Drive_Found = 0;
    r.HandshakeTimeOut = {0, 0, 0};
    r.Temperature_Unit = 1;
    Current_Instrument_State().AutoConnect = 0;
    TestClock().Restart();
    r.Link_Clock = &TestClock();
    sim::SetHostGiveUpCount([] { return TestClock().Give_Ups(); });
    for (auto& e : r.hConnectDone) e.Reset();
    // No client of an earlier test's network link is left running.
    ETHCOM.Stop(0);
    ETHCOM.Stop(1);
    ETHCOM.Use_TCP = {0, 0};
    ETHCOM.TCP_Selected = {0, 0};
    ETHCOM.Secondary_Client = 0;
    ETHCOM.Relay_Port = 0;  // no relay server of a test runs on the protocol's port
    // No test sees the requests an earlier one posted.
    ETHCOM.Clear_Pending(0);
    ETHCOM.Clear_Pending(1);
    plat::UnregisterAllSimPorts();
    // A failure that a thread of an earlier test met on its closing port is reported through the
    // main thread's handed-over work (with windows, the communication-error window suspends the
    // link). It runs here, before the windows are put back, and not in the next test's first
    // message loop, where it would refuse every command of that test.
    plat::MainThread::CheckSynchronize();
    if (Window_Hooks().Put_Back) Window_Hooks().Put_Back();
}

void LinkTest::SetUp() {
    if (Window_Hooks().Make_Windows) Window_Hooks().Make_Windows();
    ResetLink();
}

void LinkTest::TearDown() {
    EXPECT_TRUE(WaitForLinkThreads()) << plat::ThreadRegistry::RunningNames();
    ResetLink();
}

void OpenLink::Attach(int ms, sim::LineMode mode, int model, int port) {
    sim = std::make_unique<sim::RadiometerSim>(model, mode);
    sim->AttachPort(port);
    RAD.hComPort[ms] = plat::OpenComPort(port);
    ASSERT_TRUE(RAD.hComPort[ms]);
    RAD.PortOpen[ms] = 1;
    RAD.Is2Wire[ms] = mode == sim::LineMode::TwoWire;
    const int baud = mode == sim::LineMode::TwoWire ? 115200 : 9600;
    RAD.hComPort[ms]->Configure({baud, mode == sim::LineMode::TwoWire});
    RAD.HandshakeTimeOut[ms] = mode == sim::LineMode::TwoWire ? 50 : 20000;
    RAD.Connected = 1;
}

}  // namespace linktest
