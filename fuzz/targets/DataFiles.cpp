// The binary data files: any bytes under the name of any data-file type, through the general
// recognition and consistency check, the type's format test, its header reader and its record
// reader (the first records, the last one and a range that runs past the end).
// Input: one byte that picks the type, then the file.
// Seeds: files of every type grown by the program's own temporary-file writers.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "DataFileSamples.h"
#include "FuzzTarget.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace {

using DT = DataFileType;

// The header reader and record reader of one type, with its own record types.
template <class Info, class Record>
std::function<void(const std::string&)> Reader(bool (Files::*open)(const std::string&, Info*),
                                               bool (Files::*read)(const std::string&, const Info&,
                                                                   std::int64_t, std::int64_t,
                                                                   Record_Table<Record>&)) {
    return [open, read](const std::string& path) {
        Info info;
        if (!(FileStore.*open)(path, &info)) return;
        const std::int64_t n = info.SampleCount;
        Record_Table<Record> records;
        // Each read's records are looked at: a reader that decodes on first use decodes then.
        auto look = [&] {
            volatile std::size_t seen = records.Values().size() + (records.begin() != records.end() ? 1 : 0);
            (void)seen;
        };
        (FileStore.*read)(path, info, 0, std::min<std::int64_t>(n, 64), records);
        look();
        (FileStore.*read)(path, info, n - 1, 1, records);
        look();
        (FileStore.*read)(path, info, n - 2, 5, records);
        look();
    };
}

struct Kind_Reader {
    DT Type;
    std::function<bool(const std::string&)> Format_Test;  // empty: the type has none
    std::function<void(const std::string&)> Read;
};

const std::vector<Kind_Reader>& Readers() {
    auto test = [](bool (Files::*t)(const std::string&)) {
        return [t](const std::string& path) { return (FileStore.*t)(path); };
    };
    static const std::vector<Kind_Reader> readers = {
        {DT::BRT, [](const std::string& p) { return FileStore.test_for_BRT_file(p); },
         Reader(&Files::open_BRT_file, &Files::read_BRT_records)},
        {DT::SPC, [](const std::string& p) { return FileStore.test_for_BRT_file(p); },
         Reader(&Files::open_BRT_file, &Files::read_BRT_records)},
        {DT::BLB, test(&Files::test_for_BLB_file), Reader(&Files::open_BLB_file, &Files::read_BLB_records)},
        {DT::WVL, test(&Files::test_for_WVL_file), Reader(&Files::open_WVL_file, &Files::read_BRT_records)},
        {DT::OLC, test(&Files::test_for_O2L_file), Reader(&Files::open_O2L_file, &Files::read_BRT_records)},
        {DT::MET, test(&Files::test_for_MET_file), Reader(&Files::open_MET_file, &Files::read_MET_records)},
        {DT::IRT, test(&Files::test_for_IRT_file), Reader(&Files::open_IRT_file, &Files::read_IRT_records)},
        {DT::HKD, test(&Files::test_for_HKD_file), Reader(&Files::open_HKD_file, &Files::read_HKD_records)},
        {DT::SLHKD, test(&Files::test_for_HKD_file), Reader(&Files::open_HKD_file, &Files::read_HKD_records)},
        {DT::LV0, {}, Reader(&Files::open_LV0_file, &Files::read_LV0_records)},
        {DT::TRK, {}, Reader(&Files::open_TRK_file, &Files::read_TRK_records)},
        {DT::ALN, {}, Reader(&Files::open_ALN_file, &Files::read_ALN_records)},
        {DT::IWV, test(&Files::test_for_IWV_file), Reader(&Files::open_IWV_file, &Files::read_LWP_records)},
        {DT::LWP, test(&Files::test_for_LWP_file), Reader(&Files::open_LWP_file, &Files::read_LWP_records)},
        {DT::ATN, [](const std::string& p) { return FileStore.test_for_ATN_file(p); },
         Reader(&Files::open_ATN_file, &Files::read_ATN_records)},
        {DT::ATS, [](const std::string& p) { return FileStore.test_for_ATN_file(p); },
         Reader(&Files::open_ATN_file, &Files::read_ATN_records)},
        {DT::HPC, test(&Files::test_for_HPC_file),
         [](const std::string& path) {
             HPC_File_Info info;
             if (!FileStore.open_HPC_file(path, &info)) return;
             const std::int64_t n = info.SampleCount;
             Record_Table<Profile_Record> records;
             FileStore.read_profile_records(path, info, 0, std::min<std::int64_t>(n, 64), records);
             FileStore.read_RH_records(path, info, 0, std::min<std::int64_t>(n, 64), records);
             FileStore.read_RH_records(path, info, n - 2, 5, records);
         }},
        {DT::TPC, test(&Files::test_for_TPC_file),
         Reader(&Files::open_TPC_file, &Files::read_profile_records)},
        {DT::CMP_TPC, test(&Files::test_for_TPC_file),
         Reader(&Files::open_TPC_file, &Files::read_profile_records)},
        {DT::TPB, test(&Files::test_for_TPB_file),
         Reader(&Files::open_TPB_file, &Files::read_profile_records)},
        {DT::CBH, test(&Files::test_for_CBH_file), Reader(&Files::open_CBH_file, &Files::read_LWP_records)},
        {DT::LPR, test(&Files::test_for_LPR_file),
         Reader(&Files::open_LPR_file, &Files::read_profile_records)},
        {DT::STA, test(&Files::test_for_STA_file), Reader(&Files::open_BT_file, &Files::read_STA_records)},
    };
    return readers;
}

std::string Path_Of(DT type) {
    return fuzz::Program_Dir() + "FUZZ." + Data_File_Kind(type).Name;
}

void Run(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return;
    const Kind_Reader& k = Readers()[data[0] % Readers().size()];
    const std::string path = Path_Of(k.Type);
    fuzz::Write_File(path, {reinterpret_cast<const char*>(data + 1), size - 1});
    FileStore.test_for_file(path);
    FileStore.check_file_for_consistency(path);
    if (k.Format_Test) k.Format_Test(path);
    k.Read(path);
    plat::fs::DeleteFile(path);
}

// ---- Seeds: three samples of every type, through the live objects' writers.

// The input byte that picks a type.
char Type_Byte(DT type) {
    for (std::size_t i = 0; i < Readers().size(); ++i)
        if (Readers()[i].Type == type) return static_cast<char>(i);
    return 0;
}

void Write_Seeds() {
    fuzz::Write_Data_File_Samples([](DT type, const std::string& bytes) {
        fuzz::Seed(std::string("datafile-") + Data_File_Kind(type).Name, Type_Byte(type) + bytes);
    });
}

}  // namespace

const fuzz::Registration Registered{{"data_files", fuzz::Windows::None, Write_Seeds, Run}};
