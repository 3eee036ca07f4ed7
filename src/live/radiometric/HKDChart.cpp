/*
 * Splits each housekeeping step between two threads. The display thread works out window, ranges
 * and pictures through hkd_charts and hands them over in one Synchronize call, inside which the
 * form's controls are changed. There the step is first recorded in the charts' notes and then
 * drawn or, on a hidden page, reported as missed. Show_HKD_Step chooses between the sample path
 * and the full redraw; Set_Span only moves the window and leaves the drawing to a later redraw.
 */
#include "live/radiometric/HKDChart.h"

#include <algorithm>

#include "live/charts/HiddenPageDrawing.h"
#include "live/radiometric/HKDCharts.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/SLHKDWindow.h"
#include "shell/TForm1.h"

HKD_Chart HKDChart(HKDWin, 2000, 290.0f, 300.0f, 0.1f);
HKD_Chart SlaveHKDChart(SlaveHKDWin, 1000, 250.0f, 320.0f, 0.03f);

HKD_Chart::HKD_Chart(Housekeeping_Store& store, std::int32_t win_end, float temp_min, float temp_max,
                     float stab_max)
    : Store(store), WinEnd(win_end), TempMin(temp_min), TempMax(temp_max), StabMax(stab_max) {}

bool HKD_Chart::Set_Span(std::int32_t span) {
    if (Store.HistCount <= 0 || span <= 0) return false;
    // HistCount is the index of the newest sample, so once the ring is full the oldest one sits in
    // the slot right after the newest.
    const std::int32_t oldest =
        Store.HistCount < hkd::History_Size
            ? Store.TimeHist[0]
            : Store.TimeHist[static_cast<std::size_t>((Store.HistCount + 1) % hkd::History_Size)];
    WinEnd = Store.Current.Time + span / 10;
    WinStart = WinEnd - span;
    // A span of 1000 with the newest sample at 5000 gives 4100 to 5100; if the history begins at
    // 4500, the window becomes 4500 to 5500 and keeps its length.
    if (oldest > WinStart) {
        WinStart = oldest;
        WinEnd = WinStart + span;
    }
    return true;
}

namespace {

// The stored sample: the charts' step prepared on the thread, then shown in one main-thread call
// with the sample indicator.
void Show_Sample(live::Live_Display_Thread& thread, std::uint8_t requests) {
    HKDWindow& w = HKDWin;
    const bool restart = (requests & hkd::Take_Restart) != 0;
    hkd_charts::Display d = hkd_charts::Master_Display();
    hkd_charts::Sample_Step step;
    if (w.SampleValid) step = hkd_charts::Prepare_Sample(d);
    if (thread.Stopping()) return;
    // The locals are captured by reference, so this relies on Synchronize returning only after the
    // lambda has run.
    thread.Synchronize([&w, &d, &step, restart] {
        if (!Form1) return;
        // The clearing must precede Note_Step, which then corrects the notes so that this sample
        // still counts as drawn after it.
        if (restart) HKDChart.draw_chart(0);
        plat::Panel& samples = Form1->HKD_Samples;
        samples.SetColor(w.SampleValid ? plat::colors::HighlightText : plat::colors::Red);
        if (!w.SampleValid) return;
        hkd_charts::Note_Step(d, step);
        if (hidden_pages::Housekeeping_Shown()) {
            hkd_charts::Show_Sample(d, step);
        } else if (step.Drawn) {
            // The text panels are kept current on a hidden page too; only the chart pictures wait.
            hkd_charts::Show_Panels(d);
            hidden_pages::Housekeeping_Missed();
        }
    });
}

// Full redraw of every chart from the history: rendered here, shown in one main-thread call.
void Redraw_All(live::Live_Display_Thread& thread) {
    if (HKDWin.HistCount < 0) return;
    hkd_charts::Display d = hkd_charts::Master_Display();
    const hkd_charts::Rendered rendered = hkd_charts::Render_Charts(d);
    if (thread.Stopping()) return;
    thread.Synchronize([&d, &rendered] {
        hkd_charts::Note_Rendered(d, rendered);
        if (hidden_pages::Housekeeping_Shown())
            hkd_charts::Show_Rendered(d, rendered);
        else
            hidden_pages::Housekeeping_Missed();
    });
}

}  // namespace

void Show_HKD_Step(Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests) {
    if (!thread) return;
    switch (step) {
        case Sample_Step::Sample:
            Show_Sample(*thread, requests);
            break;
        // The page's layout re-creates the surfaces at the new size before it asks: one redraw at
        // the new geometry serves.
        case Sample_Step::Redraw_Panel:
        case Sample_Step::Relayout:
            Redraw_All(*thread);
            break;
        default:
            break;
    }
}
