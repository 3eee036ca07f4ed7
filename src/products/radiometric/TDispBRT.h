// The display thread of BRTWin ("Display_BRT_Samples_Thread"): for every new sample it stores the
// record in the staging of the growing BRT, SPC and ALN files, keeps the history and accumulates
// the current-sample file CS.BRT, then hands the sample's steps to its display (the "BTs" page,
// live/radiometric/BRTChart.h), which shows its panels and draws it. Headless, it stores and
// moves on.
#pragma once

#include <cstdint>

#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/BRTWindow.h"

class TDispBRT : public live::Live_Display_Thread {
  public:
    TDispBRT();

    // The plausibility test of the current sample: time within 200,000,000 .. 2,000,000,000 s,
    // rain flag 0 or 1, no channel above 10,000 K; negative channel values become 0.
    static bool Sample_Valid(std::int32_t time, std::int8_t rain, float* values, int channels);

  protected:
    void Execute() override;
    void New_Sample() override;
    void Read_Geometry() override;
    bool Geometry_In_Sample_Step() const override { return true; }
    void Redraw_Panel() override;
    void Redraw_Charts() override;
    void Relayout() override;

  private:
    // Stores the sample (file period, staging, history, current sample); runs on this thread.
    void Store_Sample(std::uint8_t requests);
    void Accumulate_Current_Sample(int channels);
};
