// The live cloud-base-height object CBHWin: the cloud base heights that the infrared display
// thread stores with each infrared sample while a temperature profile exists (a ring parallel to
// the infrared history, with the freezing level of the same sample, and the staging of the CBH
// file with its own times and flags), and the chart of the "Time Series" page that its display
// thread TDisplayCBH draws: white dots of the cloud base on a blue plot, the freezing level as an
// aqua line, a rain-flag strip and the read-outs of the newest sample.
//
// The object has no idle gate: the infrared display thread writes a value completely into the
// rings before it sets the new-sample bit and wakes the display thread, and the display thread
// reads the newest infrared slot when it wakes. Times, flags and the running index are the
// infrared object's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "live/charts/ChartFrame.h"
#include "platform/Sync.h"
#include "products/common/LiveSampleFields.h"
#include "products/common/ZeroedArray.h"

class TDisplayCBH;
class TForm1;

namespace cbh {
constexpr int Ring_Size = 100000;  // the infrared history's size: a value shares its sample's slot
constexpr int Tmp_Size = 200;      // the infrared batch: CBH.TMP is appended with IRT.TMP
constexpr std::uint8_t Request_Redraw = 0x01;
constexpr std::uint8_t Request_New_Sample = 0x02;
constexpr std::uint8_t Request_Relayout = 0x04;
// Geometry of the chart: altitude axis left of x = 50, time axis below H - 30.
constexpr int Axis = 50;
constexpr int Bottom = 30;
// Entry of TForm1::CursorShown of the chart's pointer read-out.
constexpr int Cursor_Slot = 4;
// A drawing step on the chart's or the strip's hidden image: drawn now while the "Time Series"
// page is shown, else kept for the page (Note_Drawing, with what it paints over).
void Step(plat::Image* image, bool shown, Step_Cover cover, std::function<void()> painter, int kind = 0);
// The plot filled with a colour and framed; the strip emptied (black).
void Clear_Plot(plat::Color colour, bool shown);
void Clear_Strip(bool shown);
}  // namespace cbh

class CBHWindow : public File_Period_Markers {
  public:
    CBHWindow();
    ~CBHWindow();
    CBHWindow(const CBHWindow&) = delete;
    CBHWindow& operator=(const CBHWindow&) = delete;

    // ---- Display thread: wake event, request byte (0x01 redraw, 0x02 new sample, 0x04
    //      re-layout) and the gate that the thread scheme keeps (nobody waits on it).
    plat::Event hStartDispCBH{false, false};
    plat::Event hIdleCBH{true, true};
    TDisplayCBH* DispThread = nullptr;
    std::uint8_t DispFlags = 0;

    // ---- Shown window (s since 2001) and altitude range (m; the lower end is always 0)
    std::int32_t WindowStart = 0;
    std::int32_t ValueMin = 0;
    std::int32_t ValueMax = 1000;
    std::int32_t WindowEnd = 1000;

    // Values stored since the last display restart minus one; -1 none. Tells the first value.
    std::int32_t LastIndex = -1;
    std::int32_t SampleCount = 0;  // values stored since the program start

    // ---- Staging of CBH.TMP (last entry -1 .. 199, emptied with the infrared staging). Only
    //      infrared samples with a cloud base are staged, so the staging keeps their times and
    //      flags beside the values.
    std::int32_t TmpIndexCBH = -1;
    live::Zeroed_Array<std::int32_t> TimeTmp;  // [Tmp_Size]
    live::Zeroed_Array<std::uint8_t> RainTmp;  // [Tmp_Size]
    live::Zeroed_Array<float> TmpValues;       // [Tmp_Size], m

    // ---- Ring of the cloud base (m), slot = the infrared running index mod Ring_Size; the
    //      freezing level of the same slot is in TPCWin.FreezingLevelHistory.
    live::Zeroed_Array<float> ValueRing;

    void Start_Display();
    void Stop_Display(std::uint32_t timeout_ms);

    // ---- Chart (main thread). W, H: size of CBHPB; the plot is x 50 .. W, y 0 .. H - 30.
    // The blue chart with aqua axis strips and both axes; with reset the window becomes 0 .. the
    // span shown in CBHCB, the range 0 .. 1000 m, and CBHCB shows 2000 s and waits disabled for
    // the first sample after the next display restart.
    void draw_chart(bool reset);
    // The altitude axis in km (a range under 1 m becomes 0 .. 10000 m) and the time axis (a
    // window under 100 s becomes 0 .. 100 s); each skipped while the hidden image is busy.
    void draw_value_axis(int min, int max);
    void draw_time_axis(int start, int end);
    // Altitude and time under the pointer at x, y of CBHPB, in TSCursor and TSCursor2 beside it.
    void show_cursor_value(int x, int y);
    // The span chosen in CBHCB: the window ends a tenth of the span after the newest infrared
    // sample, or starts at the oldest one kept when that lies later; redrawn by the display
    // thread. Ignored before the first infrared sample after a display restart.
    void options_changed();

    // Cloud base in m from an infrared temperature (°C) and a temperature profile (K over m, n
    // levels): 10,000 when there is none; 0, with the fault message, after an arithmetic fault.
    float Calc_Cloud_Base_Height(float irt, const float* T, const std::int32_t* H, std::int32_t n);
};

// The main window's controls of the chart: the span selector's handler and the read-outs'
// colours, and their places beside the chart (after each layout of the "Time Series" page).
void Wire_CBH_Chart_Controls(TForm1& form);
void Place_CBH_Chart_Controls(TForm1& form);

extern CBHWindow CBHWin;
