// The 24-hour time-height panels object Profiles24Win: the humidity panel's mode, the axes of the
// four panels and the start of their contour threads. The panels' drawing and the contour
// threads arrive with the analysis charts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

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

    // The vertical cut handed to the profile plot window: the profile's time (-1 when the click
    // found none), the value axis title, the levels (m) and values, and the panel's height range.
    std::int32_t CutTime = -1;
    std::string CutTitle;
    std::int32_t CutLevelCount = 0;
    const std::int32_t* CutAltitudes = nullptr;
    const float* CutValues = nullptr;
    std::int32_t CutAltMin = 0, CutAltMax = 0;
    // The end of a vertical cut once the fields are filled: the profile plot window is shown and
    // plots them; a cut that found no profile (CutTime -1) opens nothing. False when nothing opened.
    bool Show_Vertical_Cut();

    // The piece of a level's iso-line that crosses one cell of a colour field, drawn with a
    // 2-pixel pen (colour choice 0 black, else white) and its end pixel set; the pen width is 1
    // afterwards. Corners upper-left, upper-right, lower-right, lower-left, at x left .. right and
    // y lower .. upper edge (either order). A side that lies on the level is drawn as it is; else
    // the first crossing of the top, right and bottom edges is joined to the next crossing after
    // it, by linear interpolation. A level through a corner goes on to the far crossing (a corner
    // it only touches gets a mark), and a saddle gets both of its branches. Returns the y of the
    // first end, where a caller puts its label (the lower edge when nothing was drawn).
    int Draw_Contour_Cell(plat::Canvas& c, double ul, double ur, double lr, double ll, double level,
                          int xLeft, int xRight, int yLower, int yUpper, int colourChoice);
    // The same piece as line ends in pixels, for a caller that draws many cells at once: appends
    // the two (a saddle: four) ends of its lines to ends, each line's end pixel last, and returns
    // the label y.
    static int Contour_Cell_Lines(double ul, double ur, double lr, double ll, double level, int xLeft,
                                  int xRight, int yLower, int yUpper, std::vector<plat::Point>& ends);
};

extern Profiles24 Profiles24Win;
