// The relative-humidity monitor RHPWin of the " Profiles" page (RHPMonPB / RHPMonHidden). It has
// no data of its own: it draws RAD's relative-humidity profile at the humidity levels of the
// newest humidity sample, with HPCWin's time, flags, sample count and retrieval type. Drawn by
// HPCWindow::update_Display when the sample has a relative-humidity profile, and by the main
// window's layout, redraw-all and language switch. Main thread.
#pragma once

#include <cstdint>

class RHPWindow {
  public:
    std::int32_t ProfileMax = 0;              // whole part of the largest value drawn, %
    std::int32_t HAxisMin = 0, HAxisMax = 0;  // m; an empty range becomes 0 .. 10000 when drawn
    float VAxisMax = 100.0f;                  // top of the value axis, % (it starts at 0)

    // The newest relative-humidity profile with its read-out lines, axes and panels.
    void draw_Profile();
    // The empty monitor; reset puts the ranges back to 0 .. 100 % and 0 .. 10000 m.
    void clear_Profile(int reset);
    void draw_Height_Axis(std::int32_t minimum, std::int32_t maximum);
    void draw_Value_Axis(float minimum, float maximum);
};

extern RHPWindow RHPWin;
