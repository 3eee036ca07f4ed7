/*
 * Execute selects the channel on the main thread, runs the serial or the TCP/IP sweep, and reduces
 * the filled Samples and Real_Azimuth to one misalignment. Both sweeps store by Step_Index and
 * read the signal through Channel_Values, which points into the thread's own Rec1_Values or
 * Rec2_Values, so Select_Channel must have succeeded before a sweep starts. The display callbacks
 * take no arguments: the thread sets the members they read and then calls Synchronize. Whatever
 * the outcome, Scan_Finished comes last and gives the window its controls back.
 */
#include "diagnostics/AziAdjustScan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "acquisition/AstroPositions.h"
#include "acquisition/PayloadReader.h"
#include "base/MessageTexts.h"
#include "base/TextFormat.h"
#include "base/TextTable.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "diagnostics/TDiag.h"
#include "link/PayloadWriter.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "shell/TOKMess.h"
#include "tcp/EthernetCom.h"
#include "tcp/TAziEtherCombine.h"
#include "tcp/TElevEtherCombine.h"
#include "tcp/TcpExchange.h"

namespace mt = message_text;

namespace {

constexpr int kPollMs = 100;
// How near its target the positioner must report itself at each step, degrees.
constexpr float kStepTolerance = 0.1f;
// How long the radiometer's time read before a sweep over TCP/IP may take.
constexpr std::uint32_t kTimeReadMs = 10000;
constexpr std::uint8_t kNoiseDiode = 35, kChannelValues = 118;
// The channel values of a code-118 reply.
constexpr int kChannelBlock = 14;

// Corrects by one turn at most, so the input must lie from -360 to just under 720 degrees: -3
// becomes 357 and 365 becomes 5.
float Wrapped(float azimuth) {
    if (azimuth < 0.0f) return azimuth + 360.0f;
    if (azimuth >= 360.0f) return azimuth - 360.0f;
    return azimuth;
}

constexpr int kCancelled = 449;  // "Scan terminated by user!..."
constexpr int kNoPeak = mt::Azi_No_Peak;
constexpr int kNoSample = mt::Azi_No_Sample;
constexpr int kNoPosition = mt::Azi_No_Position;
constexpr int kNoValues = mt::Azi_No_Values;
constexpr int kNoChannel = mt::Azi_No_Channel;

// The pointer is dereferenced unchecked, so RAD.Link_Clock must be set before a scan runs.
LinkClock& Clock() {
    return *RAD.Link_Clock.load();
}

}  // namespace

// A slot other than 1 counts as 0. Steps is clamped to 1..MaxSteps because it bounds every index
// into Samples and Real_Azimuth.
AziAdjustScan::AziAdjustScan(bool create_suspended, int slot, float span, int steps)
    : Scan_MS(slot == 1 ? 1 : 0), Steps(std::clamp(steps, 1, MaxSteps)), Span(span) {
    (void)create_suspended;  // threads are always created suspended here; Start runs them
}

std::optional<float> AziAdjustScan::Find_Misalignment(int n, const float* s, const float* real, float span) {
    float max = 0.0f;
    int p = -1;
    for (int k = 0; k < n; ++k)
        if (s[k] > max) {
            max = s[k];
            p = k;
        }
    if (p < 0) return std::nullopt;
    // A single step has no gap to divide by; its width of 0 leaves only the start position below.
    const float width = n > 1 ? span / static_cast<float>(n - 1) : 0.0f;
    // The positioner's azimuth at the peak is rebuilt, not measured: the sweep starts half a span
    // before the Sun's azimuth of step 0 and advances evenly. With span 10, 11 steps, real[0] =
    // 180 and the peak at p = 7, a = 180 - 5 + 7 = 182; if real[7] is 180.3, the misalignment is
    // -1.7.
    const float a = real[0] - span * 0.5f + static_cast<float>(p) * width;
    return real[p] - a;
}

void AziAdjustScan::Execute() {
    SetName(Scan_MS == 0 ? "MASTER_Azimuth_Adjustment_Thread" : "SLAVE_Azimuth_Adjustment_Thread");
    bool channel = false;
    // The local result is filled by reference and read on the next lines, so this relies on
    // Synchronize returning only after the callback has run.
    Synchronize([this, &channel] { channel = Select_Channel(); });
    bool done = false;
    if (!channel) {
        Synchronize([this] { Notice(Program_Text(kNoChannel)); });
    } else {
        done = ETHCOM.Use_TCP[static_cast<std::size_t>(Scan_MS)] ? Tcp_Sweep() : Serial_Sweep();
    }
    if (done) {
        Clock().Pause(kPollMs);
        // Over TCP/IP the Sun's true azimuth of every step was taken as the step was made.
        if (!ETHCOM.Use_TCP[static_cast<std::size_t>(Scan_MS)]) Get_Real_Azimuth_Array();
        const std::optional<float> m = Find_Misalignment(Steps, Samples, Real_Azimuth, Span);
        if (m) {
            Misalignment = *m;
            Synchronize([this] {
                if (AzimuthAdjustment) AzimuthAdjustment->Show_Misalignment(Misalignment);
            });
        } else {
            Synchronize([this] { Notice(Program_Text(kNoPeak)); });
        }
    }
    Synchronize([this] { Scan_Finished(); });
}

// Runs on the main thread because it reads the window's controls. Receiver 1 is searched first, so
// a frequency present in both receivers selects receiver 1's channel.
bool AziAdjustScan::Select_Channel() {
    if (!AzimuthAdjustment) return false;
    TAzimuthAdjustment& w = *AzimuthAdjustment;
    w.CANCEL.SetEnabled(true);
    const int item = w.Rec.ItemIndex();
    if (item < 0) return false;
    const std::string text = w.Rec.Item(item);
    // strtod takes the leading number and ignores any text after it.
    const double f = std::strtod(text.c_str(), nullptr);
    // The list shows the frequencies rounded to 10 MHz: a channel listed with more digits is
    // found by its text when no frequency lies within 1 MHz.
    auto find = [&](const float* freqs, int count) {
        int found = -1;
        for (int i = 0; i < count && i < MaxChannels; ++i)
            if (std::fabs(f - freqs[i]) < 0.001) found = i;
        // Example: a channel of 22.234 is listed as "22.23", which is 0.004 away and misses the
        // first pass; formatted with two digits both read "22.23" and match here.
        if (found < 0)
            for (int i = 0; i < count && i < MaxChannels; ++i)
                if (Sprintf("%-.2f", static_cast<double>(freqs[i])) == Sprintf("%-.2f", f)) found = i;
        return found;
    };
    const std::size_t s = static_cast<std::size_t>(Scan_MS);
    int k = find(RAD.Rec1_Frequencies[s], RAD.Rec1_Channels[s]);
    if (k >= 0) {
        Channel_Index = k;
        // Each new sample is copied into the same array, so this pointer stays good for the whole
        // scan.
        Channel_Values = Rec1_Values;
        return true;
    }
    k = find(RAD.Rec2_Frequencies[s], RAD.Rec2_Channels[s]);
    if (k < 0) return false;
    Channel_Index = k;
    Channel_Values = Rec2_Values;
    return true;
}

bool AziAdjustScan::Serial_Sweep() {
    if (!Start_Scan()) {
        Routine_Text = "AziAdjustScan::Start_Scan()";
        Synchronize([this] { Show_Communication_Error(); });
    }
    for (Step_Index = 0; Step_Index < Steps; ++Step_Index) {
        // The instrument reports each step's sample when it has it; a step that never comes ends
        // the scan instead of polling for ever.
        const std::int64_t begun = Clock().Now_ms();
        bool stalled = false;
        // Wait_For_HandShake goes first in the condition, so each step asks the instrument at
        // least once. The cancel flag is only read here; it is cleared further down, where the
        // scan acts on it.
        while (Wait_For_HandShake() && !AzimuthAdjustment->Cancel_Requested && !Terminated()) {
            if (Clock().Now_ms() - begun >= SampleWaitMs) {
                stalled = true;
                break;
            }
            Clock().Pause(kPollMs);
        }
        // Stored before the end conditions are looked at, so a sample that arrived together with a
        // cancel is still plotted.
        if (Sample_Valid) {
            Samples[Step_Index] = Channel_Values[Channel_Index];
            Synchronize([this] { Plot_Sample(); });
        }
        // The program ends: the instrument is let out of its loop, and nothing more is shown.
        if (Terminated()) {
            Exit_Scan_Loop();
            return false;
        }
        // Reads and clears the request in one operation, so it is acted on once and does not
        // linger for a later scan.
        if (AzimuthAdjustment->Cancel_Requested.exchange(false)) {
            Exit_Scan_Loop();
            Synchronize([this] { Show_Scan_Cancelled(); });
            return false;
        }
        if (stalled) {
            Exit_Scan_Loop();
            Synchronize([this] { Notice(Program_Text(kNoSample)); });
            return false;
        }
    }
    return true;
}

bool AziAdjustScan::Tcp_Sweep() {
    const std::size_t s = static_cast<std::size_t>(Scan_MS);
    // The radiometer's time first, through the utility thread when it runs.
    if (RAD.Utility[s] && RAD.hUtilityQueueEmpty[s].Wait(kTimeReadMs) == plat::WaitResult::Signaled) {
        // Reset before posting, so that the second wait is for this command and not satisfied by
        // the earlier signal.
        RAD.hUtilityQueueEmpty[s].Reset();
        RAD.Post_Utility_Command(1, Scan_MS);
        RAD.hUtilityQueueEmpty[s].Wait(kTimeReadMs);
    }
    // Steps include both ends of the range: span 10 in 11 steps gives 1 degree. With one step the
    // width is added only after that step and moves nothing.
    const float width = Steps > 1 ? Span / static_cast<float>(Steps - 1) : 0.1f;
    // Both noise diodes off, so that only the sky is seen.
    for (int receiver = 1; receiver <= 2; ++receiver) {
        // The slot has a single receiver and state pair, so the second receiver is written only
        // after the first exchange has returned.
        ETHCOM.Tcp_ND_Receiver[s] = receiver;
        ETHCOM.Tcp_ND_State[s] = 0;
        tcp_exchange::Post_And_Wait(Scan_MS, kNoiseDiode, {}, {});
    }
    float el = 0.0f, az = 0.0f;
    Sun_Position(&el, &az);
    // x runs on unwrapped and only the target is wrapped, which carries the sweep across north:
    // with the Sun at 2 degrees and span 10, x goes from -3 to 7 while the targets go 357, 358,
    // 359, 0 and on to 7.
    float x = az - Span * 0.5f;
    Target_Azimuth = Wrapped(x);
    Target_Elevation = el;
    // The long travel to the start is made before the loop; step 0 then asks for the same azimuth
    // with a fresh elevation.
    if (!Go_To_Position()) {
        Synchronize([] { Notice(Program_Text(kNoPosition)); });
        return false;
    }
    for (Step_Index = 0; Step_Index < Steps; ++Step_Index) {
        // A cancel is looked at here, between steps; one made during a move takes effect when that
        // step is over.
        if (AzimuthAdjustment->Cancel_Requested.exchange(false)) {
            Synchronize([this] { Show_Scan_Cancelled(); });
            return false;
        }
        if (Terminated()) return false;
        // The elevation follows the Sun; the azimuth sweeps the range fixed at the start.
        Sun_Position(&el, &az);
        Target_Azimuth = Wrapped(x);
        Target_Elevation = el;
        if (!Go_To_Position()) {
            Synchronize([] { Notice(Program_Text(kNoPosition)); });
            return false;
        }
        Real_Azimuth[Step_Index] = az;
        if (!Get_Channel_Values()) {
            Synchronize([] { Notice(Program_Text(kNoValues)); });
            return false;
        }
        Samples[Step_Index] = Channel_Values[Channel_Index];
        Synchronize([this] { Plot_Sample(); });
        x += width;
    }
    return true;
}

// Arrival needs both axes: the elevation at rest and the azimuth within kStepTolerance of its
// target. The time limit starts before the targets are sent, so sending them counts towards it.
bool AziAdjustScan::Go_To_Position() {
    const std::size_t s = static_cast<std::size_t>(Scan_MS);
    ETHCOM.Combined_Azimuth_Target[s] = Target_Azimuth;
    const std::int64_t begun = Clock().Now_ms();
    const int limit = TEtherCombine::Poll_Limit_Ms;
    TAziEtherCombine::Send_Target(Scan_MS, Target_Azimuth);
    TElevEtherCombine::Send_Target(Scan_MS, Target_Elevation);
    Clock().Pause(kPollMs);
    Read_Back_Position();
    auto arrived = [this] {
        return TElevEtherCombine::Resting(Scan_MS) &&
               TAziEtherCombine::Reached(Scan_MS, Target_Azimuth, kStepTolerance);
    };
    while (!arrived()) {
        if (Terminated() || Clock().Now_ms() - begun >= limit) return false;
        Clock().Pause(kPollMs);
        Read_Back_Position();
    }
    // Once more after a pause, so that the sample is taken from a positioner at rest.
    Clock().Pause(kPollMs);
    Read_Back_Position();
    return true;
}

// The polls go first; the slot's shared angles are then copied into the members that Show_Position
// reads on the main thread.
void AziAdjustScan::Read_Back_Position() {
    const std::size_t s = static_cast<std::size_t>(Scan_MS);
    TElevEtherCombine::Poll_State(Scan_MS, true);
    TAziEtherCombine::Poll_State(Scan_MS, true);
    Pos_Elevation = RAD.Elevation_Angle[s];
    Pos_Azimuth = TcpAzimuth.Azimuth_Angle[s];
    Synchronize([this] { Show_Position(); });
}

bool AziAdjustScan::Get_Channel_Values() {
    const std::size_t s = static_cast<std::size_t>(Scan_MS);
    const int n1 = RAD.Rec1_Channels[s], n2 = RAD.Rec2_Channels[s];
    // The counts are checked against both tables: the reply's block and the thread's arrays.
    if (n1 < 0 || n2 < 0 || n1 > MaxChannels || n2 > MaxChannels || n1 + n2 > kChannelBlock) return false;
    float rec[2][MaxChannels]{};
    // Receiver 2's values follow directly after receiver 1's used ones, not at a fixed place: with
    // n1 = 5 and n2 = 6, block[0..4] and block[5..10] are taken and block[11..13] is ignored. The
    // whole block must still be present.
    auto reader = [&rec, n1, n2](const std::uint8_t* body, int length) {
        PayloadReader r(body, length);
        float block[kChannelBlock];
        for (float& v : block) v = r.F32();
        if (!r.Ok()) return false;
        std::copy(block, block + n1, rec[0]);
        std::copy(block + n1, block + n1 + n2, rec[1]);
        return true;
    };
    // The reader runs on the client thread while this one waits; one that did not run in time
    // is dropped and never touches the values.
    if (!tcp_exchange::Post_And_Wait(Scan_MS, kChannelValues, {}, reader)) return false;
    // Whole arrays are copied, so entries beyond the channel count become 0.
    std::copy(std::begin(rec[0]), std::end(rec[0]), Rec1_Values);
    std::copy(std::begin(rec[1]), std::end(rec[1]), Rec2_Values);
    return true;
}

// The lock is held across sending and receiving, which keeps a command and its reply together
// among all users of this lock. With a null reply nothing is read from the link.
bool AziAdjustScan::Exchange(const std::vector<std::uint8_t>& command, std::vector<std::uint8_t>* reply) {
    plat::Lock lock(RAD.csSerial[Scan_MS]);
    if (!RAD.Send_Frame(Scan_MS, command.data(), static_cast<int>(command.size()))) return false;
    if (!reply) return true;
    // Receive_Frame gets a bare pointer without a size, so the buffer has its full size beforehand
    // and is cut to the received length afterwards.
    reply->assign(FrameBufferSize, 0);
    int length = 0;
    if (!RAD.Receive_Frame(Scan_MS, reply->data(), length)) return false;
    reply->resize(static_cast<std::size_t>(std::clamp(length, 0, FrameBufferSize)));
    return true;
}

// A suspended link counts as success here; false means that the send itself failed.
bool AziAdjustScan::Start_Scan() {
    if (RAD.Com_Error_Countdown != 0) return true;
    payload::Bytes c = {'O', '2'};
    payload::Put_F32(c, Span);
    payload::Put_32(c, Steps);
    return Exchange(c, nullptr);
}

// False has three causes: a new sample, a failed exchange or a suspended link. Sample_Valid,
// cleared on entry, is set only for the first, so the caller must check it before using the
// values.
bool AziAdjustScan::Wait_For_HandShake() {
    Sample_Valid = false;
    if (RAD.Com_Error_Countdown != 0) return false;
    std::vector<std::uint8_t> reply;
    const std::size_t s = static_cast<std::size_t>(Scan_MS);
    const int n1 = RAD.Rec1_Channels[s], n2 = RAD.Rec2_Channels[s];
    bool ok = Exchange({'O', '3'}, &reply);
    PayloadReader r(reply.data(), static_cast<int>(reply.size()));
    std::uint8_t status = 0;
    float rec[2][MaxChannels]{};
    if (ok) {
        status = r.U8();
        // The reads must stay in the order of the reply: elevation, then azimuth, in tenths of a
        // degree, so a raw 453 is 45.3.
        const float el = r.I16() * 0.1f, az = r.I16() * 0.1f;
        // The reply is taken whole or not at all: a short one leaves the last sample as it was.
        for (int i = 0; i < n1; ++i) {
            // Read even when there is no room to store it, so that the reader stays in step: with
            // n1 = 12 the last two values are dropped and receiver 2 still starts at its own first
            // value.
            const float v = r.U16() * 0.0001f;
            if (i < MaxChannels) rec[0][i] = v;
        }
        for (int i = 0; i < n2; ++i) {
            const float v = r.U16() * 0.0001f;
            if (i < MaxChannels) rec[1][i] = v;
        }
        ok = r.Ok();
        if (ok) {
            Pos_Elevation = el;
            Pos_Azimuth = az;
        }
    }
    if (!ok) {
        Routine_Text = "AziAdjustScan::Wait_For_HandShake()";
        Synchronize([this] { Show_Communication_Error(); });
        return false;
    }
    // Shown before the status is examined, so the display follows the positioner while a sample is
    // still pending.
    Synchronize([this] { Show_Position(); });
    if (status == 0) return true;
    std::copy(std::begin(rec[0]), std::end(rec[0]), Rec1_Values);
    std::copy(std::begin(rec[1]), std::end(rec[1]), Rec2_Values);
    Sample_Valid = true;
    return false;
}

bool AziAdjustScan::Get_Real_Azimuth_Array() {
    if (RAD.Com_Error_Countdown != 0) return false;
    std::vector<std::uint8_t> reply;
    bool ok = Exchange({'O', '4'}, &reply);
    if (ok) {
        PayloadReader r(reply.data(), static_cast<int>(reply.size()));
        // Decoded into a local array first, so a short reply leaves Real_Azimuth untouched. The
        // unit is a tenth of a degree: 1805 is 180.5.
        float real[MaxSteps]{};
        for (int k = 0; k < Steps; ++k) real[k] = r.U16() * 0.1f;
        ok = r.Ok();
        if (ok) std::copy(real, real + Steps, Real_Azimuth);
    }
    if (!ok) {
        Routine_Text = "AziAdjustScan::Get_Real_Azimuth_Array()";
        Synchronize([this] { Show_Communication_Error(); });
    }
    return ok;
}

// Called when a serial sweep ends early. No reply is awaited; a failed send is only reported,
// since the scan is ending anyway.
void AziAdjustScan::Exit_Scan_Loop() {
    if (RAD.Com_Error_Countdown != 0) return;
    if (Exchange({'O', '6'}, nullptr)) return;
    Routine_Text = "AziAdjustScan::Exit_Scan_Loop()";
    Synchronize([this] { Show_Communication_Error(); });
}

// ---- Main-thread callbacks

void AziAdjustScan::Show_Position() {
    const std::string el = Sprintf("%6.2f\xC2\xB0", static_cast<double>(Pos_Elevation));
    const std::string az = Sprintf("%6.2f\xC2\xB0", static_cast<double>(Pos_Azimuth));
    if (Form1) {
        TForm1& f = *Form1;
        (Scan_MS == 0 ? f.MElev : f.SElev).SetCaption(el);
        (Scan_MS == 0 ? f.MAzi : f.SAzi).SetCaption(az);
        // The master's position has a second pair of captions on the main form.
        if (Scan_MS == 0) {
            f.IElev.SetCaption(el);
            f.IAzi.SetCaption(az);
        }
    }
    if (Diag) {
        (Scan_MS == 0 ? Diag->StepPosition_M : Diag->StepPosition_S).SetCaption(el);
        (Scan_MS == 0 ? Diag->AzPos_M : Diag->AzPos_S).SetCaption(az);
    }
    if (AzimuthAdjustment) {
        AzimuthAdjustment->Elev.SetCaption(el);
        AzimuthAdjustment->Azi.SetCaption(az);
    }
}

void AziAdjustScan::Show_Communication_Error() {
    // The routine text carries its brackets already.
    RAD.Report_Comm_Error(Routine_Text.substr(0, Routine_Text.size() - 2));
}

// Step_Index and Samples are the thread's live members, so the sweep must not advance until this
// callback has returned.
void AziAdjustScan::Plot_Sample() {
    if (AzimuthAdjustment) AzimuthAdjustment->Plot_Scan_Samples(Step_Index, Samples);
}

void AziAdjustScan::Show_Scan_Cancelled() {
    Notice(Program_Text(kCancelled));
}

void AziAdjustScan::Scan_Finished() {
    if (!AzimuthAdjustment) return;
    TAzimuthAdjustment& w = *AzimuthAdjustment;
    w.AziScanSpan.SetEnabled(true);
    w.StartScan.SetEnabled(true);
    if (w.Visible()) w.SunPos.SetEnabled(true);
    w.CANCEL.SetEnabled(false);
    // Cleared only while it still names this scan, so the window keeps no pointer to a finished
    // thread and a different scan's pointer is not lost.
    if (w.Scan_Thread == this) w.Scan_Thread = nullptr;
}

void AziAdjustScan::Notice(const std::string& text) {
    if (OKMess) OKMess->PMess(text);
}
