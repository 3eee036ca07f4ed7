// The log-log plots of the stability window: a value axis of decades on the left (50 pixels),
// a horizontal axis of decades at the bottom (30 pixels), ticks at 1 .. 9 times each power of ten,
// dashed grid lines and "1E<n>" labels at the decades (the averaging times in figures while they
// fit a decade's width); the deviations drawn as red crosses over
// the averaging time, the power spectrum as a blue line over the frequency, over the grid. The
// axes' first and last decades lie a few pixels inside the frame, so that values on them and
// their labels are drawn whole. Values that are not above 0 have no logarithm and are left out.
#pragma once

#include <span>
#include <string>

#include "platform/Canvas.h"

namespace allan {

// The decades of an axis: the lower limit of a value (0.0002 gives -4, 0.0001 -4), the upper limit
// (1.0 gives 0, 20000 gives 5) and the end of the averaging-time axis (3000 gives 4).
int Lower_Decade(double v);
int Upper_Decade(double v);
int Time_Decades(double v);

// The deviation plot: title of the value axis, the averaging times (s) and their deviations.
void Draw_Deviation_Plot(plat::Canvas& c, const std::string& title, std::span<const double> tau,
                         std::span<const float> deviation);
// The spectrum plot: the groups' frequencies (Hz) and powers.
void Draw_Spectrum_Plot(plat::Canvas& c, std::span<const float> frequency, std::span<const float> power);

// The row of v on a value axis lower .. upper of a picture H high, and the column of a time t on a
// time axis of E decades, of a frequency f on an axis from 10^lower to half the sampling rate.
int Value_Row(double v, int lower, int upper, int H);
int Time_Column(double t, int E, int W);
int Frequency_Column(double f, int lower, double top, int W);

}  // namespace allan
