// The display thread of ATNWin ("Display_ATN_Samples_Thread"): for every delivered attenuation
// sample it checks the sample, keeps it in the history, stages it for the growing ATN and ATS
// files and accumulates CS.ATN, then hands the stored sample to the "Attenuation" page
// (Product::ATN), which draws it on this thread and in its main-thread calls. It also hands on
// the page's geometry, redraw (0x08) and re-layout (0x04) steps. Headless, it only stores.
#pragma once

#include "products/common/LiveDisplayScheme.h"
#include "products/retrieved/ATNWindow.h"

class TDispATN : public live::Live_Display_Thread {
  public:
    TDispATN();

  protected:
    void New_Sample() override;
    void Read_Geometry() override;
    void Redraw_Charts() override;
    void Relayout() override;

  private:
    // Stores the delivered sample (file period, staging, history, current sample).
    void store_sample(bool newPeriod, bool newMeasurement);
};
