// The live brightness-temperature object BRTWin: for now its spectrum sample store and the
// ordering of channel frequencies that the connection uses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "live/LiveSampleFields.h"
#include "platform/Sync.h"

class BRTWindow : public Latest_Sample_Stamp, public File_Period_Markers, public Product_Averaging {
  public:
    // Fills order with the indexes of the frequencies in ascending order, then drops every entry
    // within 0.001 of the one kept before it and lowers *count to the number kept.
    static void sort_unique_frequencies(const float* frequencies, std::int32_t* order, std::int32_t* count);

    // The spectrum sample store (1,000,000 entries, allocated once) and its sample count.
    std::unique_ptr<float[]> SPC_Store;
    std::uint8_t SPC_Store_Allocated = 0;
    std::int32_t SPC_Sample_Count = 0;

    // Current-sample file: interval in minutes, and whether the file is written.
    std::int32_t CSInterval = 10;
    std::int32_t CSEnabled = 1;
    // Frequency-axis ends in GHz of spectrum windows 0 to 2 (brightness temperatures) and 3
    // (attenuation).
    std::array<std::int32_t, 4> SpecFreqMin{22, 51, 20, 85};
    std::array<std::int32_t, 4> SpecFreqMax{32, 59, 60, 195};

    // Channel panels of the time series: factors of the "BTs" page set by the main window layout.
    float ScaleX = 1, ScaleY = 1;
    std::int32_t SampleCount = 0;  // samples received so far

    // Request byte of the display thread (0x01 redraw, 0x02 new sample, 0x04 re-layout and
    // redraw) and its wake event.
    std::uint8_t DispFlags = 0;
    plat::Event hStartDispBRT{false, false};
    // Places, sizes and shows the channel panels inside TiSeGB, column by column (at most seven a
    // column) for the channel count of the connected receivers, places the rain-flag strip and
    // the paging buttons below them, and re-creates the panels' drawing surfaces.
    void layout_panels(int flag);
    // Draws the three spectrum windows that have channels.
    void draw_spectra();
};

extern BRTWindow BRTWin;
