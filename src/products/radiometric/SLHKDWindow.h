// The slave radiometer's live housekeeping object SlaveHKDWin: its own idle gate, wake event and
// request byte, the staging of the growing slave housekeeping file SLHKD.TMP with its file
// period, and the history of the charts of the window SLHKDWin. It shares no field
// with the master's HKDWin. Its display thread TDispSLHKD ("Display_Slave_HKD_Samples_Thread")
// stores every plausible sample that the slave's level-2 step hands over and hands each step to
// the sample's display (live/radiometric/SLHKDChart.h), which draws it into the window's images.
#pragma once

#include "products/common/LiveDisplayScheme.h"
#include "products/radiometric/HousekeepingStore.h"

class TDispSLHKD;

class SLHKDWindow : public Housekeeping_Store {
  public:
    SLHKDWindow();
    TDispSLHKD* DispThread = nullptr;
    // Stores the delivered sample: file period, plausibility, staging, history.
    void Store_Sample(const HKD_Values& v, std::uint8_t requests);
};

extern SLHKDWindow SlaveHKDWin;

class TDispSLHKD : public live::Live_Display_Thread {
  public:
    explicit TDispSLHKD(bool createSuspended);

  protected:
    void New_Sample() override;
    void Redraw_Panel() override;  // request 0x01: every chart from the history
};
