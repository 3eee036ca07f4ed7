/*
 * Runs the two surface-sensor threads: the main one stores a sample under METWin's period lock,
 * has it displayed, and only then wakes the 24-hour one, which shares its constructor but gets its
 * own flags and events.
 */
#include "products/radiometric/TDispMET.h"

#include <atomic>

namespace {

// Index of METWin's idle gate among the main window's gate mirrors.
constexpr int Gate_Mirror = 8;

}  // namespace

Met_Display_Thread::Met_Display_Thread(const std::string& name, bool monitor)
    : Live_Display_Thread(name, monitor ? METWin.DispFlags24 : METWin.DispFlags,
                          monitor ? METWin.hStartDispMET24 : METWin.hStartDispMET,
                          monitor ? METWin.hSyncDispMET24 : METWin.hSyncDispMET, monitor ? -1 : Gate_Mirror),
      kind_(monitor ? Product::MET_24h : Product::MET) {}

TDispMET::TDispMET() : Met_Display_Thread("Display_MET_Samples_Thread", false) {}

void TDispMET::New_Sample() {
    METWindows& w = METWin;
    // Reading and clearing in one atomic step keeps a mark that arrives afterwards for the next
    // sample.
    const std::uint8_t requests = std::atomic_ref<std::uint8_t>(w.Sample_Requests).exchange(0);
    {
        plat::Lock lock(w.Period_Lock);
        w.Store_Sample(requests);
    }
    Display_Step(Product::MET, Sample_Step::Sample, requests);
    if (w.SampleAccepted) live::Post_Request(w.DispFlags24, met::Request_New_Sample, w.hStartDispMET24);
}

TDispMET24::TDispMET24() : Met_Display_Thread("Display_MET24_Samples_Thread", true) {}
