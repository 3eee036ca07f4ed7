// Damaged temporary files an earlier run left: a new measurement completes them from their sound
// records only, keeps whatever it cannot take whole byte for byte as NAME.BAD beside the data
// files, removes only an empty file or a bare header, and logs every one. The good part of each
// fixture comes from the writers the live objects use; the damage is done to its bytes.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "base/ProgramSettings.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/ProductModels.h"
#include "files/RadiometricModels.h"
#include "platform/CalendarTime.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

constexpr std::int64_t Unix_2001 = 978307200;
constexpr Sample_Time T0 = product_test::T0;
constexpr Sample_Time Day = 86400;
// The clock the plausibility of sample times is judged by: three days after the first sample of
// every fixture, which is taken at 2025-01-31 07:06:40.
constexpr Sample_Time Now = T0 + 3 * Day;
const std::string FirstHour = "25013107";
// The UTC time of the recovery, which names a kept file that has no date of its own.
const std::string RecoveryStamp = "20250203_070640";

class DamagedLeftovers : public ::testing::Test {
  public:
    void SetUp() override {
        savedDataDir = Current_Settings().DataDir;
        Current_Settings().GenASCII = Current_Settings().GenBUFR = Current_Settings().GenNetCDF = 0;
        plat::Clock::HoldAt(Unix_2001 + Now);
        Fresh_Directories();
    }
    void TearDown() override {
        plat::Clock::ReleaseHold();
        Current_Settings().DataDir = savedDataDir;
        Current_Settings().AccessErrorPending = 0;
    }
    void Fresh_Directories() {
        temp = testsupport::FreshDir("TEMP");
        data = testsupport::FreshDir("finished");
        Current_Settings().DataDir = data;
        plat::fs::DeleteFile(filetest::LogPath());
    }
    std::vector<std::string> Names(const std::string& dir, const std::string& mask = "*") {
        std::vector<std::string> names;
        for (const plat::FoundFile& f : plat::fs::FindFiles(dir, mask)) names.push_back(f.Name);
        std::sort(names.begin(), names.end());
        return names;
    }
    // Samples through the product's writer, a full live buffer at a time.
    void Write(const product_test::Row& row, const std::vector<product_test::Sample>& samples) {
        for (std::size_t k = 0; k < samples.size(); k += static_cast<std::size_t>(row.batchLimit)) {
            const auto end = std::min(samples.size(), k + static_cast<std::size_t>(row.batchLimit));
            product_test::Store(store, row, live, {samples.begin() + k, samples.begin() + end});
        }
    }

    std::string temp, data, savedDataDir;
    Files store;
    product_test::Live live;
};

// One leftover as the writers left it in TEMP, damaged, and what DATA must hold afterwards.
struct Leftover {
    std::string tmp;        // its name in TEMP
    std::string recovered;  // the bytes of the data file it becomes; empty: none
    std::string extension;  // of that data file
    std::string bad;        // the name it is kept under in DATA; empty: not kept
};

// Patches a little-endian value into a file's bytes.
template <class T>
void Put(std::string& bytes, std::int64_t at, T v) {
    Bytes b;
    if constexpr (std::is_same_v<T, float>)
        b.f32(v);
    else
        b.i32(v);
    bytes.replace(static_cast<std::size_t>(at), 4, b.data);
}

void Damage(const std::string& path, const std::function<void(std::string&)>& damage) {
    std::string bytes = ReadFileBytes(path);
    damage(bytes);
    WriteFileBytes(path, bytes);
}

std::vector<product_test::Sample> Without(std::vector<product_test::Sample> samples, int k) {
    samples.erase(samples.begin() + k);
    return samples;
}

// A product file with one record damaged: its sample time, or its first value, replaced.
struct Record_Damage {
    const char* what;
    const char* row;
    int k;                // the record
    bool time;            // its sample time, else its first value
    std::int32_t put;     // the time, or the value's bits
    bool unsound = true;  // the data file then holds every sample but k
};

constexpr std::int32_t Infinity = std::bit_cast<std::int32_t>(std::numeric_limits<float>::infinity());
constexpr Sample_Time Step = product_test::Step;

const Record_Damage RecordDamages[] = {
    {"an infinite value", "IWV", 2, false, Infinity},
    {"a time going backwards", "TPC", 3, true, T0 + Step - 5},
    {"a time outside the file period", "LPR", 4, true, T0 + 2 * Day},
    {"a first record a month off", "ATS", 0, true, T0 - 30 * Day},
    {"a time after the clock", "CBH", 4, true, Now + 2 * Day},
    {"a time before 2001", "ATN", 0, true, -1000},
    // Stability records repeat the time of the newest temperature profile.
    {"a stability time repeated", "STA", 3, true, T0 + 2 * Step, false},
};

TEST_F(DamagedLeftovers, OnlySoundRecordsAreRecoveredAndTheOriginalIsKeptWhole) {
    for (const Record_Damage& d : RecordDamages) {
        SCOPED_TRACE(d.what);
        Fresh_Directories();
        const product_test::Row& row = product_test::RowNamed(d.row);
        const auto samples = product_test::MakeSamples(row, 0, 5);
        Write(row, samples);
        const std::string tmp = Temporary_File_Entry(row.tmpType).TemporaryName;
        const std::int64_t at =
            product_test::HeaderSize(row) + d.k * product_test::RecordSize(row) + (d.time ? 0 : 5);
        Damage(temp + tmp, [&](std::string& b) { Put(b, at, d.put); });
        const std::string original = ReadFileBytes(temp + tmp);

        store.remove_all_temporaries();

        std::vector<product_test::Sample> kept = d.unsound ? Without(samples, d.k) : samples;
        if (!d.unsound) kept[d.k].time = d.put;
        const std::string dated = data + FirstHour + Temporary_File_Entry(row.tmpType).FinalExtension;
        EXPECT_TRUE(datafile_test::SameBytes(ReadFileBytes(dated), product_test::ExpectedFile(row, kept)));
        EXPECT_TRUE(store.check_file_for_consistency(dated));
        EXPECT_TRUE(Names(temp).empty());
        const std::string entry = filetest::EntryFor(temp + tmp);
        EXPECT_TRUE(filetest::Contains(entry, "Files: " + temp + tmp + " -->> " + dated + "\r\n")) << entry;
        EXPECT_TRUE(filetest::Contains(entry, "Recovered: " + std::to_string(kept.size()) + " samples"))
            << entry;
        EXPECT_EQ(filetest::Contains(entry, "1 unsound record dropped"), d.unsound) << entry;
        if (d.unsound) {
            EXPECT_EQ(ReadFileBytes(dated + ".BAD"), original);
            EXPECT_TRUE(filetest::Contains(entry, "the original kept as " + dated + ".BAD")) << entry;
        } else {
            EXPECT_TRUE(Names(data, "*.BAD").empty());
        }
        EXPECT_EQ(filetest::LogEntries().size(), 1u);
    }
}

// Whole-file damage: each case writes its leftover and says what DATA must hold.
struct File_Damage {
    const char* what;
    std::function<Leftover(DamagedLeftovers&, Files&)> make;
    const char* logged;
};

std::string Undated(const std::string& stem) {
    return stem + "_" + RecoveryStamp + ".TMP.BAD";
}

const File_Damage FileDamages[] = {
    {"the file code alone damaged",
     [](DamagedLeftovers& t, Files& store) {
         datafile_test::BrightnessModel brt(DataFileType::BRT, 14);
         brt.Store(store, 0, 30);
         Damage(t.temp + "BRT.TMP", [](std::string& b) { Put(b, 0, 0x0BADC0DE); });
         return Leftover{"BRT.TMP", brt.Expected(30), ".BRT", FirstHour + ".BRT.BAD"};
     },
     "Recovered: 30 samples left by an earlier measurement completed into a data file; file code 195936478 "
     "corrected to 666666"},
    {"random bytes after the records",
     [](DamagedLeftovers& t, Files&) {
         const product_test::Row& row = product_test::RowNamed("CMP.TPC");
         const auto samples = product_test::MakeSamples(row, 0, 5);
         t.Write(row, samples);
         std::mt19937 random(20250131);
         Damage(t.temp + "CMP.TPC.TMP", [&](std::string& b) {
             for (int i = 0; i < 300; ++i) b.push_back(static_cast<char>(random() & 0xFF));
         });
         return Leftover{"CMP.TPC.TMP", product_test::ExpectedFile(row, samples), ".CMP.TPC",
                         FirstHour + ".CMP.TPC.BAD"};
     },
     "Recovered: 5 samples left by an earlier measurement completed into a data file; 1 unsound record "
     "dropped; an incomplete last record dropped"},
    {"the level-0 channel count changed",
     [](DamagedLeftovers& t, Files& store) {
         datafile_test::Level0Model lv0(0);
         lv0.Store(store, 0, 20);
         Damage(t.temp + "LV0.TMP", [](std::string& b) { Put(b, 20, 15); });
         return Leftover{"LV0.TMP", "", "", Undated("LV0")};
     },
     "Kept: a temporary file left by an earlier measurement could not be completed into a data file"},
    {"the housekeeping column mask changed",
     [](DamagedLeftovers& t, Files& store) {
         datafile_test::HousekeepingModel hkd(DataFileType::HKD, 0x033F);
         hkd.Store(store, 0, 20);
         Damage(t.temp + "HKD.TMP", [](std::string& b) { Put(b, 12, 0x033E); });
         return Leftover{"HKD.TMP", "", "", Undated("HKD")};
     },
     "Kept: a temporary file left by an earlier measurement could not be completed into a data file"},
    {"the profile level count changed",
     [](DamagedLeftovers& t, Files&) {
         const product_test::Row& row = product_test::RowNamed("TPB");
         t.Write(row, product_test::MakeSamples(row, 0, 12));
         Damage(t.temp + "TPB.TMP", [](std::string& b) { Put(b, 24, 24); });
         return Leftover{"TPB.TMP", "", "", Undated("TPB")};
     },
     "Kept: a temporary file left by an earlier measurement could not be completed into a data file"},
    {"every other record unsound, as when records are read at the wrong size",
     [](DamagedLeftovers& t, Files& store) {
         datafile_test::BrightnessModel brt(DataFileType::BRT, 14);
         brt.Store(store, 0, 10);
         Damage(t.temp + "BRT.TMP", [&](std::string& b) {
             for (int k = 1; k < 10; k += 2) Put(b, brt.H() + k * brt.R(), -1);
         });
         return Leftover{"BRT.TMP", "", "", Undated("BRT")};
     },
     "(its records do not lie where its header says)"},
    {"an empty file",
     [](DamagedLeftovers& t, Files&) {
         WriteFileBytes(t.temp + "HKD.TMP", "");
         return Leftover{"HKD.TMP", "", "", ""};
     },
     "Removed: a temporary file left by an earlier measurement was empty"},
    {"a bare header",
     [](DamagedLeftovers& t, Files&) {
         const product_test::Row& row = product_test::RowNamed("TPB");
         t.Write(row, product_test::MakeSamples(row, 0, 1));
         Damage(t.temp + "TPB.TMP",
                [&](std::string& b) { b.resize(static_cast<std::size_t>(product_test::HeaderSize(row))); });
         return Leftover{"TPB.TMP", "", "", ""};
     },
     "Removed: a temporary file left by an earlier measurement held its header only"},
    {"relative-humidity profiles whose humidity samples were still in memory",
     [](DamagedLeftovers&, Files& store) {
         for (int i = 0; i < 5; ++i) {
             const std::vector<float> rh(30, 40.0f + static_cast<float>(i));
             store.stage_relative_humidity(T0 + product_test::Step * i, 0, rh);
         }
         return Leftover{"RHP.TMP", "", "", FirstHour + ".RHP.BAD"};
     },
     "Kept: relative-humidity profiles staged by an earlier measurement whose humidity samples were not "
     "recovered"},
};

TEST_F(DamagedLeftovers, AFileThatCannotBeTakenWholeIsKeptAsBadAndOnlyAnEmptyFileOrABareHeaderIsRemoved) {
    for (const File_Damage& d : FileDamages) {
        SCOPED_TRACE(d.what);
        Fresh_Directories();
        const Leftover left = d.make(*this, store);
        const std::string original = ReadFileBytes(temp + left.tmp);
        plat::fs::DeleteFile(filetest::LogPath());

        store.remove_all_temporaries();

        EXPECT_TRUE(Names(temp).empty());
        std::vector<std::string> expected;
        if (!left.recovered.empty()) expected.push_back(FirstHour + left.extension);
        if (!left.bad.empty()) expected.push_back(left.bad);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Names(data), expected);
        if (!left.recovered.empty()) {
            EXPECT_TRUE(
                datafile_test::SameBytes(ReadFileBytes(data + FirstHour + left.extension), left.recovered));
            EXPECT_TRUE(store.check_file_for_consistency(data + FirstHour + left.extension));
        }
        const std::string entry = filetest::EntryFor(temp + left.tmp);
        EXPECT_TRUE(filetest::Contains(entry, d.logged)) << entry;
        if (!left.bad.empty()) {
            EXPECT_EQ(ReadFileBytes(data + left.bad), original);
            EXPECT_TRUE(filetest::Contains(entry, data + left.bad)) << entry;
        }
        EXPECT_EQ(filetest::LogEntries().size(), 1u);
    }
}

TEST_F(DamagedLeftovers, AKeptFileNeverReplacesAnEarlierOne) {
    const std::string earlier = data + FirstHour + ".BRT.BAD";
    WriteFileBytes(earlier, "kept by an earlier start");
    datafile_test::BrightnessModel brt(DataFileType::BRT, 14);
    brt.Store(store, 0, 4);
    Damage(temp + "BRT.TMP", [](std::string& b) { b += "xy"; });
    const std::string original = ReadFileBytes(temp + "BRT.TMP");

    store.remove_all_temporaries();

    EXPECT_EQ(ReadFileBytes(earlier), "kept by an earlier start");
    EXPECT_EQ(ReadFileBytes(data + FirstHour + ".BRT_2.BAD"), original);
    EXPECT_TRUE(datafile_test::SameBytes(ReadFileBytes(data + FirstHour + ".BRT"), brt.Expected(4)));
}

TEST_F(DamagedLeftovers, ADataFileThatCannotBeWrittenLeavesTheOriginalKept) {
    datafile_test::BrightnessModel brt(DataFileType::BRT, 14);
    brt.Store(store, 0, 30);
    Damage(temp + "BRT.TMP", [](std::string& b) { b += "xy"; });
    const std::string original = ReadFileBytes(temp + "BRT.TMP");
    {
        // The original is moved, not copied; the new data file is refused before its last record.
        filetest::FileSizeLimit limit(1500);
        store.remove_all_temporaries();
    }
    EXPECT_EQ(ReadFileBytes(data + FirstHour + ".BRT.BAD"), original);
    EXPECT_EQ(Names(data), std::vector<std::string>{FirstHour + ".BRT.BAD"});
    EXPECT_TRUE(Names(temp).empty());
    const std::string entry = filetest::EntryFor(temp + "BRT.TMP");
    EXPECT_TRUE(
        filetest::Contains(entry, "Files: " + temp + "BRT.TMP -->> " + data + FirstHour +
                                      ".BRT.BAD\r\n"
                                      "Kept: a temporary file left by an earlier measurement could not be "
                                      "completed into a data file (it could not be written)"))
        << entry;
}

// The relative-humidity block of a recovered humidity file follows the humidity records that are
// kept: a profile for each, a filler where none was staged, and the staged profiles it does not
// take stay in a kept copy.
TEST_F(DamagedLeftovers, StagedProfilesFollowTheHumidityRecordsThatAreKept) {
    const product_test::Row& row = product_test::RowNamed("HPC");
    const auto samples = product_test::MakeSamples(row, 0, 6);
    Write(row, samples);
    // Sample 1 is damaged; sample 3 had no relative-humidity profile; sample 5 and one more
    // were staged, but only sample 5's humidity record reached the file.
    Damage(temp + "HPC.TMP", [&](std::string& b) {
        Put(b, product_test::HeaderSize(row) + product_test::RecordSize(row) + 5,
            -std::numeric_limits<float>::infinity());
    });
    auto profile = [](int i) { return std::vector<float>(30, 30.0f + static_cast<float>(i)); };
    for (int i = 0; i < 7; ++i)
        if (i != 3) store.stage_relative_humidity(samples[0].time + product_test::Step * i, 0, profile(i));
    const std::string staged = ReadFileBytes(temp + "RHP.TMP");
    store.TMPStarted.fill(0);

    store.remove_all_temporaries();

    const std::vector<product_test::Sample> kept = Without(samples, 1);
    std::string expected = product_test::ExpectedFile(row, kept);
    Put(expected, 0, FileCode::HPC_RH);
    Bytes block;
    block.f32(30.0f).f32(35.0f);
    for (int i : {0, 2, 3, 4, 5}) {
        block.i32(samples[i].time).u8(0);
        for (float v : profile(i)) block.f32(i == 3 ? 0.0f : v);
    }
    const std::string dated = data + FirstHour + ".HPC";
    EXPECT_TRUE(datafile_test::SameBytes(ReadFileBytes(dated), expected + block.data));
    EXPECT_TRUE(store.check_file_for_consistency(dated));
    EXPECT_EQ(ReadFileBytes(data + FirstHour + ".RHP.BAD"), staged);
    EXPECT_TRUE(Names(temp).empty());
    const std::string entry = filetest::EntryFor(temp + "RHP.TMP");
    EXPECT_TRUE(filetest::Contains(entry,
                                   "Recovered: 4 staged relative-humidity profiles appended to the "
                                   "recovered humidity file " +
                                       dated))
        << entry;
    EXPECT_TRUE(filetest::Contains(entry, data + FirstHour + ".RHP.BAD")) << entry;
}

}  // namespace
