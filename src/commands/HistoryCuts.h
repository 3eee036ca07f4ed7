// The cut commands of the main window's 24-hour panels: a vertical-cut button arms its panel's
// vertical pick mode (the panel's cursor becomes the up-down arrow), every press on the panel
// then cuts the profile at the pressed time into the profile plot window; a horizontal-cut button
// (humidity and temperature) arms the horizontal mode (left-right arrow), whose presses cut the
// series at the pressed height into the time-series window; a double click ends either mode.
#pragma once

class TForm1;

namespace history_cuts {

// Panels as Profiles24Win numbers them: 0 humidity (AHPB), 1 temperature (TPPB), 2 liquid water
// (LPRPB).
constexpr int Panels = 3;
// The humidity and temperature panels also cut horizontally (their series at one height).
constexpr int Horizontal_Panels = 2;

// Gives the cut buttons their pictures and binds the buttons and the panels' press and double
// click (once per main window).
void Wire_Cut_Controls(TForm1& f);
// Places the cut buttons in their group boxes (after the boxes were laid out).
void Place_Cut_Controls(TForm1& f);

void CutVertClick(TForm1& f, int panel);
void CutHorClick(TForm1& f, int panel);
void PanelMouseDown(int panel, int x, int y);
void PanelDblClick(TForm1& f, int panel);

}  // namespace history_cuts
