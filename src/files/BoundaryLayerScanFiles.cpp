// Boundary-layer scan files BLB: per scan and channel one brightness temperature per elevation
// angle and one at 0 degrees.
//   current header: code, N, n, n minima, n maxima, time reference, n frequencies, m, m angles
//                   (H = 20 + 12n + 4m)
//   older header:   code, N, 14 minima, 14 maxima, time reference, n, n frequencies, m, m angles
//                   (H = 132 + 4n + 4m; read only)
//   record: time, flag (bit 0 rain, the rest the scan mode), n groups of m + 1 values
//           (R = 5 + 4n(m + 1))
#include <algorithm>

#include "files/DataFileSupport.h"
#include "files/Files.h"

using namespace datafile;

namespace {

// Extremes of every channel in the older header, whatever its channel count.
constexpr int OlderExtremes = 14;

bool Batch_Fits(const BLB_Samples& s, std::int32_t count, std::int64_t perSample) {
    const std::int64_t n = s.Channel_Count;
    return Count_Fits(n, BLB_Extreme_Channels) && s.Angle_Count >= 0 && Holds(s.Frequencies, n) &&
           Holds(s.Angles, s.Angle_Count) && Holds(s.Sample_Times, count) && Holds(s.Scan_Flags, count) &&
           Holds(s.Scan_Values, count * perSample);
}

}  // namespace

void Files::store_BLB_temporary(std::int32_t* last_index, const BLB_Samples& s) {
    const std::int32_t count = Take_Batch(last_index);
    const std::int64_t n = s.Channel_Count;
    const std::int64_t m = s.Angle_Count;
    const std::int64_t perSample = n * (m + 1);
    if (count == 0) return;
    if (!Batch_Fits(s, count, perSample))
        return Refuse_Batch(*this, DataFileType::BLB, "store_BLB_temporary", count, Buffers_Misfit);
    Batch_Plan plan(DataFileType::BLB, "store_BLB_temporary", count, 5 + 4 * perSample);
    plan.Running = {{12, 8 * n}};
    plan.Header = [&] {
        Record_Builder b;
        b.i32(FileCode::BLB).i32(0).i32(s.Channel_Count);
        Write_Extremes(b, BLBMin, BLBMax, n);
        b.i32(s.Time_Reference);
        b.f32_list(s.Frequencies.first(static_cast<std::size_t>(n)));
        b.i32(s.Angle_Count);
        b.f32_list(s.Angles.first(static_cast<std::size_t>(m)));
        return b.take();
    };
    plan.Reset_Extremes = [&] {
        std::fill_n(BLBMin.begin(), n, Extreme_Start_Min);
        std::fill_n(BLBMax.begin(), n, Extreme_Start_Max);
    };
    plan.Records = [&](Record_Builder& b) {
        for (std::int32_t i = 0; i < count; ++i) {
            const std::span<const float> values = s.Scan_Values.subspan(i * perSample, perSample);
            b.i32(s.Sample_Times[i]).u8(s.Scan_Flags[i]);
            // The 0-degree value closing each group counts for the channel's extremes too.
            for (std::int64_t j = 0; j < n; ++j)
                for (std::int64_t k = 0; k <= m; ++k)
                    Update_Extremes(values[j * (m + 1) + k], BLBMin[j], BLBMax[j]);
            b.f32_list(values);
        }
    };
    Store_Batch(*this, plan);
}

bool Files::test_for_BLB_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_BLB_file"), fileName, DataFileType::BLB);
}

bool Files::open_BLB_file(const std::string& fileName, BLB_File_Info* info) {
    auto fields = [info](std::int32_t code, FieldReader& r) {
        std::int64_t n = 0;
        if (code == FileCode::BLB_V1) {
            r.f32_list(info->Minima.data(), OlderExtremes, Viewer_Channels);
            r.f32_list(info->Maxima.data(), OlderExtremes, Viewer_Channels);
            info->TimeReference = r.i32();
            n = r.count();
        } else {
            n = r.count();
            r.f32_list(info->Minima.data(), n, Viewer_Channels);
            r.f32_list(info->Maxima.data(), n, Viewer_Channels);
            info->TimeReference = r.i32();
        }
        info->ChannelCount = static_cast<std::int32_t>(n);
        r.f32_list(info->Frequencies.data(), n, Viewer_Channels);
        const std::int64_t m = r.count();
        info->AngleCount = static_cast<std::int32_t>(m);
        r.f32_list(info->Angles.data(), m, Viewer_Angles);
    };
    return Open_Data_File(*this, Files_Routine("open_BLB_file"), fileName, DataFileType::BLB, *info, *info,
                          fields, BLB_Default_Interval, VFT_BLB);
}

bool Files::read_BLB_records(const std::string& fileName, const BLB_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<BLB_Record>& records) {
    if (!Count_Fits(info.ChannelCount, Viewer_Channels) || !Count_Fits(info.AngleCount, Viewer_Angles))
        return No_Records(records);
    const std::int64_t values = std::int64_t{info.ChannelCount} * (info.AngleCount + 1);
    return Read_Records(*this, Files_Routine("read_BLB_records"), fileName, info.Geometry, first, count,
                        values, records, [](Record_View& v, BLB_Record& r, std::span<float> scan) {
                            r.Time = v.i32();
                            r.Flag = v.u8();
                            r.Values = v.f32_list(scan);
                        });
}
