// Attenuation files of the regular channel set (ATN) and of the spectrum channel set (ATS), one
// layout for both: code, N, time reference, retrieval method, n, n frequencies, n minima,
// n maxima (H = 20 + 12n); records of time, rain flag, n attenuations and the pointing angle
// (R = 9 + 4n).
#include <algorithm>
#include <cctype>

#include "files/DataFileSupport.h"
#include "files/Files.h"

using namespace datafile;

namespace {

// Both channel sets go through one store routine, steered by a small constant per set that the two
// public store methods pass in. It takes the batch, checks the buffers against the channel count,
// and hands Store_Batch a plan whose callbacks build the header, reset the extremes and pack the
// records. Packing also updates the caller's running extremes, the same ones the header callback
// writes. For reading, open_ATN_file fills the info whose channel count and geometry
// read_ATN_records relies on, so a file is opened before its records are read.
constexpr std::int64_t Frequencies_Offset = 20;

struct Attenuation_Kind {
    DataFileType Type;
    const char* Store;
    std::int32_t Max_Channels;  // the live object's running extremes hold this many channels
};

constexpr Attenuation_Kind ATN_Kind{DataFileType::ATN, "store_ATN_temporary", ATN_Max_Channels};
constexpr Attenuation_Kind ATS_Kind{DataFileType::ATS, "store_ATS_temporary", ATS_Max_Channels};

// Values is a table of n + 1 rows, one per channel and a last one for the pointing angle, each
// ATN_Row_Length long whatever the batch size. A count above the row length would index into the
// next channel's row, hence the separate check.
bool Fits(const Attenuation_Kind& kind, const Attenuation_Samples& s, std::int32_t count) {
    const std::int64_t n = s.Channel_Count;
    return Count_Fits(n, kind.Max_Channels) && Holds(s.Frequencies, n) && Holds(s.Minima, n) &&
           Holds(s.Maxima, n) && count <= ATN_Row_Length && Holds(s.Sample_Times, count) &&
           Holds(s.Rain_Flags, count) && Holds(s.Values, (n + 1) * ATN_Row_Length);
}

void Store_Attenuation(Files& store, const Attenuation_Kind& kind, std::int32_t* last_index,
                       const Attenuation_Samples& s) {
    const std::int32_t count = Take_Batch(last_index);
    if (count == 0) return;
    if (!Fits(kind, s, count)) return Refuse_Batch(store, kind.Type, kind.Store, count, Buffers_Misfit);
    const std::int32_t n = s.Channel_Count;
    // The size must equal what the Records callback packs per sample: 4 bytes of time, 1 of flag,
    // 4n of attenuations and 4 of angle, so 37 for n = 7.
    Batch_Plan plan(kind.Type, kind.Store, count, 9 + 4 * std::int64_t{n});
    // Place and length of the minima and maxima in the header: for n = 7 they start at 20 + 28 =
    // 48 and take 56 bytes, ending at 104, the header's full size.
    plan.Running = {{Frequencies_Offset + 4 * std::int64_t{n}, 8 * std::int64_t{n}}};
    plan.Header = [&] {
        Record_Builder h;
        h.i32(Data_File_Kind(kind.Type).WrittenCode)
            .i32(0)
            .i32(s.Time_Reference)
            .i32(s.Retrieval_Method)
            .i32(n);
        h.f32_list(s.Frequencies.first(static_cast<std::size_t>(n)));
        Write_Extremes(h, s.Minima, s.Maxima, n);
        return h.take();
    };
    // A new file starts all of the live object's extremes afresh, not only the n in use.
    plan.Reset_Extremes = [&] {
        std::fill(s.Minima.begin(), s.Minima.end(), ATN_Start_Min);
        std::fill(s.Maxima.begin(), s.Maxima.end(), ATN_Start_Max);
    };
    plan.Records = [&](Record_Builder& r) {
        for (std::int32_t i = 0; i < count; ++i) {
            r.i32(s.Sample_Times[i]).u8(s.Rain_Flags[i]);
            for (std::int32_t j = 0; j < n; ++j) {
                // The table runs channel by channel while the file runs sample by sample, so the
                // index strides a whole row per channel.
                const float v = s.Values[j * ATN_Row_Length + i];
                Update_Extremes(v, s.Minima[j], s.Maxima[j]);
                r.f32(v);
            }
            // Row n holds the pointing angle, which stays out of the extremes.
            r.f32(s.Values[n * ATN_Row_Length + i]);
        }
    };
    Store_Batch(store, plan);
}

bool Ends_In_ATS(const std::string& name) {
    if (name.size() < 3) return false;
    std::string last = name.substr(name.size() - 3);
    // The cast to unsigned char is needed because toupper is undefined for negative char values
    // other than EOF.
    for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return last == "ATS";
}

}  // namespace

void Files::store_ATN_temporary(std::int32_t* last_index, const Attenuation_Samples& samples) {
    Store_Attenuation(*this, ATN_Kind, last_index, samples);
}

void Files::store_ATS_temporary(std::int32_t* last_index, const Attenuation_Samples& samples) {
    Store_Attenuation(*this, ATS_Kind, last_index, samples);
}

// On false the flag is left untouched; a null ats_flag is allowed.
bool Files::test_for_ATN_file(const std::string& fileName, std::uint8_t* ats_flag) {
    const std::string routine = Files_Routine("test_for_ATN_file");
    if (!test_for_data_file(routine, fileName, DataFileType::ATN) &&
        !test_for_data_file(routine, fileName, DataFileType::ATS))
        return false;
    // The viewer takes the channel set from the name, whatever the code says.
    if (ats_flag) *ats_flag = Ends_In_ATS(fileName) ? 1 : 0;
    return true;
}

bool Files::open_ATN_file(const std::string& fileName, Attenuation_File_Info* info) {
    // The reads must keep the header's field order, since each list's length comes from the count
    // read before it.
    const auto fields = [&](std::int32_t, FieldReader& r) {
        info->TimeReference = r.i32();
        info->RetrievalMethod = r.i32();
        const std::int64_t n = r.count();
        info->ChannelCount = static_cast<std::int32_t>(n);
        r.f32_list(info->Frequencies.data(), n, Viewer_Channels);
        r.f32_list(info->Minima.data(), n, Viewer_Channels);
        r.f32_list(info->Maxima.data(), n, Viewer_Channels);
    };
    return Open_Data_File(*this, Files_Routine("open_ATN_file"), fileName, DataFileType::ATN, *info, *info,
                          fields, 0, VFT_ATN);
}

bool Files::read_ATN_records(const std::string& fileName, const Attenuation_File_Info& info,
                             std::int64_t first, std::int64_t count,
                             Record_Table<Attenuation_Record>& records) {
    const std::int64_t n = info.ChannelCount;
    if (!Count_Fits(n, Viewer_Channels)) return No_Records(records);
    return Read_Records(*this, Files_Routine("read_ATN_records"), fileName, info.Geometry, first, count, n,
                        records, [](Record_View& v, Attenuation_Record& r, std::span<float> channels) {
                            // These reads mirror the packing order in Store_Attenuation; change
                            // both together.
                            r.Time = v.i32();
                            r.RainFlag = v.u8();
                            r.Values = v.f32_list(channels);
                            r.Pointing = v.f32();
                        });
}
