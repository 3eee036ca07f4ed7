// The live boundary-layer temperature profile handler TPBWin: one profile per elevation scan. It
// follows the profile handlers' scheme (ProfileHandler.h): the growing TPB.TMP appended every
// three samples, the dated TPB files of each file period and the current-sample file CS.TPB with
// its running mean. Beyond the scheme it keeps the copy of the newest profile that the composite
// profile of TPCWin is joined from (written by the level-2 step under TPCWindow::Profile_CS),
// gives the profile to the infrared object's cloud base height while no tropospheric profile is
// measured. The boundary-layer monitor of the main window that shows it is TPBMonitor's
// (live/profiles/TPBMonitor.h).
#pragma once

#include <cstdint>

#include "products/common/LiveSampleFields.h"
#include "products/profiles/ProfileHandler.h"

class TPBWindow : public Profile_Handler, public Product_Averaging {
  public:
    TPBWindow();

    std::int32_t SampleCount = 0;  // samples of the current measurement
    // ---- Read by the temperature and humidity handlers: a boundary-layer profile has been shown
    //      (cleared at measurement launch and resume), the flag byte of the last accepted sample,
    //      and the dew points at the humidity levels (K) that the last dew-point drawing computed.
    std::uint8_t NewProfile = 0;
    std::uint8_t AcceptedFlags = 0;
    float DewPointProfile[profile::Room]{};

    // The boundary-layer copy for the composite profile, written under TPCWindow::Profile_CS.
    std::int32_t LockedLevels = 0;
    std::int32_t LockedHeights[profile::Room]{};
    float LockedProfile[profile::Room]{};

    // The profile the monitor shows: the last accepted one (a rejected sample leaves the picture
    // as it was, also when a re-layout redraws it).
    std::int32_t ShownLevels = 0;
    std::int32_t ShownHeights[profile::Max_Levels]{};
    float ShownProfile[profile::Max_Levels]{};

    // The product half of the display step (main thread, after Handle_Files): an accepted sample
    // becomes the shown profile and, while no tropospheric profile is measured, gives the infrared
    // object its profile for the cloud base height.
    void Take_Shown_Sample();

  protected:
    void Member_Hand_Overs() override;

  private:
    void Hand_To_Infrared();
};

extern TPBWindow TPBWin;
