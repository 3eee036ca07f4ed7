// Placing controls on the windows.
#pragma once

#include "platform/Controls.h"

// Puts a label's top-left corner at a point, sized to its text in its current font.
inline void Place_Label(plat::Label& label, int left, int top) {
    label.SetAutoSize(true);  // fits the text again after a change of font
    label.SetBounds(left, top, label.Width(), label.Height());
}
