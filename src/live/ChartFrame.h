// The empty charts that the display code draws into, and the placing of the per-channel panels
// of the brightness-temperature and attenuation time series. The axes, titles and curves of
// each chart arrive with its display.
#pragma once

#include <array>
#include <memory>

#include "platform/Controls.h"

// Clears the image's picture to white and draws its one-pixel frame. When the picture's canvas
// is locked by a copy in progress, nothing is drawn.
void Clear_Chart(plat::Image& image);

// Places the channel panels of a time-series box for a channel count (at most 28): columns of
// at most seven panels (one column up to 7 channels, two up to 14, three up to 21, four up to
// 28) in the box's chart area, scaled from its 910 x 767 design by sx and sy; panel k of a
// column c is panel c * 7 + k of the arrays. Each used paint box gets its place and is shown,
// its hidden image's bitmap gets the paint box's size and is cleared; unused panels are hidden
// and their images emptied. The rain-flag strip goes below the panels and the paging buttons
// at its left.
void Place_Channel_Panels(plat::GroupBox& box, float sx, float sy, int channels,
                          std::array<std::unique_ptr<plat::Image>, 28>& hidden,
                          std::array<std::unique_ptr<plat::PaintBox>, 28>& boxes,
                          std::array<std::unique_ptr<plat::Label>, 28>& cursors, plat::PaintBox& rainFlag,
                          plat::Image& rainFlagHidden, plat::Button& up, plat::Button& down);

// Sizes a hidden image to a width and height: its bitmap first, then the control follows.
void Size_Hidden(plat::Image& image, int width, int height);
