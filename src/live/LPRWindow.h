// The live liquid-water profile handler LPRWin: its profile diagram; the profiles arrive with the live
// profile handlers.
#pragma once

#include "live/LiveSampleFields.h"

class LPRWindow : public File_Period_Markers {
  public:
    std::uint8_t LPR_Produced = 0;  // a liquid-water profile is produced
  public:
    // Clears the profile diagram and draws its frame; flag 0 keeps the axis ranges.
    void clear_Profile(int flag);
    // Draws the latest stored profile into the cleared diagram.
    void draw_Profile() {}
};

extern LPRWindow LPRWin;
