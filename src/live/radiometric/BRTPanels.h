// Shared helpers of the "BTs" page drawing: the main thread's panel routines (BRTPanels.cpp) and
// the display thread's steps (BRTChart.cpp) read BRTWin's history and BRTChart's view
// through these.
#pragma once

#include <cstdint>

#include "platform/Canvas.h"

class BRT_Chart;
class TForm1;

namespace brt_panels {

// Channels of the connected receivers, brought into 0 .. 28.
int Channels();
// Ring slot of history sample i.
int History_Slot(std::int32_t i);
// Height of the plot area of every panel: that of PBA1, less the time-axis band that the
// single panel of one channel holds inside its height.
int Chart_Height(const TForm1& f);
// What panel c shows on the current page: channel c on page 0, spectral channel
// (page - 1) x n + c on the spectral pages (0 beyond the kept spectral history).
float History_Value(const BRT_Chart& v, int c, std::int32_t i);
float Current_Value(const BRT_Chart& v, int c);
float History_Angle_Code(const BRT_Chart& v, std::int32_t i);
float Panel_Frequency(const BRT_Chart& v, int c);
// The oldest history sample inside the window, searching back from the newest one.
std::int32_t Oldest_In_Window(const BRT_Chart& v, std::int32_t newest);
// Takes a hidden image's canvas lock, retrying every millisecond (for whole-chart copies); false,
// without the lock, when it stays busy for 2 s.
bool Wait_For_Lock(plat::Canvas& c);

}  // namespace brt_panels
