// A picture of a window or control as it looks on the screen now.
#pragma once

#include "platform/Bitmap.h"
#include "platform/Control.h"

namespace plat {

// Renders the control with everything inside it into the bitmap (resized to the control).
// False when the control has no native window.
bool GrabToBitmap(const Control& control, Bitmap& bitmap);

// Reads what the screen shows of the control now, as its window last put it there (nothing is
// painted for it). False when the control is not on the screen.
bool GrabScreenToBitmap(const Control& control, Bitmap& bitmap);

}  // namespace plat
