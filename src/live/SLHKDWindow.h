// The slave radiometer's live housekeeping object SlaveHKDWin: its own idle gate, wake event and
// request byte, and the staging of the growing slave housekeeping file SLHKD.TMP with its file
// period. It shares no field with the master's HKDWin. Its display thread TDispSLHKD stores
// every plausible sample that the slave's level-2 step hands over.
#pragma once

#include "live/HousekeepingStore.h"
#include "live/LiveDisplayScheme.h"

class TDispSLHKD;

class SLHKDWindow : public Housekeeping_Store {
  public:
    SLHKDWindow();
    TDispSLHKD* DispThread = nullptr;
    // Stores the delivered sample: file period, plausibility, staging.
    void Store_Sample(const HKD_Values& v, std::uint8_t requests);
};

extern SLHKDWindow SlaveHKDWin;

class TDispSLHKD : public live::Live_Display_Thread {
  public:
    explicit TDispSLHKD(bool createSuspended);

  protected:
    void New_Sample() override;
};
