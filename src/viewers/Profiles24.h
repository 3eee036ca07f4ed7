// The 24-hour time-height panels object Profiles24Win: the humidity panel's mode, the axes of the
// four panels and the start of their contour threads. The panels' drawing and the contour
// threads arrive with the analysis charts.
#pragma once

#include <array>
#include <cstdint>

class Profiles24 {
  public:
    // 0: the humidity panel shows absolute humidity (AHHidden), otherwise relative (RHHidden);
    // the panel starts with relative humidity.
    std::int32_t HumidityMode = 1;
    // Per panel (0 humidity, 1 temperature, 2 liquid water): time axis ends as sample times and
    // height axis ends in metres.
    std::array<std::int32_t, 3> TimeStart{}, TimeEnd{}, HeightMin{}, HeightMax{};

    // Clears the panels and legends at their current size and draws their frames.
    void Draw_24h_Charts();
    // Start the contour thread of a kind (1 absolute humidity, 2 relative humidity, 4 temperature,
    // 8 liquid water) unless one runs. Until the threads exist a start is counted per kind.
    void Start_AH_Contour_Thread() { ++ContourStarts[0]; }
    void Start_RH_Contour_Thread() { ++ContourStarts[1]; }
    void Start_TP_Contour_Thread() { ++ContourStarts[2]; }
    void Start_LPR_Contour_Thread() { ++ContourStarts[3]; }
    std::array<std::int32_t, 4> ContourStarts{};
};

extern Profiles24 Profiles24Win;
