// The live boundary-layer temperature profile object TPBWin: for now the settings that the configuration file
// keeps; the samples, charts and display threads arrive with the live displays.
#pragma once

#include <cstdint>

#include "live/LiveSampleFields.h"

class TPBWindow : public File_Period_Markers, public Product_Averaging {
  public:
    std::int32_t SampleCount = 0;  // samples of the current measurement
    // ---- Read by the temperature and humidity handlers: a boundary-layer profile has been shown
    //      (cleared at measurement launch and resume), the flag byte of the last accepted sample,
    //      the dew points at the humidity levels (K) that the last dew-point drawing computed, and
    //      the monitor's display range.
    std::uint8_t NewProfile = 0;
    std::uint8_t AcceptedFlags = 0;
    float DewPointProfile[200]{};
    std::int32_t TAxisMax = 305, TAxisMin = 245;
    std::int32_t HAxisMin = 0, HAxisMax = 2000;

  public:
    // Current-sample file: interval in minutes, and whether the file is written.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 1;
    // The interval and shifting-average length in use, put in use when a run starts.
    std::int32_t CSIntervalInUse = 10;
    std::int32_t CSAveraging = 0;
    // Unit of the boundary-layer profile (1 K, 2 °C, 3 °F), kept equal to TPCWindow::TempUnit.
    std::int32_t TempUnit = 1;

    // Clears the profile diagram and draws its frame; flag 0 keeps the axis ranges.
    void clear_Profile(int flag);
    // Draws the latest stored profile into the cleared diagram (the profiles arrive with the
    // live profile handlers).
    void draw_Profile() {}

    // ---- Hand-over from the level-2 boundary-layer step. Its file and display steps arrive
    //      with the boundary-layer handler; until then they store and draw nothing, and the
    //      composite profile is not made (NewProfile stays 0).
    std::int32_t SampleTime = 0;
    std::uint8_t SampleFlags = 0;
    // The boundary-layer copy for the composite profile, written under TPCWindow::Profile_CS.
    std::int32_t LockedLevels = 0;
    std::int32_t LockedHeights[200]{};
    float LockedProfile[200]{};
    void Handle_Files() {}
    void update_Display() {}
};

extern TPBWindow TPBWin;
