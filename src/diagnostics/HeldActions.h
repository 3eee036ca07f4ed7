// Main-window commands held disabled while a window that drives the radiometer by hand is open:
// their states are saved when it opens, and those that were enabled are enabled again when it
// closes.
#pragma once

#include <utility>
#include <vector>

#include "platform/Action.h"

class Held_Actions {
  public:
    // Saves the states of the actions (null ones are skipped) and disables them.
    void Hold(const std::vector<plat::Action*>& actions) {
        Release();
        for (plat::Action* a : actions) {
            if (!a) continue;
            saved_.emplace_back(a, a->Enabled());
            a->SetEnabled(false);
        }
    }
    // Enables again those that were enabled; nothing when none are held.
    void Release() {
        for (auto& [a, enabled] : saved_)
            if (enabled) a->SetEnabled(true);
        saved_.clear();
    }
    bool Holding() const { return !saved_.empty(); }

  private:
    std::vector<std::pair<plat::Action*, bool>> saved_;
};
