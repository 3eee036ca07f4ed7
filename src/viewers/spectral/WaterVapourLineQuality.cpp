#include "viewers/spectral/WaterVapourLineQuality.h"

#include <cmath>

#include "files/Files.h"

namespace wvl_quality {

namespace {
constexpr float Spike_Offset = 2.7f;      // K taken off the first pair's mean ...
constexpr float Spike_Fraction = 0.1f;    // ... of which this share is the first pair's tolerance
constexpr float Small_Line_Depth = 0.5f;  // K: a line this shallow makes any spike large
constexpr float Medium_Spike = 0.15f;     // spike size relative to the line depth
constexpr float Flat_Minimum = 25.0f;     // K
constexpr float Flat_Ratio = 0.1f;
constexpr float Opaque_Limit = 200.0f;        // K
constexpr float Cold_Wing = 30.0f;            // K
constexpr float Dip_Depth = 0.05f;            // relative depth of a clear line dip
constexpr float Liquid_Water_Floor = 220.0f;  // K: a line this warm throughout is liquid water
}  // namespace

float Evaluation::Lowest() const {
    float low = p_[0];
    for (float v : p_)
        if (v < low) low = v;
    return low;
}

std::int32_t Evaluation::Evaluate() {
    WVLQuality = High;
    CheckCount = 0;
    if (check_Spikes()) return WVLQuality;
    if (check_Falling_Line()) return WVLQuality;
    if (check_Line_Shape()) return WVLQuality;
    check_LWP_Too_High();
    return WVLQuality;
}

bool Evaluation::check_Spikes() {
    auto& p = p_;
    const float m = (p[0] + p[1]) * 0.5f;
    const float t = (m - Spike_Offset) * Spike_Fraction;
    bool found = false;
    float excess = 0;
    if (std::fabs(p[0] - p[1]) > t) {
        found = true;
        excess = std::fabs(p[0] - p[1]) - t;
        if (p[0] > m)
            p[0] = p[1] + t;
        else
            p[1] = p[0] + t;
    } else {
        // Only a value above the line through its neighbours is a spike; a later one replaces an
        // earlier one's excess.
        for (int i = 2; i <= 5; ++i) {
            const float v = p[i - 1] + (f_[i] - f_[i - 1]) * (p[i + 1] - p[i - 1]) / (f_[i + 1] - f_[i - 1]);
            if (p[i] > v) {
                found = true;
                excess = p[i] - v;
                p[i] = v;
            }
        }
    }
    if (!found) return false;
    const float depth = p[1] - Lowest();
    const float r = depth > Small_Line_Depth ? excess / depth : 10.0f;
    if (check_LWP_Too_High()) return true;
    if (CheckCount % 2 == 0) {
        Verdict(r < Medium_Spike ? Medium : Low, Interference);
        ++CheckCount;
    }
    return false;
}

bool Evaluation::check_Falling_Line() {
    for (int i = 0; i <= 4; ++i)
        if (p_[i] <= p_[i + 1]) return false;
    return true;
}

bool Evaluation::check_Line_Shape() {
    const auto& p = p_;
    int imax = 0, imin = 0;
    for (int i = 0; i < Channels; ++i) {
        if (p[i] >= p[imax]) imax = i;
        if (p[i] <= p[imin]) imin = i;
    }
    if (p[imin] > 0 && p[imin] > Flat_Minimum && (p[imax] - p[imin]) / p[imin] < Flat_Ratio)
        Verdict(Low, LWP_Too_High);
    bool transparent = false;
    for (float v : p)
        if (v > 0 && v < Opaque_Limit) transparent = true;
    if (!transparent) {
        Verdict(Low, LWP_Too_High);
        return true;
    }
    int d = 0;
    for (int i = 2; i <= 5; ++i)
        if (p[i] <= p[i - 1] && p[i] <= p[i + 1]) d = i;
    if (!(p[1] > p[2] && d >= 2)) return false;
    const int cls = (p[6] < p[1] || p[6] < Cold_Wing) ? 1 : ((p[1] - p[d]) / p[1] > Dip_Depth ? 2 : 3);
    // A better class never replaces a worse level.
    const std::int32_t level = WVLQuality & Level_Bits;
    if (cls == 1 && level <= High) Verdict(High, 0);
    if (cls == 2 && level <= Medium) Verdict(Medium, LWP_Too_High);
    if (cls == 3) Verdict(Low, LWP_Too_High);
    ++CheckCount;
    return true;
}

bool Evaluation::check_LWP_Too_High() {
    bool falls = false;
    for (int i = 0; i <= 5; ++i)
        if (p_[i] > p_[i + 1]) falls = true;
    if (falls && !(Lowest() >= Liquid_Water_Floor)) return false;
    if (CheckCount % 2 == 0) {
        Verdict(Low, LWP_Too_High);
        ++CheckCount;
    }
    return true;
}

std::int32_t Evaluate_WVL_Quality(Files& store, std::int32_t* checkCount) {
    if (checkCount) *checkCount = 0;
    const std::int32_t k = store.WVLQualIndex;
    if (k < 0 || k > static_cast<std::int32_t>(store.QualTB.size()) - Channels) return 0;
    const auto at = static_cast<std::size_t>(k);
    Evaluation e(std::span<float, Channels>(store.QualTB.data() + at, Channels),
                 std::span<const float, Channels>(store.QualFrequ.data() + at, Channels));
    const std::int32_t q = e.Evaluate();
    if (checkCount) *checkCount = e.CheckCount;
    return q;
}

}  // namespace wvl_quality
