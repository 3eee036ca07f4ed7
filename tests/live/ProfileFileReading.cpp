/*
 * Opens a profile file with the reader for its kind, checks the sizes found against the level
 * count, then copies the records into parallel vectors, where one index means one sample.
 */
#include "live/ProfileFileReading.h"

#include <gtest/gtest.h>

namespace livetest {

namespace {

bool Open_Profile_File(const std::string& path, int kind, Product_File_Info* info) {
    switch (kind) {
        case VFT_TPC:
            return FileStore.open_TPC_file(path, info);
        case VFT_TPB:
            return FileStore.open_TPB_file(path, info);
        case VFT_LPR:
            return FileStore.open_LPR_file(path, info);
        default:
            ADD_FAILURE() << "not a profile file kind: " << kind;
            return false;
    }
}

}  // namespace

Profile_File Read_Profile_File(const std::string& path, int kind) {
    Profile_File f;
    // EXPECT rather than ASSERT, because ASSERT needs a void function; after a failure the steps
    // below still run.
    EXPECT_TRUE(Open_Profile_File(path, kind, &f.Info)) << path;
    // With 10 levels the header is 68 bytes and each record 45.
    EXPECT_EQ(FileStore.HeaderSize[kind], 28 + 4 * f.Info.LevelCount) << path;
    EXPECT_EQ(FileStore.RecordSize[kind], 5 + 4 * f.Info.LevelCount) << path;
    Record_Table<Profile_Record> records;
    EXPECT_TRUE(FileStore.read_profile_records(path, f.Info, 0, f.Info.SampleCount, records)) << path;
    for (std::size_t i = 0; i < records.size(); ++i) {
        f.Times.push_back(records[i].Time);
        f.Flags.push_back(records[i].RainFlag);
        f.Values.emplace_back(records[i].Values.begin(), records[i].Values.end());
    }
    return f;
}

}  // namespace livetest
