/*
 * Finds the parts of a series that need bridging, bridges them, and smooths a series.
 * Find_Rain_Stretches and Find_Spikes clear and refill the caller's list with stretches of the
 * kind Replace_Stretch takes one at a time. Average works on its own from a separate copy. No
 * state is kept between calls.
 */
#include "viewers/profiles/FilterSeries.h"

#include <algorithm>
#include <cmath>

namespace filter {

void Find_Rain_Stretches(std::span<const std::uint8_t> flags, std::int32_t endExtra,
                         std::vector<Stretch>& out) {
    out.clear();
    const auto N = static_cast<std::int32_t>(flags.size());
    if (N < 2) return;  // a single record has no neighbour to take a value from
    bool open = false;
    Stretch s;
    // With flags 0 0 1 1 0 0 and endExtra 1, rain begins at 2 and the first dry record is 4, so
    // the stretch is 1 to 5.
    for (std::int32_t n = 0; n < N; ++n) {
        const bool prev = n > 0 && flags[n - 1] != 0, rain = flags[n] != 0;
        if (!prev && rain) {
            s.Start = n > 0 ? n - 1 : 0;
            open = n < N - 1;
        } else if (prev && !rain && open) {
            s.End = std::min(n + endExtra, N - 1);
            out.push_back(s);
            open = false;
        } else if (prev && rain && open && n == N - 1) {
            s.End = N - 1;
            out.push_back(s);
            open = false;
        }
    }
}

void Replace_Stretch(std::span<float> v, Stretch s) {
    const auto N = static_cast<std::int32_t>(v.size());
    if (N == 0 || s.Start < 0 || s.End < s.Start || s.Start > N - 1) return;
    s.End = std::min(s.End, N - 1);
    const bool atStart = s.Start == 0, atEnd = s.End == N - 1;
    if (atStart && atEnd) return;
    const float left = atStart ? v[s.End + 1] : v[s.Start - 1];
    const float right = atEnd ? v[s.Start - 1] : v[s.End + 1];
    // A stretch of three samples between 10 and 18 has four steps of 2 and becomes 12, 14, 16. At
    // an end of the series left equals right, so the step is 0 and the fill is flat.
    const float step = (right - left) / static_cast<float>(s.End - s.Start + 2);
    float accumulator = 0;
    for (std::int32_t i = s.Start; i <= s.End; ++i) {
        accumulator += step;
        v[i] = left + accumulator;
    }
}

void Find_Spikes(std::span<const float> v, float threshold, std::int32_t maxLength,
                 std::vector<Stretch>& out) {
    out.clear();
    const auto N = static_cast<std::int32_t>(v.size());
    // The negated test also turns away a threshold that is not a number.
    if (N <= 2 || !(threshold > 0.0f) || maxLength < 1) return;
    const auto near = [threshold](float a, float b) { return std::fabs(a - b) < threshold; };
    // The reference moves along with each near sample, so a slow drift is never taken for a spike.
    float ref = v[0];
    std::int32_t n = 1;
    for (;;) {
        while (n < N && near(ref, v[n])) ref = v[n++];
        if (n >= N) return;
        const std::int32_t start = n;
        while (n < N && n - start < maxLength && !near(ref, v[n])) ++n;
        if (n >= N) return;  // still away at the end: a change of level, as far as can be told
        // With threshold 5 and maxLength 2, the series 10, 30, 11 gives the stretch 1 to 1. In 10,
        // 30, 31, 32 the run reaches its limit still away from 10, so nothing is recorded and 32
        // becomes the reference.
        if (near(ref, v[n])) out.push_back({start, n - 1});
        // The sample reached becomes the reference and is passed (a value that is not a number
        // would otherwise hold the walk on one sample).
        ref = v[n++];
    }
}

void Average(std::span<const float> copy, std::int32_t samples, std::span<float> out) {
    const auto N = static_cast<std::int32_t>(std::min(copy.size(), out.size()));
    const std::int32_t M = std::max<std::int32_t>(samples, 1);
    // Four samples give back 1 and half 2, the window n-1 to n+2; five give two on each side.
    const std::int32_t half = M / 2, back = M - half - 1;
    for (std::int32_t n = 0; n < N; ++n) {
        const std::int32_t lo = std::max(0, n - back), hi = std::min(N - 1, n + half);
        // Later windows still need the unsmoothed samples, so copy and out must not share storage.
        float sum = 0;
        for (std::int32_t i = lo; i <= hi; ++i) sum += copy[i];
        out[n] = sum / static_cast<float>(hi - lo + 1);
    }
}

}  // namespace filter
