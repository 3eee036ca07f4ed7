// Stability-index files: code, N, minimum, maximum over all recorded indices, six index-enable
// flags (LI, KOI, TTI, KI, SI, CAPE), time reference (H = 44); records of time, rain flag and the
// values of the enabled indices in that order (R = 5 + 4e). The live writer records all six.
#include "files/DataFileSupport.h"
#include "files/Files.h"

using namespace datafile;

namespace {
constexpr std::int64_t STA_Record_Size = 5 + 4 * STA_Index_Count;
constexpr HeaderRange Extremes_Range{8, 8};
}  // namespace

void Files::store_STA_temporary(std::int32_t* last_index, const Stability_Samples& s) {
    const std::int32_t count = Take_Batch(last_index);
    if (count == 0) return;
    // Every index is written, so the live object's flags say so from the first batch on.
    if (s.Index_Enabled) s.Index_Enabled->fill(1);
    if (!Holds(s.Sample_Times, count) || !Holds(s.Rain_Flags, count) || !Holds(s.Index_Values, count))
        return Refuse_Batch(*this, DataFileType::STA, "store_STA_temporary", count, Buffers_Misfit);
    Batch_Plan plan(DataFileType::STA, "store_STA_temporary", count, STA_Record_Size);
    plan.Running = {Extremes_Range};
    plan.Header = [&] {
        Record_Builder h;
        h.i32(FileCode::STA).i32(0).f32(STAMin).f32(STAMax);
        for (int j = 0; j < STA_Index_Count; ++j) h.i32(1);
        h.i32(s.Time_Reference);
        return h.take();
    };
    plan.Reset_Extremes = [&] {
        STAMin = STA_Start_Min;
        STAMax = STA_Start_Max;
    };
    plan.Records = [&](Record_Builder& r) {
        for (std::int32_t i = 0; i < count; ++i) {
            r.i32(s.Sample_Times[i]).u8(s.Rain_Flags[i]).f32_list(s.Index_Values[i]);
            for (float v : s.Index_Values[i]) Update_Extremes(v, STAMin, STAMax);
        }
    };
    Store_Batch(*this, plan);
}

bool Files::test_for_STA_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_STA_file"), fileName, DataFileType::STA);
}

bool Files::open_BT_file(const std::string& fileName, Stability_File_Info* info) {
    const auto fields = [&](std::int32_t, FieldReader& r) {
        info->Minimum = r.f32();
        info->Maximum = r.f32();
        for (std::int32_t& flag : info->IndexEnabled) flag = r.i32();
        info->TimeReference = r.i32();
    };
    return Open_Data_File(*this, Files_Routine("open_BT_file"), fileName, DataFileType::STA, *info, *info,
                          fields, 0, VFT_STA);
}

bool Files::read_STA_records(const std::string& fileName, const Stability_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<Stability_Record>& records) {
    const auto enabled = info.IndexEnabled;
    return Read_Records(*this, Files_Routine("read_STA_records"), fileName, info.Geometry, first, count, 0,
                        records, [&enabled](Record_View& v, Stability_Record& r, std::span<float>) {
                            r.Time = v.i32();
                            r.RainFlag = v.u8();
                            for (int j = 0; j < STA_Index_Count; ++j)
                                if (enabled[j] != 0) r.Values[j] = v.f32();
                        });
}
