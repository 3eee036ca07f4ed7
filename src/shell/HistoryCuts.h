// The vertical-cut commands of the main window's 24-hour panels: a cut button arms its panel's
// vertical pick mode (the panel's cursor becomes the up-down arrow), every press on the panel
// then cuts the profile at the pressed time into the profile plot window, and a double click on
// the panel ends the mode.
#pragma once

class TForm1;

namespace history_cuts {

// Panels as Profiles24Win numbers them: 0 humidity (AHPB), 1 temperature (TPPB), 2 liquid water
// (LPRPB).
constexpr int Panels = 3;

// Gives the cut buttons their pictures and binds the buttons and the panels' press and double
// click (once per main window).
void Wire_Cut_Controls(TForm1& f);
// Places the cut buttons in their group boxes (after the boxes were laid out).
void Place_Cut_Controls(TForm1& f);

void CutVertClick(TForm1& f, int panel);
void PanelMouseDown(int panel, int x, int y);
void PanelDblClick(TForm1& f, int panel);

}  // namespace history_cuts
