// What the main window shows and offers while a replay runs: it looks like a running
// measurement ("MEAS. RUNNING", the indicator panel in place of the message panel), and the
// commands that would start a measurement, send a configuration or change the link or the
// instrument are off, as are halting and ending a measurement, and the choice of the data
// directory the replay has taken over. At the replay's end everything is as it was before its
// start, the measurement state its samples reported included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {
class Action;
}

namespace replay {

class Main_Window_During_Replay {
  public:
    // Keeps the main window's states and switches them to the replay's.
    void Begin();
    // Gives the kept states back.
    void End();
    bool Active() const { return active_; }
    // The controls a replay switches off.
    static std::vector<plat::Action*> Commands_Off();

  private:
    bool active_ = false;
    std::vector<bool> enabled_;
    bool info_visible_ = false, message_visible_ = true;
    std::string status_, mode_panel_;
    int status_entry_ = 0, mode_panel_entry_ = 0;  // the text-table entries they were written from
    // The measurement state the replay's samples report meanwhile.
    std::int32_t meas_state_ = 0, last_meas_status_ = 0, operation_mode_ = 0;
};

}  // namespace replay
