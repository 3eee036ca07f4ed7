// The spectrum windows object TBLinesWin: the three brightness-temperature spectrum windows of the
// "BTs" page (windows 1 to 3) and the attenuation spectrum window (window 4) of the main window.
// Each plots value over frequency: the measured channels as crosses and, while a spectrum channel
// set is shown, the spectrum as a line with squares, with a value axis, a frequency axis and a
// channel list in the same place. The object holds no data of its own: the callers put the points
// and the axis ranges into BRTWin (and ATNWin for window 4) and call it on the main thread. It
// remembers the pixels it drew last, so that the next sample erases exactly those in white
// instead of repainting the window, and shows again only the part of the window they reach.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "link/Radiometer.h"

namespace plat {
class Canvas;
}

class TBLines {
  public:
    static constexpr int Windows = 4;
    static constexpr int Max_Points = 200;            // spectrum points of a window
    static constexpr int Max_Measured = 30;           // measured channels of a window
    static constexpr int Value_Axis_Width = 50;       // the value axis takes x 0 to 49
    static constexpr int Frequency_Axis_Height = 30;  // and the frequency axis the bottom 30 rows

    TBLines();

    // Pixels of the points last drawn in window w (index = window number - 1), to be erased.
    using Points = std::array<std::array<std::int32_t, Max_Points>, Windows>;
    Points Meas_X{}, Meas_Y{}, Spec_X{}, Spec_Y{};
    // 1 while window w was wiped since its last curves (nothing to erase).
    std::array<std::int32_t, Windows> Window_Cleared{};
    std::array<std::int32_t, Windows> Meas_Count{}, Spec_Count{};
    // The box size the last curves of window w were placed for (0: none drawn yet).
    std::array<std::int32_t, Windows> Drawn_Width{}, Drawn_Height{};
    // The value-axis range last drawn in window w.
    std::array<std::int32_t, Windows> Axis_Min{}, Axis_Max{};
    // The brightness-temperature windows' pictures were made anew: they show no value axis, so
    // the next one is drawn whatever its range.
    void Forget_BT_Value_Axes();

    // Set while the instrument measures the spectrum channel set itself (the spectrum is then the
    // measured one, drawn in blue, and the measured channels lose their crosses).
    std::uint8_t& Spectrum_Available = RAD.Spectrum_Available;
    // While 1, the value axes are redrawn even when their range has not changed.
    std::uint8_t ForceAxisRedraw = 0;

    // Window n (1 to 4): erases the curves drawn last, draws the measured channels and the
    // spectrum from BRTWin's (ATNWin's) points, rebuilds the channel list and keeps the pixels.
    // On a hidden "Attenuation" page window 4's drawing waits as a note on its picture (the points,
    // the list and the flags are set at once); a newer drawing replaces it.
    void Draw_Spectrum(int n);
    // Value axis of window n with its title; skipped when the range is the one drawn last (unless
    // ForceAxisRedraw) or empty. A range narrower than 2 is widened to 2, and BRTWin keeps it.
    void Draw_Spectrum_Value_Axis(int n, std::int32_t minimum, std::int32_t maximum);
    // Frequency axis of window n (GHz) with its caption; an empty range shows 22 to 32 GHz.
    void Draw_Spectrum_Frequency_Axis(int n, std::int32_t minimum, std::int32_t maximum);
    // Wipe windows 1 to 3 (the attenuation window) and draw their axes; with reset, the value
    // axes start again at 0 to 50 K (0 to 10 dB, shown in ATNYMax). Without the frequency axes,
    // for a caller that draws them next over the same places.
    void Init_BT_Spectrum_Chart(int reset, bool frequencyAxes = true);
    // While the start waits for its timer: draws the three value axes the start's reset will
    // draw into scratch images, so that the reset finds their texts laid out. Changes nothing
    // shown and no state.
    void Warm_Reset_Value_Axes() const;
    // On a hidden "Attenuation" page the wipe and the axes wait for the page as a note on the
    // window's picture (Note_Drawing; the ranges, the limit edit, the emptied list and the flags are
    // set at once): they are drawn when the page is shown, its picture is resized or read
    // (Draw_Waiting_ATN), or before anything else is drawn into the window, so that the picture is
    // the one the drawing at once would have left.
    void Init_ATN_Spectrum_Chart(int reset);
    void Draw_Waiting_ATN();

  private:
    struct Value_Axis_Plan;
    struct Curves_View;
    void Paint_Curves(plat::Canvas& c, const Curves_View& curves, int W, int H);
    struct Frequency_Axis_Plan;
    // What a value axis of window n shows (none when it is skipped), with the state it sets.
    bool Plan_Value_Axis(int n, std::int32_t minimum, std::int32_t maximum, Value_Axis_Plan& plan);
    // The plan of window n's value axis over a range of at least 2, without the state.
    Value_Axis_Plan Value_Plan(int n, std::int32_t minimum, std::int32_t maximum) const;
    void Paint_Value_Axis(const Value_Axis_Plan& plan);
    static void Paint_Value_Axis_On(plat::Canvas& c, const Value_Axis_Plan& plan, int W, int H);
    // The range of the BT spectrum windows' value axes after a reset.
    static constexpr std::int32_t Reset_TB_Min = 0, Reset_TB_Max = 50;
    Frequency_Axis_Plan Plan_Frequency_Axis(int n, std::int32_t minimum, std::int32_t maximum) const;
    void Paint_Frequency_Axis(const Frequency_Axis_Plan& plan);
    void Wipe_Window(int n);
    void Paint_Wipe(int n);
};

extern TBLines TBLinesWin;
