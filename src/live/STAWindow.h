// The live stability-index object STAWin: the request byte and wake event of its display thread and the
// empty chart; the samples, charts and display thread arrive with the live product displays.
#pragma once

#include <cstdint>

#include "live/LiveSampleFields.h"
#include "platform/Sync.h"

class STAWindow : public File_Period_Markers {
  public:
    std::int32_t SampleCount = 0;   // samples received so far
    std::int32_t SampleStored = 0;  // a stability-index sample is stored for the current-sample file
    // Request byte of the display thread (0x01 redraw, 0x02 new sample, 0x04 re-layout and
    // redraw) and its wake event.
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispSTA{false, false};
    // Clears the chart images and draws their frames at the images' current size; flag 0 keeps
    // the time and value ranges.
    void draw_chart(int flag);
};

extern STAWindow STAWin;
