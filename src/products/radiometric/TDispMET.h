// The display threads of METWin. TDispMET ("Display_MET_Samples_Thread") takes each averaged
// surface-sensor sample that the level-2 thread hands over: it stores it (file period, the block
// of MET.TMP, both rings, the current-sample file), hands it to its display (the five "Surface
// Sensors" charts, live/radiometric/METChart.h) and wakes TDispMET24
// ("Display_MET24_Samples_Thread"), which hands the 24-hour ring's newest sample to the monitor
// charts. The charts are rendered on these threads, inside the steps they hand over.
#pragma once

#include <string>

#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/METWindows.h"

// What both threads share: the object's scheme of the main or the 24-hour ring, and the steps of
// the requests that are not a new sample, handed to the display.
class Met_Display_Thread : public live::Live_Display_Thread {
  public:
    Met_Display_Thread(const std::string& name, bool monitor);

  protected:
    void Read_Geometry() override { Display_Step(kind_, Sample_Step::Geometry); }
    void Redraw_Panel() override { Display_Step(kind_, Sample_Step::Redraw_Panel); }
    void Relayout() override { Display_Step(kind_, Sample_Step::Relayout); }
    const Product kind_;
};

class TDispMET : public Met_Display_Thread {
  public:
    TDispMET();

  protected:
    // Stores the sample, hands it to the display, and wakes the monitor thread with a sample
    // that was kept.
    void New_Sample() override;
};

class TDispMET24 : public Met_Display_Thread {
  public:
    TDispMET24();

  protected:
    void New_Sample() override { Display_Step(Product::MET_24h, Sample_Step::Sample); }
};
