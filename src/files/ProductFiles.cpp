// Liquid water path, water vapour and cloud base height files: one value per sample.
//
// LWP and IWV: code, N, minimum, maximum, time reference, retrieval method (H = 24); records of
// time, rain flag, value and pointing angle (R = 13; the older codes have no angle, R = 9).
// CBH: code, N, minimum, maximum, time reference (H = 20); records of time, flag, height (R = 9).
#include <algorithm>

#include "files/DataFileSupport.h"
#include "files/Files.h"

using namespace datafile;

namespace {

// Time 4, rain flag 1, value 4 and angle 4 bytes. The writer's record lambda must add up to this,
// and read_LWP_records tells the files with angles by it.
constexpr std::int64_t Column_Record_Size = 13;
constexpr std::int64_t CBH_Record_Size = 9;
// Minimum and maximum stand at bytes 8 to 15, behind the code and N.
constexpr HeaderRange Extremes_Range{8, 8};

// One of the two column products.
struct Column_Kind {
    DataFileType Type;
    const char* Store;
    const char* Open;
    Viewer_File_Type Viewer;
    // Pointers to members, so that one constant can name fields of Files without an object; they
    // are resolved as store.*kind.Min.
    float Files::*Min;
    float Files::*Max;
    std::int32_t Files::*Code;  // the code of the file last opened
    bool Clip_Range;            // the viewer's scale stops at LWP_Display_Limit
};

constexpr Column_Kind LWP_Kind{DataFileType::LWP, "store_LWP_temporary", "open_LWP_file",     VFT_LWP,
                               &Files::LWPMin,    &Files::LWPMax,        &Files::LWPFileCode, true};
constexpr Column_Kind IWV_Kind{DataFileType::IWV, "store_IWV_temporary", "open_IWV_file",     VFT_IWV,
                               &Files::IWVMin,    &Files::IWVMax,        &Files::IWVFileCode, false};

// Writes a batch of either column product; all that differs between the two comes from kind. The
// plan's lambdas hold references to this call's locals and to s, so they must not be run after it
// returns.
void Store_Column(Files& store, const Column_Kind& kind, std::int32_t* last_index,
                  const Column_Product_Samples& s) {
    const std::int32_t count = Take_Batch(last_index);
    if (count == 0) return;
    // Checked before the plan is built, since the record lambda indexes these spans up to count
    // and a span does not check the index itself.
    if (!Holds(s.Sample_Times, count) || !Holds(s.Rain_Flags, count) || !Holds(s.Values, count) ||
        !Holds(s.Angles, count))
        return Refuse_Batch(store, kind.Type, kind.Store, count, Buffers_Misfit);
    // References into the store: resetting and updating them changes the Files fields, which carry
    // the extremes from one batch to the next.
    float& minimum = store.*kind.Min;
    float& maximum = store.*kind.Max;
    Batch_Plan plan(kind.Type, kind.Store, count, Column_Record_Size);
    plan.Running = {Extremes_Range};
    // Gives 24 bytes with N as 0. The extremes are read when the lambda runs, not when it is set,
    // so they include this batch only if the records were built before.
    plan.Header = [&] {
        Record_Builder h;
        h.i32(Data_File_Kind(kind.Type).WrittenCode).i32(0).f32(minimum).f32(maximum);
        h.i32(s.Time_Reference).i32(s.Retrieval_Method);
        return h.take();
    };
    // The start values are the wrong way round on purpose: a first sample of 50 lies below the
    // minimum of 100000 and above the maximum of -100000, so it can replace both.
    plan.Reset_Extremes = [&] {
        minimum = Column_Start_Min;
        maximum = Column_Start_Max;
    };
    plan.Records = [&](Record_Builder& r) {
        for (std::int32_t i = 0; i < count; ++i) {
            r.i32(s.Sample_Times[i]).u8(s.Rain_Flags[i]).f32(s.Values[i]).f32(s.Angles[i]);
            Update_Extremes(s.Values[i], minimum, maximum);
        }
    };
    Store_Batch(store, plan);
}

// Opens either column product. The lambda reads the header fields behind code and N, and its reads
// must keep the order in which Store_Column writes them.
bool Open_Column(Files& store, const Column_Kind& kind, const std::string& fileName,
                 Product_File_Info* info) {
    const auto fields = [&](std::int32_t code, FieldReader& r) {
        store.*kind.Code = code;
        info->Minimum = r.f32();
        info->Maximum = r.f32();
        info->TimeReference = r.i32();
        info->RetrievalMethod = r.i32();
        // Only the range for the scale is clipped: a maximum of 3500 becomes 2000, while
        // read_LWP_records hands out the values as they are stored.
        if (kind.Clip_Range) {
            info->Minimum = std::min(info->Minimum, LWP_Display_Limit);
            info->Maximum = std::min(info->Maximum, LWP_Display_Limit);
        }
    };
    // info is passed twice because it is both the Data_File_Info and the Read_Outcome. The 0
    // stands where the profile files give their lone-sample interval, as a column file's time axis
    // needs no lead.
    if (!Open_Data_File(store, Files_Routine(kind.Open), fileName, kind.Type, *info, *info, fields, 0,
                        kind.Viewer))
        return false;
    // Reached only after a successful opening; for a refused file the zoom bounds keep what they
    // held.
    info->StartTime = info->FirstTime;
    info->EndTime = info->LastTime;
    return true;
}

}  // namespace

void Files::store_LWP_temporary(std::int32_t* last_index, const Column_Product_Samples& samples) {
    Store_Column(*this, LWP_Kind, last_index, samples);
}

void Files::store_IWV_temporary(std::int32_t* last_index, const Column_Product_Samples& samples) {
    Store_Column(*this, IWV_Kind, last_index, samples);
}

// Has a writer of its own because its records carry no angle and its header no retrieval method,
// which makes 9 and 20 bytes instead of 13 and 24. The order of the steps is that of Store_Column.
void Files::store_CBH_temporary(std::int32_t* last_index, const Cloud_Base_Samples& s) {
    const std::int32_t count = Take_Batch(last_index);
    if (count == 0) return;
    if (!Holds(s.Sample_Times, count) || !Holds(s.Flags, count) || !Holds(s.Values, count))
        return Refuse_Batch(*this, DataFileType::CBH, "store_CBH_temporary", count, Buffers_Misfit);
    Batch_Plan plan(DataFileType::CBH, "store_CBH_temporary", count, CBH_Record_Size);
    plan.Running = {Extremes_Range};
    plan.Header = [&] {
        Record_Builder h;
        h.i32(FileCode::CBH).i32(0).f32(CBHMin).f32(CBHMax).i32(s.Time_Reference);
        return h.take();
    };
    plan.Reset_Extremes = [&] {
        CBHMin = Column_Start_Min;
        CBHMax = Column_Start_Max;
    };
    plan.Records = [&](Record_Builder& r) {
        for (std::int32_t i = 0; i < count; ++i) {
            // The whole flag byte: unlike the infrared file, the cloud-base file keeps every bit.
            r.i32(s.Sample_Times[i]).u8(s.Flags[i]).f32(s.Values[i]);
            // Goes straight to the Files fields, so the running extremes grow while the records
            // are built.
            Update_Extremes(s.Values[i], CBHMin, CBHMax);
        }
    };
    Store_Batch(*this, plan);
}

bool Files::test_for_LWP_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_LWP_file"), fileName, DataFileType::LWP);
}

bool Files::test_for_IWV_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_IWV_file"), fileName, DataFileType::IWV);
}

bool Files::test_for_CBH_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_CBH_file"), fileName, DataFileType::CBH);
}

bool Files::open_LWP_file(const std::string& fileName, Product_File_Info* info) {
    return Open_Column(*this, LWP_Kind, fileName, info);
}

bool Files::open_IWV_file(const std::string& fileName, Product_File_Info* info) {
    return Open_Column(*this, IWV_Kind, fileName, info);
}

// Leaves RetrievalMethod, StartTime and EndTime untouched, so the times of a cloud base file are
// to be taken from FirstTime and LastTime.
bool Files::open_CBH_file(const std::string& fileName, Product_File_Info* info) {
    const auto fields = [&](std::int32_t, FieldReader& r) {
        info->Minimum = r.f32();
        info->Maximum = r.f32();
        info->TimeReference = r.i32();
    };
    return Open_Data_File(*this, Files_Routine("open_CBH_file"), fileName, DataFileType::CBH, *info, *info,
                          fields, 0, VFT_CBH);
}

// Decodes by record size alone, so info must come from opening this same file.
bool Files::read_LWP_records(const std::string& fileName, const Product_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<Column_Record>& records) {
    // The record size says whether the file carries the angle.
    const bool angle = info.Geometry.RecordSize == Column_Record_Size;
    // The 0 stands where the profile reader passes its level count: these records have no list of
    // floats, and the lambda ignores its span.
    return Read_Records(*this, Files_Routine("read_LWP_records"), fileName, info.Geometry, first, count, 0,
                        records, [angle](Record_View& v, Column_Record& r, std::span<float>) {
                            r.Time = v.i32();
                            r.RainFlag = v.u8();
                            r.Value = v.f32();
                            // Without an angle, in a 9-byte record, Pointing is not assigned; a
                            // new Column_Record starts it as NaN.
                            if (angle) r.Pointing = v.f32();
                        });
}
