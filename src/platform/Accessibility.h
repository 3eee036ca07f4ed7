// What an assistive client (a screen reader) sees of the controls. The widgets' accessibility
// objects are made only once such a client is active.
#pragma once

#include <string>

#include "platform/Control.h"

namespace plat {

// The name a client reads for a control; empty while no client is active.
std::string AccessibleName(const Control& control);

// The window system's notice that a client has become active.
void AssistiveClientActive();

}  // namespace plat
