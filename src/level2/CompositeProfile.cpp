#include "level2/CompositeProfile.h"

#include <algorithm>
#include <array>

#include "base/MessageTexts.h"
#include "base/TextTable.h"
#include "files/BinaryRecords.h"
#include "level2/ProfileFile.h"

namespace mt = message_text;

namespace composite {

namespace {

constexpr const char* Context = "TransToAD.cpp --> TTransTBtoAD::merge_TPB_TPC";
constexpr int Merged_Levels = 200;

}  // namespace

std::string Composite_Name(const std::string& tpc) {
    return tpc.substr(0, tpc.size() >= 3 ? tpc.size() - 3 : 0) + "CMP.TPC";
}

Merge_Result Merge_TPB_TPC(const std::string& tpb, const std::string& tpc) {
    Merge_Result result;
    profile_file::Profiles c, b;
    if (!profile_file::Read(Context, tpc, c) || !profile_file::Read(Context, tpb, b)) {
        result.Message = Program_Text(mt::L2_Composite_Unread);
        return result;
    }
    if (b.Count() == 0) {
        result.Message = Program_Text(359);  // "Corresponding TPB file is empty!"
        return result;
    }
    std::array<float, Merged_Levels> values{};
    std::array<std::int32_t, Merged_Levels> heights{};
    std::int32_t k = 0;
    const std::vector<float> none(profile_file::Max_Levels, 0.0f);
    Merge_Profiles(none.data(), c.Altitudes.data(), c.Levels(), none.data(), b.Altitudes.data(), b.Levels(),
                   values.data(), heights.data(), k);
    k = std::clamp(k, 0, Merged_Levels);
    Record_Builder out;
    out.i32(c.Code).i32(static_cast<std::int32_t>(c.Count()));
    out.f32(std::min(c.Min, b.Min)).f32(std::max(c.Max, b.Max)).i32(c.Time_Reference).i32(c.Retrieval).i32(k);
    for (std::int32_t l = 0; l < k; ++l) out.i32(heights[static_cast<std::size_t>(l)]);
    std::int64_t j = 0;
    for (std::int64_t r = 0; r < c.Count(); ++r) {
        const std::int32_t t = c.Times[static_cast<std::size_t>(r)];
        while (j + 1 < b.Count() && b.Times[static_cast<std::size_t>(j)] < t) ++j;
        std::int32_t n = 0;
        Merge_Profiles(c.Record(r), c.Altitudes.data(), c.Levels(), b.Record(j), b.Altitudes.data(),
                       b.Levels(), values.data(), heights.data(), n);
        out.i32(t).u8(c.Flags[static_cast<std::size_t>(r)]);
        for (std::int32_t l = 0; l < k; ++l) out.f32(values[static_cast<std::size_t>(l)]);
    }
    result.File = Composite_Name(tpc);
    result.Stored = profile_file::Publish(Context, result.File, out.data());
    if (!result.Stored) result.Message = Program_Text(mt::L2_Composite_Not_Stored);
    return result;
}

namespace {
// The composite joins the boundary layer below the upper height with the troposphere above it;
// between the two heights (m) the spline replaces the boundary-layer levels.
constexpr std::int32_t Spline_Low = 1200;
constexpr std::int32_t Spline_High = 2000;
// Levels of a merged profile.
constexpr int Merge_Room = 200;
}  // namespace

void Merge_Profiles(const float* T, const std::int32_t* H, std::int32_t n, const float* Tb,
                    const std::int32_t* Hb, std::int32_t nb, float* Tout, std::int32_t* Hout,
                    std::int32_t& nout) {
    if (n <= 0 || n >= 101 || nb <= 0 || nb >= 101) return;
    // The raw join: the boundary layer below the upper height, then the troposphere from its
    // first level at or above it (only its top level when none reaches it).
    int k = 0;
    for (int i = 0; i < nb && Hb[i] < Spline_High; ++i, ++k) {
        Tout[k] = Tb[i];
        Hout[k] = Hb[i];
    }
    const int m = k;
    int j = 0;
    while (j < n - 1 && H[j] < Spline_High) ++j;
    for (; j < n; ++j, ++k) {
        Tout[k] = T[j];
        Hout[k] = H[j];
    }
    nout = k;

    // Knots: the levels up to the lower height from the ground, then those from the first one at
    // or above the upper height. Heights must rise from knot to knot: a level at the height of
    // the previous knot (or below it) is left out, so that no step divides by zero.
    double x[2 * Merge_Room], y[2 * Merge_Room];
    int K = 0, klo = -1;
    auto add = [&](int i) {
        if (K > 0 && Hout[i] <= x[K - 1]) return;
        x[K] = Hout[i];
        y[K] = Tout[i];
        ++K;
    };
    for (int i = 0; i < k && Hout[i] <= Spline_Low; ++i) {
        add(i);
        klo = K - 1;
    }
    int first_high = 0;
    while (first_high < k && Hout[first_high] < Spline_High) ++first_high;
    const int before_high = K;
    for (int i = first_high; i < k; ++i) add(i);
    // Without a knot on either side the raw join stands.
    if (klo < 0 || K == before_high) return;
    const int khi = klo + 1;

    double y2[2 * Merge_Room] = {}, u[2 * Merge_Room] = {};
    for (int i = 1; i < K - 1; ++i) {
        const double sig = (x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
        const double p = sig * y2[i - 1] + 2.0;
        y2[i] = (sig - 1.0) / p;
        u[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
        u[i] = (6.0 * u[i] / (x[i + 1] - x[i - 1]) - sig * u[i - 1]) / p;
    }
    y2[K - 1] = 0;
    for (int i = K - 2; i >= 1; --i) y2[i] = y2[i] * y2[i + 1] + u[i];

    const double h = x[khi] - x[klo];
    for (int i = 0; i < m; ++i) {
        if (Hout[i] <= Spline_Low) continue;
        const double a = (x[khi] - Hout[i]) / h;
        const double b = (Hout[i] - x[klo]) / h;
        Tout[i] = static_cast<float>(a * y[klo] + b * y[khi] +
                                     ((a * a * a - a) * y2[klo] + (b * b * b - b) * y2[khi]) * h * h / 6.0);
    }
}

}  // namespace composite
