// The live cloud-base-height object CBHWin: the cloud base heights that the infrared display
// thread stores with each infrared sample while a temperature profile exists (a history ring
// parallel to the infrared one, and the staging of the CBH file with its own times and flags),
// the request byte and wake event of its display thread and the empty chart.
#pragma once

#include <cstdint>
#include <memory>

#include "live/LiveSampleFields.h"
#include "platform/Sync.h"

class CBHWindow : public File_Period_Markers {
  public:
    CBHWindow();
    std::int32_t SampleCount = 0;  // samples received so far
    // Request byte of the display thread (0x01 redraw, 0x02 new sample, 0x04 re-layout and
    // redraw) and its wake event.
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispCBH{false, false};

    // Staging of the CBH file (index -1 .. 199, never ahead of the infrared staging) and the
    // history ring, slot = the infrared history slot of the same sample.
    std::int32_t TmpCount = -1;
    std::int32_t HistCount = -1;
    std::unique_ptr<std::int32_t[]> TimeTmp;  // [200]
    std::unique_ptr<std::uint8_t[]> RainTmp;  // [200]
    std::unique_ptr<float[]> CBHTmp;          // [200], m
    std::unique_ptr<float[]> CBHHist;         // [100,000], m

    // Clears the chart images and draws their frames at the images' current size; flag 0 keeps
    // the time and value ranges.
    void draw_chart(int flag);

    // Cloud base in m from an infrared temperature (°C) and a temperature profile (K over m, n
    // levels): 10,000 when there is none; 0, with the fault message, after an arithmetic fault.
    float Calc_Cloud_Base_Height(float irt, const float* T, const std::int32_t* H, std::int32_t n);
};

extern CBHWindow CBHWin;
