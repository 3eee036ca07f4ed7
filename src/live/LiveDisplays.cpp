/*
 * Connects the live products to the functions that show their samples, so that whoever hands on a
 * sample needs only the product and not its window. Register_Live_Displays draws nothing itself;
 * the registered functions do so when they are called. Some of them draw through the display
 * thread passed to them, while others ignore their arguments and update a window object directly.
 * The 24-hour products have entries of their own beside the main ones.
 */
#include "live/LiveDisplays.h"

#include "live/products/ATNChart.h"
#include "live/products/CBHChart.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "live/products/STAChart.h"
#include "live/profiles/HPCMonitor.h"
#include "live/profiles/LPRMonitor.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "live/radiometric/BLBChart.h"
#include "live/radiometric/BRTChart.h"
#include "live/radiometric/HKDChart.h"
#include "live/radiometric/IRTChart.h"
#include "live/radiometric/METChart.h"
#include "live/radiometric/SLHKDChart.h"
#include "live/radiometric/TrackingDisplay.h"
#include "shell/TForm1.h"
#include "shell/WindowInstrumentEvents.h"
#include "viewers/maps2d/Map2D.h"

void Register_Live_Displays() {
    // ---- radiometric
    Register_Product_Display(Product::BRT, Show_BRT_Step);
    Register_Product_Display(Product::Slave_HKD, Show_Slave_HKD_Step);
    // Show_Step takes the thread by reference, so a call without a thread has to be dropped here,
    // before the pointer is dereferenced. The request bits are not passed on.
    Register_Product_Display(Product::BLB,
                             [](Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t) {
                                 if (thread) BLBChart.Show_Step(step, *thread);
                             });
    // Unlike the BLB entry, this one passes the request bits on, so Show_Step can react to them as
    // well as to the step.
    Register_Product_Display(Product::IRT,
                             [](Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests) {
                                 if (thread) IRTChart.Show_Step(step, *thread, requests);
                             });
    // The satellite tracking table of IWVWin.
    Register_Product_Display(Product::TRK,
                             [](Sample_Step step, live::Live_Display_Thread* thread, std::uint8_t requests) {
                                 if (thread) TRKTable.Show_Step(step, *thread, requests);
                             });
    Register_Product_Display(Product::HKD, Show_HKD_Step);
    Register_Product_Display(Product::MET, Show_MET_Step);
    Register_Product_Display(Product::MET_24h, Show_MET24_Step);

    // ---- retrieved products and profiles
    Register_Product_Display(Product::ATN, Show_ATN_Step);
    Register_Product_Display(Product::CBH, Show_CBH_Step);
    // The temperature profiles: each sample on the main thread, after the level-2 step kept it.
    Register_Product_Display(Product::TPC, [](Sample_Step, live::Live_Display_Thread*, std::uint8_t) {
        TPCMonitor.update_Display();
    });
    Register_Product_Display(Product::TPB, [](Sample_Step, live::Live_Display_Thread*, std::uint8_t) {
        TPBMonitor.update_Display();
    });
    // The scalar products' charts and their 24-hour strips, each drawn by its own thread.
    Register_Product_Display(Product::IWV, Show_Scalar_Step<IWVChart, false>);
    // The second template argument is the only difference between the strip's entry and the main
    // chart's.
    Register_Product_Display(Product::IWV_24h, Show_Scalar_Step<IWVChart, true>);
    Register_Product_Display(Product::LWP, Show_Scalar_Step<LWPChart, false>);
    Register_Product_Display(Product::LWP_24h, Show_Scalar_Step<LWPChart, true>);
    Register_Product_Display(Product::STA, Show_STA_Step);
    // The stability chart's span choice, enabled once a sample was shown.
    Register_Control(Instrument_Control::Stability_Choice, [](int, bool enabled) {
        // The control may be switched while no main form exists; the call then has no effect and
        // is not repeated later by this function.
        if (Form1) Form1->STACB.SetEnabled(enabled);
    });
    // The step is not looked at, so the display is updated at every call, whichever step it
    // reports.
    Register_Product_Display(Product::HPC, [](Sample_Step, live::Live_Display_Thread*, std::uint8_t) {
        HPCMonitor.update_Display();
    });
    Register_Product_Display(Product::LPR, [](Sample_Step, live::Live_Display_Thread*, std::uint8_t) {
        LPRMonitor.update_Display();
    });

    // ---- the 2D maps: a finished sky-map or azimuth scan, on the main thread
    Register_Product_Display(
        Product::Sky_Map, [](Sample_Step, live::Live_Display_Thread*, std::uint8_t) { Map2DWin.new_scan(); });
    // Shares Map2DWin with the sky maps but enters through its own method, so the product alone
    // decides how a finished scan is treated.
    Register_Product_Display(Product::Hovmoeller, [](Sample_Step, live::Live_Display_Thread*, std::uint8_t) {
        Map2DWin.add_hovmoeller_scan();
    });
}
