// Profile files: tropospheric temperature (TPC), composite temperature (CMP.TPC, the TPC code and
// layout on its own level set), boundary-layer temperature (TPB), liquid water (LPR) and
// absolute humidity (HPC). One layout for all: code, N, minimum, maximum over all levels, time
// reference, retrieval method, k, k altitudes as int32 metres (H = 28 + 4k); records of time,
// rain flag and one float per level (R = 5 + 4k). An HPC file may carry a relative-humidity
// block after its records (see RelativeHumidityBlock.cpp). Level values beyond what a profile
// has are read as missing (ProfileValueBounds.h).
#include "files/AltitudeBounds.h"
#include "files/DataFileSupport.h"
#include "files/Files.h"
#include "files/ProfileValueBounds.h"

using namespace datafile;

namespace {

constexpr std::int64_t Altitudes_Offset = 28;
constexpr HeaderRange Extremes_Range{8, 8};

struct Profile_Kind {
    DataFileType Type;
    const char* Store;
    const char* Open;
    Viewer_File_Type Viewer;
    float Start_Min;
    float Start_Max;
    // Where the time axis of a file with one record starts, seconds before the sample.
    std::int32_t Lone_Sample_Interval;
};

// clang-format off
constexpr Profile_Kind TPC_Kind    {DataFileType::TPC,     "store_TPC_temporary",     "open_TPC_file", VFT_TPC, Profile_Start_Min, Profile_Start_Max, 30};
constexpr Profile_Kind CMP_TPC_Kind{DataFileType::CMP_TPC, "store_CMP_TPC_temporary", "open_TPC_file", VFT_TPC, LPR_Start_Min,     LPR_Start_Max,     30};
constexpr Profile_Kind TPB_Kind    {DataFileType::TPB,     "store_TPB_temporary",     "open_TPB_file", VFT_TPB, Profile_Start_Min, Profile_Start_Max, 600};
constexpr Profile_Kind LPR_Kind    {DataFileType::LPR,     "store_LPR_temporary",     "open_LPR_file", VFT_LPR, LPR_Start_Min,     LPR_Start_Max,     600};
constexpr Profile_Kind HPC_Kind    {DataFileType::HPC,     "store_HPC_temporary",     "open_HPC_file", VFT_HPC, Profile_Start_Min, Profile_Start_Max, 30};
// clang-format on

bool Fits(const Profile_Samples& s, std::int32_t count) {
    const std::int64_t k = s.Level_Count;
    // A profile file holds no more levels than its viewers can show.
    return Count_Fits(k, Viewer_Max_Levels) && Holds(s.Altitudes, k) && s.Row_Length > 0 &&
           count <= s.Row_Length && Holds(s.Sample_Times, count) && Holds(s.Rain_Flags, count) &&
           Holds(s.Values, k * s.Row_Length);
}

void Store_Profile(Files& store, const Profile_Kind& kind, std::int32_t* last_index, const Profile_Samples& s,
                   float& minimum, float& maximum) {
    const std::int32_t count = Take_Batch(last_index);
    if (count == 0) return;
    if (!Fits(s, count)) return Refuse_Batch(store, kind.Type, kind.Store, count, Buffers_Misfit);
    const std::int32_t k = s.Level_Count;
    Batch_Plan plan(kind.Type, kind.Store, count, 5 + 4 * std::int64_t{k});
    plan.Running = {Extremes_Range};
    plan.Header = [&] {
        Record_Builder h;
        h.i32(Data_File_Kind(kind.Type).WrittenCode).i32(0).f32(minimum).f32(maximum);
        h.i32(s.Time_Reference).i32(s.Retrieval_Method).i32(k);
        for (std::int32_t j = 0; j < k; ++j) h.i32(s.Altitudes[j]);
        return h.take();
    };
    plan.Reset_Extremes = [&] {
        minimum = kind.Start_Min;
        maximum = kind.Start_Max;
    };
    plan.Records = [&](Record_Builder& r) {
        for (std::int32_t i = 0; i < count; ++i) {
            r.i32(s.Sample_Times[i]).u8(s.Rain_Flags[i]);
            for (std::int32_t j = 0; j < k; ++j) {
                const float v = s.Values[static_cast<std::size_t>(j) * s.Row_Length + i];
                r.f32(v);
                Update_Extremes(v, minimum, maximum);
            }
        }
    };
    Store_Batch(store, plan);
}

// Reads the common profile header; extra reads the type's additions with the reader standing
// after the altitudes.
bool Open_Profile(Files& store, const Profile_Kind& kind, const std::string& fileName,
                  Product_File_Info* info, const Header_Field_Reader& extra = nullptr) {
    const auto fields = [&](std::int32_t code, FieldReader& r) {
        info->Minimum = r.f32();
        info->Maximum = r.f32();
        info->TimeReference = r.i32();
        info->RetrievalMethod = r.i32();
        const std::int64_t k = r.count();
        info->LevelCount = static_cast<std::int32_t>(k);
        r.i32_list(info->Altitudes.data(), k, Viewer_Max_Levels);
        // Every viewer and product scales its height axis from these: a damaged level would
        // overflow the spans and step grids that a real atmosphere keeps small.
        for (std::int64_t j = 0; j < k && r.ok(); ++j)
            if (!altitude::Plausible(info->Altitudes[static_cast<std::size_t>(j)]))
                r.fail(DataFileStatus::AltitudeOutOfBand);
        if (extra && r.ok()) extra(code, r);
    };
    // The time axis starts one sample interval before the first sample, and the first date shows
    // that instant.
    if (!Open_Data_File(store, Files_Routine(kind.Open), fileName, kind.Type, *info, *info, fields,
                        kind.Lone_Sample_Interval, kind.Viewer))
        return false;
    info->TimeAxisStart = info->FirstTime;
    info->WindowStart = info->FirstTime;
    info->WindowEnd = info->LastTime;
    return true;
}

bool Read_Profiles(Files& store, const std::string& routine, const std::string& fileName,
                   const FrameGeometry& g, std::int64_t k, std::int64_t first, std::int64_t count,
                   Record_Table<Profile_Record>& records) {
    if (!Count_Fits(k, Viewer_Max_Levels)) return No_Records(records);
    return Read_Records(store, routine, fileName, g, first, count, k, records,
                        [](Record_View& v, Profile_Record& r, std::span<float> levels) {
                            r.Time = v.i32();
                            r.RainFlag = v.u8();
                            v.f32_list(levels);
                            for (float& x : levels) x = profile_value::Bounded(x);
                            r.Values = levels;
                        });
}

}  // namespace

void Files::store_TPC_temporary(std::int32_t* last_index, const Profile_Samples& samples) {
    Store_Profile(*this, TPC_Kind, last_index, samples, TPCMin, TPCMax);
}

void Files::store_TPB_temporary(std::int32_t* last_index, const Profile_Samples& samples) {
    Store_Profile(*this, TPB_Kind, last_index, samples, TPBMin, TPBMax);
}

void Files::store_LPR_temporary(std::int32_t* last_index, const Profile_Samples& samples) {
    Store_Profile(*this, LPR_Kind, last_index, samples, LPRMin, LPRMax);
}

void Files::store_HPC_temporary(std::int32_t* last_index, const Profile_Samples& samples) {
    Store_Profile(*this, HPC_Kind, last_index, samples, HPCMin, HPCMax);
}

void Files::store_CMP_TPC_temporary(std::int32_t* last_index, const Profile_Samples& samples, float& cmp_min,
                                    float& cmp_max) {
    // Through the common writer: the record is on the disk before the count that includes it.
    Store_Profile(*this, CMP_TPC_Kind, last_index, samples, cmp_min, cmp_max);
}

bool Files::test_for_TPC_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_TPC_file"), fileName, DataFileType::TPC);
}

bool Files::test_for_TPB_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_TPB_file"), fileName, DataFileType::TPB);
}

bool Files::test_for_LPR_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_LPR_file"), fileName, DataFileType::LPR);
}

bool Files::test_for_HPC_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_HPC_file"), fileName, DataFileType::HPC);
}

bool Files::open_TPC_file(const std::string& fileName, Product_File_Info* info) {
    return Open_Profile(*this, TPC_Kind, fileName, info);
}

bool Files::open_TPB_file(const std::string& fileName, Product_File_Info* info) {
    return Open_Profile(*this, TPB_Kind, fileName, info);
}

bool Files::open_LPR_file(const std::string& fileName, Product_File_Info* info) {
    return Open_Profile(*this, LPR_Kind, fileName, info);
}

bool Files::open_HPC_file(const std::string& fileName, HPC_File_Info* info) {
    const auto relativeHumidity = [&](std::int32_t code, FieldReader& r) {
        // Only a file that names its block here and is long enough for it offers the block; a
        // flag left from the viewer's previous file must not point into this one.
        info->RHAvailable = 0;
        if (code != FileCode::HPC_RH) return;
        FrameGeometry g;
        g.HeaderSize = Altitudes_Offset + 4 * std::int64_t{info->LevelCount};
        g.RecordSize = 5 + 4 * std::int64_t{info->LevelCount};
        const std::int64_t n = info->SampleCount;
        if (n <= 0 || !Frame_Length_Is(g, n, r.length(), 2, 8)) return;  // refused by the length check
        const std::int64_t offset = g.HeaderSize + n * g.RecordSize;
        r.seek(offset);
        const float rhMin = r.f32();
        const float rhMax = r.f32();
        if (!r.ok()) return;
        info->RHAvailable = 1;
        info->RHBlockOffset = offset;
        info->RHMin = rhMin;
        info->RHMax = rhMax;
    };
    if (!Open_Profile(*this, HPC_Kind, fileName, info, relativeHumidity)) return false;
    info->RHButtonEnabled = info->RHAvailable != 0;
    return true;
}

bool Files::read_profile_records(const std::string& fileName, const Product_File_Info& info,
                                 std::int64_t first, std::int64_t count,
                                 Record_Table<Profile_Record>& records) {
    return Read_Profiles(*this, Files_Routine("read_profile_records"), fileName, info.Geometry,
                         info.LevelCount, first, count, records);
}

bool Files::read_RH_records(const std::string& fileName, const HPC_File_Info& info, std::int64_t first,
                            std::int64_t count, Record_Table<Profile_Record>& records) {
    if (!info.RHAvailable) return No_Records(records);
    // The block's records follow its two bounds, in the layout of the humidity records.
    FrameGeometry block = info.Geometry;
    block.HeaderSize = info.RHBlockOffset + 8;
    return Read_Profiles(*this, Files_Routine("read_RH_records"), fileName, block, info.LevelCount, first,
                         count, records);
}
