// The live humidity profile object HPCWin: for now the settings that the configuration file keeps;
// the samples, charts and display threads arrive with the live displays.
#pragma once

#include <cstdint>

#include "live/LiveSampleFields.h"

class HPCWindow : public File_Period_Markers, public Product_Averaging {
  public:
    // A humidity sample has been accepted since launch or resume (so a dew-point profile exists);
    // read by the temperature monitors and the thermodynamic diagram.
    std::uint8_t NewProfile = 0;
    // Current-sample file: interval in minutes, and whether the file is written.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 1;
    // The interval and shifting-average length in use, put in use when a run starts.
    std::int32_t CSIntervalInUse = 10;
    std::int32_t CSAveraging = 0;

    // Clears the profile diagram and draws its frame; flag 0 keeps the axis ranges.
    void clear_Profile(int flag);
    // Draws the latest stored profile into the cleared diagram (the profiles arrive with the
    // live profile handlers).
    void draw_Profile() {}

    // ---- Hand-over from the level-2 humidity step (the profiles themselves are in RAD). Its
    //      file and display steps arrive with the humidity handler; until then they store and
    //      draw nothing.
    std::int32_t SampleTime = 0;
    std::uint8_t SampleFlags = 0;
    void Handle_Files() {}
    void update_Display() {}
};

extern HPCWindow HPCWin;
