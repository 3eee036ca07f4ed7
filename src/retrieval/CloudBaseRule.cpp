#include "retrieval/CloudBaseRule.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float No_Cloud_Base = 10000.0f;

// An interpolated height with its whole metres made even (below an inversion) or odd (from the
// ground), then 0.001 added; the chart's rule caps it at 10,000 m.
float Marked_Height(float z, bool even, Cloud_Base_Variant variant) {
    if (!std::isfinite(z)) return z;
    auto k = static_cast<std::int64_t>(z);  // toward zero
    if (even && k % 2 == 1) ++k;
    if (!even && k % 2 == 0) ++k;
    const auto marked = static_cast<float>(static_cast<double>(k) + 0.001);
    return variant == Cloud_Base_Variant::Chart ? std::min(marked, No_Cloud_Base) : marked;
}

// The first inversion top (a level warmer than both neighbours, tested from level 1 to n - 3),
// or -1; coldestBelow is the lowest temperature of the levels below it.
std::int32_t Inversion_Top(const float* T, std::int32_t n, float& coldestBelow) {
    coldestBelow = 10000.0f;
    for (std::int32_t i = 1; i < n - 2; ++i) {
        coldestBelow = std::min(coldestBelow, T[i - 1]);
        if (T[i - 1] < T[i] && T[i] > T[i + 1]) return i;
    }
    return -1;
}

template <class Height>
float Interpolate(float Tb, const float* T, const Height* H, std::int32_t i) {
    const auto d = static_cast<float>(T[i + 1] - T[i]);
    return static_cast<float>(H[i] + (static_cast<double>(Tb) - T[i]) * (H[i + 1] - H[i]) / d);
}

template <class Height>
float Cloud_Base(float irt, const float* T, const Height* H, std::int32_t n, Cloud_Base_Variant variant) {
    if (irt < -80.5f || n <= 0 || !T || !H) return No_Cloud_Base;
    const auto Tb = static_cast<float>(irt + 273.15);
    float Tmin = 1000.0f, Tmax = 0.0f;
    std::int32_t warmest = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        Tmin = std::min(Tmin, T[i]);
        if (T[i] > Tmax) {
            Tmax = T[i];
            warmest = i;
        }
    }
    const bool tooCold = variant == Cloud_Base_Variant::Chart ? Tb <= Tmin : Tb < Tmin;
    if (tooCold) return No_Cloud_Base;
    if (Tb >= Tmax) return static_cast<float>(H[warmest]);

    float coldestBelow = 0;
    const std::int32_t top = Inversion_Top(T, n, coldestBelow);
    if (top >= 0 && T[top] > Tb && coldestBelow < Tb) {
        std::int32_t j = top;
        while (Tb < T[j] && j > 0) --j;
        const float z = T[j + 1] - T[j] == 0 ? static_cast<float>(H[j]) : Interpolate(Tb, T, H, j);
        return Marked_Height(z, true, variant);
    }

    std::int32_t i = std::max(n - 2, 0);
    for (std::int32_t k = 0; k <= n - 3; ++k) {
        if (std::min(T[k], T[k + 1]) <= Tb && std::max(T[k], T[k + 1]) >= Tb) {
            i = k;
            break;
        }
    }
    if (T[i + 1] - T[i] == 0) return static_cast<float>(H[i]);
    return Marked_Height(Interpolate(Tb, T, H, i), false, variant);
}

}  // namespace

float Cloud_Base_From_Profile(float irt, const float* T, const std::int32_t* H, std::int32_t n,
                              Cloud_Base_Variant variant) {
    return Cloud_Base(irt, T, H, n, variant);
}

float Cloud_Base_From_Profile(float irt, const float* T, const float* H, std::int32_t n,
                              Cloud_Base_Variant variant) {
    return Cloud_Base(irt, T, H, n, variant);
}
