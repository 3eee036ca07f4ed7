/*
 * Connects the acquisition code to the global live objects by registering a set of small callbacks
 * for each product it covers. Every entry can close the product's file period; some can also
 * report whether the display thread has caught up, start a new file period, or clear the fields
 * that track arriving profiles. The callbacks capture nothing and name the global objects
 * directly, so they act on the state at the time of the call, not at registration. The idle
 * answers rest on the gate and request byte that the display scheme's producers and threads share.
 */
#include "products/common/LiveProductSides.h"

#include <atomic>
#include <cstdint>

#include "acquisition/ProductSides.h"
#include "platform/Sync.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "products/radiometric/BLBWindow.h"
#include "products/radiometric/BRTWindow.h"
#include "products/radiometric/HKDWindow.h"
#include "products/radiometric/IRTWindow.h"
#include "products/radiometric/METWindows.h"
#include "products/radiometric/SLHKDWindow.h"
#include "products/retrieved/ATNWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "products/retrieved/STAWindow.h"

namespace live {

namespace {

// A display thread's gate is open and no new sample waits in its request byte.
bool Gate_Idle(plat::Event& gate, std::uint8_t& flags) {
    // Bit 0x02 is the new-sample request, so other pending work does not count: with the gate
    // open, flags of 0x09 (two redraws) give idle, while 0x03 does not. The byte is a plain member
    // that other threads change by atomic OR and AND, hence the atomic load. The answer is a
    // snapshot and holds nothing back: a producer may post a sample right after it.
    return gate.IsSet() && (std::atomic_ref<std::uint8_t>(flags).load() & 0x02) == 0;
}

}  // namespace

// Registering runs none of the callbacks. A callback that an entry leaves out keeps the default of
// its Product_Side member, and the designated initialisers must stay in the order in which that
// type declares them.
void Register_Live_Product_Sides() {
    using acquisition::Product_Side;
    using acquisition::Register_Product_Side;
    Register_Product_Side(Product::BRT,
                          {.Close_File_Period = [] { BRTWin.Close_File_Period(); },
                           .Idle = [] { return Gate_Idle(BRTWin.hSyncDispBRT, BRTWin.DispFlags); },
                           .New_File_Period = [] { BRTWin.New_File_Period(); }});
    Register_Product_Side(Product::MET,
                          {.Close_File_Period = [] { METWin.Close_File_Period(); },
                           .Idle = [] { return Gate_Idle(METWin.hSyncDispMET, METWin.DispFlags); },
                           .New_File_Period = [] { METWin.New_File_Period(); }});
    // Await_First_Profiles here only resets a field; it closes no file and wakes no display.
    Register_Product_Side(Product::IRT,
                          {.Close_File_Period = [] { IRTWin.Close_File_Period(); },
                           .Idle = [] { return Gate_Idle(IRTWin.hSyncDispIRT, IRTWin.DispFlags); },
                           .Await_First_Profiles = [] { IRTWin.ProfileSource = 0; }});
    Register_Product_Side(Product::BLB,
                          {.Close_File_Period = [] { BLBWin.Close_File_Period(); },
                           .Idle = [] { return Gate_Idle(BLBWin.hSyncDispBLB, BLBWin.DispFlags); }});
    // The housekeeping and the level-0 samples, each with its own display thread.
    Register_Product_Side(Product::HKD, {.Close_File_Period =
                                             [] {
                                                 // One product entry covers two file periods, so both
                                                 // must be closed here or the level-0 one would stay
                                                 // open.
                                                 HKDWin.Close_File_Period();
                                                 HKDWin.Close_LV0_Period();
                                             },
                                         .Idle =
                                             [] {
                                                 // Each gate must be paired with its own request
                                                 // byte. One busy thread is enough to make the
                                                 // product busy: an open housekeeping gate does not
                                                 // help while a level-0 sample waits in DispFlagsLV0.
                                                 return Gate_Idle(HKDWin.hSyncDispHKD, HKDWin.DispFlags) &&
                                                        Gate_Idle(HKDWin.hSyncDispLV0, HKDWin.DispFlagsLV0);
                                             }});
    // The slave's housekeeping closes through a different call from the master's, and its entry
    // gives no idle test.
    Register_Product_Side(Product::Slave_HKD,
                          {.Close_File_Period = [] { SlaveHKDWin.Close_Until_Master_Period(); }});
    Register_Product_Side(Product::ATN,
                          {.Close_File_Period = [] { ATNWin.Close_File_Period(); },
                           .Idle = [] { return Gate_Idle(ATNWin.hSyncDispATN, ATNWin.DispFlags); }});
    // The satellite tracking samples, then the water vapour.
    Register_Product_Side(Product::IWV, {.Close_File_Period =
                                             [] {
                                                 IWVWin.Close_Tracking_Period();
                                                 IWVWin.Close_File_Period();
                                             },
                                         .Idle =
                                             [] {
                                                 // The tracking and water vapour displays have
                                                 // separate gates and request bytes, and both must be
                                                 // idle before the product counts as idle.
                                                 return Gate_Idle(IWVWin.hSyncDispTRK, IWVWin.DispFlagsTRK) &&
                                                        Gate_Idle(IWVWin.hSyncDispIWV, IWVWin.DispFlags);
                                             }});
    Register_Product_Side(Product::LWP,
                          {.Close_File_Period = [] { LWPWin.Close_File_Period(); },
                           .Idle = [] { return Gate_Idle(LWPWin.hSyncDispLWP, LWPWin.DispFlags); }});
    // The tropospheric profiles close with their composite.
    Register_Product_Side(Product::TPC, {.Close_File_Period = [] { TPCWin.Close_File_Period(); },
                                         .Await_First_Profiles =
                                             [] {
                                                 // All three fields are cleared together, whereas the
                                                 // TPB and HPC entries clear NewProfile alone.
                                                 TPCWin.NewProfile = 0;
                                                 TPCWin.TPC_Available = 0;
                                                 TPCWin.TPC_Received = 0;
                                             }});
    Register_Product_Side(Product::TPB, {.Close_File_Period = [] { TPBWin.Close_File_Period(); },
                                         .Await_First_Profiles = [] { TPBWin.NewProfile = 0; }});
    // The humidity profiles with their relative humidity.
    Register_Product_Side(Product::HPC, {.Close_File_Period = [] { HPCWin.Close_File_Period(); },
                                         .Await_First_Profiles = [] { HPCWin.NewProfile = 0; }});
    // The field reset here is SamplesStored, not a NewProfile mark as in the other profile
    // entries.
    Register_Product_Side(Product::STA, {.Close_File_Period = [] { STAWin.Close_File_Period(); },
                                         .Await_First_Profiles = [] { STAWin.SamplesStored = 0; }});
    Register_Product_Side(Product::LPR, {.Close_File_Period = [] { LPRWin.Close_File_Period(); }});
}

}  // namespace live
