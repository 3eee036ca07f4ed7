// The live relative-humidity profile handler RHPWin: its profile diagram; the profiles arrive with the live
// profile handlers.
#pragma once

class RHPWindow {
  public:
    // Clears the profile diagram and draws its frame; flag 0 keeps the axis ranges.
    void clear_Profile(int flag);
    // Draws the latest stored profile into the cleared diagram.
    void draw_Profile() {}
};

extern RHPWindow RHPWin;
