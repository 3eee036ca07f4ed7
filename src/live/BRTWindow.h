// The live brightness-temperature object BRTWin: for now its spectrum sample store and the
// ordering of channel frequencies that the connection uses.
#pragma once

#include <cstdint>
#include <memory>

class BRTWindow {
  public:
    // Fills order with the indexes of the frequencies in ascending order, then drops every entry
    // within 0.001 of the one kept before it and lowers *count to the number kept.
    static void sort_unique_frequencies(const float* frequencies, std::int32_t* order, std::int32_t* count);

    // The spectrum sample store (1,000,000 entries, allocated once) and its sample count.
    std::unique_ptr<float[]> SPC_Store;
    std::uint8_t SPC_Store_Allocated = 0;
    std::int32_t SPC_Sample_Count = 0;
};

extern BRTWindow BRTWin;
