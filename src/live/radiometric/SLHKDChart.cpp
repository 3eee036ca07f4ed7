#include "live/radiometric/SLHKDChart.h"

#include "live/radiometric/HKDCharts.h"
#include "live/radiometric/TSLHKDWin.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/SLHKDWindow.h"

namespace {

// The time-range choice waits for a few samples to choose from.
constexpr std::int32_t Span_Choice_From = 5;

// Whether the sample begins the charts anew, seen before it is kept (the slave's display thread's
// own: both steps of one sample run on it, one after the other).
bool gEmpty = false;

void Before_Store(live::Live_Display_Thread& thread, std::uint8_t requests) {
    gEmpty = SlaveHKDWin.HistCount < 0 || (requests & hkd::Take_Restart);
    // The window is made on the main thread at the slave's first sample (a run without a slave
    // never makes it), before the sample is kept: its creation sets the charts' range as the
    // start would have. A creation that failed has been shown; the samples are kept without it.
    if (SLHKDWin && !SLHKDWin.Created())
        thread.Synchronize([] {
            try {
                SLHKDWin.Obtain();
            } catch (const plat::Form_Creation_Failed&) {
            }
        });
}

void Show_Sample(live::Live_Display_Thread& thread) {
    SLHKDWindow& w = SlaveHKDWin;
    if (!SLHKDWin.Created() || !w.SampleValid) return;
    // The window's controls and surfaces live as long as the program; only the drawing that
    // touches them waits for the main thread.
    hkd_charts::Display d = SLHKDWin->Slave_Display();
    const hkd_charts::Sample_Step step = hkd_charts::Prepare_Sample(d);
    if (thread.Stopping()) return;
    const bool empty = gEmpty;
    thread.Synchronize([&w, &d, &step, empty] {
        if (!SLHKDWin) return;
        if (empty) SLHKDWin->draw_chart();
        hkd_charts::Show_Sample(d, step);
        if (w.HistCount > Span_Choice_From) SLHKDWin->TempsCB.SetEnabled(true);
    });
}

void Redraw_Panel(live::Live_Display_Thread& thread) {
    if (!SLHKDWin.Created() || SlaveHKDWin.HistCount < 0) return;
    hkd_charts::Display d = SLHKDWin->Slave_Display();
    const hkd_charts::Rendered rendered = hkd_charts::Render_Charts(d);
    if (!thread.Stopping()) thread.Synchronize([&d, &rendered] { hkd_charts::Show_Rendered(d, rendered); });
}

}  // namespace

void Show_Slave_HKD_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests) {
    if (!thread) return;
    switch (step) {
        case Sample_Step::Before_Store:
            Before_Store(*thread, requests);
            break;
        case Sample_Step::Sample:
            Show_Sample(*thread);
            break;
        case Sample_Step::Redraw_Panel:
            Redraw_Panel(*thread);
            break;
        default:
            break;
    }
}
