// The "Allan Deviation & Power Spectrum" window: an ALN file of a receiver-stability run loaded
// and evaluated, with its file name, radiometer, start time, record count and target, a choice of
// channel and of Allan or standard deviation, and two log-log plots: the deviation over the
// averaging time and the power spectrum over the frequency. It also runs the stability
// measurement itself (TAllanRun.cpp): its definition sent to the radiometer and launched once the
// radiometer took it, the live brightness temperatures recorded into ALN.TMP, the run halted,
// continued and ended by the requested sample count, by the user, by the radiometer or by a lost
// link, and the result stored under a free name and evaluated.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Controls.h"
#include "platform/FileControls.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "viewers/charts/AllanEvaluation.h"
#include "viewers/charts/AllanRecording.h"

class TAllan : public plat::Form {
  public:
    TAllan();
    ~TAllan() override;

    plat::GroupBox DevGB{this, "Allan Deviation"}, PwSpGB{this, "Power Spectrum"};
    plat::Image AllenHidden{&DevGB}, PwSpHidden{&PwSpGB};
    plat::PaintBox AllenPB{&DevGB}, PwSpPB{&PwSpGB};
    plat::GroupBox DiagGB{this, "Diagrams"};
    plat::Button AllenLoadBut{&DiagGB, "Load Data File"};
    plat::Panel AllenFn{&DiagGB}, AllenRadName{&DiagGB}, AllenDT{&DiagGB}, AllenTotSamp{&DiagGB},
        AllanTarg{&DiagGB};
    plat::RadioButton AllDev{&DiagGB, "Allan Dev."}, StdDev{&DiagGB, "Standard Dev."};
    plat::ComboBox AllanFreqs{&DiagGB};  // channel of the analysis
    // ---- The run
    plat::Label SamplesLabel{this, "Measurement Samples: "}, TargetLabel{this, "Target:"},
        CollectedLabel{this, "Collected Samples:"}, StatusLabel{this, "Status:"};
    plat::Edit AllanMDur{this, "20000"};
    plat::ComboBox AllanTarget{this};  // "internal", "ext. LN2"
    plat::Button AllenDefFnBut{this, "Define Filename"};
    plat::Button AllanStartBut{this, "S&tart"}, AllanStopBut{this, "&Stop"}, AllanContBut{this, "&Cont."},
        AllanTermBut{this, "&Term."};
    plat::Panel AllenCollected{this};
    plat::Timer SecondPuls{1000, false};  // supervision of the running run
    plat::SaveDialog DefineFilename;
    plat::Panel AllenStatus{this};
    plat::Button CloseBut{this, "&Close"};  // closes the window; a run goes on

    void FormShow();
    // Whether the plots' pictures exist yet (they are made at their first drawing).
    bool Plots_Made() const;
    void AllanMDurExit();
    void AllenDefFnButClick();
    void AllanStartButClick();
    void SecondPulsTimer();
    void AllanStopButClick();
    void AllanContButClick();
    void AllanTermButClick();
    // Ends the run: the rest of its samples recorded, the recording closed before the file moves,
    // the measurement ended, the run's own data files removed, the result stored and evaluated.
    // why, when not empty, says why the run ended before its count (shown in the status).
    void Terminate_Measurement(const std::string& why = "");

    // The empty axes of the plots for the given ranges (the longest averaging time in seconds,
    // the deviation's and the power's upper and lower values, the lowest frequency).
    void Draw_Time_Axis(float range);
    void Draw_ADEV_Axis(float upper, float lower);
    void Draw_Frequency_Axis(float lower);
    void Draw_PSD_Axis(float upper, float lower);
    float TimeRange = 3000, FrequencyLow = 0.0001f;
    float ADEVRange[2]{1.0f, 0.0002f}, PSDRange[2]{20000.0f, 200.0f};

    // Reads and evaluates an ALN file and draws it; false (with the reason in the status, the
    // window as it was) for a file that is refused.
    bool Display_Allan_Variance_From_File(const std::string& path);
    // Both plots of the selected channel.
    void Draw_Diagrams();
    // Whether the channel box lists the channels of a file shown (the instrument's channels then
    // do not replace them).
    bool Shows_File() const { return Data.Channels() > 0; }
    void AllenLoadButClick();

    std::string Allan_File_Name = "ALLAN.ALN";  // the name part of the file shown or recorded
    allan::Aln_Data Data;
    allan::Evaluation Result;

    std::int32_t Samples_Requested = 0;
    // 1 from the start until the termination; the file store reads it from other threads.
    std::atomic<std::uint8_t> Allan_Running{0};
    allan::Aln_Recorder Recorder;
    // Samples of the run so far: recorded, and staged in the live display for the next batch.
    std::int32_t Collected() const;

  private:
    void Draw_Empty_Plots();
    void Redraw_Made_Plots();
    void Place_Run_Controls();
    void Show_Run_State(bool running);
    void Transfer_Done(bool sent);
    void Abandon_Start(const std::string& why);
    void Record_Staged(std::int32_t last);
    bool Radiometer_Ready() const;
    void Show_File_Name(const std::string& name);
    // The channel box as the plots show it: the file's channels, the plotted one selected.
    void Show_Plotted_Channel();
    std::vector<std::string> files_before_;  // the data folder's "ALLAN_" files at the start
    bool seen_measuring_ = false;            // the radiometer has reported the run's measurement
    std::int32_t staged_before_ = 0;         // samples the display had staged at the launch
    int plotted_channel_ = -1;               // the channel the plots show
};

extern TAllan* Allan;

namespace allan {
// The channel box's entries for these frequencies (GHz).
std::vector<std::string> Channel_Items(const std::vector<float>& frequencies);
}  // namespace allan
