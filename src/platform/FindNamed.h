// The controls within a window, and a control found by the name it was given (Control::SetName),
// for controls that a window makes at run time and keeps in no member of its own.
#pragma once

#include <string>
#include <vector>

#include "platform/Control.h"

namespace plat {

// The control on or within `within` (at any depth) that carries the name; null when none.
Control* FindNamed(const Control& within, const std::string& name);

// While one lives (on the main thread), FindNamed answers from an index of the named controls of
// each window it is asked about, made at the first question: a language pass asks some thousands
// of names, and each walked all of the window's widgets. A control made, named or gone makes
// every index stale, and the next question makes it again, so the answers are those of the walk.
class NameIndexScope {
  public:
    NameIndexScope();
    ~NameIndexScope();
    NameIndexScope(const NameIndexScope&) = delete;
    NameIndexScope& operator=(const NameIndexScope&) = delete;

  private:
    bool outermost_;
};

// Every control on or within `within`, at any depth, parents before their children.
std::vector<Control*> Descendants(const Control& within);

}  // namespace plat
