/*
 * Puts each temperature sample on the main window's monitors and cycles their display unit. A
 * sample passes through a pending axis restart, the validity check, the tropospheric and then the
 * composite drawing, and last the 24-hour panel. While the page is hidden the same path runs
 * without painting, so ranges and derived values stay current.
 */
#include "live/profiles/TPCMonitor.h"

#include "files/ConfigurationFields.h"
#include "live/charts/HiddenPageDrawing.h"
#include "live/profiles/TPBMonitor.h"
#include "platform/Sync.h"
#include "products/profiles/TPBWindow.h"
#include "products/profiles/TPCWindow.h"
#include "shell/TForm1.h"
#include "viewers/profiles24/Profiles24.h"

TPC_Monitor TPCMonitor;

namespace {

// The settings this display keeps in the configuration file.
void Bind_Configuration_Settings() {
    Bind_Configuration_Fields({
        Config_Member<TPCMonitor, &TPC_Monitor::TempUnit>(Config_Id::TPCWin_TempUnit),
    });
}

}  // namespace

TPC_Monitor::TPC_Monitor() {
    Bind_Configuration_Settings();
}

void TPC_Monitor::change_Temperature_Unit() {
    // A unit outside the three (a damaged configuration) comes back to kelvin.
    TempUnit = TempUnit == 1 ? 2 : TempUnit == 2 ? 3 : 1;
    // Copied before the window check, so both units agree even while no main window exists.
    TPBMonitor.TempUnit = TempUnit;
    if (!Form1) return;
    Form1->ButTPMonPr.SetCaption(Unit_Button_Caption(TempUnit));
    Form1->ButTPMonPr2.SetCaption(Unit_Button_Caption(TempUnit));
    set_Mon_Temperature_axis(TAxisMin, TAxisMax);
    set_Comp_Temperature_axis(CmpTAxisMin, CmpTAxisMax);
    TPBMonitor.temperature_Unit_Changed();
}

const char* TPC_Monitor::Unit_Button_Caption(std::int32_t unit) {
    switch (unit) {
        case 2:
            return "F";
        case 3:
            return "K";
        default:
            return "C";
    }
}

void TPC_Monitor::update_Display() {
    TPCWindow& w = TPCWin;
    const bool restart = w.Display_Reset != 0;
    w.Display_Reset = 0;
    if (!Form1) return;
    const bool draw = hidden_pages::Profiles_Shown();
    if (!draw) hidden_pages::Profiles_Missed();
    if (restart) {
        // The height axis from the ground to the top level of the retrieval.
        HAxisMin = 0;
        // A level count outside 1..Room gives a top of 0; the span 0..0 is under 50 m, so the axis
        // falls back to 0..10000 m.
        HAxisMax = w.Levels >= 1 && w.Levels <= profile::Room ? w.Heights[w.Levels - 1] : 0;
        if (draw)
            set_Mon_altitude_axis(HAxisMin, HAxisMax);
        else
            Fit_Altitude_Range(HAxisMin, HAxisMax);
    }
    if (!w.SampleValid) {
        Form1->TPMonSamp.SetColor(plat::colors::Red);
        return;
    }
    Form1->TPMonSamp.SetColor(plat::colors::HighlightText);
    draw_Profile(draw);
    // Must follow the tropospheric drawing, which always sets the freezing level (0 without a
    // crossing); the composite replaces it only when it has a crossing itself.
    if (TPCWindow::Composite_Made()) draw_Composite_Profile(draw);
    // From here on TPBWin stops feeding its boundary-layer profile to the 24-hour panel.
    w.TPC_Received = 1;
    Add_To_24h_Panel();
}

// The 24-hour temperature panel follows the composite while it is made, else the tropospheric
// profile.
void TPC_Monitor::Add_To_24h_Panel() {
    TPCWindow& w = TPCWin;
    Profiles24& p = Profiles24Win;
    if (!TPCWindow::Composite_Made()) {
        p.Source[1] = {w.Heights, w.Levels};
        p.Add_TP_Sample(w.SampleTime, w.Profile);
        return;
    }
    // Held across both statements, so level count, heights and temperatures are taken under one
    // lock.
    plat::Lock lock(w.Profile_CS);
    p.Source[1] = {w.CmpHeights, w.CmpLevels};
    p.Add_TP_Sample(w.SampleTime, w.CmpProfile);
}
