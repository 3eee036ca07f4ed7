// Spectral-line files WVL (water-vapour lines) and OLC (oxygen lines): brightness-temperature
// files restricted to one band, derived from a finished BRT or SPC file by the conversion.
//   header: code, N, minimum, maximum, time reference, n, n frequencies   (H = 24 + 4n)
//   record: as in BRT files                                              (R = 9 + 4n)
// Their records are read with read_BRT_records.
#include "files/DataFileSupport.h"
#include "files/Files.h"

using namespace datafile;

namespace {

Header_Field_Reader Spectral_Line_Fields(BRT_File_Info& info) {
    return [&info](std::int32_t, FieldReader& r) {
        info.Minimum = r.f32();
        info.Maximum = r.f32();
        info.TimeReference = r.i32();
        const std::int64_t n = r.count();
        info.ChannelCount = static_cast<std::int32_t>(n);
        r.f32_list(info.Frequencies.data(), n, Viewer_Channels);
    };
}

}  // namespace

bool Files::test_for_WVL_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_WVL_file"), fileName, DataFileType::WVL);
}

bool Files::test_for_O2L_file(const std::string& fileName) {
    return test_for_data_file(Files_Routine("test_for_O2L_file"), fileName, DataFileType::OLC);
}

bool Files::open_WVL_file(const std::string& fileName, BRT_File_Info* info) {
    return Open_Data_File(*this, Files_Routine("open_WVL_file"), fileName, DataFileType::WVL, *info, *info,
                          Spectral_Line_Fields(*info), BRT_Default_Interval, VFT_WVL);
}

bool Files::open_O2L_file(const std::string& fileName, BRT_File_Info* info) {
    // The oxygen-line viewer dates its first sample, not the time-axis origin before it.
    return Open_Data_File(*this, Files_Routine("open_O2L_file"), fileName, DataFileType::OLC, *info, *info,
                          Spectral_Line_Fields(*info), BRT_Default_Interval, VFT_O2L, false);
}
