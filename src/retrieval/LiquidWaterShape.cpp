#include "retrieval/LiquidWaterShape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// The cloud's liquid-water shape: heights above the base (m, before stretching) and content
// relative to its largest value.
constexpr int Shape_Points = 9;
constexpr std::array<float, Shape_Points> Shape_Z = {0, 100, 250, 450, 600, 700, 850, 900, 1000};
constexpr std::array<float, Shape_Points> Shape_Content = {0, 0.4f, 0.6f, 0.75f, 0.88f, 1.0f, 0.7f, 0.3f, 0};

}  // namespace

void Liquid_Water_Profile(float lwm, float lwp, float cloudBase, int levels, const std::int32_t* heights,
                          float* content) {
    levels = std::clamp(levels, 0, Liquid_Profile_Levels);
    std::fill(content, content + Liquid_Profile_Levels, 0.0f);
    std::array<float, Shape_Points> s{}, zz{};
    float integral = 0;
    for (std::size_t i = 0; i < Shape_Points; ++i) s[i] = Shape_Content[i] * lwm;
    for (std::size_t i = 1; i < Shape_Points; ++i)
        integral += (s[i] + s[i - 1]) * 0.5f * (Shape_Z[i] - Shape_Z[i - 1]);
    // A shape without content cannot be stretched to a path: the profile stays empty.
    if (!(integral > 0.0f) || !std::isfinite(lwp / integral)) return;
    for (std::size_t i = 0; i < Shape_Points; ++i) zz[i] = Shape_Z[i] * lwp / integral + cloudBase;
    for (std::size_t i = 0; i + 1 < Shape_Points; ++i) {
        int k = 0;
        while (k < levels - 1 && static_cast<float>(heights[k]) < zz[i]) ++k;
        // Two points at one height enclose no level: nothing is divided by their distance.
        for (; k < levels; ++k) {
            const auto h = static_cast<float>(heights[k]);
            if (!(zz[i] <= h && h < zz[i + 1])) break;
            content[k] = s[i] + (s[i + 1] - s[i]) * (h - zz[i]) / (zz[i + 1] - zz[i]);
        }
    }
}
