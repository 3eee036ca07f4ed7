// The live housekeeping object HKDWin: for now the settings that the configuration file keeps;
// the samples, charts and display threads arrive with the live displays.
#pragma once

#include <cstdint>

#include "live/LiveSampleFields.h"
#include "platform/Sync.h"

class HKDWindow : public Housekeeping_Sample, public File_Period_Markers {
  public:
    // The level-0 sample's environment and infrared values, and the level-0 file period.
    float LV0_Env_Temp = 0, LV0_Pressure = 0, LV0_Humidity = 0;
    std::array<float, 2> LV0_IRR_Temp{};
    std::array<std::int32_t, 2> LV0_Period_Marker{-1, -1};

  public:
    // Current-sample file: interval in minutes, and whether the file is written.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 0;

    // Request byte of the display thread (0x01 redraw, 0x02 new sample, 0x04 re-layout and
    // redraw) and its wake event.
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispHKD{false, false};
    // Clears the chart images and draws their frames at the images' current size; flag 0 keeps
    // the time and value ranges.
    void draw_chart(int flag);
};

extern HKDWindow HKDWin;
