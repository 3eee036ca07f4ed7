// The live liquid-water profile handler LPRWin: the liquid-water content (g/m3) on a fixed grid of
// 92 heights, made by the level-2 infrared step at the end of each infrared averaging window from
// the liquid water path and the infrared cloud base. It follows the profile handlers' scheme
// (ProfileHandler.h) for the file period and the growing "LPR.TMP" file, but keeps no running mean
// and writes no CS file on its own: it buffers the raw accepted profiles while the infrared
// product's CS files are on, and the infrared file step writes them (CS_write) right after its
// own CS file, so that both carry the same interval and stamp. Its monitor on the main window has
// a blue plot field and is updated incrementally: the previous profile and freezing-level line
// are erased by drawing them again in the background colour.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Sync.h"
#include "platform/Types.h"
#include "products/common/ZeroedArray.h"
#include "products/profiles/ProfileHandler.h"

class TForm1;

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

    // ---- Monitor state: what was drawn last, so that it can be erased and the axes redrawn
    //      only when their ranges change.
    std::int32_t DrawnHAxisMin = 10000, DrawnHAxisMax = 0;
    std::int32_t FreezeLineY = 0, FreezeLineDrawn = 0;
    std::array<std::int32_t, Max_Levels> DrawnX{}, DrawnY{};
    std::int32_t ProfileDrawn = 0;
    float DrawnValueMax = 0;
    std::int32_t HAxisMin = 0, HAxisMax = 10000;  // m
    float ValueAxisMax = 10.0f;                   // g/m3

    // ---- Steps
    // The file step of one sample (level-2 thread): the scheme's period and temporary file, then
    // the CS buffering of an accepted sample.
    void Handle_Files();
    // The display step (main thread, after Handle_Files).
    void update_Display();
    // Writes the buffered profiles under the dated name (infrared display thread, at the end of
    // an infrared CS interval). Nothing when none are buffered; a file that cannot be created
    // keeps them for the next interval.
    void CS_write(const std::string& datedName);
    // Forgets the buffered CS profiles (measurement launch, replay start).
    void Reset_CS_Buffer();
    // Samples the full CS buffer could not take.
    std::atomic<std::int32_t> LPR_CS_Dropped{0};

    // ---- Monitor (main thread; LPRMonitor.cpp)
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

  protected:
    void Member_Hand_Overs() override;

  private:
    // The accepted profile the monitor shows (under Profile_Lock).
    std::array<float, Max_Levels> Shown_Profile{};
    std::int32_t Shown_Time = 0;
    std::uint8_t Shown_Flags = 0;
    void Buffer_CS_Sample();
    void Erase_Previous();
    void Show_Panels(const float* content);
};

extern LPRWindow LPRWin;

// Places the read-out panels beside the liquid-water monitor (the main window's layout routine).
void Place_LPR_Monitor_Controls(TForm1& form);
