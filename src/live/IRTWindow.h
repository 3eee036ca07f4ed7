// The live infrared radiometer object IRTWin: for now the settings that the configuration file keeps;
// the samples, charts and display threads arrive with the live displays.
#pragma once

#include <cstdint>

#include "live/LiveSampleFields.h"
#include "platform/Sync.h"

class IRTWindow : public Latest_Sample_Stamp, public File_Period_Markers, public Product_Averaging {
  public:
    std::array<std::int32_t, 2> Period_Marker2{-1, -1};  // the second file period
    // Where the temperature profile for the cloud base height comes from: 0 none yet in this
    // measurement, 1 a single profile, 2 the composite profile.
    std::int32_t ProfileSource = 0;

  public:
    // Current-sample file: interval in minutes, and whether the file is written.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 0;

    // Request byte of the display thread (0x01 redraw, 0x02 new sample, 0x04 re-layout and
    // redraw) and its wake event.
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispIRT{false, false};
    // Clears the chart images and draws their frames at the images' current size; flag 0 keeps
    // the time and value ranges.
    void draw_chart(int flag);
};

extern IRTWindow IRTWin;
