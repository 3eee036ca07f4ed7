// The commands of the main window's "24 Hour History" panels besides their vertical cuts: the
// iso-line switches and the add and delete buttons of the contour level lists, the redraw and
// reset buttons, the humidity switch, and the height and colour range edits with their automatic
// colour range. The edits are checked when they are left and their values go into the panels'
// settings, which the next drawing takes.
#pragma once

#include <string>

class TForm1;

namespace history_page {

// Binds the controls (once per main window) and gives them their start state.
void Wire_History_Controls(TForm1& f);
// Selects the first level of each contour level list (every full redraw of the page does).
void Select_First_Levels(TForm1& f);
// The width the controls' column takes at the right of each panel (after the group boxes were
// laid out): one column, or its two halves side by side where a panel is too low for them one
// under the other; wide enough for the colour edits' texts.
int Column_Room(TForm1& f);
// Places the controls right of the panels' legends (after the group boxes were laid out).
void Place_History_Controls(TForm1& f);

// Pictures as the panels number them: 0 absolute humidity, 1 relative humidity, 2 temperature,
// 3 liquid water.
void Contour_Switch_Click(TForm1& f, int picture);
// A level typed into the picture's list added in the list's text (nothing for a value not above
// 0 or a list of 50); the selected level deleted.
void Add_Level_Click(TForm1& f, int picture);
void Delete_Level_Click(TForm1& f, int picture);
// The text of a level in a picture's list.
std::string Level_Text(int picture, double value);
// Panels: 0 humidity, 1 temperature, 2 liquid water.
void Redraw_Click(TForm1& f, int panel);
void Reset_Click(TForm1& f, int panel);
void Humidity_Switch_Click(TForm1& f);
// Shows the humidity panel's controls of the humidity mode and its title.
void Show_Humidity_Mode(TForm1& f);
// Each picture's contour switch shows the word of its state ("OFF" while contours are drawn).
void Show_Contour_Switches(TForm1& f);
// The range edit left: its value bounded and kept a gap from its partner, rewritten, and taken
// into the panel's settings. Pairs: 0 .. 2 the panels' heights, 3 relative humidity, 4 absolute
// humidity, 5 temperature, 6 liquid water colours; end 0 the minimum, 1 the maximum.
void Range_Exit(TForm1& f, int pair, int end);
// The automatic colour range's limits written into the picture's colour edits.
void Show_Automatic_Range(TForm1& f, int picture, double lo, double hi);

}  // namespace history_page
