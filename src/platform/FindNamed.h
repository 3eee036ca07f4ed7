// The controls within a window, and a control found by the name it was given (Control::SetName),
// for controls that a window makes at run time and keeps in no member of its own.
#pragma once

#include <string>
#include <vector>

#include "platform/Control.h"

namespace plat {

// The control on or within `within` (at any depth) that carries the name; null when none.
Control* FindNamed(const Control& within, const std::string& name);

// Every control on or within `within`, at any depth, parents before their children.
std::vector<Control*> Descendants(const Control& within);

}  // namespace plat
