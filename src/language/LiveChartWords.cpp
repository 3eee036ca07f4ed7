/*
 * Draws the live charts' axes again over the time ranges they already show, once the main window
 * exists and its start is done.
 */
#include "language/LiveChartWords.h"

#include "live/products/ATNChart.h"
#include "live/products/CBHChart.h"
#include "live/products/IWVChart.h"
#include "live/products/LWPChart.h"
#include "live/radiometric/BRTChart.h"
#include "products/radiometric/BRTWindow.h"
#include "products/retrieved/IWVWindow.h"
#include "products/retrieved/LWPWindow.h"
#include "shell/TForm1.h"
#include "viewers/charts/TBLines.h"

namespace language {

void Redraw_Live_Chart_Words() {
    if (!Form1 || !Form1->StartupDone) return;
    // The spectra's axes, then their lines over them, as a new layout draws them.
    TBLinesWin.ForceAxisRedraw = 1;
    TBLinesWin.Init_BT_Spectrum_Chart(0);
    // The flag stays in the shared TBLinesWin after the call, so it is put back and forces this
    // one drawing only.
    TBLinesWin.ForceAxisRedraw = 0;
    BRTChart.draw_spectra();
    BRTChart.draw_time_axis(BRTChart.WinStart, BRTChart.WinEnd);
    ATNChart.draw_time_axis(ATNChart.WindowStart, ATNChart.WindowEnd);
    IWVChart.draw_time_axis(IWVChart.WindowStart, IWVChart.WindowEnd);
    LWPChart.draw_time_axis(LWPChart.WindowStart, LWPChart.WindowEnd);
    CBHChart.draw_time_axis(CBHChart.WindowStart, CBHChart.WindowEnd);
}

}  // namespace language
