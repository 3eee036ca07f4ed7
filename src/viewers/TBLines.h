// The spectrum windows object TBLinesWin: for now the flag that the instrument has spectrometer
// channels.
#pragma once

#include <cstdint>

class TBLines {
  public:
    std::uint8_t Spectrum_Available = 0;
};

extern TBLines TBLinesWin;
