/*
 * A worker thread sleeps on the window's event and makes one pass each time it is set. A pass
 * copies the settings from the controls, starts or stops the detector stream to match the chosen
 * sources, polls the radiometers and fills one table of values per slot. The tables are added to
 * running sums kept in the window until DiagIntSeconds passes have gone by; then the average is
 * plotted, stored and shown. Access to the window's controls goes through Synchronize, while the
 * exchanges with the radiometers run on this thread.
 */
#include "diagnostics/TDiagLoop.h"

#include <algorithm>
#include <cstdlib>

#include "base/TextFormat.h"
#include "diagnostics/TDiag.h"
#include "link/Radiometer.h"

TDiagLoop::TDiagLoop(TDiag& diag) : diag_(diag) {
    SetName("Diagnostic_Loop_Thread");
}

void TDiagLoop::WakeForTerminate() {
    // Execute spends its idle time blocked in Wait, so it can notice termination only once the
    // event is set.
    diag_.Loop_Event.Set();
}

void TDiagLoop::Execute() {
    while (!Terminated()) {
        diag_.Loop_Event.Wait();
        // The window is going away: no pass may touch it any more.
        if (Terminated()) break;
        Pass();
        ++Passes_Done;
    }
}

void TDiagLoop::Take_Settings() {
    // A negative index, as when nothing is selected, becomes kind 0, which Fill skips.
    for (int s = 0; s < 4; ++s)
        Source_Kind[static_cast<std::size_t>(s)] =
            std::clamp(diag_.DiagSource[s]->ItemIndex(), 0, voltage::Kinds - 1);
    // Empty or non-numeric text gives 0, and Pass then returns before it polls anything.
    Max_Samples = std::atoi(diag_.DiagMaxSamp.Text().c_str());
    ND_Rec1_M = diag_.MADiagNDRec1.Checked();
    ND_Rec2_M = diag_.MADiagNDRec2.Checked();
    ND_Rec1_S = diag_.SLDiagNDRec1.Checked();
    ND_Rec2_S = diag_.SLDiagNDRec2.Checked();
    // At least 1, because Pass uses it both as modulus and as divisor.
    diag_.DiagIntSeconds = std::max(1, std::atoi(diag_.DiagIntTime.Text().c_str()));
}

void TDiagLoop::Switch_Detector_Stream() {
    const bool detector = std::any_of(Source_Kind.begin(), Source_Kind.end(), voltage::Is_Detector);
    const int slots = slave_ ? 2 : 1;
    // Commands go out only when the need for detector voltages changes, not on each pass. The flag
    // is shared with the window, whose FormClose also stops the stream and clears it.
    if (detector && diag_.Chan_Volts_Started == 0) {
        diag_.Chan_Volts_Started = 1;
        const bool nd[2][2] = {{ND_Rec1_M, ND_Rec2_M}, {ND_Rec1_S, ND_Rec2_S}};
        for (int ms = 0; ms < slots; ++ms) {
            RAD.start_Channel12_Volts(ms);
            RAD.set_ND(ms, 1, nd[ms][0] ? 1 : 0);
            RAD.set_ND(ms, 2, nd[ms][1] ? 1 : 0);
        }
    } else if (!detector && diag_.Chan_Volts_Started == 1) {
        diag_.Chan_Volts_Started = 0;
        for (int ms = 0; ms < slots; ++ms) RAD.stop_Channel12_Volts(ms);
    }
}

namespace {

// A slot's value of a source kind in the chart's unit (channel c for the detectors).
float Link_Value(std::int32_t kind, int ms, int c) {
    // Temperatures are scaled from kelvin by 0.01 and pressure from mbar by 0.001; Readout undoes
    // this. For example, 293.16 K is held as 2.9316 and shown as 20.0°C.
    switch (kind) {
        case 1:
            return RAD.Rec1_Detector_Voltages[ms][c];
        case 2:
            return RAD.Rec2_Detector_Voltages[ms][c];
        case 3:
            return RAD.Target_Temperature[static_cast<std::size_t>(ms)] * 0.01f;
        case 4:
            return RAD.Env_Temperature[static_cast<std::size_t>(ms)] * 0.01f;
        case 5:
            return RAD.Rec1_Temperature[static_cast<std::size_t>(ms)] * 0.01f;
        case 6:
            return RAD.Rec2_Temperature[static_cast<std::size_t>(ms)] * 0.01f;
        case 7:
            return RAD.Pressure[static_cast<std::size_t>(ms)] * 0.001f;
        // The link keeps the humidity in percent; the chart holds it divided by 100.
        case 8:
            return RAD.Rel_Humidity[static_cast<std::size_t>(ms)] * 0.01f;
        default:
            return 0;
    }
}

int Receiver_Channels(std::int32_t kind, int ms) {
    const int n = kind == 1 ? RAD.Rec1_Channels[static_cast<std::size_t>(ms)]
                            : RAD.Rec2_Channels[static_cast<std::size_t>(ms)];
    return std::clamp(n, 0, voltage::Channels);
}

// Detectors fill one column per channel, other sources only column 0. What is skipped keeps the
// zero set by Acquire_Values.
void Fill(const std::array<std::int32_t, 4>& kinds, int ms, float (&values)[4][10]) {
    for (int s = 0; s < 4; ++s) {
        const std::int32_t k = kinds[static_cast<std::size_t>(s)];
        if (k == 0) continue;
        const int n = voltage::Is_Detector(k) ? Receiver_Channels(k, ms) : 1;
        for (int c = 0; c < n; ++c) values[s][c] = Link_Value(k, ms, c);
    }
}

}  // namespace

void TDiagLoop::Acquire_Values() {
    std::fill(&Values_M[0][0], &Values_M[0][0] + 40, 0.0f);
    std::fill(&Values_S[0][0], &Values_S[0][0] + 40, 0.0f);
    const int slots = slave_ ? 2 : 1;
    for (int ms = 0; ms < slots; ++ms) {
        if (diag_.Chan_Volts_Started)
            RAD.Diagnostics_Monitoring(ms);
        else
            RAD.Diagnostics_Monitoring_No_Chan(ms);
    }
    Fill(Source_Kind, 0, Values_M);
    if (slave_) Fill(Source_Kind, 1, Values_S);
}

std::string TDiagLoop::Readout(std::int32_t kind, const float (&values)[4][10], int source, int channel,
                               int channels) {
    const float v = values[source][0];
    switch (kind) {
        case 1:
        case 2:
            if (channels <= 0) return "------";
            // A channel beyond the receiver's count falls back to the last one: with 8 channels,
            // index 9 reads index 7.
            return Sprintf("%6.4f V", values[source][std::clamp(channel, 0, channels - 1)]);
        case 3:
        case 4:
        case 5:
        case 6:
            return Sprintf("%5.1f°C", v * 100 - 273.16);
        case 7:
            return Sprintf("%6.1f mbar", v * 1000);
        case 8:
            return Sprintf("%5.1f", v * 100) + "%";
        default:
            return "------";
    }
}

void TDiagLoop::Show_Readouts() {
    TDiag& d = diag_;
    d.MADiagSamp.SetCaption(Sprintf("%d", d.DiagSampleCount));
    const int chans[2][2] = {{d.DiagChanRec1, d.DiagChanRec2}, {d.DiagChanRec1_S, d.DiagChanRec2_S}};
    for (int s = 0; s < 4; ++s) {
        const std::int32_t k = d.DiagSourceKind[static_cast<std::size_t>(s)];
        for (int ms = 0; ms < 2; ++ms) {
            // Without a slave its panels keep their last text, except that a source of kind 0 is
            // still set to dashes.
            if (ms == 1 && !slave_ && k != 0) continue;
            const int channel = k == 2 ? chans[ms][1] : chans[ms][0];
            const int channels = voltage::Is_Detector(k) ? Receiver_Channels(k, ms) : 1;
            d.Readout_Panel(ms, s).SetCaption(
                Readout(k, ms == 0 ? Values_M : Values_S, s, channel, channels));
        }
    }
    const std::int32_t t = d.DiagLastTime;
    // Seconds are split into hours, minutes and seconds: 3725 gives 01|02|05.
    d.MADiagMeasTime.SetCaption(Sprintf("%02d|%02d|%02d", t / 3600, t / 60 % 60, t % 60));
}

void TDiagLoop::Pass() {
    Synchronize([this] { Take_Settings(); });
    // Read once, so that all steps of this pass agree on whether there is a second slot.
    slave_ = RAD.Slave_Connected != 0;
    diag_.Loop_Busy = 1;
    // Nothing more once the limit is reached; the read-outs keep their last texts.
    if (diag_.DiagSampleCount >= std::min<std::int32_t>(Max_Samples, voltage::Capacity)) {
        diag_.Loop_Busy = 0;
        return;
    }
    Switch_Detector_Stream();
    Acquire_Values();
    const std::int32_t period = diag_.DiagIntSeconds;
    // With a period of 3, the first two passes only add to the sums; the third adds its own values
    // and divides by 3. A period of 1 yields a sample on every pass.
    if (++diag_.DiagSubSampleCount % period != 0) {
        for (int i = 0; i < 40; ++i) {
            (&diag_.DiagSums_M[0][0])[i] += (&Values_M[0][0])[i];
            if (slave_) (&diag_.DiagSums_S[0][0])[i] += (&Values_S[0][0])[i];
        }
        diag_.Loop_Busy = 0;
        return;
    }
    for (int i = 0; i < 40; ++i) {
        float& m = (&Values_M[0][0])[i];
        float& sm = (&diag_.DiagSums_M[0][0])[i];
        m = (sm + m) / static_cast<float>(period);
        sm = 0;
        if (!slave_) continue;
        float& v = (&Values_S[0][0])[i];
        float& ss = (&diag_.DiagSums_S[0][0])[i];
        v = (ss + v) / static_cast<float>(period);
        ss = 0;
    }
    diag_.DiagSubSampleCount = 0;
    // Drawing, storing and the read-outs run on the main thread, where every other use of the
    // recording runs (a reset, a file loaded, a redraw), so that none of them sees half a sample.
    Synchronize([this] {
        diag_.plot_new_sample(Values_M, Values_S);
        diag_.store_new_sample(Values_M, Values_S);
        Show_Readouts();
    });
    diag_.Loop_Busy = 0;
    // Reached only after a pass that completed an average, so the redraw already includes the new
    // sample.
    if (diag_.Redraw_Pending) {
        diag_.Redraw_Running = 1;
        Synchronize([this] { diag_.change_time_span(); });
        diag_.Redraw_Running = 0;
        diag_.Redraw_Pending = 0;
    }
}
