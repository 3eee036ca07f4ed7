#include "acquisition/MeasurementServices.h"

#include "files/Files.h"
#include "files/TemporaryFiles.h"
#include "link/Radiometer.h"
#include "live/products/ATNWindow.h"
#include "live/products/IWVWindow.h"
#include "live/products/LWPWindow.h"
#include "live/products/STAWindow.h"
#include "live/profiles/HPCWindow.h"
#include "live/profiles/LPRWindow.h"
#include "live/profiles/TPBWindow.h"
#include "live/profiles/TPCWindow.h"
#include "live/radiometric/BLBWindow.h"
#include "live/radiometric/BRTWindow.h"
#include "live/radiometric/HKDWindow.h"
#include "live/radiometric/IRTWindow.h"
#include "live/radiometric/METWindows.h"
#include "live/radiometric/SLHKDWindow.h"
#include "platform/MainThread.h"
#include "platform/Sync.h"
#include "shell/TForm1.h"

namespace acquisition {

namespace {

// Products whose live object keeps its own period and staging; the others' temporary files are
// completed by type alone.
bool Has_Live_Period(std::size_t type) {
    return type == TMP_BRT || type == TMP_SPC || type == TMP_MET ||                         //
           type == TMP_IRT || type == TMP_CBH || type == TMP_BLB ||                         //
           type == TMP_HKD || type == TMP_SLHKD || type == TMP_LV0 ||                       //
           type == TMP_ATN || type == TMP_ATS || type == TMP_TRK ||                         //
           type == TMP_IWV || type == TMP_LWP || type == TMP_STA ||                         //
           type == TMP_TPC || type == TMP_CMP_TPC || type == TMP_TPB || type == TMP_LPR ||  //
           type == TMP_HPC;
}

// The live objects' file periods closed: each appends what it staged and renames its temporary
// files under its own period lock, so its display thread neither stages nor appends meanwhile.
// An object with two files closes both: brightness temperatures with their spectrum, infrared
// with its cloud base heights, attenuation with its spectrum set, the temperature profiles with
// the composite profiles; IWVWin also has the satellite tracking samples.
void Close_Live_Periods() {
    BRTWin.Close_File_Period();
    METWin.Close_File_Period();
    IRTWin.Close_File_Period();
    BLBWin.Close_File_Period();
    HKDWin.Close_File_Period();
    HKDWin.Close_LV0_Period();
    SlaveHKDWin.Close_Until_Master_Period();
    ATNWin.Close_File_Period();
    IWVWin.Close_Tracking_Period();
    IWVWin.Close_File_Period();
    LWPWin.Close_File_Period();
    // The temperature profiles append their pending samples first; the composite follows them.
    TPCWin.Close_File_Period();
    TPBWin.Close_File_Period();
    // The humidity profiles (their relative humidity appended), then the stability indices of
    // their period.
    HPCWin.Close_File_Period();
    STAWin.Close_File_Period();
    LPRWin.Close_File_Period();
}

}  // namespace

void Store_Temporary_Files() {
    RAD.StoringTemporaries = 1;
    if (Form1)
        for (std::size_t type = 0; type < TMP_TypeCount && type < Form1->ProductActive.size(); ++type)
            if (Form1->ProductActive[type] && !Has_Live_Period(type))
                FileStore.Rename_TMP_Files(static_cast<int>(type));
    // Brightness temperatures with their spectrum: the live object appends what it staged and
    // renames under its period lock, so its display thread neither stages nor appends meanwhile.
    Close_Live_Periods();
    // Every period is closed: a radiosonde-style set still waiting for a member never gets it,
    // and one that opens from now on is dated anew.
    FileStore.end_RAOB_set();
    RAD.Period_Start_Time = 0;
    RAD.StoringTemporaries = 0;
}

void Close_Periods_Once_Settled(std::uint32_t timeout_ms) {
    const std::uint64_t end = plat::TickCount() + timeout_ms;
    auto settled = [] {
        auto idle = [](plat::Event& gate, std::uint8_t& flags) {
            return gate.IsSet() && (std::atomic_ref<std::uint8_t>(flags).load() & 0x02) == 0;
        };
        return RAD.Package_Busy[0] == 0 && RAD.hSyncLevel2[0].IsSet() &&
               idle(BRTWin.hSyncDispBRT, BRTWin.DispFlags) && idle(METWin.hSyncDispMET, METWin.DispFlags) &&
               idle(IRTWin.hSyncDispIRT, IRTWin.DispFlags) && idle(BLBWin.hSyncDispBLB, BLBWin.DispFlags) &&
               idle(HKDWin.hSyncDispHKD, HKDWin.DispFlags) &&
               idle(HKDWin.hSyncDispLV0, HKDWin.DispFlagsLV0) &&
               idle(ATNWin.hSyncDispATN, ATNWin.DispFlags) &&
               idle(IWVWin.hSyncDispTRK, IWVWin.DispFlagsTRK) &&
               idle(IWVWin.hSyncDispIWV, IWVWin.DispFlags) && idle(LWPWin.hSyncDispLWP, LWPWin.DispFlags);
    };
    while (!settled() && plat::TickCount() < end) {
        if (plat::MainThread::IsCurrent()) plat::MainThread::CheckSynchronize();
        plat::Sleep(1);
    }
    Store_Temporary_Files();
}

void Reset_File_Periods() {
    Close_Live_Periods();
    BRTWin.New_File_Period();
    METWin.New_File_Period();
}

void Await_First_Profiles() {
    TPCWin.NewProfile = 0;
    TPBWin.NewProfile = 0;
    HPCWin.NewProfile = 0;
    TPCWin.TPC_Available = 0;
    TPCWin.TPC_Received = 0;
    IRTWin.ProfileSource = 0;
    STAWin.SamplesStored = 0;
}

}  // namespace acquisition
