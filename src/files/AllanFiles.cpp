// Allan-variance sample files ALN: the brightness temperatures of all channels and the ambient
// target temperature, sample by sample, while a receiver-stability run lasts.
//   header: code, N, n, n frequencies, target byte, name length L + 1, name with its closing zero
//           (H = 18 + 4n + L)
//   record: time, n brightness temperatures, ambient target 1 temperature (R = 8 + 4n); no flag
// The Allan-variance window creates "ALN.TMP" with its header when a run starts; the writer only
// appends to it.
#include "files/DataFileSupport.h"
#include "files/Files.h"

using namespace datafile;

namespace {

std::string Allan_Path() {
    return Temp_Directory() + Temporary_Name_Of(DataFileType::ALN);
}

std::int64_t Allan_Record_Size(std::int64_t n) {
    return 8 + 4 * n;
}

// The longest header a creator writes: the frequencies a reader takes and the longest name.
std::int64_t Largest_Allan_Header() {
    return 18 + 4 * static_cast<std::int64_t>(Viewer_Channels) + ALN_Name_Limit;
}

// The header of an existing Allan file, as its creator wrote it; empty, with why, when the file
// cannot be read or is not an Allan file its creator could have written. The header's size is
// bounded by the file and by what a creator writes before anything is allocated for it.
std::string Read_Allan_Header(Files& store, const std::string& routine, const std::string& path,
                              FrameGeometry& g, const char*& why) {
    why = "ALN.TMP cannot be read";
    const int handle = store.safe_open(routine, path, "rb");
    if (handle < 0) return {};
    FieldReader reader(store, routine, handle);
    const std::int32_t code = reader.i32();
    reader.i32();
    std::string header;
    if (!reader.ok() || code != FileCode::ALN || !Layout_Geometry(DataLayout::Allan, code, reader, g)) {
        why = "ALN.TMP does not begin with the header of an Allan file";
    } else if (g.HeaderSize > reader.length() || g.HeaderSize > Largest_Allan_Header()) {
        why = "the header of ALN.TMP declares more than the file or a radiometer's name can hold";
    } else {
        header.resize(static_cast<std::size_t>(g.HeaderSize));
        if (store.safe_seek(handle, 0, 0) != 0 ||
            !store.safe_read(routine, header.data(), 1, header.size(), handle))
            header.clear();
    }
    store.safe_close(handle);
    return header;
}

bool ALN_Batch_Fits(const ALN_Samples& s, std::int32_t count) {
    const std::int64_t n = s.Channel_Count;
    return n >= 0 && s.Row > 0 && count <= s.Row && Holds(s.Sample_Times, count) &&
           Holds(s.Values, n * s.Row) && Holds(s.ALN_Values, count);
}

}  // namespace

bool Files::create_ALN_temporary(std::span<const float> frequencies, std::uint8_t target,
                                 const std::string& radiometerName) {
    const std::string routine = Files_Routine("create_ALN_temporary");
    Record_Builder b;
    b.i32(FileCode::ALN).i32(0).i32(static_cast<std::int32_t>(frequencies.size())).f32_list(frequencies);
    b.u8(target).i32(static_cast<std::int32_t>(radiometerName.size() + 1));
    b.raw(radiometerName.c_str(), radiometerName.size() + 1);
    const int handle = safe_open(routine, Allan_Path(), "w+b");
    if (handle < 0) return false;
    const bool ok = safe_write(routine, b.data().data(), 1, b.size(), handle) && safe_flush(routine, handle);
    safe_close(handle);
    return ok;
}

void Files::store_ALN_temporary(std::int32_t last, const ALN_Samples& s) {
    const std::int32_t count = last < 0 ? 0 : last + 1;
    if (count == 0) return;
    const auto refuse = [&](const char* why) {
        Refuse_Batch(*this, DataFileType::ALN, "store_ALN_temporary", count, why);
    };
    if (!ALN_Batch_Fits(s, count)) return refuse("the staging holds fewer samples than the batch");
    const std::string routine = Files_Routine("store_ALN_temporary");
    const std::string path = Allan_Path();
    // Without the header its creator writes, records would make a file no reader accepts.
    if (!safe_exists(routine, path)) return refuse("the Allan run's ALN.TMP is not there");
    FrameGeometry g;
    const char* why = "";
    const std::string header = Read_Allan_Header(*this, routine, path, g, why);
    const std::int64_t n = s.Channel_Count;
    if (header.empty()) return refuse(why);
    if (g.RecordSize != Allan_Record_Size(n)) return refuse("ALN.TMP was made for another channel count");

    Record_Builder records;
    records.reserve(static_cast<std::size_t>(count * g.RecordSize));
    for (std::int32_t i = 0; i < count; ++i) {
        records.i32(s.Sample_Times[i]);
        for (std::int64_t j = 0; j < n; ++j) records.f32(s.Values[j * s.Row + i]);
        records.f32(s.ALN_Values[i]);
    }
    TemporaryFileWriter w(*this, DataFileType::ALN, routine);
    if (w.Open(header, {}, g.RecordSize)) w.Append(records.data(), count, header);
}

bool Files::open_ALN_file(const std::string& fileName, ALN_File_Info* info) {
    auto fields = [info](std::int32_t, FieldReader& r) {
        const std::int64_t n = r.count();
        info->ChannelCount = static_cast<std::int32_t>(n);
        r.f32_list(info->Frequencies.data(), n, Viewer_Channels);
        info->Target = r.u8();
        const std::int64_t length = r.count();
        if (!Count_Fits(length, ALN_Name_Limit)) r.fail(DataFileStatus::CountTooLarge);
        std::string name;
        for (std::int64_t i = 0; i < length && r.ok(); ++i) name.push_back(static_cast<char>(r.u8()));
        info->RadiometerName = name.substr(0, name.find('\0'));
    };
    return Open_Data_File(*this, Files_Routine("open_ALN_file"), fileName, DataFileType::ALN, *info, *info,
                          fields, 0, -1);
}

bool Files::read_ALN_records(const std::string& fileName, const ALN_File_Info& info, std::int64_t first,
                             std::int64_t count, Record_Table<ALN_Record>& records) {
    const std::int64_t n = info.ChannelCount;
    if (!Count_Fits(n, Viewer_Channels)) return No_Records(records);
    return Read_Records(*this, Files_Routine("read_ALN_records"), fileName, info.Geometry, first, count, n,
                        records, [](Record_View& v, ALN_Record& r, std::span<float> channels) {
                            r.Time = v.i32();
                            r.Values = v.f32_list(channels);
                            r.Ambient = v.f32();
                        });
}
