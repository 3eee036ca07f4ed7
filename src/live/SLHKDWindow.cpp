/*
 * Stores the slave's housekeeping samples: the display thread takes the pending request bits and
 * passes them with the delivered sample to Store_Sample, which works under the period lock.
 */
#include "live/SLHKDWindow.h"

#include <atomic>

#include "files/TemporaryFiles.h"

SLHKDWindow SlaveHKDWin;

namespace {
// Index of SlaveHKDWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 12;
}  // namespace

SLHKDWindow::SLHKDWindow() : Housekeeping_Store(TMP_SLHKD, ".SL.HKD") {}

void SLHKDWindow::Store_Sample(const HKD_Values& v, std::uint8_t requests) {
    plat::Lock lock(Period_Lock);
    // The file period changes before the plausibility check, so a requested new file is begun even
    // when this sample is then rejected.
    if (requests & hkd::Take_New_File) {
        Close_File_Period();
        Begin_File_Period(v.Time);
    }
    if (!v.Valid()) {
        ++Samples_Rejected;
        return;
    }
    Stage(v);
}

TDispSLHKD::TDispSLHKD(bool createSuspended)
    : Live_Display_Thread("Display_SLHKD_Samples_Thread", SlaveHKDWin.DispFlags, SlaveHKDWin.hStartDispHKD,
                          SlaveHKDWin.hSyncDispHKD, Gate_Mirror) {
    if (!createSuspended) Start();
}

void TDispSLHKD::New_Sample() {
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(SlaveHKDWin.Sample_Requests).exchange(0);
    SlaveHKDWin.Store_Sample(SlaveHKDWin.Delivered, requests);
}
