/*
 * Stores each housekeeping sample and brings it to the charts, dividing the work between a display
 * thread and the main thread. Storing, preparing a step and rendering whole charts happen on the
 * thread; controls are touched inside one synchronised call per sample or redraw. While the
 * housekeeping page is not shown, its drawing is noted as missed. The LV0 thread only stores its
 * samples.
 */
#include "live/radiometric/TDispHKD.h"

#include <atomic>

#include "live/charts/HiddenPageDrawing.h"
#include "live/radiometric/HKDCharts.h"
#include "shell/TForm1.h"

namespace {
// Indexes of HKDWin's idle gates among the main window's gate mirrors.
constexpr int HKD_Gate_Mirror = 4;
constexpr int LV0_Gate_Mirror = 3;
}  // namespace

TDispHKD::TDispHKD()
    : Live_Display_Thread("Display_HKD_Samples_Thread", HKDWin.DispFlags, HKDWin.hStartDispHKD,
                          HKDWin.hSyncDispHKD, HKD_Gate_Mirror) {}

void TDispHKD::New_Sample() {
    HKDWindow& w = HKDWin;
    // Taking and clearing the bits in one atomic step keeps a request that arrives just afterwards
    // for the next sample.
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(w.Sample_Requests).exchange(0);
    w.Store_Sample(w.Delivered, requests);
    const bool restart = (requests & hkd::Take_Restart) != 0;
    hkd_charts::Display d = hkd_charts::Master_Display();
    hkd_charts::Sample_Step step;
    if (w.SampleValid) step = hkd_charts::Prepare_Sample(d);
    // Tested after the store, so a sample already taken is kept and only its display is dropped.
    if (Stopping()) return;
    Synchronize([&w, &d, &step, restart] {
        if (!Form1) return;
        // Comes before the validity test: the request bit is already cleared, so a refused sample
        // would otherwise lose the restart.
        if (restart) w.draw_chart(0);
        plat::Panel& samples = Form1->HKD_Samples;
        samples.SetColor(w.SampleValid ? plat::colors::HighlightText : plat::colors::Red);
        if (!w.SampleValid) return;
        hkd_charts::Note_Step(d, step);
        if (hidden_pages::Housekeeping_Shown()) {
            hkd_charts::Show_Sample(d, step);
        } else if (step.Drawn) {
            hkd_charts::Show_Panels(d);
            hidden_pages::Housekeeping_Missed();
        }
    });
}

void TDispHKD::Redraw_All() {
    if (HKDWin.HistCount < 0) return;
    hkd_charts::Display d = hkd_charts::Master_Display();
    const hkd_charts::Rendered rendered = hkd_charts::Render_Charts(d);
    if (Stopping()) return;
    Synchronize([&d, &rendered] {
        hkd_charts::Note_Rendered(d, rendered);
        if (hidden_pages::Housekeeping_Shown())
            hkd_charts::Show_Rendered(d, rendered);
        else
            hidden_pages::Housekeeping_Missed();
    });
}

void TDispHKD::Redraw_Panel() {
    // A request for one panel redraws all the charts.
    Redraw_All();
}

// The page's layout re-creates the surfaces at the new size before it asks: one redraw at the
// new geometry serves.
void TDispHKD::Relayout() {
    Redraw_All();
}

TDispLV0::TDispLV0()
    : Live_Display_Thread("Display_LV0_Samples_Thread", HKDWin.DispFlagsLV0, HKDWin.hStartDispLV0,
                          HKDWin.hSyncDispLV0, LV0_Gate_Mirror) {}

void TDispLV0::New_Sample() {
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(HKDWin.LV0_Requests).exchange(0);
    HKDWin.Store_LV0(HKDWin.LV0, requests);
}
