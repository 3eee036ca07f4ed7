/*
 * Judges seven-channel lines by comparing neighbouring values. The two repair functions overwrite
 * the line they are given, so shape tests called after them see the smoothed values. Both
 * interpolate over frequency differences, so neighbouring frequencies must differ.
 */
#include "level2/SpectralTests.h"

#include <algorithm>
#include <cmath>

namespace spectral {

Interference Repair_Interference(Line& T, const Line& F) {
    Interference r;
    float excess = 0.0f;
    // The limit is a tenth of the pair's mean above 2.7 K: for 30 and 20 it is 2.23, so channel 0
    // drops to 22.23 and the excess is 7.77.
    const float limit = ((T[0] + T[1]) / 2.0f - 2.7f) * 0.1f;
    if (std::fabs(T[0] - T[1]) > limit) {
        r.Channel = T[0] > T[1] ? 0 : 1;
        excess = std::fabs(T[0] - T[1]) - limit;
        if (T[0] > (T[0] + T[1]) / 2.0f)
            T[0] = T[1] + limit;
        else
            T[1] = T[0] + limit;
    } else {
        // Reached only when the first pair agrees. Each step interpolates from the neighbour
        // already lowered before it, and the last channel found too high is the one reported.
        for (std::size_t i = 2; i <= 5; ++i) {
            const float expected =
                T[i - 1] + (F[i] - F[i - 1]) * (T[i + 1] - T[i - 1]) / (F[i + 1] - F[i - 1]);
            if (T[i] > expected) {
                r.Channel = static_cast<int>(i);
                excess = T[i] - expected;
                T[i] = expected;
            }
        }
    }
    const float repairedMin = *std::min_element(T.begin(), T.end());
    r.Ratio = T[1] - repairedMin > 0.5f ? excess / (T[1] - repairedMin) : 10.0f;
    return r;
}

bool Rising(const Line& T) {
    return std::is_sorted(T.begin(), T.end());
}

bool Decreasing(const Line& T) {
    for (std::size_t i = 1; i <= 5; ++i)
        if (!(T[i - 1] > T[i])) return false;
    return true;
}

float Lowest(const Line& T) {
    float lo = 10000.0f;
    for (float t : T) lo = std::min(lo, t);
    return lo;
}

bool Out_Of_Sky_Range(const Line& T) {
    return std::all_of(T.begin(), T.end(), [](float t) { return t >= 200.0f || t <= 0.0f; });
}

bool Flat(const Line& T) {
    std::size_t imax = 0, imin = 0;
    for (std::size_t i = 0; i < 7; ++i) {
        if (T[i] >= T[imax]) imax = i;
        if (T[i] <= T[imin]) imin = i;
    }
    return T[imin] > 25.0f && (T[imax] - T[imin]) / T[imin] < 0.1f;
}

int Dip_Level(const Line& T) {
    std::size_t d = 0;
    for (std::size_t i = 2; i <= 5; ++i)
        if (T[i] <= T[i - 1] && T[i] <= T[i + 1]) d = i;
    if (T[1] <= T[2] || d < 2) return 0;
    if (T[6] < T[1] || T[6] < 30.0f) return 1;
    // With T[1] at 40, a dip to 37 is 7.5 % deep and gives 2, one to 39 is 2.5 % deep and gives 3.
    return (T[1] - T[d]) / T[1] > 0.05f ? 2 : 3;
}

bool Repair_O2_Spikes(Line& U, const Line& G, bool& spike5, bool& spike6) {
    auto spike = [](float a, float b, float c) {
        return (a - b > 1.5f && a - c > 1.5f) || (a - b < -1.5f && a - c < -1.5f);
    };
    spike5 = spike(U[5], U[4], U[6]);
    if (spike5) U[5] = U[4] + (G[5] - G[4]) * (U[6] - U[4]) / (G[6] - G[4]);
    spike6 = spike(U[6], U[4], U[5]);
    // Channel 6 has no upper neighbour, so its value is extrapolated from channels 4 and 5.
    if (spike6) U[6] = U[5] + (G[6] - G[5]) * (U[5] - U[4]) / (G[5] - G[4]);
    return spike5 || spike6;
}

}  // namespace spectral
