// The "Normalized LWP Map" window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Controls.h"
#include "platform/Form.h"

class TLWP3D : public plat::Form {
  public:
    TLWP3D();

    std::string RetrievalFile;
    std::string ObstacleFile;
    std::uint8_t ObstaclesLoaded = 0;  // an obstacle pattern is loaded and applied
    // Grid of the last map in degrees: elevation start, end, step; azimuth start, end, step.
    std::array<float, 6> MapGrid{9, 90, 9, 0, 350, 10};
    std::int32_t AutoColorScale = 0;

    // The current sky map and its colour legend, drawn off the screen (the map drawing arrives
    // with the sky-scan maps).
    plat::Image LWP3DHidden{this};
    plat::Image HiddenLegend{this};
};

extern TLWP3D* LWP3D;
