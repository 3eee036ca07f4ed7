// The product and profile data files (LWP, IWV, CBH, ATN, ATS, STA, TPC, CMP.TPC, TPB, LPR, HPC
// with its relative-humidity block): samples written through the live writers and read back
// through the viewers' header readers, byte for byte against the file layouts; older versions
// read; bad files refused with their reason and without reading outside them; batches that do
// not fit their buffers dropped.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>

#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/ProductModels.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;
using namespace product_test;

// What a viewer learns from its header reader, whatever its record, and the records it then
// reads through the record reader (all of them; none when the header was refused).
struct Readout {
    bool accepted = false;
    DataFileStatus status = DataFileStatus::Ok;
    // Read sets the flag to 1 in each info before opening, so a reader that clears it can be told
    // from one that leaves it: a refused file ends at 0, a missing one stays at 1.
    std::int32_t displayInitialised = 1;
    Data_File_Info info;
    float minimum = 0, maximum = 0;
    // Stays at -1 for the stability type, whose branch in Read takes over no retrieval method.
    std::int32_t retrieval = -1;
    std::vector<float> frequencies, minima, maxima;
    std::vector<std::int32_t> altitudes, enabled;
    std::int32_t rhAvailable = 0;
    std::int64_t rhOffset = 0;
    float rhMin = 0, rhMax = 0;
    bool rhButton = false;
    // Remains false when the header was refused, because Read asks for records only after an
    // accepted header.
    bool recordsRead = false;
    std::vector<Sample> records, rhRecords;  // the pointing is NaN where a record has none
};

// The callers pass the open call itself as the last argument. It runs before this body, and info
// is bound by reference, so the fields read here are the ones the reader has just filled in.
template <class Info>
void Common(Readout& out, const Info& info, bool accepted) {
    out.accepted = accepted;
    out.status = info.Status;
    out.displayInitialised = info.DisplayInitialised;
    // Keeps just the part that Data_File_Info has; what belongs to one type alone is copied
    // separately by Profile or by the branches of Read.
    out.info = info;
}

// The level count is clamped because this also runs for refused files: whatever count such a
// header leaves, 0x7fffffff gives 200 altitudes and -1 gives none, so the copy stays inside the
// 200 entries.
void Profile(Readout& out, const Product_File_Info& info) {
    out.minimum = info.Minimum;
    out.maximum = info.Maximum;
    out.retrieval = info.RetrievalMethod;
    out.altitudes.assign(info.Altitudes.begin(),
                         info.Altitudes.begin() + std::clamp(info.LevelCount, 0, 200));
}

// Profile records carry no pointing, so the angle is filled with NaN, which is what ExpectRecords
// demands of formats without one.
std::vector<Sample> Decoded(const Record_Table<Profile_Record>& records) {
    std::vector<Sample> out;
    for (const auto& r : records)
        out.push_back({r.Time, r.RainFlag, {r.Values.begin(), r.Values.end()}, NAN});
    return out;
}

// Chooses by r.reader and not by the row's name, so rows for several versions of a format can go
// through one reader. The header is opened first, and the SampleCount it yields then sets how many
// records are requested.
Readout Read(Files& store, const Row& r, const std::string& path) {
    Readout out;
    switch (r.reader) {
        case DT::ATN: {
            Attenuation_File_Info info;
            info.DisplayInitialised = 1;
            Common(out, info, store.open_ATN_file(path, &info));
            out.retrieval = info.RetrievalMethod;
            // Same guard as in Profile: the three copies below must stay within the arrays even
            // when the header was refused for its channel count.
            const int n = std::clamp(info.ChannelCount, 0, 200);
            out.frequencies.assign(info.Frequencies.begin(), info.Frequencies.begin() + n);
            out.minima.assign(info.Minima.begin(), info.Minima.begin() + n);
            out.maxima.assign(info.Maxima.begin(), info.Maxima.begin() + n);
            Record_Table<Attenuation_Record> records;
            if (out.accepted)
                out.recordsRead = store.read_ATN_records(path, info, 0, info.SampleCount, records);
            for (const auto& rec : records)
                out.records.push_back(
                    {rec.Time, rec.RainFlag, {rec.Values.begin(), rec.Values.end()}, rec.Pointing});
            break;
        }
        case DT::STA: {
            Stability_File_Info info;
            info.DisplayInitialised = 1;
            // The stability header is opened through open_BT_file; there is no reader named after
            // STA in this switch, although its records have one.
            Common(out, info, store.open_BT_file(path, &info));
            out.minimum = info.Minimum;
            out.maximum = info.Maximum;
            out.enabled.assign(info.IndexEnabled.begin(), info.IndexEnabled.end());
            Record_Table<Stability_Record> records;
            if (out.accepted)
                out.recordsRead = store.read_STA_records(path, info, 0, info.SampleCount, records);
            for (const auto& rec : records) {
                // Only the values of enabled indices are collected, so the sample has the same
                // length as the record in the file. With the flags 1, 0, 0, 0, 0, 1 it receives
                // Values[0] and Values[5], and the other four must read as NaN.
                Sample sample{rec.Time, rec.RainFlag, {}, NAN};
                for (int j = 0; j < 6; ++j)
                    if (info.IndexEnabled[j] != 0)
                        sample.values.push_back(rec.Values[j]);
                    else
                        EXPECT_TRUE(std::isnan(rec.Values[j]));
                out.records.push_back(sample);
            }
            break;
        }
        case DT::HPC: {
            HPC_File_Info info;
            info.DisplayInitialised = 1;
            Common(out, info, store.open_HPC_file(path, &info));
            Profile(out, info);
            out.rhAvailable = info.RHAvailable;
            out.rhOffset = info.RHBlockOffset;
            out.rhMin = info.RHMin;
            out.rhMax = info.RHMax;
            out.rhButton = info.RHButtonEnabled;
            Record_Table<Profile_Record> records;
            if (out.accepted)
                out.recordsRead = store.read_profile_records(path, info, 0, info.SampleCount, records);
            // Decoded copies the values out before the same table is filled again with the
            // relative-humidity records below.
            out.records = Decoded(records);
            // The block holds one record for each humidity sample, so the same SampleCount serves
            // for both reads.
            if (out.accepted && info.RHAvailable) {
                EXPECT_TRUE(store.read_RH_records(path, info, 0, info.SampleCount, records));
                out.rhRecords = Decoded(records);
            }
            break;
        }
        default: {
            // The types left for this branch share one info type and differ in the open call; the
            // shape of the row then decides which record reader follows.
            Product_File_Info info;
            info.DisplayInitialised = 1;
            bool ok = false;
            switch (r.reader) {
                case DT::LWP:
                    ok = store.open_LWP_file(path, &info);
                    break;
                case DT::IWV:
                    ok = store.open_IWV_file(path, &info);
                    break;
                case DT::CBH:
                    ok = store.open_CBH_file(path, &info);
                    break;
                case DT::TPC:
                    ok = store.open_TPC_file(path, &info);
                    break;
                case DT::TPB:
                    ok = store.open_TPB_file(path, &info);
                    break;
                // LPR is the inner default, so a reader type added to the rows without a case of
                // its own would be opened as LPR.
                default:
                    ok = store.open_LPR_file(path, &info);
                    break;
            }
            Common(out, info, ok);
            Profile(out, info);
            if (r.shape == Shape::Profile) {
                // These hold for refused files too, as nothing here depends on ok: the reader must
                // leave the axis and window fields consistent with the first and last time in
                // either case.
                EXPECT_EQ(info.TimeAxisStart, info.FirstTime);
                EXPECT_EQ(info.WindowStart, info.FirstTime);
                EXPECT_EQ(info.WindowEnd, info.LastTime);
                Record_Table<Profile_Record> records;
                if (ok)
                    out.recordsRead = store.read_profile_records(path, info, 0, info.SampleCount, records);
                out.records = Decoded(records);
                // Leaves the outer switch, so a profile never reaches the column reader below.
                break;
            }
            // CBH is exempt: its StartTime and EndTime are not tied to the first and last time
            // here.
            if (r.reader != DT::CBH) {
                EXPECT_EQ(info.StartTime, info.FirstTime);
                EXPECT_EQ(info.EndTime, info.LastTime);
            }
            Record_Table<Column_Record> records;
            // One record reader serves LWP, IWV and CBH, since the header reader has already
            // worked out the record layout.
            if (ok) out.recordsRead = store.read_LWP_records(path, info, 0, info.SampleCount, records);
            for (const auto& rec : records)
                out.records.push_back({rec.Time, rec.RainFlag, {rec.Value}, rec.Pointing});
            break;
        }
    }
    return out;
}

// Comparing with == would fail for the NaN samples, as NaN is unequal to itself, and would take 0
// and -0 as the same value. Comparing the four bytes avoids both.
bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, 4) == 0;
}

// The records read back are the samples written, bit for bit; the pointing only where the
// format has one.
void ExpectRecords(const Row& r, const std::vector<Sample>& read, const std::vector<Sample>& written) {
    // The sizes are asserted because the loop indexes both lists with one counter. A failed ASSERT
    // leaves only this function; the calling test goes on.
    ASSERT_EQ(read.size(), written.size());
    // Attenuation records always have a pointing, column records only where the row says so, and
    // profile and stability records never.
    const bool pointing = (r.shape == Shape::Column && r.angle) || r.shape == Shape::Attenuation;
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(read[i].time, written[i].time);
        EXPECT_EQ(read[i].flag, written[i].flag);
        ASSERT_EQ(read[i].values.size(), written[i].values.size());
        for (std::size_t j = 0; j < read[i].values.size(); ++j)
            EXPECT_TRUE(SameBits(read[i].values[j], written[i].values[j])) << "value " << j;
        if (pointing)
            EXPECT_EQ(read[i].angle, written[i].angle);
        else
            EXPECT_TRUE(std::isnan(read[i].angle));
    }
}

// Takes the same key as Read, so a file is tested and opened as the same type. HPC is the default
// here, whereas Read has a case for it.
bool FormatTest(Files& store, const Row& r, const std::string& path) {
    switch (r.reader) {
        case DT::LWP:
            return store.test_for_LWP_file(path);
        case DT::IWV:
            return store.test_for_IWV_file(path);
        case DT::CBH:
            return store.test_for_CBH_file(path);
        case DT::ATN:
            return store.test_for_ATN_file(path);
        case DT::STA:
            return store.test_for_STA_file(path);
        case DT::TPC:
            return store.test_for_TPC_file(path);
        case DT::TPB:
            return store.test_for_TPB_file(path);
        case DT::LPR:
            return store.test_for_LPR_file(path);
        default:
            return store.test_for_HPC_file(path);
    }
}

// Copies the bytes because the offset need not be aligned for an int. The caller must make sure
// that four bytes exist at that offset, so the tests assert the length of the file first.
std::int32_t I32At(const std::string& bytes, std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

class ProductFiles : public ::testing::Test {
  protected:
    // Each test begins with empty directories and no log, which lets a test conclude from a
    // missing log that the store had nothing to report.
    void SetUp() override {
        temp = testsupport::FreshDir("TEMP");
        data = testsupport::FreshDir("products");
        plat::fs::DeleteFile(filetest::LogPath());
    }
    std::string Tmp(const Row& r) const { return temp + Temporary_File_Entry(r.tmpType).TemporaryName; }

    std::string temp, data;
    Files store;
    Live live;
};

// ---- Written through the live writers, read back through the viewers' readers

TEST_F(ProductFiles, EveryTypeIsWrittenByteForByteAndReadBack) {
    struct Pattern {
        const char* what;
        std::vector<int> batches;
        Fill fill;
    };
    // The first pattern covers the lone sample, whose time axis cannot be taken from a spacing.
    // The batches of 3, 1 and 4 make the writer start a file and then extend it twice, with the
    // count and range in the header brought up to date each time.
    const Pattern patterns[] = {
        {"one sample", {1}, Fill::Plain},
        {"several batches", {3, 1, 4}, Fill::Plain},
        {"some NaN", {2, 2}, Fill::SomeNaN},
        {"all NaN", {2}, Fill::AllNaN},
    };
    for (const Row& r : Rows) {
        // A negative tmpType marks a row without a live writer;
        // OlderVersionsAndFilesWrittenElsewhereAreRead covers those.
        if (r.tmpType < 0) continue;
        for (const Pattern& p : patterns) {
            SCOPED_TRACE(std::string(r.name) + ", " + p.what);
            testsupport::FreshDir("TEMP");
            // Clearing the directory is not enough: the flag would still say that a file has been
            // started, although it is gone. Both are reset so that every pattern begins a new
            // file.
            store.TMPStarted.fill(0);
            std::vector<Sample> all;
            for (int size : p.batches) {
                // The composite file grows by one profile at a time.
                for (int part = 0; part < size; part += r.batchLimit) {
                    // Splits a batch that exceeds what the writer takes at once. With a limit of 1
                    // a batch of 3 becomes three writes of one sample; with a limit of 30 it stays
                    // a single write.
                    const int count = std::min(r.batchLimit, size - part);
                    // The number of samples so far is the start index, so times and values run on
                    // across batches: 3, 1 and 4 samples start at 0, 3 and 4.
                    const auto batch = MakeSamples(r, static_cast<int>(all.size()), count, p.fill);
                    Store(store, r, live, batch);
                    all.insert(all.end(), batch.begin(), batch.end());
                }
            }
            const std::string bytes = ReadFileBytes(Tmp(r));
            const std::int64_t n = static_cast<std::int64_t>(all.size());
            // Checking the length first gives a short message for a lost or doubled record, before
            // the whole contents are compared.
            ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), HeaderSize(r) + n * RecordSize(r));
            EXPECT_EQ(bytes, ExpectedFile(r, all));
            EXPECT_EQ(store.TMPStarted[r.tmpType], 1);
            EXPECT_TRUE(FormatTest(store, r, Tmp(r)));

            // Taken before opening, to prove below that a reader changes the sizes of its own
            // viewer and leaves those of the others, which may have other files open.
            const auto sizesBefore = store.HeaderSize;
            const Readout out = Read(store, r, Tmp(r));
            ASSERT_TRUE(out.accepted);
            EXPECT_EQ(out.status, DataFileStatus::Ok);
            EXPECT_EQ(out.info.SampleCount, n);
            EXPECT_EQ(out.info.TimeReference, TimeRef);
            EXPECT_EQ(store.HeaderSize[r.viewer], HeaderSize(r));
            EXPECT_EQ(store.RecordSize[r.viewer], RecordSize(r));
            for (int v = 0; v < VFT_Count; ++v) {
                if (v != r.viewer) {
                    EXPECT_EQ(store.HeaderSize[v], sizesBefore[v]) << "viewer " << v;
                }
            }
            const Sample_Time first = all.front().time, last = all.back().time;
            // Where r.lone is 0 the axis starts at the first sample. Otherwise it starts one
            // interval earlier: 2 * first - second is first - (second - first), so times 100 and
            // 130 give 70. A single sample has no spacing, and r.lone seconds are used in its
            // place.
            const Sample_Time origin = r.lone == 0 ? first
                                       : n >= 2    ? 2 * first - all[1].time
                                                   : first - r.lone;
            EXPECT_EQ(out.info.FirstTime, origin);
            EXPECT_EQ(out.info.LastTime, last);
            EXPECT_EQ(out.info.TimeSpan, last - origin);
            EXPECT_EQ(out.info.FirstDate, Sample_Time_To_Date(origin));
            EXPECT_EQ(out.info.LastDate, Sample_Time_To_Date(last));
            if (r.shape == Shape::Profile) {
                std::vector<std::int32_t> altitudes;
                for (int j = 0; j < r.width; ++j) altitudes.push_back(Altitude(j));
                EXPECT_EQ(out.altitudes, altitudes);
                EXPECT_EQ(out.retrieval, Retrieval);
            }
            if (r.shape == Shape::Column) {
                EXPECT_EQ(out.retrieval, Retrieval);
            }
            if (r.shape == Shape::Attenuation) {
                EXPECT_EQ(out.frequencies.size(), static_cast<std::size_t>(r.width));
                EXPECT_EQ(out.frequencies.back(), Frequency(r.width - 1));
                EXPECT_EQ(out.retrieval, Retrieval);
                // The attenuation file keeps a range for each channel, so the expected extremes
                // are widened channel by channel from the start values of the row.
                std::vector<float> los(r.width, r.startMin), his(r.width, r.startMax);
                for (const Sample& s : all)
                    for (int j = 0; j < r.width; ++j) Widen(s.values[j], los[j], his[j]);
                EXPECT_EQ(out.minima, los);
                EXPECT_EQ(out.maxima, his);
            } else {
                // The other types have one range over all values of all samples. It begins at the
                // start values of the row, so a batch of NaN alone also has a defined expectation.
                float lo = r.startMin, hi = r.startMax;
                for (const Sample& s : all)
                    for (float v : s.values) Widen(v, lo, hi);
                // The liquid water path viewer's scale ends at 2000 g/m2.
                if (r.reader == DT::LWP) {
                    // Both ends are limited, not only the upper one, as the reader caps the
                    // minimum as well.
                    lo = std::min(lo, 2000.0f);
                    hi = std::min(hi, 2000.0f);
                }
                EXPECT_EQ(out.minimum, lo);
                EXPECT_EQ(out.maximum, hi);
            }
            ASSERT_TRUE(out.recordsRead);
            ExpectRecords(r, out.records, all);
        }
    }
    // Checked once after all rows and patterns: no successful write or read may have left an entry
    // in the log.
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

TEST_F(ProductFiles, OlderVersionsAndFilesWrittenElsewhereAreRead) {
    for (const Row& r : Rows) {
        // The rows with a live writer are skipped; the files of the remaining ones are put
        // together by ExpectedFile, so the readers are tested without the store's own writers.
        if (r.tmpType >= 0) continue;
        SCOPED_TRACE(r.name);
        const auto samples = MakeSamples(r, 0, 3);
        const std::string path = data + "old";
        WriteFileBytes(path, ExpectedFile(r, samples));
        EXPECT_TRUE(FormatTest(store, r, path));
        const Readout out = Read(store, r, path);
        ASSERT_TRUE(out.accepted);
        EXPECT_EQ(out.info.SampleCount, 3);
        EXPECT_EQ(store.HeaderSize[r.viewer], HeaderSize(r));
        EXPECT_EQ(store.RecordSize[r.viewer], RecordSize(r));
        EXPECT_EQ(out.info.LastTime, samples.back().time);
        if (r.shape == Shape::Column) {
            // The store remembers the code of the opened file separately for LWP and IWV, which
            // keeps the version known after the header has been read.
            EXPECT_EQ(r.reader == DT::LWP ? store.LWPFileCode : store.IWVFileCode, r.code);
        }
        if (r.shape == Shape::Stability) {
            // Only the first and the last index are present in this layout, so each record holds
            // two values.
            EXPECT_EQ(out.enabled, (std::vector<std::int32_t>{1, 0, 0, 0, 0, 1}));
        }
        ASSERT_TRUE(out.recordsRead);
        ExpectRecords(r, out.records, samples);
        if (r.rhBlock) {
            // The block built for this row holds the humidity values less 200, with the same times
            // and flags.
            std::vector<Sample> rh = samples;
            for (Sample& s : rh)
                for (float& v : s.values) v -= 200.0f;
            ExpectRecords(r, out.rhRecords, rh);
            EXPECT_EQ(out.rhAvailable, 1);
            // The offset points at the two range values that open the block, directly behind the
            // third humidity record, and not at the first relative-humidity record.
            EXPECT_EQ(out.rhOffset, HeaderSize(r) + 3 * RecordSize(r));
            EXPECT_EQ(out.rhMin, 12.5f);
            EXPECT_EQ(out.rhMax, 97.0f);
            EXPECT_TRUE(out.rhButton);
        }
    }
}

// ---- Bad files: each refused with its reason, nothing read outside the file

TEST_F(ProductFiles, BadFilesAreRefusedWithTheirReason) {
    // Each mutation turns a good file of three samples into a bad one. The format test and the
    // header reader are judged separately, because the format test goes by the code: a file cut to
    // six bytes still passes it, as the code fills the first four.
    struct Mutation {
        const char* what;
        std::function<std::string(const Row&, std::string)> apply;
        DataFileStatus status;
        bool stillOfType;  // the format test still recognises it
    };
    // Works on its own copy of the bytes and replaces four by four, so the length never changes
    // and only the number is wrong.
    auto setI32 = [](std::string b, std::size_t at, std::int32_t v) {
        return b.replace(at, 4, Bytes().i32(v).data);
    };
    // Offset of the channel or level count, for the layouts that have one.
    auto countAt = [](const Row& r) -> std::size_t { return r.shape == Shape::Attenuation ? 16 : 24; };
    // The statuses also fix the order of the checks. A count of -3 leaves the length wrong as
    // well, yet the reason must be NoRecords, so the count is judged before the length. The count
    // 0x7fffffff must end as a length mismatch, which requires that multiplying it by the record
    // size does not wrap round to a plausible length.
    const Mutation mutations[] = {
        {"truncated by one byte", [](const Row&, std::string b) { return b.substr(0, b.size() - 1); },
         DataFileStatus::LengthMismatch, true},
        {"one byte too long", [](const Row&, std::string b) { return b + '\x7f'; },
         DataFileStatus::LengthMismatch, true},
        {"wrong code", [&](const Row&, std::string b) { return setI32(b, 0, 666666); },
         DataFileStatus::UnknownCode, false},
        {"no records", [&](const Row& r, std::string b) { return setI32(b, 4, 0).substr(0, HeaderSize(r)); },
         DataFileStatus::NoRecords, true},
        {"count far beyond the file", [&](const Row&, std::string b) { return setI32(b, 4, 0x7fffffff); },
         DataFileStatus::LengthMismatch, true},
        {"negative count", [&](const Row&, std::string b) { return setI32(b, 4, -3); },
         DataFileStatus::NoRecords, true},
        {"ends inside the frame", [](const Row&, std::string b) { return b.substr(0, 6); },
         DataFileStatus::TooShort, true},
        {"empty", [](const Row&, std::string) { return std::string(); }, DataFileStatus::TooShort, false},
    };
    for (const Row& r : Rows) {
        const std::string good = ExpectedFile(r, MakeSamples(r, 0, 3));
        // A copy for each row, because the cases added below fit only some shapes.
        std::vector<Mutation> cases(std::begin(mutations), std::end(mutations));
        if (r.shape == Shape::Attenuation || r.shape == Shape::Profile) {
            // One more than the 200 entries of the viewer's arrays. The altered count also makes
            // the length wrong, so expecting CountTooLarge means that the limit is checked before
            // the length is worked out.
            cases.push_back({"count above the viewer's 200",
                             [&](const Row& row, std::string b) { return setI32(b, countAt(row), 201); },
                             DataFileStatus::CountTooLarge, true});
            cases.push_back(
                {"largest count",
                 [&](const Row& row, std::string b) { return setI32(b, countAt(row), 0x7fffffff); },
                 DataFileStatus::CountTooLarge, true});
            // Unlike a negative sample count, a negative channel or level count has no status of
            // its own and is reported through the length.
            cases.push_back({"negative count of the layout",
                             [&](const Row& row, std::string b) { return setI32(b, countAt(row), -1); },
                             DataFileStatus::LengthMismatch, true});
        }
        // The addition has exactly the size of a block for three samples: three records and the 8
        // bytes of the range. The length alone must not make the reader accept a block that the
        // code does not announce.
        if (r.shape == Shape::Profile && !r.rhBlock)
            cases.push_back(
                {"block length without the block code",
                 [](const Row& row, std::string b) { return b + std::string(3 * RecordSize(row) + 8, '\0'); },
                 DataFileStatus::LengthMismatch, true});
        if (r.rhBlock)
            cases.push_back({"block code without the block",
                             [](const Row& row, std::string b) {
                                 return b.substr(0, HeaderSize(row) + 3 * RecordSize(row));
                             },
                             DataFileStatus::LengthMismatch, true});
        for (const Mutation& m : cases) {
            SCOPED_TRACE(std::string(r.name) + ", " + m.what);
            const std::string path = data + "bad";
            // Exactly sized so that the sanitizer sees any read beyond the bytes of the file.
            WriteFileBytes(path, m.apply(r, good));
            // No header or record has a size of -7, so if the value is still there afterwards, the
            // refused file has not touched the sizes that a viewer may be using for another file.
            store.HeaderSize.fill(-7);
            store.RecordSize.fill(-7);
            EXPECT_EQ(FormatTest(store, r, path), m.stillOfType);
            const Readout out = Read(store, r, path);
            EXPECT_FALSE(out.accepted);
            EXPECT_EQ(out.status, m.status);
            // A file that exists but is refused clears the flag, whereas a missing one, checked
            // below, leaves it at 1.
            EXPECT_EQ(out.displayInitialised, 0);
            EXPECT_EQ(store.HeaderSize[r.viewer], -7);
            EXPECT_EQ(store.RecordSize[r.viewer], -7);
        }
        SCOPED_TRACE(std::string(r.name) + ", missing");
        const Readout missing = Read(store, r, data + "none");
        EXPECT_FALSE(missing.accepted);
        EXPECT_EQ(missing.status, DataFileStatus::Missing);
        // With no file to look at, the reader must leave the display state as the caller had it.
        EXPECT_EQ(missing.displayInitialised, 1);
        EXPECT_FALSE(FormatTest(store, r, data + "none"));
    }
}

TEST_F(ProductFiles, ACurrentCodeWithRecordsOfTheOlderLengthIsRefused) {
    Row current = RowNamed("LWP");
    Row older = RowNamed("LWP old");
    std::string bytes = ExpectedFile(older, MakeSamples(older, 0, 4));
    // Only the four bytes of the code change. The file then announces current records while its
    // four records have the older length, so the size no longer works out.
    bytes.replace(0, 4, Bytes().i32(current.code).data);
    WriteFileBytes(data + "x.LWP", bytes);
    const Readout out = Read(store, current, data + "x.LWP");
    EXPECT_FALSE(out.accepted);
    EXPECT_EQ(out.status, DataFileStatus::LengthMismatch);
}

TEST_F(ProductFiles, RecordReadersReadOnlyWhatTheFileStillHolds) {
    const Row& r = RowNamed("TPC");
    const std::string path = data + "x.TPC";
    WriteFileBytes(path, ExpectedFile(r, MakeSamples(r, 0, 3)));
    Product_File_Info info;
    ASSERT_TRUE(store.open_TPC_file(path, &info));
    Record_Table<Profile_Record> records;
    // Arguments are the first record and the number of records: 2 and 1 ask for the last of three,
    // whose time is T0 + 2 * Step.
    EXPECT_TRUE(store.read_profile_records(path, info, 2, 1, records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Time, T0 + 2 * Step);
    // Four records are asked of a file that has three. The request fails as a whole, and the table
    // is emptied so that the record of the previous read cannot be mistaken for a result.
    EXPECT_FALSE(store.read_profile_records(path, info, 0, 4, records));
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(store.read_profile_records(path, info, -1, 1, records));
    // Cut short after its header was read.
    const std::string bytes = ReadFileBytes(path);
    // The info still promises three records, so the reader has to go by the present length of the
    // file. One byte less makes the whole request fail, including the two records that are still
    // complete.
    WriteFileBytes(path, bytes.substr(0, bytes.size() - 1));
    EXPECT_FALSE(store.read_profile_records(path, info, 0, 3, records));
    EXPECT_TRUE(records.empty());
    // A humidity file without the block has no relative-humidity records.
    HPC_File_Info hpc;
    const Row& h = RowNamed("HPC");
    WriteFileBytes(data + "x.HPC", ExpectedFile(h, MakeSamples(h, 0, 2)));
    ASSERT_TRUE(store.open_HPC_file(data + "x.HPC", &hpc));
    // The humidity records themselves are there; the refusal comes from the info, which says that
    // the file has no block.
    EXPECT_FALSE(store.read_RH_records(data + "x.HPC", hpc, 0, 1, records));
}

// ---- Batches that do not fit their buffers

TEST_F(ProductFiles, ABatchBeyondItsBuffersIsDroppedWithoutReadingThem) {
    // Each case breaks one limit only; everything else fits.
    std::vector<Sample_Time> times(40, T0);
    std::vector<std::uint8_t> flags(40);
    // The 4000 values are more than any case needs, for instance 102 rows of 30 (3060) for 101
    // channels. A case about another limit is therefore not dropped for want of values.
    std::vector<float> values(10 * 400, 1.0f), angles(40);
    std::vector<float> frequencies(120, 23.0f), wideMin(120), wideMax(120);
    std::vector<std::int32_t> altitudes(100, 100), manyAltitudes(300, 100);
    std::array<float, 30> atnMin{}, atnMax{};
    std::array<std::array<float, 6>, 10> sta{};
    // A batch laid out as 40 levels with 10 samples in each row, so it needs 400 values and can
    // take at most ten samples.
    const Profile_Samples profile{.Level_Count = 40,
                                  .Altitudes = altitudes,
                                  .Sample_Times = times,
                                  .Rain_Flags = flags,
                                  .Values = values,
                                  .Row_Length = 10};
    const Attenuation_Samples atn{.Channel_Count = 14,
                                  .Frequencies = frequencies,
                                  .Sample_Times = times,
                                  .Rain_Flags = flags,
                                  .Values = values,
                                  .Minima = wideMin,
                                  .Maxima = wideMax};
    // Alters a copy, because atn must stay valid for the later cases and for the store at the end
    // of the test. The same goes for withLevels.
    auto withChannels = [&](std::int32_t n) {
        Attenuation_Samples s = atn;
        s.Channel_Count = n;
        return s;
    };
    auto withLevels = [&](std::int32_t k) {
        Profile_Samples s = profile;
        s.Level_Count = k;
        return s;
    };
    struct Case {
        const char* what;
        const char* tmp;
        // The index of the last sample in the buffer, not a count: 0 is a batch of one sample and
        // -1 an empty buffer. The writers set it through the pointer.
        std::int32_t last;
        std::function<void(std::int32_t*)> store;
    };
    const Case cases[] = {
        {"LWP index past its buffer", "LWP.TMP", 40,
         [&](std::int32_t* l) {
             // Index 40 means 41 samples, while times, flags and angles have 40 entries each.
             store.store_LWP_temporary(l, {times, flags, values, angles});
         }},
        {"IWV angles shorter than the batch", "IWV.TMP", 3,
         [&](std::int32_t* l) {
             // Index 3 means four samples, but only three angles are handed over.
             store.store_IWV_temporary(l, {times, flags, values, std::span<const float>(angles).first(3)});
         }},
        {"CBH values shorter than the flags", "CBH.TMP", 5,
         [&](std::int32_t* l) {
             store.store_CBH_temporary(l, {times, flags, std::span<const float>(values).first(5)});
         }},
        {"ATN with 31 channels", "ATN.TMP", 0,
         [&](std::int32_t* l) { store.store_ATN_temporary(l, withChannels(31)); }},
        {"ATS with 101 channels", "ATS.TMP", 0,
         [&](std::int32_t* l) { store.store_ATS_temporary(l, withChannels(101)); }},
        {"ATN extremes shorter than its channels", "ATN.TMP", 0,
         [&](std::int32_t* l) {
             // Fourteen channels with 30 minima but just 13 maxima: each of the two spans has to
             // be checked.
             Attenuation_Samples s = atn;
             s.Minima = atnMin;
             s.Maxima = std::span<float>(atnMax).first(13);
             store.store_ATN_temporary(l, s);
         }},
        {"ATN batch of 31 samples", "ATN.TMP", 30,
         [&](std::int32_t* l) { store.store_ATN_temporary(l, atn); }},
        {"ATN value rows short of the angle row", "ATN.TMP", 0,
         [&](std::int32_t* l) {
             // The angles follow the values as one more row of 30, so 14 channels need 15 * 30 =
             // 450 values, and 449 are given. The angle of the single sample, at 420, would still
             // be inside; the writer nevertheless requires the complete row.
             Attenuation_Samples s = atn;
             s.Values = std::span<const float>(values).first(14 * 30 + 29);
             store.store_ATN_temporary(l, s);
         }},
        {"STA index past its buffer", "STA.TMP", 10,
         [&](std::int32_t* l) {
             // The index asks for an eleventh sample of a table that has ten, while the times and
             // flags would suffice.
             store.store_STA_temporary(l, {times, flags, sta});
         }},
        {"TPC levels beyond the altitudes", "TPC.TMP", 0,
         [&](std::int32_t* l) { store.store_TPC_temporary(l, withLevels(101)); }},
        {"TPC more levels than a viewer shows", "TPC.TMP", 0,
         [&](std::int32_t* l) {
             // With 300 altitudes and rows of one sample, 201 levels fit all buffers. What remains
             // is the viewer's limit of 200: a file beyond it could be written but not opened
             // again.
             Profile_Samples s = withLevels(201);
             s.Altitudes = manyAltitudes;
             s.Row_Length = 1;
             store.store_TPC_temporary(l, s);
         }},
        {"HPC levels beyond the value rows", "HPC.TMP", 0,
         [&](std::int32_t* l) {
             // 40 levels in rows of 10 need 400 values; one is taken away.
             Profile_Samples s = profile;
             s.Values = std::span<const float>(values).first(40 * 10 - 1);
             store.store_HPC_temporary(l, s);
         }},
        {"LPR batch longer than a row", "LPR.TMP", 10,
         [&](std::int32_t* l) { store.store_LPR_temporary(l, profile); }},
        {"TPB negative level count", "TPB.TMP", 0,
         [&](std::int32_t* l) { store.store_TPB_temporary(l, withLevels(-1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the entry of the previous case, so the text found below belongs to this one.
        plat::fs::DeleteFile(filetest::LogPath());
        std::int32_t last = c.last;
        c.store(&last);
        // The buffer is marked empty although nothing was stored. Otherwise the same batch would
        // be offered again and new samples would be added behind it.
        EXPECT_EQ(last, -1);
        EXPECT_FALSE(plat::fs::FileExists(temp + c.tmp));
        // The samples are lost, and the log says so.
        const std::string log = plat::fs::FileExists(filetest::LogPath()) ? filetest::ReadLog() : "";
        // The log gives the number of samples, which is one more than the index passed in.
        EXPECT_TRUE(filetest::Contains(log, "File: " + temp + c.tmp + "\r\nNot stored: a batch of " +
                                                std::to_string(c.last + 1) + " samples, because "))
            << log;
    }
    // An empty buffer writes nothing either, and logs nothing.
    plat::fs::DeleteFile(filetest::LogPath());
    std::int32_t last = -1;
    store.store_TPC_temporary(&last, profile);
    EXPECT_EQ(last, -1);
    EXPECT_TRUE(plat::fs::FindFiles(temp, "*").empty());
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));

    // The same buffers within their limits are stored.
    last = 9;
    // Index 9 is the tenth sample and fills the row of ten exactly, so the limit itself is still
    // allowed.
    store.store_TPC_temporary(&last, profile);
    last = 29;
    // 30 samples of 100 channels, both the largest that are accepted; one more of either is
    // dropped above.
    store.store_ATS_temporary(&last, withChannels(100));
    EXPECT_TRUE(plat::fs::FileExists(temp + "TPC.TMP"));
    EXPECT_TRUE(plat::fs::FileExists(temp + "ATS.TMP"));
}

// ---- Particulars of the types

TEST_F(ProductFiles, TheLiquidWaterPathRangeStopsAtTheViewersLimit) {
    for (const char* name : {"LWP", "IWV"}) {
        SCOPED_TRACE(name);
        const Row& r = RowNamed(name);
        std::string bytes = ExpectedFile(r, MakeSamples(r, 0, 2));
        // The range stands at bytes 8 to 15, behind the code and the sample count. With both ends
        // above 2000 the LWP range shrinks to 2000 and 2000, while IWV goes through the same steps
        // unchanged.
        bytes.replace(8, 8, Bytes().f32(2500.0f).f32(3500.0f).data);
        WriteFileBytes(data + "x", bytes);
        const Readout out = Read(store, r, data + "x");
        ASSERT_TRUE(out.accepted);
        EXPECT_EQ(out.minimum, r.reader == DT::LWP ? 2000.0f : 2500.0f);
        EXPECT_EQ(out.maximum, r.reader == DT::LWP ? 2000.0f : 3500.0f);
    }
}

TEST_F(ProductFiles, TheAttenuationViewerTakesTheChannelSetFromTheName) {
    struct Case {
        const char* row;
        const char* name;
        std::uint8_t flag;
    };
    // Each file has the contents of one row and a name that may say something else. The flag
    // follows the extension, in upper or lower case: ATN contents named x.ats give 1, ATS contents
    // named x.ATN give 0.
    for (const Case& c : {Case{"ATN", "x.ats", 1}, Case{"ATS", "x.ATN", 0}, Case{"ATS", "x.aTs", 1}}) {
        SCOPED_TRACE(c.name);
        const Row& r = RowNamed(c.row);
        WriteFileBytes(data + c.name, ExpectedFile(r, MakeSamples(r, 0, 1)));
        // The value 7 is neither of the two possible answers, so it shows whether the call has
        // written the flag.
        std::uint8_t flag = 7;
        EXPECT_TRUE(store.test_for_ATN_file(data + c.name, &flag));
        EXPECT_EQ(flag, c.flag);
    }
    // A refused file leaves the flag alone.
    WriteFileBytes(data + "y.ats", Bytes().i32(666666).i32(1).data);
    std::uint8_t flag = 7;
    EXPECT_FALSE(store.test_for_ATN_file(data + "y.ats", &flag));
    EXPECT_EQ(flag, 7);
}

TEST_F(ProductFiles, StabilityRecordsHoldTheEnabledIndicesOnly) {
    struct Case {
        std::array<std::int32_t, 6> flags;
        std::int64_t record;
    };
    // A record has 5 bytes for time and flag and 4 for each enabled index: two make 13, none 5,
    // and all six 29. Any value other than 0 counts as enabled, so -1 and 7 give the same length
    // as two ones.
    for (const Case& c : {Case{{1, 0, 0, 0, 0, 1}, 13}, Case{{0, 0, 0, 0, 0, 0}, 5},
                          Case{{-1, 0, 7, 0, 0, 0}, 13}, Case{{1, 1, 1, 1, 1, 1}, 29}}) {
        Bytes b;
        b.i32(454532).i32(2).f32(-1).f32(5);
        for (std::int32_t f : c.flags) b.i32(f);
        b.i32(TimeRef);
        for (int i = 0; i < 2; ++i) b.i32(T0 + i).u8(0).raw(std::string(c.record - 5, '\0'));
        WriteFileBytes(data + "x.STA", b.data);
        Stability_File_Info info;
        ASSERT_TRUE(store.open_BT_file(data + "x.STA", &info));
        // The flags are handed on as they stand in the file; -1 and 7 are not turned into 1.
        EXPECT_EQ(info.IndexEnabled, c.flags);
        EXPECT_EQ(store.RecordSize[VFT_STA], c.record);
        EXPECT_EQ(info.LastTime, T0 + 1);
    }
}

TEST_F(ProductFiles, TheStabilityWriterMarksAllSixIndicesRecorded) {
    const Row& r = RowNamed("STA");
    live.staEnabled = {0, 1, 0, 0, 5, 0};
    std::int32_t none = -1;
    Stability_Samples nothing;
    nothing.Index_Enabled = &live.staEnabled;
    // An empty batch must leave the flags alone, as nothing has been recorded that they could
    // describe.
    store.store_STA_temporary(&none, nothing);
    EXPECT_EQ(live.staEnabled, (std::array<std::int32_t, 6>{0, 1, 0, 0, 5, 0}));
    auto samples = MakeSamples(r, 0, 2);
    samples[1].values[5] = 1500.0f;  // CAPE in J/kg: the range spans all six indices
    Store(store, r, live, samples);
    // The writer changes the caller's own flags through the Index_Enabled pointer, so the buffer
    // and the header of the file agree that all six indices are present.
    EXPECT_EQ(live.staEnabled, (std::array<std::int32_t, 6>{1, 1, 1, 1, 1, 1}));
    const Readout out = Read(store, r, Tmp(r));
    EXPECT_EQ(out.maximum, 1500.0f);
    EXPECT_EQ(out.enabled, (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1}));
}

TEST_F(ProductFiles, AProfileTimeAxisStartsOneIntervalBeforeTheFirstSample) {
    struct Case {
        const char* row;
        std::vector<Sample_Time> times;
        Sample_Time origin;
    };
    const Sample_Time noon = 755956800;  // 2024-12-15 12:00:00
    // For a single sample the lead is fixed for the type: 600 seconds for TPB and LPR, 30 for TPC
    // and HPC. As soon as there are two samples their spacing counts, so the last TPC case starts
    // 600 seconds early and not 30.
    for (const Case& c :
         {Case{"TPB", {noon}, noon - 600}, Case{"LPR", {noon}, noon - 600}, Case{"TPC", {noon}, noon - 30},
          Case{"HPC", {noon}, noon - 30}, Case{"TPC", {noon, noon + 600, noon + 1200}, noon - 600}}) {
        SCOPED_TRACE(std::string(c.row) + " with " + std::to_string(c.times.size()));
        const Row& r = RowNamed(c.row);
        auto samples = MakeSamples(r, 0, static_cast<int>(c.times.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i].time = c.times[i];
        WriteFileBytes(data + "x", ExpectedFile(r, samples));
        const Readout out = Read(store, r, data + "x");
        ASSERT_TRUE(out.accepted);
        EXPECT_EQ(out.info.FirstTime, c.origin);
        // The span includes the lead interval: for the three samples it is 1200 + 600 = 1800
        // seconds.
        EXPECT_EQ(out.info.TimeSpan, c.times.back() - c.origin);
        EXPECT_EQ(out.info.FirstDate, Sample_Time_To_Date(c.origin));
    }
    // Noon less 600 seconds is 11:50:00. The year is held in two digits, and sample times count
    // seconds from the start of 2001.
    EXPECT_EQ(Sample_Time_To_Date(noon - 600), (std::array<std::uint8_t, 6>{24, 12, 15, 11, 50, 0}));
}

// ---- The relative-humidity block of the humidity profile file

class RelativeHumidity : public ProductFiles {
  protected:
    static constexpr int K = 30;
    // Seven numbers of 4 bytes, the last being the level count at byte 24, and then one altitude
    // for each level: 28 + 4 * 30 = 148.
    static constexpr std::int64_t H = 28 + 4 * K;
    // Four bytes of time, one of rain flag and a value for each level, 125 in all. Humidity and
    // relative-humidity records have the same length.
    static constexpr std::int64_t R = 5 + 4 * K;

    // A finished HPC file of n samples, and the relative-humidity profile of sample i.
    std::string WriteHPC(int n) {
        // Also kept for the helpers below, which take their times and flags from hpc; it has to be
        // filled before any of them is called.
        hpc = MakeSamples(RowNamed("HPC"), 0, n);
        const std::string path = data + "24010112.HPC";
        WriteFileBytes(path, ExpectedFile(RowNamed("HPC"), hpc));
        return path;
    }
    std::vector<float> RH(int i) const {
        std::vector<float> v;
        // Whole numbers and halves are exact in a float, so the records can be compared as bytes.
        // Profile i runs from 40 + i to 54.5 + i, which tells the profiles apart by their range.
        for (int j = 0; j < K; ++j) v.push_back(40.0f + static_cast<float>(i) + 0.5f * static_cast<float>(j));
        return v;
    }
    void Stage(int i) { store.stage_relative_humidity(hpc[i].time, hpc[i].flag, RH(i)); }
    // One Step behind the last humidity sample, so this profile belongs to no record of the file.
    void StageLater() { store.stage_relative_humidity(hpc.back().time + Step, 0, RH(5)); }
    std::string RHRecord(int i) const {
        Bytes b;
        b.i32(hpc[i].time).u8(hpc[i].flag);
        for (float v : RH(i)) b.f32(v);
        return b.data;
    }
    // Stands for a humidity sample without a profile: it takes over the time, while the flag and
    // all values are 0.
    std::string Filler(int i) const {
        return Bytes().i32(hpc[i].time).u8(0).raw(std::string(4 * K, '\0')).data;
    }

    std::vector<Sample> hpc;
};

TEST_F(RelativeHumidity, TheBlockCoversEveryHumiditySampleWithFillersBeforeTheFirstProfile) {
    struct Case {
        int first;
        bool later;  // one more profile after the file's last sample, which the block leaves out
    };
    for (const Case& c : {Case{2, false}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE("first staged " + std::to_string(c.first));
        const std::string path = WriteHPC(5);
        const std::string plain = ReadFileBytes(path);
        // Only samples from c.first onwards get a profile. The earlier ones have to be filled up,
        // so that record i of the block always belongs to humidity sample i.
        for (int i = c.first; i < 5; ++i) Stage(i);
        if (c.later) StageLater();
        EXPECT_EQ(store.TMPStarted[TMP_RHP], 1);
        store.append_relative_humidity(path);

        const std::string bytes = ReadFileBytes(path);
        ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), H + 2 * 5 * R + 8);
        EXPECT_EQ(I32At(bytes, 0), 117343673);
        // Apart from the code, the humidity part must come through untouched; the code changes
        // from 117343672 to 117343673 and thereby announces the block.
        EXPECT_EQ(bytes.substr(4, H + 5 * R - 4), plain.substr(4));
        float lo = 10000, hi = -10000;
        // The later profile is left out of the block but has already widened the range while it
        // was staged. For the case that starts at 1 the range is 41 to 59.5, although the highest
        // value in the block is 58.5.
        for (int i = c.first; i < (c.later ? 6 : 5); ++i)
            for (float v : RH(i)) Widen(v, lo, hi);
        // The block begins with its range, followed by the fillers and then the staged records in
        // the order of their times.
        std::string block = Bytes().f32(lo).f32(hi).data;
        for (int i = 0; i < c.first; ++i) block += Filler(i);
        for (int i = c.first; i < 5; ++i) block += RHRecord(i);
        EXPECT_EQ(bytes.substr(H + 5 * R), block);
        EXPECT_FALSE(plat::fs::FileExists(temp + "RHP.TMP"));
        EXPECT_EQ(store.TMPStarted[TMP_RHP], 0);

        HPC_File_Info info;
        ASSERT_TRUE(store.open_HPC_file(path, &info));
        EXPECT_EQ(info.RHAvailable, 1);
        EXPECT_EQ(info.RHBlockOffset, H + 5 * R);
        EXPECT_EQ(info.RHMin, lo);
        EXPECT_EQ(info.RHMax, hi);
        EXPECT_TRUE(info.RHButtonEnabled);
        EXPECT_EQ(info.LastTime, hpc[4].time);
    }
    // Worked out once in numbers, 148 + 2 * 5 * 125 + 8, so that a slip in H or R does not pass by
    // entering both sides of the comparisons above.
    EXPECT_EQ(H + 2 * 5 * R + 8, 1406);
}

TEST_F(RelativeHumidity, StagedProfilesThatDoNotCoverTheFileLeaveItValidWithoutTheBlock) {
    struct Case {
        const char* what;
        std::vector<int> staged;
        // May be empty, in which case the staged profiles stay as they are; an empty std::function
        // throws when it is called, hence the test before the call.
        std::function<void(const std::string& staging)> damage;
    };
    const Case cases[] = {
        {"later than every sample", {}, [&](const std::string&) { StageLater(); }},
        {"short by one profile", {2, 3}, nullptr},
        {"a gap in the middle", {1, 2, 4}, [&](const std::string&) { StageLater(); }},
        {"ending in part of a record",
         {2, 3, 4},
         [&](const std::string& staging) {
             // The three complete records would cover samples 2 to 4, and only the later one loses
             // 3 bytes. Even so the staging file is rejected as a whole, because its length is no
             // multiple of the record length.
             StageLater();
             const std::string b = ReadFileBytes(staging);
             WriteFileBytes(staging, b.substr(0, b.size() - 3));
         }},
        {"of another level count",
         {},
         [&](const std::string&) {
             // The times match the samples, but with 29 levels the records are 121 bytes long
             // instead of 125 and cannot stand beside those of the file.
             for (int i = 2; i < 5; ++i)
                 store.stage_relative_humidity(hpc[i].time, 0, std::vector<float>(K - 1, 50.0f));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = WriteHPC(5);
        const std::string plain = ReadFileBytes(path);
        for (int i : c.staged) Stage(i);
        // In the gap case the additional later profile brings the number of records to four, as
        // many as samples 1 to 4 need. Counting is therefore not enough to notice the absent
        // profile of sample 3; the times have to be compared.
        if (c.damage) c.damage(temp + "RHP.TMP");
        store.append_relative_humidity(path);
        // The humidity file stays the same to the last byte, and the staged profiles are discarded
        // all the same, so they cannot turn up in the block of a later file.
        EXPECT_EQ(ReadFileBytes(path), plain);
        EXPECT_FALSE(plat::fs::FileExists(temp + "RHP.TMP"));
        EXPECT_EQ(store.TMPStarted[TMP_RHP], 0);
        HPC_File_Info info;
        EXPECT_TRUE(store.open_HPC_file(path, &info));
        EXPECT_FALSE(info.RHButtonEnabled);
    }
}

TEST_F(RelativeHumidity, ABlockThatTheDiskCannotTakeLeavesTheFileWithoutIt) {
    const std::string path = WriteHPC(5);
    const std::string plain = ReadFileBytes(path);
    for (int i = 0; i < 5; ++i) Stage(i);

    // The disk takes only part of the block.
    ::signal(SIGXFSZ, SIG_IGN);
    // Kept so that the limit can be lifted again. Only the soft limit is lowered below, which a
    // process may raise back up to the hard one.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The file has 148 + 625 = 773 bytes and may grow to 873, while the block needs 633. The write
    // therefore begins and then fails part of the way.
    small.rlim_cur = static_cast<rlim_t>(H + 5 * R + 100);
    ::setrlimit(RLIMIT_FSIZE, &small);
    store.append_relative_humidity(path);
    ::setrlimit(RLIMIT_FSIZE, &saved);

    // Equality covers both the length and the code, so the part already written is gone and the
    // file does not announce a block.
    EXPECT_EQ(ReadFileBytes(path), plain);
    HPC_File_Info info;
    EXPECT_TRUE(store.open_HPC_file(path, &info));
    EXPECT_EQ(info.RHAvailable, 0);
    EXPECT_FALSE(plat::fs::FileExists(temp + "RHP.TMP"));
}

TEST_F(RelativeHumidity, CompletingTheHumidityPeriodAppendsTheStagedProfiles) {
    const Row& r = RowNamed("HPC");
    hpc = MakeSamples(r, 0, 4);
    Store(store, r, live, {hpc[0], hpc[1]});
    // Staged between the two batches, as happens while measuring. Sample 0 never gets a profile
    // and must appear as a filler.
    Stage(1);
    Store(store, r, live, {hpc[2], hpc[3]});
    Stage(2);
    Stage(3);
    // The final name has to be set before the rename, which moves the temporary file there and
    // appends the staged profiles on the way.
    store.FinalNames[TMP_HPC] = data + "24010112.HPC";
    store.Rename_TMP_Files(TMP_HPC);

    const std::string bytes = ReadFileBytes(data + "24010112.HPC");
    ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), H + 2 * 4 * R + 8);
    EXPECT_EQ(I32At(bytes, 0), 117343673);
    // The block starts at H + 4 * R = 648 and its range takes 8 bytes, so the filler for sample 0
    // stands at 656 and the three real records follow at 781.
    EXPECT_EQ(bytes.substr(H + 4 * R + 8, R), Filler(0));
    EXPECT_EQ(bytes.substr(H + 5 * R + 8), RHRecord(1) + RHRecord(2) + RHRecord(3));
    EXPECT_FALSE(plat::fs::FileExists(temp + "HPC.TMP"));
    EXPECT_FALSE(plat::fs::FileExists(temp + "RHP.TMP"));

    // The next period stages afresh, with its own range.
    hpc = MakeSamples(r, 10, 1);
    // The index refers to the new hpc, so this is the first profile of the second period; the
    // staging file must hold this one record and nothing of the first period.
    Stage(0);
    EXPECT_EQ(static_cast<std::int64_t>(ReadFileBytes(temp + "RHP.TMP").size()), R);
    EXPECT_EQ(store.RHMin, 40.0f);
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

TEST_F(RelativeHumidity, AStagingFileNobodyWaitsForIsStartedAnew) {
    WriteHPC(2);
    WriteFileBytes(temp + "RHP.TMP", std::string(3 * R, 'x'));  // left by an earlier run
    // The store has not started a staging file itself, so the one it finds is replaced and not
    // continued, although its length is that of three whole records.
    Stage(0);
    EXPECT_EQ(ReadFileBytes(temp + "RHP.TMP"), RHRecord(0));
    // Nothing staged: completing leaves the HPC file as it is.
    store.remove_RHP_temporary();
    const std::string path = WriteHPC(2);
    store.append_relative_humidity(path);
    // The code without a block, one below the code that announces it.
    EXPECT_EQ(I32At(ReadFileBytes(path), 0), 117343672);
}

TEST_F(RelativeHumidity, TheViewerOffersTheBlockOnlyForAFileThatHasIt) {
    const Row& withBlock = RowNamed("HPC with RH");
    WriteFileBytes(data + "a.HPC", ExpectedFile(withBlock, MakeSamples(withBlock, 0, 3)));
    const std::string plain = WriteHPC(3);
    HPC_File_Info info;
    ASSERT_TRUE(store.open_HPC_file(data + "a.HPC", &info));
    EXPECT_TRUE(info.RHButtonEnabled);
    // The same info is used again on purpose: opening a file without the block has to clear what
    // the previous file has set.
    ASSERT_TRUE(store.open_HPC_file(plain, &info));
    EXPECT_EQ(info.RHAvailable, 0);
    EXPECT_FALSE(info.RHButtonEnabled);
}

}  // namespace
