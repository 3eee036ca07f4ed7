// The live attenuation object ATNWin: for now its spectrum sample store.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "live/LiveSampleFields.h"
#include "platform/Sync.h"

class ATNWindow : public File_Period_Markers, public Product_Averaging {
  public:
    std::unique_ptr<float[]> SPC_Store;
    std::uint8_t SPC_Store_Allocated = 0;

    // Current-sample file: interval in minutes, and whether the file is written.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 0;

    // Channel panels of the time series: factors of the "Attenuation" page set by the layout.
    float ScaleX = 1, ScaleY = 1;
    std::int32_t SampleCount = 0;
    std::uint8_t ShowOpticalDepth = 0;  // the charts show optical depth instead of dB
    float DbToTau = 0.2302585f;         // ln 10 / 10

    // Request byte of the display thread (0x01 redraw, 0x02 new sample, 0x04 re-layout and
    // redraw) and its wake event.
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispATN{false, false};
    // The hand-over from the level-2 thread: n attenuations (dB) then the angle word, with the
    // sample's time and flag byte; the display thread keeps its idle gate closed while it stores.
    plat::Event hSyncDispATN{true, true};
    std::array<float, 31> CurrentSample{};
    std::int32_t CurrentTime = 0;
    std::uint8_t CurrentRain = 0;
    // The attenuation page's twin of BRTWindow::layout_panels (inside ATNTiSeGB).
    void layout_panels(int flag);
};

extern ATNWindow ATNWin;
