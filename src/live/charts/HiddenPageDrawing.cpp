/*
 * Puts off the drawing of main-window pages that are not shown and catches up when it is needed.
 * Two kinds of waiting work meet here: one flag per page that missed samples, answered by a single
 * redraw from the newest state, and the painters and steps that ChartFrame keeps for each image.
 * Page_Shown settles what a page is owed when it comes up, and Picture_Wanted does so for a single
 * picture that is about to be read.
 */
#include "live/charts/HiddenPageDrawing.h"

#include <array>

#include "live/charts/ChartFrame.h"
#include "live/products/ATNChart.h"
#include "live/products/STAChart.h"
#include "live/profiles/HPCMonitor.h"
#include "live/profiles/LPRMonitor.h"
#include "live/profiles/RHPWindow.h"
#include "live/profiles/TPBMonitor.h"
#include "live/profiles/TPCMonitor.h"
#include "live/radiometric/HKDCharts.h"
#include "platform/Sync.h"
#include "products/profiles/HPCWindow.h"
#include "products/profiles/LPRWindow.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/charts/TBLines.h"
#include "viewers/maps2d/Map2D.h"

namespace hidden_pages {

namespace {

// Main thread only, as the display steps and the page changes are.
bool profiles_missed = false;
// A flag, not a count: ten missed samples still cost one redraw. Each flag is cleared before the
// drawing it asks for, so a repeated call finds nothing left to do.
bool diagram_missed = false;
bool housekeeping_missed = false;
bool maps_missed = false;

// Takes a pointer to member so that the page is looked up only once Form1 is known to exist.
bool Shown(plat::TabSheet TForm1::*page) {
    return Form1 && Form1->MainRegister.ActivePage() == &(Form1->*page);
}

// Both Profiles_Held and Page_Shown go through this list: a picture left out would be neither held
// nor drawn when its page appears.
std::array<plat::Image*, 6> Profile_Pictures(TForm1& f) {
    return {&f.TPBMonHidden, &f.TPMonHidden,  &f.TPCompHidden,
            &f.HPMonHidden,  &f.RHPMonHidden, &f.LPRMonHidden};
}

// The pictures whose drawing steps wait for the "Time Series" and the "24 Hour History" page.
std::array<plat::Image*, 11> Time_Series_Pictures(TForm1& f) {
    return {&f.IWVHidden,   &f.IWVRFHidden, &f.LWPHidden,   &f.LWPRFHidden, &f.CBHHidden, &f.CBHRFHidden,
            &f.SENSHiddenA, &f.SENSHiddenB, &f.SENSHiddenC, &f.WSHidden,    &f.WDHidden};
}

// With the 24-hour panels' pictures and legends, which a start on another page leaves waiting.
std::array<plat::Image*, 16> History_Pictures(TForm1& f) {
    return {&f.IWVMonHidden,   &f.IWVMonRFHidden, &f.LWPMonHidden,   &f.LWPMonRFHidden,
            &f.SENSMonHiddenA, &f.SENSMonHiddenB, &f.SENSMonHiddenC, &f.WSMonHidden,
            &f.WDMonHidden,    &f.AHHidden,       &f.RHHidden,       &f.TPHidden,
            &f.LPRHidden,      &f.HiddenHLegend,  &f.HiddenTLegend,  &f.HiddenLLegend};
}

// Redraws from the stored samples. A product without a valid sample is skipped, but the two height
// axes are drawn regardless, from the ranges in use.
void Draw_Profiles() {
    if (TPBWin.SampleValid) TPBMonitor.draw_Profile();
    if (LPRWin.SampleValid) LPRMonitor.draw_Profile();
    TPCMonitor.set_Mon_altitude_axis(TPCMonitor.HAxisMin, TPCMonitor.HAxisMax);
    if (TPCWin.SampleValid) {
        TPCMonitor.draw_Profile();
        if (TPCWindow::Composite_Made()) TPCMonitor.draw_Composite_Profile();
    }
    HPCMonitor.draw_Height_Axis(HPCMonitor.HAxisMin, HPCMonitor.HAxisMax);
    if (!HPCWin.SampleValid) return;
    // Held until the function returns, so it covers both the humidity profile and the RHPWin
    // drawing after it.
    plat::Lock lock(TPCWin.Profile_CS);
    HPCMonitor.draw_Profile();
    if (HPCWin.RH_Present()) RHPWin.draw_Profile();
}

void Draw_Missed_Housekeeping() {
    if (!housekeeping_missed) return;
    housekeeping_missed = false;
    hkd_charts::Display d = hkd_charts::Master_Display();
    hkd_charts::Draw_From_Notes(d);
}

// The sky maps' frames and the maps of the newest scan, whose cells were made when it came.
void Draw_Missed_Maps() {
    if (!maps_missed) return;
    maps_missed = false;
    for (int n = 1; n <= 3; ++n) {
        // The frame goes first, because the map is painted into it.
        Map2DWin.draw_frame_now(n);
        Map2DWin.paint_map(n);
    }
}

}  // namespace

bool Profiles_Shown() {
    return Shown(&TForm1::TabSheet5);
}

bool Diagram_Shown() {
    return Shown(&TForm1::SkewTab);
}

// On a hidden page the painter runs twice, once now and once when drawn, so it must stand
// repetition and a null canvas. A copy of it outlives this call, and whatever it captures by
// reference must do so too.
bool Draw_Profiles_Picture(plat::Image& picture, const std::function<void()>& painter) {
    if (Profiles_Shown() || !Form1) {
        painter();
        return false;
    }
    Hold_Drawing(picture, true);
    painter();
    Hold_Drawing(picture, false);
    // Replaces the painter still waiting: three samples on a hidden page leave one painter, which
    // draws the state found when it runs.
    Defer_Drawing(picture, painter);
    return true;
}

// The decision is taken once and kept in held_, so the destructor releases exactly what was held
// here even if the page is changed in between.
Profiles_Held::Profiles_Held(bool held) : held_(held && Form1 && !Profiles_Shown()) {
    if (held_)
        for (plat::Image* picture : Profile_Pictures(*Form1)) Hold_Drawing(*picture, true);
}

Profiles_Held::~Profiles_Held() {
    // Form1 is tested again because the pictures belong to it.
    if (held_ && Form1)
        for (plat::Image* picture : Profile_Pictures(*Form1)) Hold_Drawing(*picture, false);
}

void Profiles_Missed() {
    profiles_missed = true;
}

bool Housekeeping_Shown() {
    return Shown(&TForm1::TabSheet9);
}

void Diagram_Missed() {
    diagram_missed = true;
}

void Housekeeping_Missed() {
    housekeeping_missed = true;
}

bool Attenuation_Shown() {
    return Shown(&TForm1::TabSheet7);
}

bool Time_Series_Shown() {
    return Shown(&TForm1::TabSheet4);
}

bool History_Shown() {
    return Shown(&TForm1::TabSheet3);
}

bool Maps_Shown() {
    return Shown(&TForm1::TabSheet6);
}

void Maps_Missed() {
    maps_missed = true;
}

void Page_Shown(const plat::TabSheet* page) {
    if (!Form1) return;
    if (page == &Form1->TabSheet5) {
        // Waiting painters run even when no sample was missed, and before the full redraw, which
        // then lands on top of them.
        for (plat::Image* picture : Profile_Pictures(*Form1)) Draw_Deferred(*picture);
        if (!profiles_missed) return;
        profiles_missed = false;
        Draw_Profiles();
    } else if (page == &Form1->SkewTab) {
        Draw_Missed_Diagram();
        STAChart.draw_missed_chart();
    } else if (page == &Form1->TabSheet9) {
        Draw_Missed_Housekeeping();
    } else if (page == &Form1->TabSheet6) {
        Draw_Missed_Maps();
        Map2DWin.draw_waiting_hovmoellers();
    } else if (page == &Form1->TabSheet7) {
        ATNChart.draw_missed_frames();
        Draw_Waiting_Attenuation_Spectrum();
    } else if (page == &Form1->TabSheet4) {
        for (plat::Image* picture : Time_Series_Pictures(*Form1)) Draw_Deferred(*picture);
    } else if (page == &Form1->TabSheet3) {
        for (plat::Image* picture : History_Pictures(*Form1)) Draw_Deferred(*picture);
    }
}

// Reading one picture can draw its whole page: asking for IWV2DHidden paints all three maps, and
// asking for the next one then finds the flag cleared.
void Picture_Wanted(const plat::Image* picture) {
    if (!Form1 || !picture) return;
    TForm1& f = *Form1;
    if (picture == &f.SkewHidden) Draw_Missed_Diagram();
    for (const plat::Image* chart : {&f.TempsHidden, &f.StabHidden, &f.DigFlagsHidden, &f.QualityHidden})
        if (picture == chart) Draw_Missed_Housekeeping();
    for (const plat::Image* map : {&f.IWV2DHidden, &f.LWP2DHidden, &f.IRT2DHidden})
        if (picture == map) Draw_Missed_Maps();
    const plat::Image* const hovmoellers[] = {&f.IWVHvHidden, &f.LWPHvHidden, &f.IRTHvHidden};
    // Diagrams count from 1 and the array from 0: LWPHvHidden, at index 1, is diagram 2.
    for (int n = 1; n <= 3; ++n)
        if (picture == hovmoellers[n - 1]) Map2DWin.draw_waiting_hovmoeller(n);
    for (const plat::Image* chart : {&f.STAHidden, &f.STARFHidden, &f.STAAngHidden})
        if (picture == chart) STAChart.draw_missed_chart();
    if (picture == f.ATNChannelHidden[0].get() || picture == &f.ATNRFHidden) ATNChart.draw_missed_frames();
    if (picture == &f.ATNHidden) Draw_Waiting_Attenuation_Spectrum();
    // What waits for the picture itself: a " Profiles" monitor's painter, the noted drawing steps
    // of a time-series chart.
    Draw_Deferred(*picture);
}

// Reached from the page change and from a picture being read; whichever comes first does the
// drawing.
void Draw_Missed_Diagram() {
    if (!Form1 || !diagram_missed) return;
    diagram_missed = false;
    // Without a usable surface pressure no profile is placed: the background and axes still show.
    if (!TPCMonitor.Draw_TDD(0, nullptr, nullptr, 0, nullptr, nullptr, 0))
        Form1->Setup_Diagram_Projection(Form1->ThermoDiagramType);
}

// ---- The attenuation spectrum window's start (its wipe and axes), waiting for its page

void Draw_Waiting_Attenuation_Spectrum() {
    TBLinesWin.Draw_Waiting_ATN();
}

}  // namespace hidden_pages
