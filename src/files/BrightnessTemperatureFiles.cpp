// Brightness-temperature files BRT (regular channels) and SPC (spectrum channels): one layout,
// two codes.
//   header: code, N, time reference, n, n frequencies, n minima, n maxima   (H = 16 + 12n)
//   record: time, rain flag, n brightness temperatures, pointing angle     (R = 9 + 4n)
#include <algorithm>
#include <bit>
#include <cctype>
#include <cstring>
#include <memory>

#include "base/TextFormat.h"
#include "files/DataFileSupport.h"
#include "files/Files.h"

using namespace datafile;

namespace {

std::int64_t Brightness_Record_Size(std::int64_t n) {
    return 9 + 4 * n;
}

bool Batch_Fits(const BRT_Samples& s, std::int32_t count) {
    const std::int64_t n = s.Channel_Count;
    return Holds(s.Frequencies, n) && s.Row > 0 && count <= s.Row && Holds(s.Sample_Times, count) &&
           Holds(s.Rain_Flags, count) && Holds(s.Values, (n + 1) * s.Row);
}

void Store_Brightness(Files& store, DataFileType type, const char* method, const BRT_Samples& s,
                      std::span<float> minima, std::span<float> maxima, std::int32_t* last_index) {
    const std::int32_t count = Take_Batch(last_index);
    if (count == 0) return;
    const auto extremes = static_cast<std::int64_t>(minima.size());
    if (s.Channel_Count > extremes) {
        Refuse_Batch(store, type, method, count,
                     Sprintf("its %d channels are more than the %lld a file's running extremes hold",
                             s.Channel_Count, static_cast<long long>(extremes)));
        return;
    }
    // A negative channel count fits no buffer.
    if (!Batch_Fits(s, count)) {
        Refuse_Batch(store, type, method, count, Buffers_Misfit);
        return;
    }
    const std::int64_t n = s.Channel_Count;
    const std::int32_t code = Data_File_Kind(type).WrittenCode;
    Batch_Plan plan(type, method, count, Brightness_Record_Size(n));
    plan.Running = {{16 + 4 * n, 8 * n}};
    plan.Header = [&] {
        Record_Builder b;
        b.i32(code).i32(0).i32(s.Time_Reference).i32(s.Channel_Count);
        b.f32_list(s.Frequencies.first(static_cast<std::size_t>(n)));
        Write_Extremes(b, minima, maxima, n);
        return b.take();
    };
    plan.Reset_Extremes = [&] {
        std::fill(minima.begin(), minima.end(), Extreme_Start_Min);
        std::fill(maxima.begin(), maxima.end(), Extreme_Start_Max);
    };
    plan.Records = [&](Record_Builder& b) {
        for (std::int32_t i = 0; i < count; ++i) {
            b.i32(s.Sample_Times[i]).u8(s.Rain_Flags[i]);
            for (std::int64_t j = 0; j < n; ++j) {
                const float v = s.Values[j * s.Row + i];
                Update_Extremes(v, minima[j], maxima[j]);
                b.f32(v);
            }
            b.f32(s.Values[n * s.Row + i]);
        }
    };
    Store_Batch(store, plan);
}

// n float32 values from unaligned bytes, eight and four at a time in fixed-size copies (each one
// or two vector moves): a loop over a channel count known only at run time is not vectorised.
void Copy_Floats(float* dst, const unsigned char* src, std::size_t n) {
    std::size_t j = 0;
    for (; j + 8 <= n; j += 8) std::memcpy(dst + j, src + 4 * j, 32);
    if (j + 4 <= n) {
        std::memcpy(dst + j, src + 4 * j, 16);
        j += 4;
    }
    for (; j < n; ++j) std::memcpy(dst + j, src + 4 * j, 4);
}

// Records in the file's layout on a little-endian machine: each field is copied from its place in
// the record's fixed layout, in one pass.
void Decode_Brightness_Records(const unsigned char* bytes, std::size_t count, std::size_t n,
                               BRT_Record* records, float* values) {
    const std::size_t r = static_cast<std::size_t>(Brightness_Record_Size(static_cast<std::int64_t>(n)));
    for (std::size_t k = 0; k < count; ++k, bytes += r, values += n) {
        BRT_Record record;
        std::memcpy(&record.Time, bytes, 4);
        record.RainFlag = bytes[4];
        Copy_Floats(values, bytes + 5, n);
        record.Values = std::span<const float>(values, n);
        std::memcpy(&record.Pointing, bytes + 5 + 4 * n, 4);
        std::construct_at(records + k, record);
    }
}

bool Ends_With_SPC(const std::string& fileName) {
    if (fileName.size() < 3) return false;
    std::string tail = fileName.substr(fileName.size() - 3);
    for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tail == "SPC";
}

}  // namespace

void Files::store_BRT_temporary(std::int32_t* last_index, const BRT_Samples& samples) {
    Store_Brightness(*this, DataFileType::BRT, "store_BRT_temporary", samples, BRTMin, BRTMax, last_index);
}

void Files::store_SPC_temporary(std::int32_t* last_index, const BRT_Samples& samples) {
    Store_Brightness(*this, DataFileType::SPC, "store_SPC_temporary", samples, SPCMin, SPCMax, last_index);
}

bool Files::test_for_BRT_file(const std::string& fileName, std::uint8_t* spectrumFlag) {
    const std::string routine = Files_Routine("test_for_BRT_file");
    // The BRT viewer shows both channel sets.
    if (!test_for_data_file(routine, fileName, DataFileType::BRT) &&
        !test_for_data_file(routine, fileName, DataFileType::SPC))
        return false;
    // The flag follows the name, not the code.
    if (spectrumFlag) *spectrumFlag = Ends_With_SPC(fileName) ? 1 : 0;
    return true;
}

bool Files::open_BRT_file(const std::string& fileName, BRT_File_Info* info) {
    std::array<float, Viewer_Channels> minima{}, maxima{};
    auto fields = [&](std::int32_t, FieldReader& r) {
        info->TimeReference = r.i32();
        const std::int64_t n = r.count();
        info->ChannelCount = static_cast<std::int32_t>(n);
        r.f32_list(info->Frequencies.data(), n, Viewer_Channels);
        r.f32_list(minima.data(), n, Viewer_Channels);
        r.f32_list(maxima.data(), n, Viewer_Channels);
        if (!r.ok() || n == 0) return;
        // Starting from channel 0, replaced only by a strictly smaller (larger) value.
        info->Minimum = minima[0];
        info->Maximum = maxima[0];
        for (std::int64_t j = 1; j < n; ++j) {
            if (minima[j] < info->Minimum) info->Minimum = minima[j];
            if (maxima[j] > info->Maximum) info->Maximum = maxima[j];
        }
    };
    return Open_Data_File(*this, Files_Routine("open_BRT_file"), fileName, DataFileType::BRT, *info, *info,
                          fields, BRT_Default_Interval, VFT_BRT);
}

bool Files::read_BRT_records(const std::string& fileName, const BRT_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<BRT_Record>& records) {
    const std::int64_t n = info.ChannelCount;
    if (!Count_Fits(n, Viewer_Channels)) return No_Records(records);
    const std::string routine = Files_Routine("read_BRT_records");
    if constexpr (std::endian::native != std::endian::little) {
        return Read_Records(*this, routine, fileName, info.Geometry, first, count, n, records,
                            [](Record_View& v, BRT_Record& r, std::span<float> channels) {
                                r.Time = v.i32();
                                r.RainFlag = v.u8();
                                r.Values = v.f32_list(channels);
                                r.Pointing = v.f32();
                            });
    }
    // Kept in the file's layout, read in one go: the records are decoded only for a caller that
    // asks for them.
    return Read_Layout_Records(*this, routine, fileName, info.Geometry, first, count,
                               Brightness_Record_Size(n), n, records, &Decode_Brightness_Records);
}
