// The live 2D map object Map2DWin: for now its two scan markers (-1: no scan in progress).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Sync.h"

class Map2D {
  public:
    std::array<std::int32_t, 2> Scan_Markers{-1, -1};
    // Set by the latest sky-map and azimuth-scan blocks: map n (0 IWV, 1 LWP, 2 infrared) has a new
    // sample, azimuth diagram n has a new sample.
    std::array<std::int32_t, 3> Map_Has_Sample{}, Azimuth_Diagram_Sample{};
    // Set by the level-2 thread before it hands a finished sky-map scan (azimuth scan) over.
    std::int32_t Scan_Ready = 0, Hovm_Ready = 0;
    // The newest finished sky-map scan: its grid (elevation minimum, maximum, step, azimuth
    // minimum, maximum, step), its point count and the values of each shown map, with each map's
    // value range (reset for the drawing to find).
    std::array<float, 6> Scan_Grid{9, 90, 9, 0, 350, 10};
    std::int32_t Cell_Count = 0;
    std::array<std::vector<float>, 3> Scan_Values;
    std::array<float, 3> Map_Min{}, Map_Max{};
    // The newest finished azimuth scan: elevation, first and last azimuth, step; its point count
    // and the values of each shown diagram, and the title naming it.
    std::array<float, 4> Hovm_Grid{};
    std::int32_t Hovm_Count = 0;
    std::array<std::vector<float>, 3> Hovm_Values;
    std::string Hovm_Title;
    // Obstacle ranges 1 to 3 of the main window's live Hovmoeller diagrams applied.
    std::array<std::int32_t, 3> ObstRangeOn{};

    // Centre and circle radius of the three live sky maps in their images (set by the layout).
    std::int32_t CentreX = 0, CentreY = 0, Radius = 0;
    // Draws the empty polar frame of sky map n (1 IWV, 2 LWP, 3 IRT) into its hidden image; on a
    // hidden "2D-Maps" page only once it is shown (draw_frame_now draws at once).
    void draw_frame(int n);
    void draw_frame_now(int n);
    // Draws sky map n from the last scan (the maps arrive with the live 2D maps; until then the
    // frame stays empty).
    void draw_map(int n) {}
    // Main thread, called by the level-2 thread while it waits: takes the finished sky-map scan
    // from RAD's map buffer and draws each shown map. Nothing while no scan is ready.
    void new_scan();
    // Main thread, likewise: takes the finished azimuth scan from RAD's Hovmoeller buffer, names
    // it in the title and wakes the plot thread of each shown diagram.
    void set_hovmoeller_title();
    // Wakes the live Hovmoeller plot thread n (1 IWV, 2 LWP, 3 IRT).
    void trigger_hovmoeller(int n);
    plat::Event hStartHovmoeller[3]{{false, false}, {false, false}, {false, false}};
};

extern Map2D Map2DWin;
