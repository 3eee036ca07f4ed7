// The empty charts that the display code draws into, and the sizing of their hidden images.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Controls.h"

// Clears the image's picture to white and draws its one-pixel frame. When the picture's canvas
// is locked by a copy in progress, nothing is drawn.
void Clear_Chart(plat::Image& image);

// The charts' text: black 11-pixel Arial, horizontal, written over what is there.
void Set_Chart_Font(plat::Canvas& c);

// Sizes a hidden image to a width and height: its bitmap first, then the control follows.
void Size_Hidden(plat::Image& image, int width, int height);

// The image's canvas with its lock taken at the first attempt; null while it is busy or the
// image has no picture. The caller unlocks it.
plat::Canvas* Try_Canvas(plat::Image& image);

// A solid rectangle in a colour, and a one-pixel black frame around a rectangle.
void Fill_Area(plat::Canvas& c, plat::Color colour, const plat::Rect& r);
void Frame_Area(plat::Canvas& c, const plat::Rect& r);

// A text of the main window's text table, or its English default while the table has none.
std::string Chart_Text(int number, const char* fallback);
// The title of the charts' height axes: "Altitude [km]" or its translation.
std::string Altitude_Title();
