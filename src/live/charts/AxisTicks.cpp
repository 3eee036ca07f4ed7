#include "live/charts/AxisTicks.h"

#include <algorithm>

namespace axis_ticks {

namespace {

// The number of ticks first + i * step (i from 0) that are not beyond last, at most one more than
// Most_Ticks. The quotient can be off by one either way through rounding: the count is corrected
// by the very comparison the ticks are drawn with.
double Count_Within(double first, double step, double last) {
    double n = std::floor((last - first) / step) + 1;
    if (!(n <= Most_Ticks)) return Most_Ticks + 1.0;
    while (n > 0 && first + (n - 1) * step > last) --n;
    while (n <= Most_Ticks && first + n * step <= last) ++n;
    return n;
}

}  // namespace

Run Ticks(double first, double step, double last) {
    Run r{first, step, 0};
    if (!std::isfinite(first) || !std::isfinite(last) || !std::isfinite(step) || !(step > 0) || last < first)
        return r;
    double n = Count_Within(first, step, last);
    if (n > Most_Ticks) {
        // The least whole multiple of the step that gives at most Most_Ticks ticks; where the
        // span is so large that the quotient overflows, the span in Most_Ticks - 1 steps.
        const double quotient = (last - first) / step;
        r.Step = std::isfinite(quotient) ? step * std::floor(quotient / (Most_Ticks - 1) + 1)
                                         : (last - first) / (Most_Ticks - 1);
        n = Count_Within(first, r.Step, last);
    }
    r.Count = static_cast<int>(std::clamp(n, 0.0, static_cast<double>(Most_Ticks)));
    return r;
}

}  // namespace axis_ticks
