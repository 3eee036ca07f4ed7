/*
 * Makes the main window look and act as during a measurement while a replay runs, and puts it back
 * afterwards. Begin saves each state before changing it, and End writes the saved values back.
 * Both do nothing without a main window, and active_ makes a repeated Begin or a stray End
 * harmless.
 */
#include "filemgmt/replay/ReplayMainWindow.h"

#include "base/TextTable.h"
#include "filemgmt/archive/TDefDatDir.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"

namespace replay {

namespace {

constexpr int tMeasRunning = 78, tMasterMode = 250, tMeasurementRunning = 271;
constexpr int kModePanel = 1;

}  // namespace

// Begin and End both call this and pair the commands with enabled_ by position, so the order must
// be the same in each call.
std::vector<plat::Action*> Main_Window_During_Replay::Commands_Off() {
    if (!Form1) return {};
    TForm1& f = *Form1;
    // The replay feeds the master's package thread: a measurement, a configuration sent, a new
    // link or another instrument model would run into it.
    return {&f.LaunchMeasurement, &f.SendCFG,    &f.Connect,         &f.CutConnection,
            &f.ChangeInstr,       &f.AbsolutCal, &f.StopMeasurement, &f.EndMeasurement};
}

void Main_Window_During_Replay::Begin() {
    // A second Begin would save the replay's own state as the one to return to.
    if (active_ || !Form1) return;
    TForm1& f = *Form1;
    active_ = true;
    // Flags left from an earlier replay would shift the pairing.
    enabled_.clear();
    for (plat::Action* a : Commands_Off()) {
        enabled_.push_back(a->Enabled());
        a->SetEnabled(false);
    }
    info_visible_ = f.InfoPanel.Visible();
    message_visible_ = f.MessagePanel.Visible();
    status_ = f.Status.Caption();
    status_entry_ = f.Status.CaptionEntry();
    meas_state_ = f.MeasState;
    // Begin does not change this or the operation mode; they are saved so that End can undo what
    // happens to them during the replay.
    last_meas_status_ = f.LastMeasStatus;
    operation_mode_ = RAD.Operation_Mode[0];
    mode_panel_ = f.StatusBar1.PanelText(kModePanel);
    mode_panel_entry_ = f.StatusBar1.PanelWordEntry(kModePanel);
    f.InfoPanel.Show();
    f.MessagePanel.Hide();
    f.Status.SetCaptionFromEntry(Program_Text(tMeasRunning), tMeasRunning);
    // The program counts the replay as a running measurement (the windows that must not change
    // during one read this).
    f.MeasState = 1;
    f.StatusBar1.SetPanelText(kModePanel, Program_Text(tMasterMode) + Program_Text(tMeasurementRunning),
                              tMeasurementRunning);
    TDefDatDir::Allow_Data_Directory_Choice(false);
}

void Main_Window_During_Replay::End() {
    if (!active_ || !Form1) return;
    TForm1& f = *Form1;
    active_ = false;
    const std::vector<plat::Action*> commands = Commands_Off();
    // Commands that were already off before the replay stay off.
    for (std::size_t i = 0; i < commands.size() && i < enabled_.size(); ++i)
        commands[i]->SetEnabled(enabled_[i]);
    f.InfoPanel.SetVisible(info_visible_);
    f.MessagePanel.SetVisible(message_visible_);
    f.Status.SetCaptionFromEntry(status_, status_entry_);
    f.MeasState = meas_state_;
    f.LastMeasStatus = last_meas_status_;
    RAD.Operation_Mode[0] = operation_mode_;
    f.StatusBar1.SetPanelText(kModePanel, mode_panel_, mode_panel_entry_);
    TDefDatDir::Allow_Data_Directory_Choice(true);
}

}  // namespace replay
