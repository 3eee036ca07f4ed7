// The live liquid-water profile handler LPRWin: its profile diagram; the profiles arrive with the live
// profile handlers.
#pragma once

#include <array>
#include <cstdint>

#include "live/LiveSampleFields.h"
#include "platform/Sync.h"

class LPRWindow : public File_Period_Markers {
  public:
    std::uint8_t LPR_Produced = 0;  // a liquid-water profile is produced
  public:
    // Clears the profile diagram and draws its frame; flag 0 keeps the axis ranges.
    void clear_Profile(int flag);
    // Draws the latest stored profile into the cleared diagram.
    void draw_Profile() {}

    // ---- The sample of the level-2 infrared step (master's level-2 thread, at the end of each
    //      infrared interval): the interval's mean cloud base, and with a liquid-water retrieval
    //      the liquid-water content of every level of the product's fixed grid, its time and
    //      flags. Profile_Lock guards LPR_Profile: the level-2 thread fills it while other threads
    //      may copy it.
    static constexpr int Max_Levels = 100;
    // The grid: 92 levels from the ground to 10 km, finer near the ground (m).
    static constexpr std::array<std::int32_t, Max_Levels> Height_Grid() {
        struct Run {
            std::int32_t first, step, count;
        };
        constexpr Run runs[] = {{0, 20, 16},     {330, 30, 6},    {520, 30, 3},   {620, 40, 8},
                                {950, 50, 22},   {2100, 100, 10}, {3150, 150, 6}, {4100, 200, 3},
                                {4800, 300, 17}, {10000, 0, 1}};
        std::array<std::int32_t, Max_Levels> heights{};
        std::size_t k = 0;
        for (const Run& r : runs)
            for (std::int32_t i = 0; i < r.count; ++i) heights[k++] = r.first + i * r.step;
        return heights;
    }
    float CloudBase = 10000.0f;  // m; 10000: no cloud
    std::int32_t SampleTime = 0;
    std::uint8_t SampleFlags = 0;
    std::uint8_t LPRPresent = 0;
    std::int32_t Levels = 92;
    std::array<std::int32_t, Max_Levels> Heights = Height_Grid();
    std::array<float, Max_Levels> LPR_Profile{};  // g/m3, one per level of Heights
    plat::CriticalSection Profile_Lock;
};

extern LPRWindow LPRWin;
