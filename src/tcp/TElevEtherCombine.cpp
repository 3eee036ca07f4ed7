#include "tcp/TElevEtherCombine.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "acquisition/PayloadReader.h"
#include "diagnostics/TDiag.h"
#include "link/LinkClock.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "shell/TForm1.h"
#include "shell/TextFormat.h"
#include "tcp/EthernetCom.h"
#include "tcp/TcpExchange.h"

Tcp_Elevation_State TcpElevation;
std::atomic<int> TElevEtherCombine::Poll_Limit_Ms{TElevEtherCombine::Default_Poll_Limit_Ms};

namespace {
constexpr std::uint8_t kElevationState = 51, kElevationTarget = 52, kElevationReference = 53;
constexpr int kPauseMs = 100;

std::mutex threadsLock;
std::unique_ptr<TElevEtherCombine> threads[2];

LinkClock& Clock() {
    return *RAD.Link_Clock.load();
}

// The state on the diagnostics window: the angles and whether each axis moves.
void Show_Elevation_Status(int s) {
    if (!Diag) return;
    const std::uint8_t mask = TcpElevation.Position_Mask[static_cast<std::size_t>(s)];
    const bool stepper = RAD.Stepper_Status[static_cast<std::size_t>(s)] > 0;
    const bool infrared = RAD.IRR_Stepper_Status[static_cast<std::size_t>(s)] > 0;
    if (stepper) {
        (s == 0 ? Diag->StepPosition_M : Diag->StepPosition_S)
            .SetCaption(Sprintf("   %-.2f°", RAD.Elevation_Angle[static_cast<std::size_t>(s)]));
        (s == 0 ? Diag->StepStat_M : Diag->StepStat_S).SetCaption(mask & 1 ? "MOVING" : "NOT MOVING");
    }
    if (infrared) {
        (s == 0 ? Diag->IRPos_M : Diag->IRPos_S)
            .SetCaption(
                Sprintf("   %-.2f°", TcpElevation.Elevation2_Angle[static_cast<std::size_t>(s)].load()));
        (s == 0 ? Diag->IRStatus_M : Diag->IRStatus_S).SetCaption(mask & 2 ? "MOVING" : "NOT MOVING");
    }
}

// The reader of a code-51 reply: the mask and both angles, all or nothing.
bool Read_Elevation_State(int s, const std::uint8_t* body, int length) {
    PayloadReader r(body, length);
    const std::uint8_t mask = r.U8();
    const float elevation = r.F32(), elevation2 = r.F32();
    if (!r.Ok()) return false;
    TcpElevation.Position_Mask[static_cast<std::size_t>(s)] = mask;
    TcpElevation.Elevation2_Angle[static_cast<std::size_t>(s)] = elevation2;
    RAD.Elevation_Angle[static_cast<std::size_t>(s)] = elevation;
    plat::MainThread::Post([s] { Show_Elevation_Status(s); });
    return true;
}
}  // namespace

TElevEtherCombine::TElevEtherCombine(bool createSuspended, int slot) : Slot(slot) {
    SetName(slot == 0 ? "Master_TCP_IP_Elev_Combine_Thread" : "Slave_TCP_IP_Elev_Combine_Thread");
    if (!createSuspended) Start();
}

TElevEtherCombine::~TElevEtherCombine() {
    // Woken before the base class joins it: an idle thread waits on its start event.
    if (Started()) {
        Terminate();
        WaitFor();
    }
}

void TElevEtherCombine::WakeForTerminate() {
    hElevCombine.Set();
}

void TElevEtherCombine::Start_Sequence(int slot, std::uint8_t mode, float target) {
    // Without the slot's link nothing could carry the sequence: it is not begun.
    if (!ETHCOM.Started(slot)) return;
    std::lock_guard<std::mutex> lock(threadsLock);
    if (!threads[slot]) {
        threads[slot] = std::make_unique<TElevEtherCombine>(true, slot);
        threads[slot]->Start();
    }
    TElevEtherCombine& t = *threads[slot];
    t.hSequenceIdle.Reset();
    t.mode_ = mode;
    t.target_ = target;
    t.hElevCombine.Set();
}

TElevEtherCombine* TElevEtherCombine::Of(int slot) {
    if (slot != 0 && slot != 1) return nullptr;
    std::lock_guard<std::mutex> lock(threadsLock);
    return threads[slot].get();
}

void TElevEtherCombine::Request_Stop(int slot) {
    if (TElevEtherCombine* t = Of(slot)) t->Terminate();
}

void TElevEtherCombine::Join(int slot) {
    if (slot != 0 && slot != 1) return;
    std::unique_ptr<TElevEtherCombine> t;
    {
        std::lock_guard<std::mutex> lock(threadsLock);
        t = std::move(threads[slot]);
    }
    if (!t) return;
    t->Terminate();
    t->WaitFor();
}

void TElevEtherCombine::Execute() {
    while (!Terminated()) {
        hElevCombine.Wait();
        if (Terminated()) break;
        const std::uint8_t mode = mode_;
        if (mode == Reference_Run || mode == Move_To_Target) {
            const bool arrived = Run_Sequence(mode == Reference_Run ? kElevationReference : kElevationTarget);
            Arrived = arrived;
            if (!Terminated()) Show_Result(arrived);
        }
        hSequenceIdle.Set();
    }
    hSequenceIdle.Set();
}

bool TElevEtherCombine::Poll_State(bool wait) {
    const int s = Slot;
    auto reader = [s](const std::uint8_t* body, int length) { return Read_Elevation_State(s, body, length); };
    if (!wait) return tcp_exchange::Post(Slot, kElevationState, {}, reader);
    return tcp_exchange::Post_And_Wait(Slot, kElevationState, {}, reader);
}

bool TElevEtherCombine::Run_Sequence(std::uint8_t first) {
    if (!ETHCOM.Started(Slot)) return false;
    std::vector<std::uint8_t> parameters;
    if (first == kElevationTarget) payload::Put_F32(parameters, target_);
    tcp_exchange::Post_And_Wait(Slot, first, parameters, {});
    Clock().Pause(kPauseMs);
    // A failed poll keeps the state last received: the loop goes on until arrival or time-out.
    const std::int64_t start = Clock().Now_ms();
    const int limit = Poll_Limit_Ms;
    if (!Terminated()) Poll_State(true);
    bool arrived = (TcpElevation.Position_Mask[static_cast<std::size_t>(Slot)] & 3) == 0;
    while (!arrived && !Terminated() && Clock().Now_ms() - start < limit) {
        Poll_State(true);
        arrived = (TcpElevation.Position_Mask[static_cast<std::size_t>(Slot)] & 3) == 0;
        if (!arrived) Clock().Pause(kPauseMs);
    }
    if (!Terminated()) Poll_State(false);
    return arrived;
}

void TElevEtherCombine::Show_Result(bool arrived) {
    const int s = Slot;
    Status_Text = arrived ? std::string()
                          : Sprintf("%s elevation positioner: no arrival reported within %d s!",
                                    s == 0 ? "Master" : "Slave", Poll_Limit_Ms.load() / 1000);
    Synchronize([s, text = Status_Text] {
        if (Diag) Diag->Enable_Elevation_Buttons(s, true);
        if (!text.empty() && Form1) Form1->StatusBar1.SetPanelText(0, text);
    });
}
