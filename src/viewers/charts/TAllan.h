// The "Allan Deviation & Power Spectrum" window: an ALN file of a receiver-stability run loaded
// and evaluated, with its file name, radiometer, start time, record count and target, a choice of
// channel and of Allan or standard deviation, and two log-log plots: the deviation over the
// averaging time and the power spectrum over the frequency.
#pragma once

#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "viewers/charts/AllanEvaluation.h"

class TAllan : public plat::Form {
  public:
    TAllan();

    plat::GroupBox DevGB{this, "Allan Deviation"}, PwSpGB{this, "Power Spectrum"};
    plat::Image AllenHidden{&DevGB}, PwSpHidden{&PwSpGB};
    plat::PaintBox AllenPB{&DevGB}, PwSpPB{&PwSpGB};
    plat::GroupBox DiagGB{this, "Diagrams"};
    plat::Button AllenLoadBut{&DiagGB, "Load Data File"};
    plat::Panel AllenFn{&DiagGB}, AllenRadName{&DiagGB}, AllenDT{&DiagGB}, AllenTotSamp{&DiagGB},
        AllanTarg{&DiagGB};
    plat::RadioButton AllDev{&DiagGB, "Allan Dev."}, StdDev{&DiagGB, "Standard Dev."};
    plat::ComboBox AllanFreqs{&DiagGB};  // channel of the analysis
    plat::Panel AllenStatus{this};
    plat::Button CloseBut{this, "&Close"};  // closes the window; a run goes on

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
    void AllenLoadButClick();

    std::string Allan_File_Name;  // the name part of the file shown
    allan::Aln_Data Data;
    allan::Evaluation Result;

  private:
    void Draw_Empty_Plots();
};

extern TAllan* Allan;
