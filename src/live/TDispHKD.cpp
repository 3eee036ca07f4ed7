/*
 * Runs the two housekeeping display threads, which store first and, for TDispHKD only, show
 * afterwards. Work on the form goes through Synchronize, while storing stays on the display
 * thread.
 */
#include "live/TDispHKD.h"

#include <atomic>

#include "live/HKDCharts.h"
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
    // Reading and clearing are one step, so a bit set after it is kept for the next sample.
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(HKDWin.Sample_Requests).exchange(0);
    HKDWin.Store_Sample(HKDWin.Delivered, requests);
    // The cleared chart must come before Show_Sample, or the new sample would be wiped again.
    if (requests & hkd::Take_Restart) Synchronize([] { HKDWin.draw_chart(0); });
    Synchronize([this] { Show_Sample(); });
}

void TDispHKD::Show_Sample() {
    if (!Form1) return;
    plat::Panel& samples = Form1->HKD_Samples;
    samples.SetColor(HKDWin.SampleValid ? plat::colors::HighlightText : plat::colors::Red);
    // An implausible sample only turns the panel red; the charts stay as they are.
    if (HKDWin.SampleValid) hkd_charts::Draw_Sample(HKDWin);
    samples.Repaint();
}

void TDispHKD::Redraw_Panel() {
    if (HKDWin.HistCount < 0) return;
    Synchronize([] { hkd_charts::Redraw_Charts(HKDWin); });
}

void TDispHKD::Relayout() {
    Redraw_Panel();
}

TDispLV0::TDispLV0()
    : Live_Display_Thread("Display_LV0_Samples_Thread", HKDWin.DispFlagsLV0, HKDWin.hStartDispLV0,
                          HKDWin.hSyncDispLV0, LV0_Gate_Mirror) {}

void TDispLV0::New_Sample() {
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(HKDWin.LV0_Requests).exchange(0);
    HKDWin.Store_LV0(HKDWin.LV0, requests);
}
