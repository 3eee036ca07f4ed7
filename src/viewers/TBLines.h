// The spectrum windows object TBLinesWin: for now the flag that the instrument has spectrometer
// channels.
#pragma once

#include <cstdint>

class TBLines {
  public:
    // Set while the instrument reports a spectrum channel list (the channel lists then show the
    // spectrum's channels).
    std::uint8_t Spectrum_Available = 0;
    // While 1, the value axes are redrawn even when their range has not changed.
    std::uint8_t ForceAxisRedraw = 0;
    // Clears the three brightness-temperature spectrum windows (the attenuation window) and draws
    // their empty frames; flag 0 keeps the value ranges. The axes and curves arrive with the
    // analysis charts.
    void Init_BT_Spectrum_Chart(int flag);
    void Init_ATN_Spectrum_Chart(int flag);
};

extern TBLines TBLinesWin;
