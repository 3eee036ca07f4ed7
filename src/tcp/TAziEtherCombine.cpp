#include "tcp/TAziEtherCombine.h"

#include <cmath>

#include "acquisition/PayloadReader.h"
#include "base/TextFormat.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "shell/TForm1.h"
#include "tcp/TcpExchange.h"

Tcp_Azimuth_State TcpAzimuth;

namespace {
constexpr std::uint8_t kAzimuthState = 50, kAzimuthMove = 37;

// The state on the diagnostics window and the azimuth adjustment window.
void Show_Azimuth_State(int s) {
    const std::size_t i = static_cast<std::size_t>(s);
    const std::uint8_t bits = TcpAzimuth.Azimuth_Status_Bits[i];
    const std::string angle = Sprintf("   %-.2f°", static_cast<double>(TcpAzimuth.Azimuth_Angle[i].load()));
    if (Diag) {
        (s == 0 ? Diag->AzPos_M : Diag->AzPos_S).SetCaption(angle);
        (s == 0 ? Diag->AzStatus_M : Diag->AzStatus_S).SetCaption(bits & 1 ? "NOT MOVING" : "MOVING");
        plat::CheckBox* const boxes[2][6] = {{&Diag->PosReach, &Diag->Driver, &Diag->Operating, &Diag->PosRef,
                                              &Diag->NegLimSW, &Diag->PosLimSW},
                                             {&Diag->PosReach_S, &Diag->Driver_S, &Diag->Operating_S,
                                              &Diag->PosRef_S, &Diag->NegLimSW_S, &Diag->PosLimSW_S}};
        for (int b = 0; b < 6; ++b) boxes[i][b]->SetChecked((bits >> b) & 1);
    }
    if (AzimuthAdjustment && AzimuthAdjustment->Selected_MS == s) AzimuthAdjustment->Azi.SetCaption(angle);
}

// The reader of a code-50 reply: the status bits and the angle, all or nothing.
bool Read_Azimuth_State(int s, const std::uint8_t* body, int length) {
    PayloadReader r(body, length);
    const std::uint8_t bits = r.U8();
    const float angle = r.F32();
    if (!r.Ok() || !std::isfinite(angle)) return false;
    const std::size_t i = static_cast<std::size_t>(s);
    TcpAzimuth.Azimuth_Status_Bits[i] = bits;
    TcpAzimuth.Azimuth_Angle[i] = angle;
    RAD.Local_Azimuth_Status[i] = bits;
    plat::MainThread::Post([s] { Show_Azimuth_State(s); });
    return true;
}
}  // namespace

TAziEtherCombine::TAziEtherCombine(bool createSuspended, int slot)
    : TEtherCombine(slot,
                    slot == 0 ? "Master_TCP_IP_Azi_Combine_Thread" : "Slave_TCP_IP_Azi_Combine_Thread") {
    if (!createSuspended) Start();
}

bool TAziEtherCombine::Poll_State(int slot, bool wait) {
    auto reader = [slot](const std::uint8_t* body, int length) {
        return Read_Azimuth_State(slot, body, length);
    };
    if (!wait) return tcp_exchange::Post(slot, kAzimuthState, {}, reader);
    return tcp_exchange::Post_And_Wait(slot, kAzimuthState, {}, reader);
}

bool TAziEtherCombine::Send_Target(int slot, float target) {
    if (slot != 0 && slot != 1) return false;
    ETHCOM.Tcp_Azimuth_Target[static_cast<std::size_t>(slot)] = target;
    return tcp_exchange::Post_And_Wait(slot, kAzimuthMove, {}, {});
}

bool TAziEtherCombine::Reached(int slot, float target, float tolerance) {
    const std::size_t i = static_cast<std::size_t>(slot & 1);
    return (TcpAzimuth.Azimuth_Status_Bits[i] & 1) != 0 &&
           std::fabs(target - TcpAzimuth.Azimuth_Angle[i].load()) <= tolerance + 1e-4f;
}

void TAziEtherCombine::Begin(std::uint8_t mode, float) {
    // Posted once the client is idle (the wait of the exchange): the state before the move.
    Poll(true);
    const std::size_t i = static_cast<std::size_t>(Slot);
    if (mode == Random_Move)
        Target = static_cast<float>(std::uniform_int_distribution<int>(0, 9999)(random_) % 360);
    else
        Target = ETHCOM.Combined_Azimuth_Target[i].load();
    Send_Target(Slot, Target);
    if (mode == Random_Move) Show_Target();
}

void TAziEtherCombine::Show_Target() {
    Status_Text = Sprintf("   %-.1f°", static_cast<double>(Target.load()));
    const int s = Slot;
    Synchronize([s, text = Status_Text] {
        if (Diag) Diag->Positioner[s].AziTarget->SetText(text);
    });
}

void TAziEtherCombine::Finish(bool arrived) {
    const int s = Slot;
    const std::string message = arrived ? std::string() : Time_Out_Text("azimuth");
    Synchronize([s, message] {
        if (Diag) Diag->Azimuth_Sequence_Ended(s);
        if (!message.empty() && Form1) Form1->StatusBar1.SetPanelText(0, message);
    });
    ETHCOM.Azi_Move_Done[static_cast<std::size_t>(s)] = 1;
}
