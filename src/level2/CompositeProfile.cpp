#include "level2/CompositeProfile.h"

#include <algorithm>
#include <array>

#include "files/BinaryRecords.h"
#include "level2/ProfileFile.h"
#include "live/TPCWindow.h"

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
        result.Message = "Composite profile not made: the TPC or TPB file cannot be read!";
        return result;
    }
    if (b.Count() == 0) {
        result.Message = "Corresponding TPB file is empty!| |No Samples";
        return result;
    }
    std::array<float, Merged_Levels> values{};
    std::array<std::int32_t, Merged_Levels> heights{};
    std::int32_t k = 0;
    const std::vector<float> none(profile_file::Max_Levels, 0.0f);
    TPCWindow::merge_TPB_TPC_Profile(none.data(), c.Altitudes.data(), c.Levels(), none.data(),
                                     b.Altitudes.data(), b.Levels(), values.data(), heights.data(), k);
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
        TPCWindow::merge_TPB_TPC_Profile(c.Record(r), c.Altitudes.data(), c.Levels(), b.Record(j),
                                         b.Altitudes.data(), b.Levels(), values.data(), heights.data(), n);
        out.i32(t).u8(c.Flags[static_cast<std::size_t>(r)]);
        for (std::int32_t l = 0; l < k; ++l) out.f32(values[static_cast<std::size_t>(l)]);
    }
    result.File = Composite_Name(tpc);
    result.Stored = profile_file::Publish(Context, result.File, out.data());
    if (!result.Stored) result.Message = "Composite profile file could not be stored!";
    return result;
}

}  // namespace composite
