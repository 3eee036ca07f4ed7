// The display thread of BRTWin ("Display_BRT_Samples_Thread"): for every new sample it stores the
// record in the staging of the growing BRT, SPC and ALN files, keeps the history, accumulates the
// current-sample file CS.BRT, shows the sample's panels and draws it. The drawing steps
// (Read_Geometry, Draw_Sample, Redraw_Panel, Redraw_Charts) live with the panel drawing in
// TDispBRTDrawing.cpp.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "live/radiometric/BRTWindow.h"
#include "products/common/LiveDisplayScheme.h"

class TDispBRT : public live::Live_Display_Thread {
  public:
    TDispBRT();

    // Geometry of the panels copied from the main window's controls, so that drawing on this
    // thread never reads a control.
    std::uint8_t NDOnly = 0;
    std::array<std::uint8_t, 30> Rescale{};
    std::int32_t ChartHeight = 0, ChartWidth = 0;
    std::array<std::int32_t, 30> PanelLeft{}, PanelTop{};
    std::int32_t RFWidth = 0, RFHeight = 0;
    std::int32_t Channel = 0;
    std::int32_t AngleIndex = 0;
    std::array<std::int32_t, 30> X0{}, Y0{}, X1{}, Y1{};
    float SelectedAngle = 0;
    std::array<float, 30> AngleCode{}, Value{};

    // The plausibility test of the current sample: time within 200,000,000 .. 2,000,000,000 s,
    // rain flag 0 or 1, no channel above 10,000 K; negative channel values become 0.
    static bool Sample_Valid(std::int32_t time, std::int8_t rain, float* values, int channels);

    // The last sample handed to the main thread has been shown and drawn there.
    std::atomic<bool> Sample_Shown{true};

  protected:
    void Execute() override;
    void New_Sample() override;
    void Read_Geometry() override;
    bool Geometry_In_Sample_Step() const override { return true; }
    void Redraw_Panel() override;
    void Redraw_Charts() override;
    void Relayout() override;

  private:
    // Waits until the main thread has shown and drawn the sample handed to it, before a step
    // that reads or writes what that drawing uses (or before the thread may free itself).
    void Wait_Shown();
    // Stores the sample (file period, staging, history, current sample); runs on this thread.
    void Store_Sample(std::uint8_t requests);
    // Synchronised into the main thread: clean panels after a display restart, the sample
    // panel's colour (red for an implausible sample), the new elevation in the angle filter.
    void Show_Sample(std::uint8_t requests);
    // Main thread: the geometry of the panels (what Read_Geometry reads).
    void Copy_Geometry();
    // Main thread: the angle filter and noise-diode choice of the "BTs" page, for the drawing.
    void Read_Chart_Options();
    // Draws the new sample into the panels (the drawing of the "BTs" page), with the options read.
    void Draw_Sample();
    // Whether the new sample keeps the time window and every panel's scale: its drawing is then
    // only the segments, with nothing to render off the main thread.
    bool Segments_Only() const;
    void Accumulate_Current_Sample(int channels);
};
