// The data-file frame: a temporary file grown batch by batch through the common writer (with a
// brightness-temperature writer built on it as the live display uses it), leftovers of earlier
// runs, failed writes, the common header reader and format test, and the shared value encodings.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <limits>

#include "base/SampleTime.h"
#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// The start values are the wrong way round on purpose: a first reading of 280 lies below 100000
// and above 0, so it becomes both the minimum and the maximum.
constexpr float BRTStartMin = 100000.0f;
constexpr float BRTStartMax = 0.0f;
constexpr float Zenith = 90.0f;

// A brightness-temperature writer on top of the frame, in the layout of the BRT files:
// code, N, time reference, n, n frequencies, n minima, n maxima; records of time, flag, n values
// and the pointing angle (here always the zenith).
struct BrtWriter {
    // Three channels set the sizes used throughout the tests: a header of 16 + 3 * 12 = 52 bytes
    // and records of 9 + 3 * 4 = 21 bytes.
    std::vector<float> frequencies{22.24f, 23.04f, 31.4f};
    std::int32_t timeReference = 1;
    std::vector<float> minima, maxima;  // the running extremes held in memory
    // Tests replace this code to forge a leftover that has the same layout but another type.
    std::int32_t code = FileCode::BRT;

    std::int64_t n() const { return static_cast<std::int64_t>(frequencies.size()); }
    // The sample count is written as 0 here. The frame puts the real count into a stored file, and
    // BrtFile patches it into an expected one.
    std::string Header() const {
        Bytes b;
        b.i32(code).i32(0).i32(timeReference).i32(static_cast<std::int32_t>(n()));
        for (float f : frequencies) b.f32(f);
        // Extremes not yet held in memory are written as start values, so a header can be built
        // before the first batch without reading past the vectors.
        for (std::int64_t i = 0; i < n(); ++i) b.f32(i < std::ssize(minima) ? minima[i] : BRTStartMin);
        for (std::int64_t i = 0; i < n(); ++i) b.f32(i < std::ssize(maxima) ? maxima[i] : BRTStartMax);
        return b.data;
    }
    // Stores samples 0 .. *lastIndex of the buffer; values[i][c].
    bool Store(Files& store, std::int32_t* lastIndex, const std::vector<Sample_Time>& times,
               const std::vector<std::vector<float>>& values) {
        // Turns the last filled index into a count and empties the caller's buffer: 2 gives three
        // samples and leaves -1 behind. An index of -1 means there is nothing to store.
        const std::int32_t count = Take_Batch(lastIndex);
        if (count == 0) return false;
        TemporaryFileWriter w(store, DataFileType::BRT, "Test --> BrtWriter::Store");
        // The range names the header bytes in which an existing file may differ and still be
        // continued. With three channels it starts at 28 and is 24 bytes long, which covers the
        // minima and maxima but not the frequencies.
        if (!w.Open(Header(), {{16 + 4 * n(), 8 * n()}}, 9 + 4 * n())) return false;
        // A new file must not inherit the extremes of the file before it; when a file is continued
        // they carry on from the earlier batches.
        if (w.Fresh()) {
            minima.assign(n(), BRTStartMin);
            maxima.assign(n(), BRTStartMax);
        }
        // When a leftover is continued by a writer that has stored nothing yet, the vectors are
        // still empty. They need one entry per channel before the loop below indexes them.
        minima.resize(n(), BRTStartMin);
        maxima.resize(n(), BRTStartMax);
        Bytes records;
        for (std::int32_t i = 0; i < count; ++i) {
            // Time (4 bytes), flag (1), the values (4 each) and the angle (4) must add up to the
            // record size given to Open.
            records.i32(times[i]).u8(0);
            for (std::int64_t c = 0; c < n(); ++c) {
                records.f32(values[i][c]);
                Update_Extremes(values[i][c], minima[c], maxima[c]);
            }
            records.f32(Zenith);
        }
        // The header is built again only after the loop, so that it carries the extremes of this
        // batch; one built earlier would put outdated values into the file.
        return w.Append(records.data, count, Header());
    }
};

// Builds the complete bytes expected on disk, with the extremes taken from the writer passed in.
// Tests therefore set its minima and maxima by hand instead of repeating the calculation under
// test.
std::string BrtFile(const BrtWriter& w, std::int32_t count, const std::vector<Sample_Time>& times,
                    const std::vector<std::vector<float>>& values) {
    std::string bytes = w.Header();
    Bytes n;
    n.i32(count);
    // Bytes 4 to 7 hold the sample count, which Header leaves at 0.
    bytes.replace(4, 4, n.data);
    Bytes records;
    for (std::size_t i = 0; i < times.size(); ++i) {
        records.i32(times[i]).u8(0);
        for (float v : values[i]) records.f32(v);
        records.f32(Zenith);
    }
    return bytes + records.data;
}

// GoogleTest makes a new fixture object for each test, so the store and the writer begin without
// any memory of earlier batches.
class Frame : public ::testing::Test {
  protected:
    void SetUp() override {
        temp = testsupport::FreshDir("TEMP");
        // Several tests prove that nothing was logged by the log file being absent, so one left by
        // an earlier test has to go first.
        plat::fs::DeleteFile(filetest::LogPath());
    }
    std::string temp;
    Files store;
    BrtWriter writer;
};

TEST_F(Frame, GrowsBatchByBatchWithCountAndExtremesRewrittenInPlace) {
    // An empty buffer must return before the file is opened, so no BRT.TMP may appear.
    std::int32_t last = -1;
    EXPECT_FALSE(writer.Store(store, &last, {}, {}));
    EXPECT_EQ(last, -1);
    EXPECT_FALSE(plat::fs::FileExists(temp + "BRT.TMP"));

    const std::vector<Sample_Time> t1{1000, 1010, 1020};
    const std::vector<std::vector<float>> v1{{280, 20, 150}, {281, 19, 151}, {279.5f, 21, 149}};
    last = 2;
    ASSERT_TRUE(writer.Store(store, &last, t1, v1));
    EXPECT_EQ(last, -1);
    // Creating the file sets the started flag; the second batch below shows that appending does
    // not.
    EXPECT_EQ(store.TMPStarted[TMP_BRT], 1);
    BrtWriter expected;
    // Channel 0 saw 280, 281 and 279.5, which gives the minimum 279.5 and the maximum 281.
    expected.minima = {279.5f, 19, 149};
    expected.maxima = {281, 21, 151};
    EXPECT_EQ(ReadFileBytes(temp + "BRT.TMP"), BrtFile(expected, 3, t1, v1));

    const std::vector<Sample_Time> t2{1030, 1040};
    // The NaN in channel 0 is stored in its record but must not touch the extremes: the minimum
    // stays 279.5 from the first batch, while 290 becomes the maximum.
    const std::vector<std::vector<float>> v2{{290, 18, 150}, {NAN, 25, 148}};
    last = 1;
    store.TMPStarted[TMP_BRT] = 0;  // the append path leaves the flag as it is
    ASSERT_TRUE(writer.Store(store, &last, t2, v2));
    EXPECT_EQ(store.TMPStarted[TMP_BRT], 0);
    expected.minima = {279.5f, 18, 148};
    expected.maxima = {290, 25, 151};
    std::vector<Sample_Time> times = t1;
    times.insert(times.end(), t2.begin(), t2.end());
    std::vector<std::vector<float>> values = v1;
    values.insert(values.end(), v2.begin(), v2.end());
    // Comparing the whole file shows that the header was rewritten in place and that the first
    // three records were left as they were.
    EXPECT_EQ(ReadFileBytes(temp + "BRT.TMP"), BrtFile(expected, 5, times, values));
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

TEST_F(Frame, ABatchOfNaNLeavesTheExtremesAtTheirStartValues) {
    std::int32_t last = 0;
    const std::vector<std::vector<float>> v{{NAN, NAN, NAN}};
    ASSERT_TRUE(writer.Store(store, &last, {500}, v));
    // A default writer holds no extremes, so its header supplies the start values expected here.
    EXPECT_EQ(ReadFileBytes(temp + "BRT.TMP"), BrtFile(BrtWriter{}, 1, {500}, v));
}

TEST_F(Frame, ALeftoverOfTheSameLayoutIsContinued) {
    // Left by an earlier run: same channels, other extremes, two records.
    BrtWriter earlier;
    // These extremes differ from those the new writer would put into its header; that alone must
    // not stop the file from being continued.
    earlier.minima = {200, 10, 100};
    earlier.maxima = {300, 30, 200};
    const std::vector<std::vector<float>> old{{250, 15, 120}, {251, 16, 121}};
    WriteFileBytes(temp + "BRT.TMP", BrtFile(earlier, 2, {100, 110}, old));
    std::int32_t last = 0;
    ASSERT_TRUE(writer.Store(store, &last, {120}, {{260, 17, 130}}));
    const std::string bytes = ReadFileBytes(temp + "BRT.TMP");
    // The 52 header bytes plus two old records and one new one, 115 bytes in all.
    EXPECT_EQ(bytes.size(), 16u + 36 + 3 * 21);
    EXPECT_EQ(bytes.substr(4, 4), Bytes().i32(3).data);
    // The 42 bytes after the header are the two old records, which must come through unchanged.
    EXPECT_EQ(bytes.substr(16 + 36, 42), BrtFile(earlier, 2, {100, 110}, old).substr(16 + 36));
    EXPECT_TRUE(plat::fs::FindFiles(temp, "*KEPT*").empty());
}

TEST_F(Frame, ALeftoverThatCannotBeContinuedIsKeptAndANewFileStarted) {
    BrtWriter other;
    // Two complete records, 52 + 42 = 94 bytes, from which the damaged cases are cut. Dropping 5
    // bytes leaves a partial record, and writing a count of 1 contradicts the two records present.
    const std::string good = BrtFile(other, 2, {100, 110}, {{250, 15, 120}, {251, 16, 121}});
    BrtWriter otherCode;
    otherCode.code = FileCode::SPC;
    BrtWriter otherChannels;
    otherChannels.frequencies = {22.24f, 23.04f};
    BrtWriter otherFrequencies;
    otherFrequencies.frequencies = {22.24f, 23.04f, 31.5f};
    BrtWriter otherTimeReference;
    otherTimeReference.timeReference = 0;
    const struct {
        const char* what;
        std::string leftover;
    } cases[] = {
        {"other code", BrtFile(otherCode, 1, {100}, {{250, 15, 120}})},
        {"other channel count", BrtFile(otherChannels, 1, {100}, {{250, 15}})},
        {"other frequencies", BrtFile(otherFrequencies, 1, {100}, {{250, 15, 120}})},
        {"other time reference", BrtFile(otherTimeReference, 1, {100}, {{250, 15, 120}})},
        {"partial record", good.substr(0, good.size() - 5)},
        {"count not patched", good.substr(0, 4) + Bytes().i32(1).data + good.substr(8)},
        {"shorter than its header", good.substr(0, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The directory is emptied for each case, since a copy kept by the case before would also
        // match the search below and spoil the count of one.
        testsupport::FreshDir("TEMP");
        WriteFileBytes(temp + "BRT.TMP", c.leftover);
        std::int32_t last = 0;
        ASSERT_TRUE(writer.Store(store, &last, {120}, {{260, 17, 130}}));
        const auto kept = plat::fs::FindFiles(temp, "BRT_KEPT_*.BRT");
        ASSERT_EQ(kept.size(), 1u);
        // The leftover is set aside byte for byte, even when it is shorter than its own header.
        EXPECT_EQ(ReadFileBytes(temp + kept[0].Name), c.leftover);
        EXPECT_EQ(ReadFileBytes(temp + "BRT.TMP").substr(4, 4), Bytes().i32(1).data);
        // The new file holds only the new sample; nothing from the leftover is carried over.
        EXPECT_EQ(ReadFileBytes(temp + "BRT.TMP").size(), 16u + 36 + 21);
    }
}

TEST_F(Frame, AFailedWriteTakesTheFileBackToItsLastCompleteBatch) {
    std::int32_t last = 1;
    const std::vector<std::vector<float>> v{{280, 20, 150}, {281, 19, 151}};
    ASSERT_TRUE(writer.Store(store, &last, {1000, 1010}, v));
    const std::string before = ReadFileBytes(temp + "BRT.TMP");

    // The disk takes only part of the next batch.
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit returns an error instead of ending the
    // process. The old limit is saved because it applies to the whole process, including the
    // test's own output.
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The file has 94 bytes, so the limit is 124. The next batch needs 63 more, and only one whole
    // record and 9 bytes of the second fit. Only the soft limit is lowered, which lets the test
    // raise it again without privileges.
    small.rlim_cur = before.size() + 30;
    ::setrlimit(RLIMIT_FSIZE, &small);
    last = 2;
    // The result is kept in a variable so that the limit is restored before any check can write
    // output.
    const bool stored =
        writer.Store(store, &last, {1020, 1030, 1040}, {{290, 18, 150}, {291, 18, 150}, {292, 18, 150}});
    ::setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(stored);
    // Equality covers the header too: neither the count nor the extremes of the failed batch may
    // remain in the file.
    EXPECT_EQ(ReadFileBytes(temp + "BRT.TMP"), before);
}

TEST_F(Frame, AnUnwritableTemporaryDirectoryKeepsTheBatchWaitingAndReportsTheOpen) {
    std::int32_t last = 0;
    {
        // The refusal ends with this block, so the checks and later tests find the directory
        // writable again.
        const testsupport::Refused_Path readOnly(temp, plat::fault::Refusal::ReadOnly);
        EXPECT_FALSE(writer.Store(store, &last, {1000}, {{280, 20, 150}}));
    }
    // The caller's buffer is emptied although Store returned false: the sample now waits in
    // PendingBatches, so the caller must not offer it a second time.
    EXPECT_EQ(last, -1);
    EXPECT_FALSE(plat::fs::FileExists(temp + "BRT.TMP"));
    EXPECT_EQ(store.PendingBatches[TMP_BRT].Count, 1);
    EXPECT_TRUE(
        filetest::Contains(filetest::ReadLog(), "CreateFile Error Message (Code=5): Access is denied.\r\n"));
}

// ---- Header reader

// Reads the BRT fields the way a viewer does, into fixed arrays of 4 channels.
struct BrtInfo : Data_File_Info {
    // Holds the count as read from the file, which may be larger than the array below.
    std::int32_t channels = 0;
    float frequencies[4] = {};
};

// The returned function keeps a reference to info, so info must outlive it. Reading starts at the
// time reference, which means the code and the sample count have been consumed before it is
// called.
Header_Field_Reader BrtFields(BrtInfo& info) {
    return [&info](std::int32_t, FieldReader& r) {
        info.TimeReference = r.i32();
        info.channels = r.i32();
        // The 4 is the capacity of the array; a file with five channels ends in CountTooLarge
        // instead of writing past it.
        r.f32_list(info.frequencies, info.channels, 4);
    };
}

// Header fields come from a window read ahead of them: a field is read whole wherever the window
// ends, after a seek back and forth, and a field beyond the file fails the reader for good.
TEST_F(Frame, TheFieldReaderReadsEachFieldWhereverItsWindowEnds) {
    // Three blocks of 4096 bytes and two more, 12290 in all, so the file does not end on a block
    // boundary.
    constexpr std::int64_t Length = 3 * 4096 + 2;
    std::string bytes(Length, '\0');
    // Since 37 is odd, any 256 successive bytes all differ, so a field read from a slightly wrong
    // place shows up as a wrong value.
    for (std::int64_t i = 0; i < Length; ++i) bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    const auto fieldAt = [&](std::int64_t p) {
        std::uint32_t v = 0;
        // Assembles the little-endian value from its highest byte down, independently of the
        // reader being tested.
        for (int b = 3; b >= 0; --b) v = v << 8 | static_cast<unsigned char>(bytes[p + b]);
        return static_cast<std::int32_t>(v);
    };
    const std::string path = temp + "fields.bin";
    WriteFileBytes(path, bytes);
    const int handle = store.safe_open("test", path, "rb");
    ASSERT_GE(handle, 0);
    FieldReader r(store, "test", handle, 1);
    // Starting at offset 1 makes fields straddle the multiples of 4096: the one at 4093 covers
    // bytes 4093 to 4096.
    for (std::int64_t p = 1; p + 4 <= Length; p += 4) ASSERT_EQ(r.i32(), fieldAt(p)) << p;
    // 4094 and 8190 straddle a boundary, 4092 ends exactly on one, 2 goes far back, and the last
    // offset reads the final four bytes of the file.
    const std::int64_t backAndForth[] = {4094, 4092, 8190, 2, Length - 4};
    for (const std::int64_t p : backAndForth) {
        r.seek(p);
        EXPECT_EQ(r.i32(), fieldAt(p)) << p;
    }
    r.seek(Length - 1);
    EXPECT_EQ(r.u8(), static_cast<unsigned char>(bytes[Length - 1]));
    EXPECT_TRUE(r.ok());
    // Only three bytes remain for a four-byte field, so the reader returns 0 and records the
    // failure.
    r.seek(Length - 3);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(r.status(), DataFileStatus::TooShort);
    // Seeking back to readable bytes does not clear the failure. Header code can therefore read a
    // run of fields and check the status once at the end.
    r.seek(0);
    EXPECT_EQ(r.i32(), 0);
    EXPECT_EQ(r.status(), DataFileStatus::TooShort);
    store.safe_close(handle);
}

TEST_F(Frame, TheHeaderReaderAcceptsExactlyHPlusNRecords) {
    const std::string dir = testsupport::FreshDir("headers");
    // The sound file has 52 + 21 = 73 bytes; most of the cases below are cut, extended or
    // relabelled from it.
    const std::string one = BrtFile(writer, 1, {1000}, {{1, 2, 3}});
    BrtWriter five;
    five.frequencies = {1, 2, 3, 4, 5};
    const struct {
        const char* what;
        std::string bytes;
        DataFileStatus status;
    } cases[] = {
        {"exact", one, DataFileStatus::Ok},
        {"one byte short", one.substr(0, one.size() - 1), DataFileStatus::LengthMismatch},
        {"one byte more", one + "x", DataFileStatus::LengthMismatch},
        {"no records", BrtFile(writer, 0, {}, {}), DataFileStatus::NoRecords},
        {"shorter than the frame", one.substr(0, 6), DataFileStatus::TooShort},
        {"shorter than its lists", one.substr(0, 20), DataFileStatus::TooShort},
        {"spectrum file of the same layout", Bytes().i32(FileCode::SPC).data + one.substr(4),
         DataFileStatus::Ok},
        {"other type", Bytes().i32(FileCode::HKD).data + one.substr(4), DataFileStatus::UnknownCode},
        {"more channels than the viewer holds", BrtFile(five, 1, {1000}, {{1, 2, 3, 4, 5}}),
         DataFileStatus::CountTooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(dir + "a.BRT", c.bytes);
        BrtInfo info;
        FrameGeometry g;
        EXPECT_EQ(store.read_data_file_header("Test --> T::open", dir + "a.BRT", DataFileType::BRT, info,
                                              BrtFields(info), 30, g),
                  c.status);
        // Checking a header must leave the file untouched, whatever the verdict.
        EXPECT_EQ(ReadFileBytes(dir + "a.BRT"), c.bytes);
    }
    BrtInfo info;
    FrameGeometry g;
    EXPECT_EQ(store.read_data_file_header("Test --> T::open", dir + "none.BRT", DataFileType::BRT, info,
                                          BrtFields(info), 30, g),
              DataFileStatus::Missing);
    // Neither a rejected file nor a missing one is logged; the caller learns of it only through
    // the status.
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

TEST_F(Frame, TheTimeExtentAndTheTimeAxisOrigin) {
    const std::string path = testsupport::FreshDir("extent") + "a.BRT";
    const Sample_Time t0 = DateTime_to_Sec2001(24, 3, 15, 12, 30, 45);
    const struct {
        std::vector<Sample_Time> times;
        // The default interval for a file with one record; 0 asks for no time axis, and the origin
        // is then the first record itself.
        std::int32_t interval;
        Sample_Time first;
        std::int32_t span;
    } cases[] = {
        {{t0}, 30, t0 - 30, 30},                    // one record: the type's default interval
        {{t0, t0 + 10, t0 + 40}, 30, t0 - 10, 50},  // the first interval, repeated backwards
        {{t0, t0 + 10, t0 + 40}, 0, t0, 40},        // readers without a time axis
        {{t0}, 0, t0, 0},
    };
    // For the times t0, t0 + 10 and t0 + 40 with a default of 30, the first gap of 10 takes
    // precedence: the origin is t0 - 10 and the span 40 + 10 = 50.
    for (const auto& c : cases) {
        std::vector<std::vector<float>> values(c.times.size(), {1, 2, 3});
        WriteFileBytes(path, BrtFile(writer, static_cast<std::int32_t>(c.times.size()), c.times, values));
        BrtInfo info;
        FrameGeometry g;
        ASSERT_EQ(store.read_data_file_header("Test --> T::open", path, DataFileType::BRT, info,
                                              BrtFields(info), c.interval, g),
                  DataFileStatus::Ok);
        // The field function stops after the frequencies, yet the size includes the minima and
        // maxima: 16 + 3 * 12 = 52.
        EXPECT_EQ(g.HeaderSize, 52);
        EXPECT_EQ(g.RecordSize, 21);
        EXPECT_EQ(info.SampleCount, static_cast<std::int32_t>(c.times.size()));
        EXPECT_EQ(info.FirstTime, c.first);
        EXPECT_EQ(info.LastTime, c.times.back());
        EXPECT_EQ(info.TimeSpan, c.span);
        EXPECT_EQ(info.TimeReference, 1);
        EXPECT_FLOAT_EQ(info.frequencies[2], 31.4f);
        // The date is that of the first record and not of the shifted origin: in the first case
        // FirstTime is 30 seconds earlier, but the date still ends in 12:30:45.
        EXPECT_EQ(info.FirstDate, (std::array<std::uint8_t, 6>{24, 3, 15, 12, 30, 45}));
        EXPECT_EQ(info.LastDate, Sample_Time_To_Date(c.times.back()));
    }
}

TEST_F(Frame, AHumidityFileWithItsRelativeHumidityBlockIsReadByItsCode) {
    const std::string path = testsupport::FreshDir("humidity") + "a.HPC";
    // Two levels: H = 28 + 8, R = 5 + 8; two records, then the block's bounds and two more records.
    auto file = [](std::int32_t code, int blocks) {
        Bytes b;
        // Nine fields of four bytes make the 36-byte header, the last two being the level
        // altitudes.
        b.i32(code).i32(2).f32(0).f32(10).i32(1).i32(0).i32(2).f32(100).f32(200);
        for (int block = 0; block < blocks; ++block) {
            // The two bounds stand once, between the blocks. A file with one block has 36 + 26 =
            // 62 bytes and a file with two has 62 + 8 + 26 = 96, while the sample count stays 2 in
            // both.
            if (block == 1) b.f32(0).f32(100);
            b.i32(1000).u8(0).f32(1).f32(2).i32(1010).u8(0).f32(3).f32(4);
        }
        return b.data;
    };
    const struct {
        std::int32_t code;
        int blocks;
        DataFileStatus status;
    } cases[] = {
        {FileCode::HPC, 1, DataFileStatus::Ok},
        {FileCode::HPC_RH, 2, DataFileStatus::Ok},
        {FileCode::HPC_RH, 1, DataFileStatus::LengthMismatch},  // block missing
        {FileCode::HPC, 2, DataFileStatus::LengthMismatch},
    };
    for (const auto& c : cases) {
        WriteFileBytes(path, file(c.code, c.blocks));
        Data_File_Info info;
        FrameGeometry g;
        // The code alone decides which of the two lengths is right, so either code with the
        // other's length is a mismatch. No field function is passed, as only the common fields
        // matter here.
        EXPECT_EQ(
            store.read_data_file_header("Test --> T::open", path, DataFileType::HPC, info, nullptr, 0, g),
            c.status)
            << c.code << " " << c.blocks;
        if (c.status == DataFileStatus::Ok) {
            EXPECT_EQ(info.LastTime, 1010);
        }
    }
}

// ---- Format test and recognition by code

// Types that share one code: master and slave housekeeping, the temperature profile and its
// composite.
bool Twins(DataFileType a, DataFileType b) {
    // Compares in both orders, so callers need not care which twin comes first. Two equal types
    // are not twins here; the test below checks for equality itself.
    auto pair = [&](DataFileType x, DataFileType y) { return (a == x && b == y) || (a == y && b == x); };
    return pair(DataFileType::HKD, DataFileType::SLHKD) || pair(DataFileType::TPC, DataFileType::CMP_TPC);
}

TEST_F(Frame, EveryFileCodeIsRecognisedByItsTypeAndByNoTypeOfAnotherLayout) {
    const std::string dir = testsupport::FreshDir("codes");
    int codes = 0;
    for (int t = 0; t < static_cast<int>(DataFileType::Count); ++t) {
        const DataFileKind& kind = Data_File_Kind(static_cast<DataFileType>(t));
        // A type may be known by two codes, the one written now and an older one; 0 marks a code
        // the type does not have.
        for (std::int32_t code : {kind.WrittenCode, kind.OlderCode}) {
            if (code == 0) continue;
            SCOPED_TRACE(std::string(kind.Name) + " " + std::to_string(code));
            ++codes;
            // Eight bytes with no valid header behind them: recognition must depend on the code
            // and not on the rest of the file.
            WriteFileBytes(dir + "f.DAT", Bytes().i32(code).i32(1).data);
            ASSERT_NE(Kind_For_Code(code), nullptr);
            // Layouts are compared and not types, because a code shared by twins can lead back to
            // only one of them.
            EXPECT_EQ(Kind_For_Code(code)->Layout, kind.Layout);
            for (int other = 0; other < static_cast<int>(DataFileType::Count); ++other) {
                const DataFileKind& o = Data_File_Kind(static_cast<DataFileType>(other));
                const bool expected = o.Type == kind.Type || Twins(o.Type, kind.Type);
                EXPECT_EQ(store.test_for_data_file("Test --> T::test", dir + "f.DAT", o.Type), expected)
                    << o.Name;
            }
        }
    }
    // Codes are counted once per type, so one shared by twins counts twice. The total has to be
    // adjusted when a type or an older code is added.
    EXPECT_EQ(codes, 30);
    EXPECT_EQ(Kind_For_Code(12345), nullptr);
    // Three of the four code bytes: a code that is not whole must not be recognised.
    WriteFileBytes(dir + "short.DAT", Bytes().i32(FileCode::BRT).data.substr(0, 3));
    EXPECT_FALSE(store.test_for_data_file("Test --> T::test", dir + "short.DAT", DataFileType::BRT));
    EXPECT_FALSE(store.test_for_data_file("Test --> T::test", dir + "none.DAT", DataFileType::BRT));
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

TEST(FrameValues, PointingAnglesCarryElevationAndAzimuthInOneFloat) {
    const struct {
        // The azimuth is scaled by 1000 and the elevation added: 123.4 and 45 give 123400 + 45 =
        // 123445. A negative elevation makes the whole number negative, so -5 and 10 give -(10000
        // + 5) = -10005.
        float elevation, azimuth, encoded;
    } cases[] = {{45, 123.4f, 123445}, {-5, 10, -10005}, {90, 0, 90}, {0.5f, 359.9f, 359900.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Encode_Pointing_Angle(c.elevation, c.azimuth), c.encoded);
        float elevation = 0, azimuth = 0;
        Decode_Pointing_Angle(c.encoded, elevation, azimuth);
        // Near 359900 neighbouring floats lie 1/32 apart, so a large azimuth limits how finely the
        // elevation is kept. The 0.5 of the last case is a multiple of that step and survives.
        EXPECT_NEAR(elevation, c.elevation, 1e-3);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-3);
    }
}

}  // namespace
