// Samples that must survive trouble with the temporary files: a batch whose file cannot be opened
// or written waits and goes to the disk first with the next batch or with the completion of its
// period, and a new measurement completes the temporary files an earlier run left into dated data
// files from their sound records, keeping beside them what it cannot take whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "base/ProgramSettings.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/ProductModels.h"
#include "files/RadiometricModels.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using namespace datafile_test;
using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

using filetest::FileSizeLimit;

class Recovery : public ::testing::Test {
  protected:
    void SetUp() override {
        temp = testsupport::FreshDir("TEMP");
        data = testsupport::FreshDir("finished");
        plat::fs::DeleteFile(filetest::LogPath());
    }
    void TearDown() override { Current_Settings().AccessErrorPending = 0; }
    std::string Kept(const std::string& mask) {
        const auto found = plat::fs::FindFiles(temp, mask);
        return found.size() == 1 ? ReadFileBytes(temp + found[0].Name)
                                 : "<" + std::to_string(found.size()) + ">";
    }

    std::string temp, data;
    Files store;
};

TEST_F(Recovery, ABatchWhoseFileIsBusyWaitsAndGoesFirstWithTheNextBatch) {
    BrightnessModel brt(DataFileType::BRT, 14);
    brt.Store(store, 0, 3);
    const std::string path = temp + "BRT.TMP";
    {
        // Another opener holds the file longer than the writer waits for it.
        const int holder = store.safe_open("Test --> Holder", path, "rb");
        ASSERT_GE(holder, 0);
        brt.Store(store, 3, 30);
        store.safe_close(holder);
    }
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), brt.Expected(3)));
    EXPECT_EQ(store.PendingBatches[TMP_BRT].Count, 30);
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(), "Routine: Files --> Files::store_BRT_temporary"));

    brt.Store(store, 33, 2);
    // In the order taken, with the extremes over all of them.
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), brt.Expected(35)));
    EXPECT_EQ(store.PendingBatches[TMP_BRT].Count, 0);
}

TEST_F(Recovery, ABatchTheDiskRefusedIsWrittenBeforeItsPeriodIsCompleted) {
    MeteoModel met(3);
    met.Store(store, 0, 2);
    const std::string path = temp + "MET.TMP";
    const std::string before = ReadFileBytes(path);
    {
        FileSizeLimit limit(before.size() + 20);
        met.Store(store, 2, 5);
    }
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(store.PendingBatches[TMP_MET].Count, 5);

    Current_Settings().GenASCII = Current_Settings().GenBUFR = Current_Settings().GenNetCDF = 0;
    store.FinalNames[TMP_MET] = data + "24031512.MET";
    store.Rename_TMP_Files(TMP_MET);
    EXPECT_TRUE(SameBytes(ReadFileBytes(data + "24031512.MET"), met.Expected(7)));
    EXPECT_FALSE(plat::fs::FileExists(path));
    EXPECT_EQ(store.PendingBatches[TMP_MET].Count, 0);
}

TEST_F(Recovery, AWaitingBatchOfAnEarlierChannelSetStaysWithItsOwnFile) {
    BrightnessModel three(DataFileType::BRT, 3);
    three.Store(store, 0, 2);
    const std::string path = temp + "BRT.TMP";
    {
        FileSizeLimit limit(ReadFileBytes(path).size() + 10);
        three.Store(store, 2, 4);
    }
    ASSERT_EQ(store.PendingBatches[TMP_BRT].Count, 4);
    // The channel set changes: the waiting samples complete the three-channel file, which the
    // four-channel file then sets aside.
    BrightnessModel four(DataFileType::BRT, 4);
    four.Store(store, 0, 3);
    EXPECT_TRUE(SameBytes(Kept("BRT_KEPT_*.BRT"), three.Expected(6)));
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), four.Expected(3)));
    EXPECT_EQ(store.PendingBatches[TMP_BRT].Count, 0);
}

TEST_F(Recovery, WhenNeitherChannelSetCanBeWrittenOnlyTheNewerOneWaits) {
    BrightnessModel three(DataFileType::BRT, 3);
    three.Store(store, 0, 2);
    const std::string path = temp + "BRT.TMP";
    const std::string before = ReadFileBytes(path);
    BrightnessModel four(DataFileType::BRT, 4);
    {
        FileSizeLimit limit(before.size() + 10);
        three.Store(store, 2, 4);
        four.Store(store, 0, 3);
    }
    // Records of two channel sets never share a file.
    EXPECT_EQ(store.PendingBatches[TMP_BRT].Count, 3);
    four.Store(store, 3, 1);
    EXPECT_EQ(Kept("BRT_KEPT_*.BRT"), before);
    EXPECT_TRUE(SameBytes(ReadFileBytes(path), four.Expected(4)));
}

TEST_F(Recovery, TheFirstBatchOfAFileWaitsWithFreshExtremes) {
    BrightnessModel spc(DataFileType::SPC, 100);
    {
        FileSizeLimit limit(100);
        spc.Store(store, 0, 4);
    }
    EXPECT_FALSE(plat::fs::FileExists(temp + "SPC.TMP"));
    spc.Store(store, 4, 3);
    EXPECT_TRUE(SameBytes(ReadFileBytes(temp + "SPC.TMP"), spc.Expected(7)));
    EXPECT_EQ(store.TMPStarted[TMP_SPC], 1);
}

// ---- What a new measurement finds left from an earlier run

// One product's temporary file as its own writer grows it, whichever family of test models
// describes the product.
struct Product {
    int tmpType;
    int capacity;  // samples per batch the live buffer holds
    std::int64_t h, r;
    std::function<void(Files&, int first, int count)> store;
    std::function<std::string(int n)> expected;

    static Product Of(Model& m) {
        return {Data_File_Kind(m.Type()).TmpType,
                m.Capacity(),
                m.H(),
                m.R(),
                [&m](Files& store, int first, int count) { m.Store(store, first, count); },
                [&m](int n) { return m.Expected(n); }};
    }
    static Product Of(const product_test::Row& row, product_test::Live& live) {
        return {
            row.tmpType,
            row.batchLimit,
            product_test::HeaderSize(row),
            product_test::RecordSize(row),
            [&row, &live](Files& store, int first, int count) {
                product_test::Store(store, row, live, product_test::MakeSamples(row, first, count));
            },
            [&row](int n) { return product_test::ExpectedFile(row, product_test::MakeSamples(row, 0, n)); }};
    }

    std::string TmpName() const { return Temporary_File_Entry(tmpType).TemporaryName; }
    std::string Extension() const { return Temporary_File_Entry(tmpType).FinalExtension; }
    // Samples first .. first + count - 1 through the writer, a full live buffer at a time.
    void Write(Files& files, int first, int count) const {
        for (int k = first; k < first + count; k += capacity)
            store(files, k, std::min(capacity, first + count - k));
    }
    // Record k of the file, as its writer lays it out.
    std::string Record(int k) const { return expected(k + 1).substr(h + k * r, r); }
};

// Every product grown live, through the writers the display threads and the level-2 thread use.
class EveryProduct {
  public:
    EveryProduct() {
        for (Model* m :
             std::initializer_list<Model*>{&brt_, &spc_, &blb_, &met_, &irt_, &hkd_, &slhkd_, &lv0_, &trk_})
            products_.push_back(Product::Of(*m));
        for (const product_test::Row& row : product_test::Rows)
            if (row.tmpType >= 0) products_.push_back(Product::Of(row, live_));
    }
    const std::vector<Product>& All() const { return products_; }

  private:
    BrightnessModel brt_{DataFileType::BRT, 14};
    BrightnessModel spc_{DataFileType::SPC, 100};
    ScanModel blb_;
    MeteoModel met_{7};
    InfraredModel irt_{2};
    HousekeepingModel hkd_{DataFileType::HKD, 0x033F};
    HousekeepingModel slhkd_{DataFileType::SLHKD, 0x0306};
    Level0Model lv0_{1};
    TrackingModel trk_;
    product_test::Live live_;
    std::vector<Product> products_;
};

// The first sample of every model is taken at 2025-01-31 07:06:40; the clock that judges which
// sample times are plausible stands three days later.
const std::string FirstHour = "25013107";
constexpr std::int64_t Unix_2001 = 978307200;
constexpr std::int64_t HeldClock = Unix_2001 + T0 + 3 * 86400;

class LeftFromEarlierRun : public Recovery {
  protected:
    void SetUp() override {
        Recovery::SetUp();
        savedDataDir = Current_Settings().DataDir;
        Current_Settings().DataDir = data;
        Current_Settings().GenASCII = 1;
        Current_Settings().GenBUFR = Current_Settings().GenNetCDF = 0;
        store.Links.QueueFileJob = [this](const std::string& name, int kind) {
            jobs.emplace_back(name, kind);
        };
        plat::Clock::HoldAt(HeldClock);
    }
    void TearDown() override {
        plat::Clock::ReleaseHold();
        Current_Settings().DataDir = savedDataDir;
        Recovery::TearDown();
    }
    std::size_t FilesIn(const std::string& dir) { return plat::fs::FindFiles(dir, "*").size(); }
    static std::string EntryFor(const std::string& path) { return filetest::EntryFor(path); }

    std::string savedDataDir;
    std::vector<std::pair<std::string, int>> jobs;
};

TEST_F(LeftFromEarlierRun, EveryProductsTemporaryFileIsCompletedIntoADatedDataFileFromItsWholeRecords) {
    EveryProduct products;
    enum class Left { Complete, Stale, StaleWithCutOffRecord, WaitingInMemory };
    constexpr Left Rotation[] = {Left::Complete, Left::Stale, Left::StaleWithCutOffRecord};
    std::vector<Left> how;
    std::vector<std::string> left_bytes;
    for (const Product& p : products.All()) {
        SCOPED_TRACE(p.TmpName());
        const Left left = p.tmpType == TMP_SLHKD ? Left::WaitingInMemory : Rotation[how.size() % 3];
        how.push_back(left);
        if (left == Left::WaitingInMemory) {
            FileSizeLimit limit(10);
            p.Write(store, 0, 3);
            ASSERT_EQ(store.PendingBatches[p.tmpType].Count, 3);
            left_bytes.emplace_back();
            continue;
        }
        p.Write(store, 0, 3);
        std::string bytes = ReadFileBytes(temp + p.TmpName());
        ASSERT_TRUE(SameBytes(bytes, p.expected(3)));
        // The run ended after three more records were written but before the header was
        // rewritten, or in the middle of the record after them.
        if (left != Left::Complete) bytes += p.Record(3) + p.Record(4) + p.Record(5);
        if (left == Left::StaleWithCutOffRecord) bytes += p.Record(6).substr(0, p.r / 2 + 1);
        WriteFileBytes(temp + p.TmpName(), bytes);
        left_bytes.push_back(bytes);
    }
    plat::fs::DeleteFile(filetest::LogPath());  // the refused write was logged
    store.TMPStarted.fill(1);

    store.remove_all_temporaries();

    for (std::size_t i = 0; i < products.All().size(); ++i) {
        const Product& p = products.All()[i];
        SCOPED_TRACE(p.TmpName());
        const bool stale = how[i] == Left::Stale || how[i] == Left::StaleWithCutOffRecord;
        const bool cutOff = how[i] == Left::StaleWithCutOffRecord;
        const int n = stale ? 6 : 3;
        const std::string dated = data + FirstHour + p.Extension();
        EXPECT_TRUE(SameBytes(ReadFileBytes(dated), p.expected(n)));
        EXPECT_TRUE(store.check_file_for_consistency(dated));
        const std::string entry = EntryFor(temp + p.TmpName());
        EXPECT_TRUE(filetest::Contains(entry, "Files: " + temp + p.TmpName() + " -->> " + dated + "\r\n"))
            << entry;
        EXPECT_TRUE(filetest::Contains(entry, "Recovered: " + std::to_string(n) + " samples")) << entry;
        EXPECT_TRUE(filetest::Contains(entry, "Routine: Files --> Files::remove_all_temporaries")) << entry;
        EXPECT_EQ(filetest::Contains(entry, "header sample count 3 corrected"), stale) << entry;
        // The cut-off record's bytes are not lost: the file as it was is kept beside.
        EXPECT_EQ(filetest::Contains(entry, "an incomplete last record dropped"), cutOff) << entry;
        EXPECT_EQ(filetest::Contains(entry, "the original kept as " + dated + ".BAD"), cutOff) << entry;
        if (cutOff) {
            EXPECT_EQ(ReadFileBytes(dated + ".BAD"), left_bytes[i]);
        }
        EXPECT_NE(std::find(jobs.begin(), jobs.end(), std::pair{dated, int{JOB_ASCII_BUFR}}), jobs.end());
    }
    const auto cutOffs =
        static_cast<std::size_t>(std::count(how.begin(), how.end(), Left::StaleWithCutOffRecord));
    EXPECT_EQ(FilesIn(data), products.All().size() + cutOffs);
    EXPECT_EQ(jobs.size(), products.All().size());
    EXPECT_EQ(FilesIn(temp), 0u);
    for (int type = 0; type < TMP_TypeCount; ++type) {
        EXPECT_EQ(store.TMPStarted[type], 0) << type;
        EXPECT_EQ(store.PendingBatches[type].Count, 0) << type;
    }
}

TEST_F(LeftFromEarlierRun, WhatHoldsNoSoundSampleIsKeptAndOnlyAnEmptyFileOrABareHeaderIsRemoved) {
    EveryProduct products;
    auto product = [&](int type) {
        for (const Product& p : products.All())
            if (p.tmpType == type) return p;
        throw std::logic_error("no product");
    };
    const Product brt = product(TMP_BRT), trk = product(TMP_TRK), met = product(TMP_MET);
    // Damaged frames: an unknown code, a header cut short, and a first record cut short.
    const std::string lv0 = Bytes().i32(4242).i32(1).data + std::string(92, 'x');
    const std::string cutHeader = trk.expected(2).substr(0, trk.h - 3);
    const std::string cutRecord = brt.expected(1).substr(0, brt.h + brt.r - 1);
    WriteFileBytes(temp + "LV0.TMP", lv0);
    WriteFileBytes(temp + "TRK.TMP", cutHeader);
    WriteFileBytes(temp + "BRT.TMP", cutRecord);
    // No sample was lost in these: a header without records, an empty file.
    WriteFileBytes(temp + "MET.TMP", met.expected(1).substr(0, met.h));
    WriteFileBytes(temp + "IRT.TMP", "");

    store.remove_all_temporaries();

    EXPECT_EQ(FilesIn(temp), 0u);
    EXPECT_TRUE(jobs.empty());
    // None of them has a date: each is kept under its name with the time of the recovery.
    const std::pair<const char*, const std::string*> kept[] = {
        {"LV0", &lv0}, {"TRK", &cutHeader}, {"BRT", &cutRecord}};
    for (const auto& [product, bytes] : kept) {
        const std::string tmp = temp + product + ".TMP";
        const std::string bad = data + product + "_20250203_070640.TMP.BAD";
        EXPECT_EQ(ReadFileBytes(bad), *bytes) << product;
        EXPECT_TRUE(filetest::Contains(EntryFor(tmp), "Files: " + tmp + " -->> " + bad + "\r\nKept: "))
            << EntryFor(tmp);
    }
    EXPECT_EQ(FilesIn(data), 3u);
    EXPECT_TRUE(filetest::Contains(EntryFor(temp + "MET.TMP"), "held its header only"));
    EXPECT_TRUE(filetest::Contains(EntryFor(temp + "IRT.TMP"), "was empty"));
    EXPECT_EQ(filetest::LogEntries().size(), 5u);
}

TEST_F(LeftFromEarlierRun, TheStagedHumidityProfilesFollowTheirRecoveredHumidityFile) {
    product_test::Live live;
    const product_test::Row& row = product_test::RowNamed("HPC");
    const Product hpc = Product::Of(row, live);
    hpc.Write(store, 0, 4);
    // The humidity handler staged a profile for each sample (those staged for samples whose
    // humidity records were still in memory are in the damaged-leftover tests).
    const auto samples = product_test::MakeSamples(row, 0, 4);
    float lowest = RH_Start_Min, highest = RH_Start_Max;
    Bytes block;
    for (int i = 0; i < 4; ++i) {
        std::vector<float> rh;
        for (float v : samples[i].values) rh.push_back(v - 200.0f + 3.0f * static_cast<float>(i % 2));
        store.stage_relative_humidity(samples[i].time, samples[i].flag, rh);
        block.i32(samples[i].time).u8(samples[i].flag);
        for (float v : rh) {
            block.f32(v);
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
        }
    }
    // What the run kept in memory is gone.
    store.RHMin = store.RHMax = 0;
    store.TMPStarted.fill(0);

    store.remove_all_temporaries();

    std::string expected = hpc.expected(4);
    expected.replace(0, 4, Bytes().i32(FileCode::HPC_RH).data);
    expected += Bytes().f32(lowest).f32(highest).data + block.data;
    const std::string dated = data + FirstHour + ".HPC";
    EXPECT_TRUE(SameBytes(ReadFileBytes(dated), expected));
    EXPECT_EQ(FilesIn(temp), 0u);
    const std::string entry = EntryFor(temp + "RHP.TMP");
    EXPECT_TRUE(filetest::Contains(entry, "Files: " + temp + "RHP.TMP -->> " + dated + "\r\n")) << entry;
    EXPECT_TRUE(filetest::Contains(entry, "Recovered: 4 staged relative-humidity profiles")) << entry;
    EXPECT_EQ(FilesIn(data), 1u);
}

TEST_F(LeftFromEarlierRun, ARecoveredFileNeverReplacesADataFileAndIsKeptWhenItCannotBeCompleted) {
    BrightnessModel brt(DataFileType::BRT, 14);
    const std::string hourly = data + FirstHour + ".BRT";
    const std::string dated = data + FirstHour + "_250131_070640.BRT";
    WriteFileBytes(hourly, "a file of the same hour");
    for (const std::string& name : {dated, data + FirstHour + "_250131_070640_2.BRT"}) {
        brt.Store(store, 0, 4);
        store.remove_all_temporaries();
        EXPECT_TRUE(SameBytes(ReadFileBytes(name), brt.Expected(4)));
    }
    EXPECT_EQ(ReadFileBytes(hourly), "a file of the same hour");

    // Without a data directory the samples stay where a new measurement neither continues nor
    // deletes them.
    Current_Settings().DataDir = data + "missing/";
    brt.Store(store, 0, 4);
    store.remove_all_temporaries();
    EXPECT_FALSE(plat::fs::FileExists(temp + "BRT.TMP"));
    EXPECT_TRUE(SameBytes(Kept("BRT_KEPT_*.BRT"), brt.Expected(4)));
    EXPECT_TRUE(filetest::Contains(EntryFor(temp + "BRT.TMP"), "Kept: "));
}
TEST_F(LeftFromEarlierRun, FilesSetAsideByAnEarlierRunAreCompletedAndTheTemporaryDirectoryEndsEmpty) {
    const std::string hourly = data + FirstHour + ".BRT";
    WriteFileBytes(hourly, "a file of the same hour");
    // A three-channel period that a four-channel batch could not continue was set aside; the
    // four-channel period was still open when the run ended.
    BrightnessModel three(DataFileType::BRT, 3), four(DataFileType::BRT, 4);
    three.Store(store, 0, 4);
    four.Store(store, 0, 3);
    const auto setAside = plat::fs::FindFiles(temp, "BRT_KEPT_*.BRT");
    ASSERT_EQ(setAside.size(), 1u);
    const std::string threeKept = temp + setAside[0].Name;
    // A spectrum period set aside under the product name of the file it stood in (its code says
    // what it is), with a cut-off last record; and a set-aside file that holds nothing readable.
    BrightnessModel spc(DataFileType::SPC, 5);
    const std::string spcKept = temp + "BRT_KEPT_20250101_000000_1.BRT";
    const std::string spcBytes = spc.Expected(2) + std::string(7, '\x01');
    WriteFileBytes(spcKept, spcBytes);
    const std::string garbage = temp + "MET_KEPT_20250101_000000.MET";
    const std::string garbageBytes = Bytes().i32(4242).i32(3).data + std::string(40, 'x');
    WriteFileBytes(garbage, garbageBytes);
    plat::fs::DeleteFile(filetest::LogPath());

    // Without a data directory nothing can be completed or kept beside the data files: it all
    // stays as it was, and says so.
    Current_Settings().DataDir = data + "missing/";
    store.remove_all_temporaries();
    EXPECT_TRUE(SameBytes(ReadFileBytes(threeKept), three.Expected(4)));
    EXPECT_EQ(ReadFileBytes(spcKept), spcBytes);
    EXPECT_EQ(ReadFileBytes(garbage), garbageBytes);
    for (const std::string& kept : {threeKept, spcKept, garbage})
        EXPECT_TRUE(filetest::Contains(EntryFor(kept), "Kept: ")) << EntryFor(kept);
    EXPECT_EQ(FilesIn(temp), 4u) << "the four-channel period set aside as well";

    // The next measurement completes every one of them; the older file of the hour stays.
    Current_Settings().DataDir = data;
    store.remove_all_temporaries();
    EXPECT_EQ(FilesIn(temp), 0u);
    EXPECT_EQ(ReadFileBytes(hourly), "a file of the same hour");
    const std::string spcDated = data + FirstHour + ".SPC";
    EXPECT_TRUE(SameBytes(ReadFileBytes(spcDated), spc.Expected(2)));
    EXPECT_TRUE(filetest::Contains(EntryFor(spcKept), "Files: " + spcKept + " -->> " + spcDated + "\r\n"));
    EXPECT_TRUE(filetest::Contains(EntryFor(spcKept), "Recovered: 2 samples"));
    EXPECT_EQ(ReadFileBytes(spcDated + ".BAD"), spcBytes);
    EXPECT_EQ(ReadFileBytes(data + "MET_KEPT_20250101_000000.MET.BAD"), garbageBytes);
    // Both brightness-temperature periods, each under a name of its own.
    std::vector<std::string> periods;
    for (const plat::FoundFile& f : plat::fs::FindFiles(data, FirstHour + "_*.BRT"))
        periods.push_back(ReadFileBytes(data + f.Name));
    ASSERT_EQ(periods.size(), 2u);
    std::sort(periods.begin(), periods.end(),
              [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    EXPECT_TRUE(SameBytes(periods[0], three.Expected(4)));
    EXPECT_TRUE(SameBytes(periods[1], four.Expected(3)));
    EXPECT_TRUE(filetest::Contains(EntryFor(threeKept), "Recovered: 4 samples")) << EntryFor(threeKept);
    EXPECT_EQ(jobs.size(), 3u);
    EXPECT_EQ(FilesIn(data), 6u);
}
}  // namespace
