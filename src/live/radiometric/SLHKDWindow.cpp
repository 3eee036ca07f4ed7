#include "live/radiometric/SLHKDWindow.h"

#include <atomic>

#include "files/TemporaryFiles.h"
#include "live/radiometric/HKDCharts.h"
#include "live/radiometric/TSLHKDWin.h"

SLHKDWindow SlaveHKDWin;

namespace {
// Index of SlaveHKDWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 12;
// The time-range choice waits for a few samples to choose from.
constexpr std::int32_t Span_Choice_From = 5;
}  // namespace

SLHKDWindow::SLHKDWindow() : Housekeeping_Store(TMP_SLHKD, ".SL.HKD") {
    // The slave's files follow the master's file periods.
    Await_Master_Period = 1;
    WinEnd = 1000;
    TempMin = 250.0f;
    TempMax = 320.0f;
    StabMax = 0.03f;
}

void SLHKDWindow::Store_Sample(const HKD_Values& v, std::uint8_t requests) {
    plat::Lock lock(Period_Lock);
    Keep_Sample(v, requests);
}

TDispSLHKD::TDispSLHKD(bool createSuspended)
    : Live_Display_Thread("Display_Slave_HKD_Samples_Thread", SlaveHKDWin.DispFlags,
                          SlaveHKDWin.hStartDispHKD, SlaveHKDWin.hSyncDispHKD, Gate_Mirror) {
    if (!createSuspended) Start();
}

void TDispSLHKD::New_Sample() {
    SLHKDWindow& w = SlaveHKDWin;
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(w.Sample_Requests).exchange(0);
    const bool empty = w.HistCount < 0 || (requests & hkd::Take_Restart);
    // The window is made on the main thread at the slave's first sample (a run without a slave
    // never makes it), before the sample is kept: its creation sets the charts' range as the
    // start would have. A creation that failed has been shown; the samples are kept without it.
    if (SLHKDWin && !SLHKDWin.Created())
        Synchronize([] {
            try {
                SLHKDWin.Obtain();
            } catch (const plat::Form_Creation_Failed&) {
            }
        });
    w.Store_Sample(w.Delivered, requests);
    if (!SLHKDWin.Created() || !w.SampleValid) return;
    // The window's controls and surfaces live as long as the program; only the drawing that
    // touches them waits for the main thread.
    hkd_charts::Display d = SLHKDWin->Slave_Display();
    const hkd_charts::Sample_Step step = hkd_charts::Prepare_Sample(d);
    if (Stopping()) return;
    Synchronize([&w, &d, &step, empty] {
        if (!SLHKDWin) return;
        if (empty) SLHKDWin->draw_chart();
        hkd_charts::Show_Sample(d, step);
        if (w.HistCount > Span_Choice_From) SLHKDWin->TempsCB.SetEnabled(true);
    });
}

void TDispSLHKD::Redraw_Panel() {
    if (!SLHKDWin.Created() || SlaveHKDWin.HistCount < 0) return;
    hkd_charts::Display d = SLHKDWin->Slave_Display();
    const hkd_charts::Rendered rendered = hkd_charts::Render_Charts(d);
    if (!Stopping()) Synchronize([&d, &rendered] { hkd_charts::Show_Rendered(d, rendered); });
}
