// The ticks of a chart axis: first, first + step, ... as far as the last value the axis shows.
// Every axis of the live charts and the file viewers takes its ticks from here, so that a span
// that a damaged file or a wild sample gives (a frequency of 1e11 GHz, a value near the float
// limit) cannot keep a drawing going for hours: an axis never has more than Most_Ticks ticks.
#pragma once

#include <cmath>
#include <cstdint>

namespace axis_ticks {

// Far more ticks than any axis of a screen can show apart.
inline constexpr int Most_Ticks = 1000;

struct Run {
    double First = 0;
    double Step = 0;
    int Count = 0;  // 0 .. Most_Ticks
    double operator[](int i) const { return First + i * Step; }
    // The tick of a whole-number axis (times, heights): exact, as both ends are far below 2^53.
    std::int64_t Whole(int i) const { return std::llround((*this)[i]); }
};

// The ticks first + i * step not beyond last, as a loop "for (v = first; v <= last; v += step)"
// draws them. None when an end is not finite or the step not positive; a run that would have
// more than Most_Ticks ticks steps by the least whole multiple of the step that keeps it within.
Run Ticks(double first, double step, double last);

}  // namespace axis_ticks
