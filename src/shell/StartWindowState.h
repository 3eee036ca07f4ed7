// What the start gives every window, kept so that a window made at its first use, later, gets
// it as well: today the edition's window icon.
#pragma once

#include <string>

namespace plat {
class Form;
}

namespace start_window_state {

// Gives every window but the transfer and rename windows, the variation tool and the splash the
// icon of this file, and every such window made later too; nothing changes when the file holds
// no picture.
void Apply_Icon(const std::string& iconFile);
// Gives a window made at its first use what the start has given the windows made before it.
void Apply_To_Later_Window(plat::Form& form);
// A new start begins with none of it.
void Reset();

}  // namespace start_window_state
