// Commands of the main window's monitor panels that are not a live object's own: the automatic
// calibration controls of the status page, the master/slave status switch, the slave's
// housekeeping window, the stability-index information, the housekeeping colour legend, the
// running-definition list, the navigation file viewer and the spectrum windows' limit edits.
// The controls they add to the main window are declared here; each main window holds its own,
// made and bound by Wire_Panel_Commands.
#pragma once

#include <memory>
#include <vector>

#include "platform/Controls.h"

class TForm1;

namespace panel_commands {

struct Controls {
    explicit Controls(TForm1& f);
    // "Automatic Calibration Timing": the buttons that send the chosen settings, and the captions
    // naming each column's calibration and each row's setting.
    plat::Button GCChange, NCChange, SCChange, SCChangePer;
    std::vector<std::unique_ptr<plat::Label>> AutoCalibCaptions;
    // "&Info" of the stability indices (beside "Tpp") and "Color Legend" of the housekeeping page.
    plat::Button STAInfo, ColLegBut;
};

// Creates the controls (once per main window), places the calibration group and binds every
// handler below to its control.
void Wire_Panel_Commands(TForm1& f);
// The controls of the main window in use (Form1's); null before it wired them.
Controls* Panel_Controls();

// ---- Automatic calibration controls
// Change: the selected integration time and period of the gain calibration, the period of the
// noise calibration; Change All: the sky-tipping period with the edited thresholds and the "not
// at daytime" choice; Change Per.: the period alone, the thresholds in force kept.
void GCChangeClick(TForm1& f);
void NCChangeClick(TForm1& f);
void SCChangeClick(TForm1& f);
void SCChangePerClick(TForm1& f);

// ---- Monitor panel commands
// The master/slave status switch: the caption names the radiometer the next click shows.
void MSButClick(TForm1& f);
void SlaveHKDClick();
void STAInfoClick(TForm1& f);
void ColLegButClick();
// Keeps the list of running definitions on the one the master runs.
void MDFListChange(TForm1& f);
// The satellite navigation file named on the tracking page, shown line by line, each line whole.
void NavigationFileDblClick(TForm1& f);

// ---- Spectrum limit edits
// A frequency limit edit of spectrum window w (0 to 2 "TB Window 1" to "3", 3 attenuation): the
// leading whole number taken when it is at least 1 and keeps the lower limit below the upper one
// (and the upper below 200 GHz), the limit in force written back as "%d GHz", and the window
// fitted and redrawn in every case. The three windows' edits also apply on Enter.
void Spectrum_Limit_Exit(plat::Edit& edit, int w, bool upper);
void Spectrum_Limit_KeyPress(plat::Edit& edit, int w, bool upper, char key);

}  // namespace panel_commands
