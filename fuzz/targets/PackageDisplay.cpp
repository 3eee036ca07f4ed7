// The main window's package display and one level-2 cycle: any reply to a data-package request,
// parsed as the data-package thread parses it, shown on the main window as the thread's
// synchronised display shows it, and a sample with data blocks handed to the slot's running
// level-2 thread, which makes its products and hands them to the live objects (their display
// gates open, as the display threads leave them). A cycle that does not end within the limit
// is a finding.
// Input: the host's state and the reply (PackageInput.h).
// Seeds: replies of the simulated radiometer.
#include <cstdio>
#include <cstdlib>

#include "FuzzTarget.h"
#include "PackageInput.h"
#include "level2/online/TLevel2Process.h"
#include "link/Radiometer.h"
#include "platform/Application.h"
#include "platform/Sync.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/SLHKDWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"

namespace {

using Kind = TGetDataPackage::Package_Kind;

// A level-2 cycle takes milliseconds; this is a hang.
constexpr int kCycleLimitMs = 20000;

TLevel2Process* gLevel2[2] = {nullptr, nullptr};

// The running level-2 threads end before the objects they wait on (RAD's events) are destroyed.
void Stop_Level2() {
    for (TLevel2Process* t : gLevel2)
        if (t) {
            t->Terminate();
            t->WaitFor();
        }
}

TLevel2Process& Level2(int slot) {
    if (!gLevel2[slot]) {
        if (!gLevel2[0] && !gLevel2[1]) std::atexit(Stop_Level2);
        gLevel2[slot] = new TLevel2Process(true, slot);
        // A slave's half that never comes would hold every cycle of a pair for its full limit.
        gLevel2[slot]->Slave_Limit_Ms = 1;
        gLevel2[slot]->Start();
    }
    return *gLevel2[slot];
}

void Open_Display_Gates() {
    for (plat::Event* gate :
         {&ATNWin.hSyncDispATN, &BLBWin.hSyncDispBLB, &BRTWin.hSyncDispBRT, &HKDWin.hSyncDispLV0,
          &HKDWin.hSyncDispHKD, &SlaveHKDWin.hSyncDispHKD, &IRTWin.hSyncDispIRT, &IWVWin.hSyncDispIWV,
          &IWVWin.hSyncDispTRK, &LWPWin.hSyncDispLWP, &METWin.hSyncDispMET})
        gate->Set();
}

// Hands the sample to the level-2 thread as the data-package thread does and waits for the end
// of its cycle, showing what it hands to the main thread meanwhile.
void Level2_Cycle(TGetDataPackage& t, int slot) {
    TLevel2Process& level2 = Level2(slot);
    Open_Display_Gates();
    RAD.Sample_Contents[slot] = t.Contents_Mask;
    t.Handed_Contents = t.Contents_Mask;
    RAD.hSyncLevel2[slot].Reset();
    RAD.hStartLevel2[slot].Set();
    for (int waited = 0; RAD.hSyncLevel2[slot].Wait(1) != plat::WaitResult::Signaled; ++waited) {
        plat::Application::Instance().ProcessMessages();
        if (waited > kCycleLimitMs) {
            std::fprintf(stderr, "package_display: the level-2 cycle of slot %d did not end\n", level2.Slot);
            std::abort();
        }
    }
}

void Run(const std::uint8_t* data, std::size_t size) {
    const std::optional<fuzz::Parsed_Package> parsed = fuzz::Parse_Package_Input(data, size);
    if (!parsed) return;
    TGetDataPackage& t = fuzz::Package_Thread(parsed->Slot);
    switch (parsed->Kind) {
        case Kind::Failed:
            t.Show_Package_Error();
            break;
        case Kind::Request_Word:
            TGetDataPackage::Show_Request_Lamp(parsed->Slot, false);
            break;
        case Kind::Positions:
            t.Show_Positions();
            break;
        case Kind::Activity:
            t.Show_Activity();
            break;
        case Kind::Status_Block:
            t.Show_Measurement_Status();
            break;
        case Kind::Sample:
            t.Show_Data_Package();
            if (t.Blocks_Parsed) Level2_Cycle(t, parsed->Slot);
            break;
    }
    t.Show_Request_Idle();
    plat::Application::Instance().ProcessMessages();
}

void Write_Seeds() {
    fuzz::Write_Package_Seeds("display-");
}

}  // namespace

const fuzz::Registration Registered{{"package_display", fuzz::Windows::Always, Write_Seeds, Run}};
