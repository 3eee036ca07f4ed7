// The live 2D map object Map2DWin: for now its two scan markers (-1: no scan in progress).
#pragma once

#include <array>
#include <cstdint>

#include "platform/Sync.h"

class Map2D {
  public:
    std::array<std::int32_t, 2> Scan_Markers{-1, -1};
    // Set by the latest sky-map and azimuth-scan blocks: map n (0 IWV, 1 LWP, 2 infrared) has a new
    // sample, azimuth diagram n has a new sample.
    std::array<std::int32_t, 3> Map_Has_Sample{}, Azimuth_Diagram_Sample{};
    // Obstacle ranges 1 to 3 of the main window's live Hovmoeller diagrams applied.
    std::array<std::int32_t, 3> ObstRangeOn{};

    // Centre and circle radius of the three live sky maps in their images (set by the layout).
    std::int32_t CentreX = 0, CentreY = 0, Radius = 0;
    // Draws the empty polar frame of sky map n (1 IWV, 2 LWP, 3 IRT) into its hidden image.
    void draw_frame(int n);
    // Draws sky map n from the last scan (the maps arrive with the live 2D maps; until then the
    // frame stays empty).
    void draw_map(int n) {}
    // Wakes the live Hovmoeller plot thread n (1 IWV, 2 LWP, 3 IRT).
    void trigger_hovmoeller(int n);
    plat::Event hStartHovmoeller[3]{{false, false}, {false, false}, {false, false}};
};

extern Map2D Map2DWin;
