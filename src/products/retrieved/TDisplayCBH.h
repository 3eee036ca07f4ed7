// The display thread of CBHWin ("Display_CBH_Samples_Thread"), woken by the infrared display
// thread after it has stored a cloud base. It stores nothing itself: each wake's geometry, new
// value, redraw and re-layout go to the cloud-base chart (Product::CBH), which draws the value on
// this thread and on the main thread. Headless, a wake does nothing.
#pragma once

#include "products/common/LiveDisplayScheme.h"
#include "products/retrieved/CBHWindow.h"

class TDisplayCBH : public live::Live_Display_Thread {
  public:
    TDisplayCBH();

  protected:
    void Execute() override;
    void Read_Geometry() override;
    void New_Sample() override;
    void Redraw_Panel() override;
    void Relayout() override;
};
