// The map steps of the level-2 cycle: when the radiometer ends a sky-map scan or an azimuth scan,
// the newest samples of the live IWV, LWP and infrared rings are the scan's points. They are
// copied into RAD's scan buffers, one block per shown product, and the map object takes them over
// on the main thread.
#include <algorithm>
#include <array>

#include "level2/online/TLevel2Process.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "platform/MainThread.h"
#include "products/radiometric/IRTWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"

namespace {

// A scan's display has this long to store its newest sample; the scan is collected either way.
constexpr std::uint32_t Map_Gate_Limit_Ms = 2000;

struct Live_Ring {
    std::int32_t Last;  // index of the newest sample, -1 before the first
    const float* Values;
    std::int32_t Size;
    std::int32_t Offset = 0;  // sample i lies in slot (i + Offset) mod Size
};

plat::Event& Gate_Of(std::size_t product) {
    switch (product) {
        case 0:
            return IWVWin.hSyncDispIWV;
        case 1:
            return LWPWin.hSyncDispLWP;
        default:
            return IRTWin.hSyncDispIRT;
    }
}

// Read after the gate wait, so that the display's newest sample is in.
Live_Ring Ring_Of(std::size_t product) {
    switch (product) {
        case 0:
            return {IWVWin.LastIndex.load(), IWVWin.IWVRing.get(), scalar::Ring_Size, IWVWin.Offset.load()};
        case 1:
            return {LWPWin.LastIndex.load(), LWPWin.LWPRing.get(), scalar::Ring_Size, LWPWin.Offset.load()};
        default:
            return {IRTWin.HistCount, IRTWin.IRTHist.get(), irt::History_Size};  // channel 1
    }
}

// Copies the `points` newest samples of each product whose flag is set, oldest first, one block
// after another into buffer. A product whose ring holds fewer samples, or whose block does not fit
// the buffer, is no longer shown (its flag is cleared). True when a product is left to show.
bool Collect_Scan(std::array<std::int32_t, 3>& shown, int points, float* buffer) {
    int k = 0;
    for (std::size_t p = 0; p < shown.size(); ++p) {
        if (!shown[p]) continue;
        Gate_Of(p).Wait(Map_Gate_Limit_Ms);
        const Live_Ring ring = Ring_Of(p);
        const int first = ring.Last - points + 1;
        if (points < 1 || first < 0 || points > ring.Size || k + points > Radiometer::Scan_Buffer_Size ||
            !ring.Values) {
            shown[p] = 0;
            continue;
        }
        for (int i = first; i <= ring.Last; ++i)
            buffer[k++] = ring.Values[(i % ring.Size + ring.Offset) % ring.Size];
    }
    return std::any_of(shown.begin(), shown.end(), [](std::int32_t f) { return f != 0; });
}

}  // namespace

void TLevel2Process::Process_2D_Map() {
    if (!Collect_Scan(RAD.Map_Has_Sample, RAD.Map_Cell_Index, RAD.Map_Buffer)) return;
    RAD.Scan_Ready = 1;
    plat::MainThread::Send(
        [] { Events().Product_Sample(Product::Sky_Map, Sample_Step::Sample, nullptr, 0); });
}

void TLevel2Process::Process_Hovmoeller() {
    if (!Collect_Scan(RAD.Azimuth_Diagram_Sample, RAD.Hovm_Cell_Index, RAD.Hovm_Buffer)) return;
    RAD.Hovm_Ready = 1;
    plat::MainThread::Send(
        [] { Events().Product_Sample(Product::Hovmoeller, Sample_Step::Sample, nullptr, 0); });
}
