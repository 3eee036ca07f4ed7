// The live 2D map object Map2DWin: for now its two scan markers (-1: no scan in progress).
#pragma once

#include <array>
#include <cstdint>

class Map2D {
  public:
    std::array<std::int32_t, 2> Scan_Markers{-1, -1};
};

extern Map2D Map2DWin;
