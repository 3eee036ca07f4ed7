// The mouse pointer on the screen and the screen places of controls: what a timer needs to tell
// whether the pointer has left a control, whichever window it went to.
#pragma once

#include "platform/Types.h"

namespace plat {

class Control;

// The pointer's position in screen coordinates.
Point PointerPos();
// Moves the pointer (tests place it as a user would).
void SetPointerPos(Point p);
// The screen position of the control's top-left corner.
Point ScreenOrigin(const Control& control);

}  // namespace plat
