#include "products/retrieved/CBHWindow.h"

#include <cmath>

#include "base/TextTable.h"
#include "link/InstrumentEvents.h"
#include "platform/Thread.h"
#include "products/retrieved/TDisplayCBH.h"
#include "retrieval/CloudBaseRule.h"
#include "retrieval/ThreadRetrievals.h"

namespace {

constexpr int Cloud_Base_Fault_Text = 453;  // "Floating point error in 'Calc_Cloud_Base_Height'!..."

}  // namespace

CBHWindow CBHWin;

// Every ring and staging array is allocated once, zero-filled: a value allocates nothing.
CBHWindow::CBHWindow()
    : TimeTmp(live::Zeroed<std::int32_t>(cbh::Tmp_Size)),
      RainTmp(live::Zeroed<std::uint8_t>(cbh::Tmp_Size)),
      TmpValues(live::Zeroed<float>(cbh::Tmp_Size)),
      ValueRing(live::Zeroed<float>(cbh::Ring_Size)) {}

// The thread is ended by the main window's shut-down (Stop_Display) before the rings go.
CBHWindow::~CBHWindow() = default;

void CBHWindow::Start_Display() {
    if (DispThread) return;
    auto* thread = new TDisplayCBH();
    thread->SetFreeOnTerminate(true);
    DispThread = thread;
    thread->Start();
}

void CBHWindow::Stop_Display(std::uint32_t timeout_ms) {
    if (!DispThread) return;
    plat::ThreadRegistry::TerminateAndJoin({DispThread}, timeout_ms);
    DispThread = nullptr;
}

float CBHWindow::Calc_Cloud_Base_Height(float irt, const float* T, const std::int32_t* H, std::int32_t n) {
    const float height = Cloud_Base_From_Profile(irt, T, H, n, Cloud_Base_Variant::Chart);
    if (std::isfinite(height)) return height;
    // The fault is told once the windows are there to tell it (the main window installs them).
    if (Installed_Instrument_Events()) Post_Message(Program_Text(Cloud_Base_Fault_Text));
    return 0;
}
