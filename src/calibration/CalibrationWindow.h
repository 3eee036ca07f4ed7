// What the calibration windows share: the fixed client size, the place over the main window,
// the help button and its topic, the master/slave switch, and the plots that are a paint box
// over a hidden image of the same size.
#pragma once

#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

// Fixes the client area at a size: the outer size that results becomes minimum and maximum.
void Fix_Client_Size(plat::Form& form, int width, int height);
// Centres the window over the main window (integer halves of the differences).
void Centre_Over_Main_Window(plat::Form& form);

// The small "?" button with the hint "Help" at its place.
void Place_Help_Button(plat::Button& button, int x, int y, int width, int height);
// Shows a help topic under a window caption of the text table (its English default while the
// table has none).
void Show_Help_Topic(int title, const char* fallback, const std::string& topic);

// The caption of a master/slave switch: the radiometer it switches to.
std::string Switch_Caption(int shownSlot);

// A flat read-out panel: its background, and its text in plain Arial of that pixel height and
// colour.
void Style_Value_Panel(plat::Panel& panel, plat::Color background, plat::Color text, int pixelHeight);
// The bold 11-pixel Arial of the plot windows.
void Set_Plot_Window_Font(plat::Form& form);
// A plot: the paint box and its hidden image at the same place and size, the image hidden; the
// paint box copies the picture when it paints (a caller may draw more over it in its own paint
// handler).
void Set_Up_Plot_Frame(plat::PaintBox& box, plat::Image& hidden, int x, int y, int width, int height,
                       bool crossCursor);
void Copy_Plot_Frame(plat::PaintBox& box, plat::Image& hidden);
