// The live liquid-water profile handler LPRWin: the liquid-water content (g/m3) on a fixed grid of
// 92 heights, made by the level-2 infrared step at the end of each infrared averaging window from
// the liquid water path and the infrared cloud base. It follows the profile handlers' scheme
// (ProfileHandler.h) for the file period and the growing "LPR.TMP" file, but keeps no running mean
// and writes no CS file on its own: it buffers the raw accepted profiles while the infrared
// product's CS files are on, and the infrared file step writes them (CS_write) right after its
// own CS file, so that both carry the same interval and stamp. Its monitor on the main window is
// the display's (live/profiles/LPRMonitor.h).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Sync.h"
#include "products/common/ZeroedArray.h"
#include "products/profiles/ProfileHandler.h"

class LPRWindow : public Profile_Handler {
  public:
    LPRWindow();

    static constexpr int Max_Levels = profile::Max_Levels;
    static constexpr int CS_Samples = 4000;  // profiles one CS file holds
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
    static constexpr std::int32_t Grid_Levels = 92;

    // ---- The sample of the level-2 infrared step (master's level-2 thread, at the end of each
    //      infrared interval): the interval's mean cloud base, and with a liquid-water retrieval
    //      the content of every level of the grid. Profile_Lock guards LPR_Profile and the
    //      accepted copy the monitor draws: the level-2 thread fills them while the main thread
    //      may read them for a redraw of its own.
    float CloudBase = 10000.0f;  // m; 10000: no cloud
    // The running measurement produces liquid-water profiles (measurement status, level-2 step).
    std::uint8_t LPRPresent = 0;
    std::array<float, Max_Levels> LPR_Profile{};  // g/m3, one per level of Heights
    plat::CriticalSection Profile_Lock;

    // ---- Current-sample buffer: the raw accepted profiles since the last infrared CS file,
    //      sample x 100 + level. These replace the scheme's averaged buffer of the same names,
    //      which stays unused (the product has no entry of its own in the CS product list).
    //      CS_Lock keeps the level-2 thread's buffering and the infrared thread's writing apart.
    plat::CriticalSection CS_Lock;
    live::Zeroed_Array<std::uint8_t> CSFlags;
    live::Zeroed_Array<std::int32_t> CSTimes;
    live::Zeroed_Array<float> CSProfiles;
    std::int32_t CSCount = 0;

    // ---- Steps
    // The file step of one sample (level-2 thread): the scheme's period and temporary file, then
    // the CS buffering of an accepted sample.
    void Handle_Files();
    // Writes the buffered profiles under the dated name (infrared display thread, at the end of
    // an infrared CS interval). Nothing when none are buffered; a file that cannot be created
    // keeps them for the next interval.
    void CS_write(const std::string& datedName);
    // Forgets the buffered CS profiles (measurement launch, replay start).
    void Reset_CS_Buffer();
    // Samples the full CS buffer could not take.
    std::atomic<std::int32_t> LPR_CS_Dropped{0};

    // The accepted profile the monitor shows (under Profile_Lock).
    std::array<float, Max_Levels> Shown_Profile{};
    std::int32_t Shown_Time = 0;
    std::uint8_t Shown_Flags = 0;

  protected:
    void Member_Hand_Overs() override;

  private:
    void Buffer_CS_Sample();
};

extern LPRWindow LPRWin;
