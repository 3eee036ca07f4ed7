#include "products/radiometric/SLHKDWindow.h"

#include <atomic>

#include "files/TemporaryFiles.h"

SLHKDWindow SlaveHKDWin;

namespace {
// Index of SlaveHKDWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 12;
}  // namespace

SLHKDWindow::SLHKDWindow() : Housekeeping_Store(TMP_SLHKD, ".SL.HKD") {
    // The slave's files follow the master's file periods.
    Await_Master_Period = 1;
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

// The display learns of the sample before it is kept (it may make the window then, whose creation
// sets the charts' range as the start would have) and shows it once kept.
void TDispSLHKD::New_Sample() {
    SLHKDWindow& w = SlaveHKDWin;
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(w.Sample_Requests).exchange(0);
    Display_Step(Product::Slave_HKD, Sample_Step::Before_Store, requests);
    w.Store_Sample(w.Delivered, requests);
    Display_Step(Product::Slave_HKD, Sample_Step::Sample, requests);
}

void TDispSLHKD::Redraw_Panel() {
    Display_Step(Product::Slave_HKD, Sample_Step::Redraw_Panel);
}
