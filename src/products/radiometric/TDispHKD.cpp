/*
 * Serves housekeeping and level-0 samples on two threads, each with its own gate, wake event and
 * request byte, so neither waits for the other's gate. Both clear their requests atomically before
 * storing. Housekeeping is shown once stored; a level-0 sample ends with its storing.
 */
#include "products/radiometric/TDispHKD.h"

#include <atomic>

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
    // A bit set after this exchange is kept for the next sample.
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(w.Sample_Requests).exchange(0);
    w.Store_Sample(w.Delivered, requests);
    Display_Step(Product::HKD, Sample_Step::Sample, requests);
}

void TDispHKD::Redraw_Panel() {
    Display_Step(Product::HKD, Sample_Step::Redraw_Panel);
}

void TDispHKD::Relayout() {
    Display_Step(Product::HKD, Sample_Step::Relayout);
}

TDispLV0::TDispLV0()
    : Live_Display_Thread("Display_LV0_Samples_Thread", HKDWin.DispFlagsLV0, HKDWin.hStartDispLV0,
                          HKDWin.hSyncDispLV0, LV0_Gate_Mirror) {}

void TDispLV0::New_Sample() {
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(HKDWin.LV0_Requests).exchange(0);
    HKDWin.Store_LV0(HKDWin.LV0, requests);
}
