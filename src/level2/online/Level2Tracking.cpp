// The satellite-tracking step of the level-2 cycle: a signal to the tracking table of IWVWin.
#include "level2/online/TLevel2Process.h"
#include "products/common/LiveDisplayScheme.h"
#include "products/retrieved/IWVWindow.h"

namespace {
constexpr std::uint8_t Request_New_Sample = 0x02;
}  // namespace

// The tracking block has been written into RAD by the acquisition side: the tracking table's
// display thread only needs the signal. (The content bit stays: the block is the package's own.)
void TLevel2Process::Process_TRK() {
    if (!live::Hand_Over_Gate(IWVWin.hSyncDispTRK, [this] { return Terminated(); })) return;
    live::Carry_Product_Marks(IWVWin.Sample_Requests_TRK, trk::Product_Bit);
    live::Post_Request(IWVWin.DispFlagsTRK, Request_New_Sample, IWVWin.hStartDispTRK);
}
