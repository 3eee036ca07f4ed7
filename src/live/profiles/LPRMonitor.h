// The display of the liquid-water profiles LPRMonitor: the monitor on the main window's profile
// page, with a blue plot field, updated incrementally from LPRWin's accepted profile: the previous
// profile and freezing-level line are erased by drawing them again in the background colour, and
// the axes are redrawn only when their ranges change. Main thread.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Types.h"
#include "products/profiles/LPRWindow.h"

class TForm1;

class LPR_Monitor {
  public:
    static constexpr int Max_Levels = LPRWindow::Max_Levels;

    // ---- Monitor state: what was drawn last, so that it can be erased and the axes redrawn
    //      only when their ranges change.
    std::int32_t DrawnHAxisMin = 10000, DrawnHAxisMax = 0;
    std::int32_t FreezeLineY = 0, FreezeLineDrawn = 0;
    std::array<std::int32_t, Max_Levels> DrawnX{}, DrawnY{};
    std::int32_t ProfileDrawn = 0;
    float DrawnValueMax = 0;
    std::int32_t HAxisMin = 0, HAxisMax = 10000;  // m
    float ValueAxisMax = 10.0f;                   // g/m3

    // The display step (main thread, after the level-2 file step).
    void update_Display();
    // Draws the newest accepted profile, erasing the previous one.
    void draw_Profile();
    // The empty monitor; the flag also resets the axis ranges.
    void clear_Profile(int flag);
    void draw_Height_Axis(std::int32_t minimum, std::int32_t maximum);
    void draw_Value_Axis(float minimum, float maximum);

    // ---- Rules of the monitor, open to tests
    // The value axis's upper end for a profile whose largest content is this (g/m3).
    static float Value_Axis_For(float largest);
    // The tick step of a value axis ending here.
    static float Value_Step(float maximum);
    // The cloud base shown beside the monitor: the height of the level below the first level
    // with content (0 when that is level 0), 10000 when no level has content.
    static std::int32_t Cloud_Base_Of(const float* content, const std::int32_t* heights, int levels);
    // The polyline of a profile in pixels: only its lowest run of levels right of the height
    // strip, from the strip's edge at the level below it up to the first level back on the edge.
    static std::vector<plat::Point> Profile_Run(const std::int32_t* x, const std::int32_t* y, int levels);

  private:
    void Erase_Previous();
    void Show_Panels(const float* content);
};

extern LPR_Monitor LPRMonitor;

// Places the read-out panels beside the liquid-water monitor (the main window's layout routine).
void Place_LPR_Monitor_Controls(TForm1& form);
