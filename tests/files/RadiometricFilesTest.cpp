// The radiometric and sensor data files: every writable type and version written through its
// real writer in one or several batches (with NaN values) and compared byte for byte with the
// layout, then read back through its header and record readers; the older versions and the
// derived spectral-line files read from generated fixtures; bad files and oversized counts.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "files/FileTestSupport.h"
#include "files/Files.h"
#include "files/RadiometricModels.h"
#include "platform/Files.h"
#include "support/TempDir.h"

namespace {

using namespace datafile_test;
using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Shared ground for the tests: SetUp gives each one an empty TEMP directory, which is where the
// writers put their .TMP files, and no log file. Without the second step, a refusal logged by an
// earlier test would break the checks that the log does not exist.
class RadiometricFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        temp = testsupport::FreshDir("TEMP");
        plat::fs::DeleteFile(filetest::LogPath());
    }
    // Path of the TEMP directory. File names are appended directly, as in temp + "BRT.TMP", so it
    // has to end with a separator.
    std::string temp;
};

// A BRT file of count records written here byte for byte, with its header read.
struct Written_Brightness {
    // The declaration order matters here: members are initialised in this order, and bytes is
    // computed from model, so model has to stay ahead of it.
    BrightnessModel model;
    std::string path, bytes;
    BRT_File_Info info;
    // The bytes come from the model's expected layout and not from store_BRT_temporary, so tests
    // can use channel counts that the BRT writer refuses, such as 200. The open is checked with
    // EXPECT_TRUE because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    Written_Brightness(Files& store, const std::string& dir, int channels, int count)
        : model(DataFileType::BRT, channels), path(dir + "BRT.TMP"), bytes(model.Expected(count)) {
        WriteFileBytes(path, bytes);
        EXPECT_TRUE(store.open_BRT_file(path, &info));
    }
    std::size_t R() const { return static_cast<std::size_t>(model.R()); }
    // The bytes of count records from first on.
    std::string Records(int first, int count) const {
        // Skips the header and the first records by size alone: with 7 channels a record is 4 + 1
        // + 28 + 4 = 37 bytes, so Records(5, 35) starts 185 bytes after the header and is 1295
        // bytes long.
        return bytes.substr(static_cast<std::size_t>(model.H()) + first * R(), count * R());
    }
};

// Runs each model through two histories: a file of a single record, and one grown by a full batch,
// a batch of two and another full batch. The second gives 2 * cap + 2 records and shows that
// appending keeps the header up to date across unequal batches.
TEST_F(RadiometricFiles, EveryTypeIsWrittenByteForByteAndReadBack) {
    for (const auto& model : Models()) {
        const int cap = model->Capacity();
        for (const std::vector<int>& batches : {std::vector<int>{1}, std::vector<int>{cap, 2, cap}}) {
            SCOPED_TRACE(model->Name() + ", " + std::to_string(batches.size()) + " batches");
            // Emptied again for each history, because a .TMP file left by the previous one would
            // be appended to and the record count would no longer be n.
            testsupport::FreshDir("TEMP");
            Files store;
            int n = 0;
            for (int b : batches) {
                // n is the index of the batch's first record, so the model continues its sample
                // sequence where the last batch ended and Expected(n) can describe the whole file.
                model->Store(store, n, b);
                n += b;
            }
            const std::string path = temp + Temporary_Name_Of(model->Type());
            const std::string bytes = ReadFileBytes(path);
            EXPECT_EQ(static_cast<std::int64_t>(bytes.size()), model->H() + n * model->R());
            EXPECT_TRUE(SameBytes(bytes, model->Expected(n)));
            // The started mark belongs to the Files object, which is new for each history, so the
            // value 1 is set by the batches just stored.
            EXPECT_EQ(store.TMPStarted[Data_File_Kind(model->Type()).TmpType], 1);
            model->ReadBack(store, path, n);
        }
    }
    // Checked once after all models, which is enough because nothing in the loops removes the log:
    // a refusal in any batch would still be on disk here.
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

// Uses one Files object for two files in a row. The first five samples leave running extremes
// behind in it, so the second file's header shows whether they were started afresh.
TEST_F(RadiometricFiles, ExtremesStartAfreshWithEachNewFileAndNaNLeavesTheStartValues) {
    Files store;
    BrightnessModel brt(DataFileType::BRT, 3);
    brt.Store(store, 0, 5);
    // The period is completed; the next file's extremes cover only its own samples.
    ASSERT_TRUE(plat::fs::DeleteFile(temp + "BRT.TMP"));
    // A batch of one sample. Its values are laid out in rows of BRT_Row, one row per channel with
    // the pointing in the row after the last channel, so sample i of channel j is at j * BRT_Row +
    // i. Slots outside the batch hold Unused, which would show up in the extremes if the writer
    // read too far.
    std::vector<Sample_Time> times{TimeOf(9)};
    std::vector<std::uint8_t> flags{0};
    std::vector<float> values(4 * BRT_Row, Unused);
    values[0] = NAN;               // channel 0: only NaN
    values[BRT_Row] = -5.0f;       // channel 1: below the maximum's start value 0.0
    values[2 * BRT_Row] = 300.0f;  // channel 2
    values[3 * BRT_Row] = 90.0f;   // pointing
    const std::vector<float> freq = Frequencies(3);
    BRT_Samples s;
    s.Channel_Count = 3;
    s.Frequencies = freq;
    s.Sample_Times = times;
    s.Rain_Flags = flags;
    s.Values = values;
    // The index of the last buffered sample, not a count: 0 stands for one sample, and -1 for an
    // empty buffer.
    std::int32_t last = 0;
    store.store_BRT_temporary(&last, s);
    const std::string bytes = ReadFileBytes(temp + "BRT.TMP");
    Bytes extremes;
    // Three minima, then three maxima. Channel 0 saw only NaN and keeps both start values, 100000
    // and 0. Channel 1 lowers its minimum to -5, but its maximum stays 0 because -5 is not above
    // it. Channel 2 has 300 for both.
    extremes.f32(100000.0f).f32(-5.0f).f32(300.0f).f32(0.0f).f32(0.0f).f32(300.0f);
    // The extremes follow four 4-byte integers (16 bytes) and three frequencies (12 bytes), and
    // six floats take 24 bytes.
    EXPECT_EQ(bytes.substr(16 + 12, 24), extremes.data);
}

// ---- Older versions and the derived files, from generated fixtures

struct Fixture {
    // Label shown through SCOPED_TRACE when a case fails.
    const char* what;
    std::string bytes;
};

// Each block writes one old layout by hand into the same path and reads it back with the current
// reader. The blocks share one Files object, so a reader has to take its layout from the file just
// opened and not from the one before.
TEST_F(RadiometricFiles, OlderVersionsAreReadWithTheirOwnLayouts) {
    const std::string path = testsupport::FreshDir("older") + "f.DAT";
    Files store;

    // Scan file with 14 extremes per kind whatever its channel count: n = 3, m = 2.
    {
        Bytes b;
        // Code, count, 28 extremes, time reference and the two list lengths make 4 + 4 + 112 + 4 +
        // 4 + 4 = 132 bytes; three frequencies add 12 and two angles 8. The extremes take 14
        // places per kind although the file has three channels, so the lists after them are found
        // only if the reader skips the full 28.
        b.i32(FileCode::BLB_V1).i32(2);
        for (int i = 0; i < 14; ++i) b.f32(200.0f + i);
        for (int i = 0; i < 14; ++i) b.f32(300.0f + i);
        b.i32(1).i32(3).f32(22.2f).f32(23.0f).f32(31.4f).i32(2).f32(30.0f).f32(15.0f);
        for (int k = 0; k < 2; ++k) {
            // The flag byte 5 is binary 101: bit 0 is the rain flag and the bits above it hold 2.
            // The nine floats are three channels times the two angles plus one more value per
            // channel.
            b.i32(TimeOf(k)).u8(5);
            for (int v = 0; v < 9; ++v) b.f32(static_cast<float>(v + k));
        }
        WriteFileBytes(path, b.data);
        BLB_File_Info info;
        ASSERT_TRUE(store.open_BLB_file(path, &info));
        EXPECT_EQ(info.Geometry.HeaderSize, 132 + 12 + 8);
        EXPECT_EQ(info.Geometry.RecordSize, 5 + 4 * 3 * 3);
        EXPECT_EQ(info.ChannelCount, 3);
        EXPECT_FLOAT_EQ(info.Minima[13], 213.0f);
        EXPECT_FLOAT_EQ(info.Maxima[0], 300.0f);
        EXPECT_FLOAT_EQ(info.Angles[1], 15.0f);
        EXPECT_EQ(info.TimeReference, 1);
        Record_Table<BLB_Record> records;
        // Reads the second record alone, so a wrong record size would show. Its last value is v +
        // k = 8 + 1 = 9.
        ASSERT_TRUE(store.read_BLB_records(path, info, 1, 1, records));
        EXPECT_EQ(records[0].Flag & 1, 1);   // rain
        EXPECT_EQ(records[0].Flag >> 1, 2);  // averaged over both quadrants
        EXPECT_FLOAT_EQ(records[0].Values[8], 9.0f);
    }
    // Surface sensors without the configuration byte: three pairs, H = 36, R = 17.
    {
        Bytes b;
        // Eight 4-byte fields and the time reference give the 36-byte header; there is no
        // configuration byte to say which quantities follow. A record is 4 + 1 + 3 * 4 = 17 bytes.
        b.i32(FileCode::MET_V1).i32(3).f32(990).f32(1010).f32(270).f32(290).f32(40).f32(90).i32(0);
        for (int k = 0; k < 3; ++k) b.i32(TimeOf(k)).u8(0).f32(1000.0f + k).f32(280).f32(50);
        WriteFileBytes(path, b.data);
        ASSERT_EQ(b.data.size(), 36u + 3 * 17);
        MET_File_Info info;
        ASSERT_TRUE(store.open_MET_file(path, &info));
        EXPECT_EQ(info.QuantityCount, 3);
        EXPECT_FLOAT_EQ(info.PressureMax, 1010.0f);
        EXPECT_FLOAT_EQ(info.HumidityMin, 40.0f);
        EXPECT_EQ(info.TimeSpan, TimeOf(2) - TimeOf(0));
        Record_Table<MET_Record> records;
        ASSERT_TRUE(store.read_MET_records(path, info, 0, 3, records));
        EXPECT_FLOAT_EQ(records[2].Values[0], 1002.0f);
        // The fourth value slot has no data in a file of three quantities and is read as NaN, so
        // it cannot be mistaken for a measurement of zero.
        EXPECT_TRUE(std::isnan(records[2].Values[3]));
    }
    // Infrared file of one channel without wavelengths or pointing: R = 9, shown at 10.5 µm.
    {
        Bytes b;
        // The whole file in one go: a 20-byte header, then a single record of time, flag and one
        // temperature, 4 + 1 + 4 = 9 bytes.
        b.i32(FileCode::IRT_V1).i32(1).f32(-30).f32(-10).i32(0).i32(TimeOf(0)).u8(1).f32(-12.5f);
        WriteFileBytes(path, b.data);
        IRT_File_Info info;
        ASSERT_TRUE(store.open_IRT_file(path, &info));
        EXPECT_EQ(info.Geometry.HeaderSize, 20);
        EXPECT_EQ(info.Geometry.RecordSize, 9);
        EXPECT_EQ(info.IRChannelCount, 1);
        // The file holds no wavelength, so the reader supplies this one, and the missing pointing
        // becomes NaN below. With a single record, the first and last times coincide and the span
        // is 0.
        EXPECT_FLOAT_EQ(info.IRWavelengths[0], 10.5f);
        EXPECT_EQ(store.IRTFileCode, FileCode::IRT_V1);
        EXPECT_EQ(info.TimeSpan, 0);
        Record_Table<IRT_Record> records;
        ASSERT_TRUE(store.read_IRT_records(path, info, 0, 1, records));
        EXPECT_FLOAT_EQ(records[0].IR[0], -12.5f);
        EXPECT_TRUE(std::isnan(records[0].Pointing));
    }
    // Level 0 without IR channel count and wavelengths: p = 1, H = 32 + 12n.
    {
        Bytes b;
        // Six integers and the two floats 7 and 50 make the fixed 32 bytes. The 12n are three
        // lists of n floats, here frequencies, 0.9 and 0.8, and then the DelT values 1.5 and 2.5.
        b.i32(FileCode::LV0_V1).i32(1).i32(3).i32(0).i32(1).i32(2).f32(22.24f).f32(31.4f);
        b.f32(7.0f).f32(50.0f).f32(0.9f).f32(0.8f).f32(1.5f).f32(2.5f);
        b.i32(TimeOf(0)).f32(0.25f).f32(0.5f).f32(90).f32(0).f32(293).i32(7);
        for (int v = 0; v < 6; ++v) b.f32(static_cast<float>(v));
        b.f32(290).f32(1000).f32(60).f32(-30);
        WriteFileBytes(path, b.data);
        // Header 32 + 24 for two channels, then one record of 36 + 32 = 68 bytes.
        ASSERT_EQ(b.data.size(), 32u + 24 + 36 + 32);
        LV0_File_Info info;
        ASSERT_TRUE(store.open_LV0_file(path, &info));
        EXPECT_EQ(info.IRChannelCount, 1);
        EXPECT_FLOAT_EQ(info.DelT[1], 2.5f);
        Record_Table<LV0_Record> records;
        ASSERT_TRUE(store.read_LV0_records(path, info, 0, 1, records));
        EXPECT_EQ(records[0].Status1, 7);
        // The last float of the record. It lands in the right place only if the reader assumes one
        // infrared channel, since the header does not give that count.
        EXPECT_FLOAT_EQ(records[0].IRTemperatures[0], -30.0f);
    }
}

// A spectral-line file as the conversion derives it from a BRT file: WVL with the channels at
// 22.24, 23.04 and 31.4 GHz, OLC with those at 51.26 and 58.0 GHz.
std::string Spectral_Line_File(std::int32_t code, const std::vector<float>& freq, int records) {
    // The extremes 270.5 and 295 are written as fixed numbers and do not match the record values,
    // which start at 280. A reader that computed them from the records would therefore be noticed.
    Bytes b;
    b.i32(code).i32(records).f32(270.5f).f32(295.0f).i32(1).i32(static_cast<std::int32_t>(freq.size()));
    for (float f : freq) b.f32(f);
    for (int k = 0; k < records; ++k) {
        b.i32(TimeOf(k)).u8(FlagOf(k));
        // Channel j of record k holds 280 + j + k, so a value names both its channel and its
        // record: 284 in a three-channel file of three records is the last channel of the last
        // record.
        for (std::size_t j = 0; j < freq.size(); ++j) b.f32(280.0f + j + k);
        b.f32(PointingOf(k));
    }
    return b.data;
}

// Runs both line file types with one and with three records, since a single record has no interval
// between samples from which an axis could be derived.
TEST_F(RadiometricFiles, SpectralLineFilesDateTheirFirstSampleAsTheirViewersDo) {
    const std::string dir = testsupport::FreshDir("lines");
    Files store;
    // The expected sizes follow from the channel count n: header 24 + 4n and record 4 + 1 + 4n +
    // 4. Three channels give 36 and 21, two give 32 and 17.
    const struct {
        std::int32_t code;
        std::vector<float> freq;
        std::int64_t h, r;
        bool olc;
    } cases[] = {
        {FileCode::WVL, {22.24f, 23.04f, 31.4f}, 36, 21, false},
        {FileCode::OLC, {51.26f, 58.0f}, 32, 17, true},
    };
    for (const auto& c : cases) {
        for (int n : {1, 3}) {
            SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(n));
            const std::string path = dir + (c.olc ? "a.OLC" : "a.WVL");
            WriteFileBytes(path, Spectral_Line_File(c.code, c.freq, n));
            BRT_File_Info info;
            ASSERT_TRUE(c.olc ? store.test_for_O2L_file(path) : store.test_for_WVL_file(path));
            // The two type tests have to exclude each other, as the layouts are alike and the code
            // is what tells them apart.
            EXPECT_FALSE(c.olc ? store.test_for_WVL_file(path) : store.test_for_O2L_file(path));
            ASSERT_TRUE(c.olc ? store.open_O2L_file(path, &info) : store.open_WVL_file(path, &info));
            EXPECT_EQ(info.Geometry.HeaderSize, c.h);
            EXPECT_EQ(info.Geometry.RecordSize, c.r);
            // Opening also records the header size in the Files object, under the index of the
            // viewer type, and that copy has to agree with the geometry returned in info.
            EXPECT_EQ(store.HeaderSize[c.olc ? VFT_O2L : VFT_WVL], c.h);
            const Sample_Time origin = OriginOf(n, 30);
            ExpectTimeExtent(info, n, origin);
            // Both viewers start their axis at the origin; only the WVL viewer dates it.
            EXPECT_EQ(info.FirstDate, Sample_Time_To_Date(c.olc ? TimeOf(0) : origin));
            EXPECT_FLOAT_EQ(info.Minimum, 270.5f);
            EXPECT_FLOAT_EQ(info.Maximum, 295.0f);
            EXPECT_EQ(info.ChannelCount, static_cast<std::int32_t>(c.freq.size()));
            Record_Table<BRT_Record> records;
            // Takes the last record, where an error in header or record size has added up the
            // most.
            ASSERT_TRUE(store.read_BRT_records(path, info, n - 1, 1, records));
            EXPECT_FLOAT_EQ(records[0].Values.back(), 280.0f + c.freq.size() - 1 + n - 1);
            EXPECT_TRUE(Same(records[0].Pointing, PointingOf(n - 1)));
        }
    }
}

TEST_F(RadiometricFiles, TheSpectrumFlagFollowsTheNameNotTheCode) {
    const std::string dir = testsupport::FreshDir("names");
    Files store;
    const struct {
        const char* name;
        std::int32_t code;
        std::uint8_t flag;
    } cases[] = {{"a.SPC", FileCode::BRT, 1}, {"b.BRT", FileCode::SPC, 0}, {"c.spc", FileCode::SPC, 1}};
    for (const auto& c : cases) {
        // Eight bytes, a code and a count of zero, are enough here: the type test accepts the file
        // although it has no records, which the open methods refuse.
        WriteFileBytes(dir + c.name, Bytes().i32(c.code).i32(0).data);
        // Starts at 7, which is neither answer, so a call that left the flag untouched would fail.
        std::uint8_t flag = 7;
        EXPECT_TRUE(store.test_for_BRT_file(dir + c.name, &flag)) << c.name;
        EXPECT_EQ(flag, c.flag) << c.name;
    }
}

// The header word carries one bit per data group at the low end and the model code from bit 8 up.
// The selected group is kept if the file has it; otherwise the first group present is taken, and
// with no group at all the selection stays.
TEST_F(RadiometricFiles, TheHousekeepingViewerSelectsAGroupTheFileHas) {
    const std::string path = testsupport::FreshDir("hkd") + "a.HKD";
    Files store;
    // For 0x0306 the low bits 0000 0110 mean groups 1 and 2, and the bits above give model 3;
    // group 0 is not there, so the selection moves to 1. In 0x000C and 0x0020 the model bits are
    // zero, and the reader reports model 3 for them.
    const struct {
        std::int32_t word;
        std::int32_t selected, expectedSelection, model;
        std::int64_t r;
    } cases[] = {
        {0x0306, 0, 1, 3, 29},  // no GPS: the temperatures are the first group the file has
        {0x000C, 1, 2, 3, 17},  // stabilities and flash memory: the stabilities
        {0x013F, 5, 5, 1, 49},  // the selected group is there: it stays
        {0x0200, 4, 4, 2, 5},   // no group at all: the selection stays
        {0x0020, 0, 5, 3, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        Bytes b;
        b.i32(FileCode::HKD).i32(1).i32(0).i32(c.word).i32(TimeOf(0)).u8(1);
        // Time and flag already take 5 bytes of the record, and zeros fill the rest. The length
        // has to be exact, or the open would refuse the file for its size before it looked at the
        // groups.
        b.data.append(static_cast<std::size_t>(c.r - 5), '\0');
        WriteFileBytes(path, b.data);
        HKD_File_Info info;
        // SelectedGroup goes in as well as out: open_HKD_file starts from the viewer's current
        // choice, so it is set before the call.
        info.SelectedGroup = c.selected;
        ASSERT_TRUE(store.open_HKD_file(path, &info));
        EXPECT_EQ(info.Geometry.RecordSize, c.r);
        EXPECT_EQ(info.ModelCode, c.model);
        EXPECT_EQ(info.SelectedGroup, c.expectedSelection);
        for (int g = 0; g < HKD_Groups; ++g) EXPECT_EQ(info.GroupEnabled[g], (c.word & (1 << g)) != 0) << g;
    }
}

// Follows an Allan file from refusal to growth: a batch without a file, creation, three full
// batches and a partial one, then an empty one. Unlike the other writers tested here,
// store_ALN_temporary needs create_ALN_temporary to have made the file first.
TEST_F(RadiometricFiles, AllanFilesAreAppendedToAndNeverCreatedByTheWriter) {
    Files store;
    const std::vector<float> freq = Frequencies(14);
    std::vector<Sample_Time> times(BRT_Row);
    std::vector<float> values(15 * BRT_Row), ambient(BRT_Row);
    int taken = 0;
    // Fills the first count places of the buffers with the next samples. taken runs on across
    // calls, so consecutive batches form one series; count must not exceed BRT_Row, or a channel's
    // values would run into the next row.
    auto fill = [&](int count) {
        for (int i = 0; i < count; ++i, ++taken) {
            times[i] = TimeOf(taken);
            for (int j = 0; j < 14; ++j) values[j * BRT_Row + i] = ValueOf(taken, j);
            ambient[i] = 290.0f + 0.01f * taken;
        }
    };
    // Filled in once, before the first fill, while the checks below expect the values of each
    // later refill. The buffers behind it therefore have to stay where they are: refill them in
    // place, without resizing or replacing them.
    ALN_Samples s;
    s.Channel_Count = 14;
    s.Sample_Times = times;
    s.Values = values;
    s.ALN_Values = ambient;

    fill(30);
    // The last index is passed by value here, unlike with the other writers, so 29 means 30
    // samples and nothing is reset for the caller.
    store.store_ALN_temporary(29, s);
    EXPECT_FALSE(plat::fs::FileExists(temp + "ALN.TMP"));
    EXPECT_TRUE(filetest::Contains(filetest::ReadLog(),
                                   "Not stored: a batch of 30 samples, because the Allan "
                                   "run's ALN.TMP is not there"));

    ASSERT_TRUE(store.create_ALN_temporary(freq, 1, "ORLENTA-9"));
    // The first 30 samples were refused and are not in the file. Counting starts again so that
    // record k of the file holds sample k.
    taken = 0;
    for (int full = 0; full < 3; ++full) {
        fill(30);
        store.store_ALN_temporary(29, s);
    }
    fill(5);
    store.store_ALN_temporary(4, s);
    const std::string before = ReadFileBytes(temp + "ALN.TMP");
    // An index of -1 means an empty buffer, and the file has to stay as it is, header included.
    store.store_ALN_temporary(-1, s);
    EXPECT_EQ(ReadFileBytes(temp + "ALN.TMP"), before);
    // Three batches of 30 and one of 5 make 95 records. Each takes 4 bytes of time, 14 channels
    // and the ambient value: 4 + 56 + 4 = 64.
    EXPECT_EQ(before.size(), 83u + 95 * 64);
    // The record count follows the 4-byte code, and it has to hold the total of all four batches
    // and not the size of the last.
    EXPECT_EQ(before.substr(4, 4), Bytes().i32(95).data);

    ALN_File_Info info;
    ASSERT_TRUE(store.open_ALN_file(temp + "ALN.TMP", &info));
    EXPECT_EQ(info.Geometry.HeaderSize, 83);
    EXPECT_EQ(info.Geometry.RecordSize, 64);
    EXPECT_EQ(info.Target, 1);
    EXPECT_EQ(info.RadiometerName, "ORLENTA-9");
    Record_Table<ALN_Record> records;
    // The last five records, 90 to 94, so records[4] is sample 94, the final one of the partial
    // batch.
    ASSERT_TRUE(store.read_ALN_records(temp + "ALN.TMP", info, 90, 5, records));
    EXPECT_EQ(records[4].Time, TimeOf(94));
    EXPECT_TRUE(Same(records[4].Values[13], ValueOf(94, 13)));
    EXPECT_FLOAT_EQ(records[4].Ambient, 290.0f + 0.01f * 94);
}

// A damaged Allan file whose radiometer name declares 1828716565 bytes: each batch is refused
// from what the file holds, before anything is allocated for the header, and the log says so.
TEST_F(RadiometricFiles, AnAllanFileWithADamagedHeaderTakesNoBatchAndTheLogSaysWhy) {
    const std::string damaged = ReadFileBytes(ORLENTA_FIXTURE_DIR "F08-ALN.TMP");
    WriteFileBytes(temp + "ALN.TMP", damaged);
    // The batch itself is well formed, with four channels and full buffers, so the refusal can
    // come only from the file's header.
    std::vector<Sample_Time> times(BRT_Row, TimeOf(0));
    std::vector<float> values(4 * BRT_Row, 250.0f), ambient(BRT_Row, 290.0f);
    ALN_Samples s;
    s.Channel_Count = 4;
    s.Sample_Times = times;
    s.Values = values;
    s.ALN_Values = ambient;
    Files store;
    // Two batches, because each loss has to be reported: the second refusal must not be swallowed
    // as a repeat of the first.
    for (int batch = 0; batch < 2; ++batch) store.store_ALN_temporary(9, s);
    // The refused batches leave the damaged file as it was, byte for byte, without a new count or
    // appended records.
    EXPECT_EQ(ReadFileBytes(temp + "ALN.TMP"), damaged);
    const std::string reason =
        "Not stored: a batch of 10 samples, because the header of ALN.TMP declares more than the file or a "
        "radiometer's name can hold";
    int logged = 0;
    for (const std::string& entry : filetest::LogEntries()) logged += filetest::Contains(entry, reason);
    EXPECT_EQ(logged, 2);
    ALN_File_Info info;
    EXPECT_FALSE(store.open_ALN_file(temp + "ALN.TMP", &info));
}

// ---- Bad input

// A well-formed file of each readable type, and how to read it.
struct Readable {
    const char* type;
    std::string bytes;
    // Opens the file and returns the status instead of the plain bool, so that a test can check
    // why a file was refused.
    std::function<DataFileStatus(Files&, const std::string&)> open;
};

// Wraps one of the open methods, each with its own info type, in a common signature. Info is
// deduced from the method pointer, so Opener(&Files::open_BRT_file) needs no template argument.
// Each call also checks what the readers have in common: the result is true exactly when the
// status is Ok.
template <class Info>
std::function<DataFileStatus(Files&, const std::string&)> Opener(bool (Files::*open)(const std::string&,
                                                                                     Info*)) {
    return [open](Files& store, const std::string& path) {
        Info info;
        // Set to 1 beforehand so that the check below can tell a cleared indicator from one that
        // was left alone.
        info.DisplayInitialised = 1;
        const bool ok = (store.*open)(path, &info);
        EXPECT_EQ(ok, info.Status == DataFileStatus::Ok);
        // A refused file clears the viewer's indicator; a missing one touches nothing.
        if (!ok) {
            EXPECT_EQ(info.DisplayInitialised, info.Status == DataFileStatus::Missing ? 1 : 0);
        }
        return info.Status;
    };
}

// Writes a file of each writable type through its writer (3 samples) and returns its bytes.
std::string Written(Model& model, const std::string& temp) {
    // Empties TEMP on each call, so a caller has to finish with the files there before asking for
    // the next type. The three samples are relied on elsewhere: the last record of the result
    // starts at H + 2 * R.
    testsupport::FreshDir("TEMP");
    Files store;
    model.Store(store, 0, 3);
    return ReadFileBytes(temp + Temporary_Name_Of(model.Type()));
}

// One valid file of three records per type. Seven come from the real writers; the two
// spectral-line types have no model here and are built by Spectral_Line_File.
std::vector<Readable> Readables(const std::string& temp) {
    BrightnessModel brt(DataFileType::BRT, 3);
    ScanModel blb;
    MeteoModel met(3);
    InfraredModel irt(2);
    // The low six bits are all set, so the housekeeping record has its full set of groups and is
    // at its longest.
    HousekeepingModel hkd(DataFileType::HKD, 0x033F);
    Level0Model lv0(1);
    TrackingModel trk;
    std::vector<Readable> r;
    r.push_back({"BRT", Written(brt, temp), Opener(&Files::open_BRT_file)});
    r.push_back({"BLB", Written(blb, temp), Opener(&Files::open_BLB_file)});
    r.push_back({"MET", Written(met, temp), Opener(&Files::open_MET_file)});
    r.push_back({"IRT", Written(irt, temp), Opener(&Files::open_IRT_file)});
    r.push_back({"HKD", Written(hkd, temp), Opener(&Files::open_HKD_file)});
    r.push_back({"LV0", Written(lv0, temp), Opener(&Files::open_LV0_file)});
    r.push_back({"TRK", Written(trk, temp), Opener(&Files::open_TRK_file)});
    r.push_back(
        {"WVL", Spectral_Line_File(FileCode::WVL, {22.24f, 23.04f}, 3), Opener(&Files::open_WVL_file)});
    r.push_back({"OLC", Spectral_Line_File(FileCode::OLC, {51.26f}, 3), Opener(&Files::open_O2L_file)});
    return r;
}

// Damages each valid file in eight ways and checks both the status and that the file on disk is
// unchanged. It also fixes the order of the checks: a count of 0 or -1 gives NoRecords although
// the records are still there and the length would not match either.
TEST_F(RadiometricFiles, ABadFileGetsItsOwnRefusalAndNothingIsReadBeyondIt) {
    const std::string path = testsupport::FreshDir("bad") + "f.DAT";
    Files store;
    for (const Readable& r : Readables(temp)) {
        SCOPED_TRACE(r.type);
        const std::string& good = r.bytes;
        ASSERT_EQ(r.open(store, path + ".none"), DataFileStatus::Missing);
        // The code takes bytes 0 to 3 and the count bytes 4 to 7 in each of these types, so the
        // same edits work for all of them. A cut to 13 bytes leaves code and count intact but ends
        // within the fixed part of the header. The count 0x7FFFFFFF multiplied by a record size
        // exceeds 32 bits and still has to come out as a length mismatch.
        const Fixture cases[] = {
            {"truncated by one byte", good.substr(0, good.size() - 1)},
            {"one byte too long", good + "x"},
            {"no records", good.substr(0, 4) + Bytes().i32(0).data + good.substr(8)},
            {"negative count", good.substr(0, 4) + Bytes().i32(-1).data + good.substr(8)},
            {"count beyond the file", good.substr(0, 4) + Bytes().i32(0x7FFFFFFF).data + good.substr(8)},
            {"wrong code", Bytes().i32(FileCode::TPB).data + good.substr(4)},
            {"only the code", good.substr(0, 4)},
            {"cut inside the header", good.substr(0, 13)},
        };
        // Paired with cases by position, so a new case needs its status at the same index.
        const DataFileStatus expected[] = {
            DataFileStatus::LengthMismatch, DataFileStatus::LengthMismatch, DataFileStatus::NoRecords,
            DataFileStatus::NoRecords,      DataFileStatus::LengthMismatch, DataFileStatus::UnknownCode,
            DataFileStatus::TooShort,       DataFileStatus::TooShort,
        };
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].what);
            WriteFileBytes(path, cases[i].bytes);
            EXPECT_EQ(r.open(store, path), expected[i]);
            EXPECT_EQ(ReadFileBytes(path), cases[i].bytes);
        }
        // The same Files object has just refused eight files, and the valid one must still open: a
        // refusal may not leave anything behind that affects the next open.
        WriteFileBytes(path, good);
        EXPECT_EQ(r.open(store, path), DataFileStatus::Ok);
    }
    // Refusals by the readers reach the caller through the status and are not logged, unlike a
    // batch refused by a writer.
    EXPECT_FALSE(plat::fs::FileExists(filetest::LogPath()));
}

// Tests the limits from both sides: 200 channels, 20 angles and 3 infrared channels are accepted,
// and one more of each is refused with CountTooLarge, although the file's length agrees with its
// header.
TEST_F(RadiometricFiles, CountsBeyondTheReadersArraysAreRefused) {
    const std::string path = testsupport::FreshDir("counts") + "f.DAT";
    Files store;
    // A header count and as many list entries as it announces, records included, so that only
    // the count's size is wrong.
    auto brt = [](std::int32_t n) {
        // After the four integers come n frequencies, n minima and n maxima, which is 12n, and
        // then one record of 9 + 4n bytes. For 200 channels that is 2400 + 809 = 3209 zero bytes.
        Bytes b;
        b.i32(FileCode::SPC).i32(1).i32(1).i32(n);
        b.data.append(static_cast<std::size_t>(12 * n + 9 + 4 * n), '\0');
        return b.data;
    };
    auto blb = [](std::int32_t n, std::int32_t m) {
        // Built in two parts, because the angle count m stands after the frequencies. Up to it
        // there are 2n extremes, the time reference and n frequencies; after it, m angles and one
        // record of 5 + 4n(m + 1) bytes.
        Bytes b;
        b.i32(FileCode::BLB).i32(1).i32(n);
        b.data.append(static_cast<std::size_t>(8 * n + 4 + 4 * n), '\0');
        b.i32(m);
        b.data.append(static_cast<std::size_t>(4 * m + 5 + 4 * n * (m + 1)), '\0');
        return b.data;
    };
    auto irt = [](std::int32_t p) {
        // p wavelengths and then one record of time, flag, p temperatures and pointing: 4p + 9 +
        // 4p bytes, which is 33 for three channels.
        Bytes b;
        b.i32(FileCode::IRT).i32(1).f32(0).f32(0).i32(0).i32(p);
        b.data.append(static_cast<std::size_t>(4 * p + 9 + 4 * p), '\0');
        return b.data;
    };
    // The huge count is refused for its size although the file is far too short for it, so the
    // limit is tested before the length. A count of -2 is not above the limit and ends as a length
    // mismatch.
    const struct {
        const char* what;
        std::string bytes;
        DataFileStatus status;
        std::function<DataFileStatus(Files&, const std::string&)> open;
    } cases[] = {
        {"spectrum file of 200 channels", brt(200), DataFileStatus::Ok, Opener(&Files::open_BRT_file)},
        {"201 channels", brt(201), DataFileStatus::CountTooLarge, Opener(&Files::open_BRT_file)},
        {"huge channel count",
         Bytes().i32(FileCode::SPC).i32(1).i32(1).i32(0x7FFFFFFF).data + std::string(48, '\0'),
         DataFileStatus::CountTooLarge, Opener(&Files::open_BRT_file)},
        {"negative channel count",
         Bytes().i32(FileCode::BRT).i32(1).i32(0).i32(-2).data + std::string(40, '\0'),
         DataFileStatus::LengthMismatch, Opener(&Files::open_BRT_file)},
        {"20 scan angles", blb(2, 20), DataFileStatus::Ok, Opener(&Files::open_BLB_file)},
        {"21 scan angles", blb(2, 21), DataFileStatus::CountTooLarge, Opener(&Files::open_BLB_file)},
        {"201 scan channels", blb(201, 1), DataFileStatus::CountTooLarge, Opener(&Files::open_BLB_file)},
        {"3 IR channels", irt(3), DataFileStatus::Ok, Opener(&Files::open_IRT_file)},
        {"4 IR channels", irt(4), DataFileStatus::CountTooLarge, Opener(&Files::open_IRT_file)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(path, c.bytes);
        EXPECT_EQ(c.open(store, path), c.status);
    }
}

// Found by fuzzing: the time span of a tracking file whose first and last times lie more than
// 32 bits apart overflowed; it is taken as the other readers take it.
TEST_F(RadiometricFiles, SampleTimesFarApartGiveATimeSpanAndNoFault) {
    Files store;
    BrightnessModel brt(DataFileType::BRT, 3);
    TrackingModel trk;
    const struct {
        // A reference, because Model is used through its derived classes; brt and trk above
        // therefore have to outlive the table.
        Model& model;
        std::int64_t timeOffset;  // of the time inside a record
        std::function<bool(const std::string&, Data_File_Info&)> open;
    } cases[] = {
        {brt, 0,
         [&](const std::string& p, Data_File_Info& i) {
             BRT_File_Info info;
             const bool ok = store.open_BRT_file(p, &info);
             // Copies just the common Data_File_Info part of the typed info, which is enough here
             // since the checks read only the times.
             i = info;
             return ok;
         }},
        {trk, 3,
         [&](const std::string& p, Data_File_Info& i) {
             TRK_File_Info info;
             const bool ok = store.open_TRK_file(p, &info);
             i = info;
             return ok;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model.Name());
        std::string bytes = Written(c.model, temp);
        // Written stores three records, so the last one starts two record sizes after the header.
        // The offset then leads to the time, which in a tracking record comes after 3 other bytes.
        const std::int64_t last = c.model.H() + 2 * c.model.R() + c.timeOffset;
        bytes.replace(static_cast<std::size_t>(c.model.H() + c.timeOffset), 4, Bytes().i32(-2059292181).data);
        bytes.replace(static_cast<std::size_t>(last), 4, Bytes().i32(760000025).data);
        const std::string path = temp + "FAR." + c.model.Name();
        WriteFileBytes(path, bytes);
        Data_File_Info info;
        ASSERT_TRUE(c.open(path, info));
        EXPECT_EQ(info.LastTime, 760000025);
        // The difference is formed in 64 bits and then cut to 32, because it does not fit an
        // int32. From -2059292181 to 760000025 it is 2819292206, which wraps to 2819292206 -
        // 4294967296 = -1475675090. In 32-bit signed arithmetic the subtraction itself would be
        // undefined behaviour.
        EXPECT_EQ(info.TimeSpan, static_cast<std::int32_t>(760000025LL - info.FirstTime));
    }
}

// Tries ranges at and beyond the end of a four-record file. Record 3 alone is the last valid one;
// 3 and 4 together are refused as a whole, without handing out the record that does exist.
TEST_F(RadiometricFiles, ARecordReaderReadsOnlyRecordsTheFileHolds) {
    Files store;
    BrightnessModel model(DataFileType::BRT, 14);
    model.Store(store, 0, 4);
    const std::string path = temp + "BRT.TMP";
    BRT_File_Info info;
    ASSERT_TRUE(store.open_BRT_file(path, &info));
    Record_Table<BRT_Record> records;
    EXPECT_TRUE(store.read_BRT_records(path, info, 3, 1, records));
    EXPECT_EQ(records.size(), 1u);
    EXPECT_FALSE(store.read_BRT_records(path, info, 3, 2, records));
    EXPECT_TRUE(records.empty());
    EXPECT_FALSE(store.read_BRT_records(path, info, -1, 1, records));
    // First index plus count exceeds the 64-bit range here. A plain check of first + count against
    // the number of records would overflow and could let the range through.
    EXPECT_FALSE(store.read_BRT_records(path, info, 0x7FFFFFFFFFFFFFF0, 0x7FFFFFFFFFFFFFF0, records));
    // A file cut after its header was read.
    const std::string bytes = ReadFileBytes(path);
    // info still says four records, but the last one has lost 3 bytes. The reader has to notice
    // this from the file itself, and the three whole records before it remain readable.
    WriteFileBytes(path, bytes.substr(0, bytes.size() - 3));
    EXPECT_FALSE(store.read_BRT_records(path, info, 0, 4, records));
    EXPECT_TRUE(store.read_BRT_records(path, info, 0, 3, records));
}

// The records are decoded a block at a time in the file's own layout: a layout that is not the
// one the header's channel count gives (a header read from another file, a damaged size) is still
// refused as a whole, and the table the read went into is left empty.
TEST_F(RadiometricFiles, ARecordReaderRefusesRecordsNotOfTheHeadersLayout) {
    Files store;
    BrightnessModel model(DataFileType::BRT, 14);
    model.Store(store, 0, 4);
    const std::string path = temp + "BRT.TMP";
    BRT_File_Info info;
    ASSERT_TRUE(store.open_BRT_file(path, &info));
    // A record of 14 channels has 4 + 1 + 56 + 4 = 65 bytes. The first two cases change the
    // channel count under the correct size, where 13 would need 61 and 15 would need 69; the next
    // two change the size under the correct count, and the last two set one of them to zero.
    const struct {
        std::int32_t channels;
        std::int64_t recordSize;
    } cases[] = {{13, info.Geometry.RecordSize},     {15, info.Geometry.RecordSize},
                 {14, info.Geometry.RecordSize + 1}, {14, info.Geometry.RecordSize - 4},
                 {0, info.Geometry.RecordSize},      {14, 0}};
    for (const auto& c : cases) {
        Record_Table<BRT_Record> records;
        // Fills the table with a valid read first. Without it, the checks for an empty table would
        // pass even if a refused read left old records in place.
        ASSERT_TRUE(store.read_BRT_records(path, info, 0, 4, records));
        // Changes a copy, so that each case starts from the correct header and has one field
        // wrong.
        BRT_File_Info damaged = info;
        damaged.ChannelCount = c.channels;
        damaged.Geometry.RecordSize = c.recordSize;
        EXPECT_FALSE(store.read_BRT_records(path, damaged, 0, 2, records))
            << c.channels << " " << c.recordSize;
        EXPECT_TRUE(records.empty());
        EXPECT_TRUE(records.Values().empty());
    }
}

// A viewer reads one range after another into the same table: each read leaves exactly its own
// records, through every block of a long range, and a moved table keeps its values.
TEST_F(RadiometricFiles, ATableReadIntoAgainHoldsExactlyTheRecordsOfEachRead) {
    Files store;
    // 200 channels: a few hundred records fill a read block, so the day spans several blocks.
    constexpr int Channels = 200;
    constexpr int Count = 1000;
    BrightnessModel model(DataFileType::BRT, Channels);
    const std::string path = temp + "BRT.TMP";
    // Written straight from the model's bytes, as store_BRT_temporary does not take 200 channels.
    // A record has 4 + 1 + 800 + 4 = 809 bytes, so the 1000 records come to 809000.
    WriteFileBytes(path, model.Expected(Count));
    BRT_File_Info info;
    ASSERT_TRUE(store.open_BRT_file(path, &info));
    // Compares a table with the model through both views it offers: per record, and as one flat
    // array in which channel j of record i is at i * Channels + j. An ASSERT that fails here
    // leaves the lambda and not the test, so later calls still run.
    const auto expect = [&](const Record_Table<BRT_Record>& records, int first, int count) {
        ASSERT_EQ(records.size(), static_cast<std::size_t>(count));
        ASSERT_EQ(records.Stride(), static_cast<std::size_t>(Channels));
        ASSERT_EQ(records.Values().size(), static_cast<std::size_t>(count) * Channels);
        for (int i = 0; i < count; ++i) {
            const int k = first + i;
            SCOPED_TRACE("record " + std::to_string(k));
            EXPECT_EQ(records[i].Time, TimeOf(k));
            EXPECT_EQ(records[i].RainFlag, FlagOf(k));
            ASSERT_EQ(records[i].Values.size(), static_cast<std::size_t>(Channels));
            for (int j = 0; j < Channels; ++j) {
                // ASSERT stops at the first wrong value; with EXPECT, a shifted decode could
                // report hundreds of thousands of failures.
                ASSERT_TRUE(Same(records[i].Values[j], model.Tb(k, j))) << j;
                ASSERT_TRUE(Same(records.Values()[i * Channels + j], model.Tb(k, j))) << j;
            }
            EXPECT_TRUE(Same(records[i].Pointing, PointingOf(k)));
        }
    };
    Record_Table<BRT_Record> records;
    ASSERT_TRUE(store.read_BRT_records(path, info, 0, Count, records));
    expect(records, 0, Count);
    // A short read after a long one: sizes or values left over from the 1000 records would show in
    // the counts that expect checks.
    ASSERT_TRUE(store.read_BRT_records(path, info, 700, 3, records));
    expect(records, 700, 3);
    Record_Table<BRT_Record> moved = std::move(records);
    expect(moved, 700, 3);
    // Reads into the table that was just moved from, which has to work like a new one. The check
    // of moved afterwards shows that the two share no storage.
    ASSERT_TRUE(store.read_BRT_records(path, info, 1, Count - 1, records));
    expect(records, 1, Count - 1);
    expect(moved, 700, 3);
    // Records 1 to 1000 are asked for and the last is 999, so the read is refused and the long
    // range read before is dropped as well.
    EXPECT_FALSE(store.read_BRT_records(path, info, 1, Count, records));
    EXPECT_TRUE(records.empty());
    EXPECT_TRUE(records.Values().empty());
}

// A day's worth of records (more than 4 MB, which the table asks the system to keep in its large
// pages) is kept byte for byte like a small read, the table read into again and moved as well.
TEST_F(RadiometricFiles, ALargeTableKeepsTheFilesBytesThroughRereadsAndMoves) {
    Files store;
    constexpr int Channels = 200, Count = 6000;  // about 4.8 MB of records
    const Written_Brightness day(store, temp, Channels, Count);
    // Copies the table's bytes into a string, so the comparison does not depend on storage that a
    // later read replaces.
    const auto kept = [](const Record_Table<BRT_Record>& t) {
        return std::string(t.Layout().begin(), t.Layout().end());
    };
    Record_Table<BRT_Record> table;
    ASSERT_TRUE(store.read_BRT_records(day.path, day.info, 0, Count, table));
    // Compared with == inside EXPECT_TRUE: EXPECT_EQ would print both strings on failure, here
    // almost 5 MB each.
    EXPECT_TRUE(kept(table) == day.Records(0, Count));
    ASSERT_TRUE(store.read_BRT_records(day.path, day.info, 4000, 3, table));
    EXPECT_TRUE(kept(table) == day.Records(4000, 3));
    // Moves a table that went from 6000 records down to 3 and then reads a large range into the
    // old one. The new read may neither use nor release the memory that moved now owns, which the
    // check of records 4000 to 4002 confirms.
    const Record_Table<BRT_Record> moved = std::move(table);
    ASSERT_TRUE(store.read_BRT_records(day.path, day.info, 1, Count - 1, table));
    EXPECT_TRUE(kept(table) == day.Records(1, Count - 1));
    EXPECT_TRUE(kept(moved) == day.Records(4000, 3));
    ASSERT_EQ(table.size(), static_cast<std::size_t>(Count - 1));
    // The read began at record 1, so its 5999 records end with record 5999, the last of the file.
    EXPECT_EQ(table.back().Time, TimeOf(Count - 1));
    EXPECT_TRUE(Same(table.back().Values[Channels - 1], day.model.Tb(Count - 1, Channels - 1)));
}

// The records are kept as the file lays them out and decoded on first use: the kept bytes are
// the file's own, a table moved or read from several threads before that first use decodes them
// once into the values an eager decode gives, and a refused read keeps no bytes.
TEST_F(RadiometricFiles, RecordsKeptInTheFilesLayoutAreItsBytesAndDecodeOnFirstUse) {
    Files store;
    constexpr int Channels = 7, Count = 40, First = 5;
    const Written_Brightness day(store, temp, Channels, Count);
    const BrightnessModel& model = day.model;
    const std::string& path = day.path;
    const BRT_File_Info& info = day.info;
    const std::size_t r = day.R();

    Record_Table<BRT_Record> read;
    ASSERT_TRUE(store.read_BRT_records(path, info, First, Count - First, read));
    ASSERT_EQ(read.Record_Size(), r);
    // A view into the table's own storage, so it is compared here, before the table is moved.
    const std::span<const unsigned char> kept = read.Layout();
    ASSERT_EQ(kept.size(), (Count - First) * r);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), day.Records(First, Count - First));

    // Moved before a record has been looked at, so the bytes have to travel together with the fact
    // that they are not yet decoded.
    const Record_Table<BRT_Record> moved = std::move(read);
    std::vector<std::thread> readers;
    // One element per thread. The threads write to separate floats, so the table's decoding is the
    // one thing they share without a lock of their own.
    std::vector<float> sums(4, 0.0f);
    for (std::size_t t = 0; t < sums.size(); ++t)
        readers.emplace_back([&, t] {
            // The first access to a record triggers the decoding, and here four threads may arrive
            // at once through a const table. The table therefore has to do its own locking or
            // equivalent.
            for (const BRT_Record& rec : moved) sums[t] += rec.Values.back();
        });
    for (std::thread& t : readers) t.join();
    // Exact equality is right for floats here, as each thread adds the same values in the same
    // order. The last channel must have no NaN in this range, since a NaN sum is not equal even to
    // itself.
    for (float sum : sums) EXPECT_EQ(sum, sums[0]);
    ASSERT_EQ(moved.size(), static_cast<std::size_t>(Count - First));
    for (int i = 0; i < Count - First; ++i) {
        const int k = First + i;
        EXPECT_EQ(moved[i].Time, TimeOf(k));
        EXPECT_EQ(moved[i].RainFlag, FlagOf(k));
        for (int j = 0; j < Channels; ++j) {
            EXPECT_TRUE(Same(moved[i].Values[j], model.Tb(k, j))) << k << " " << j;
            EXPECT_TRUE(Same(moved.Values()[i * Channels + j], model.Tb(k, j))) << k << " " << j;
        }
        EXPECT_TRUE(Same(moved[i].Pointing, PointingOf(k)));
    }

    // Records 5 to 44 of a file with 40: refused, and the kept bytes and the record size have to
    // be cleared along with the records.
    EXPECT_FALSE(store.read_BRT_records(path, info, First, Count, read));
    EXPECT_TRUE(read.Layout().empty());
    EXPECT_EQ(read.Record_Size(), 0u);
    EXPECT_TRUE(read.empty());
}

// ---- Writer input that does not fit its buffers

TEST_F(RadiometricFiles, ABatchWhoseCountsDoNotFitItsBuffersIsNotWritten) {
    std::vector<Sample_Time> times(BRT_Row, T0);
    std::vector<std::uint8_t> flags(BRT_Row, 0);
    // Buffers big enough for 201 channels plus the pointing row. The case of 201 channels is then
    // refused for the limit itself and not for missing frequencies or values.
    std::vector<float> freq = Frequencies(201);
    std::vector<float> values(202 * BRT_Row, 280.0f);
    auto brt = [&](std::int32_t n) {
        BRT_Samples s;
        s.Channel_Count = n;
        s.Frequencies = freq;
        s.Sample_Times = times;
        s.Rain_Flags = flags;
        s.Values = values;
        return s;
    };
    // Room for ten tracking samples, so index 9 is the last that fits and index 10 has to be
    // refused.
    std::vector<float> att(10 * TRK_Attenuation_Row, 1.0f);
    std::vector<std::uint8_t> bytes10(10, 0);
    std::vector<Sample_Time> times10(10, T0);
    std::vector<float> floats10(10, 0.0f);
    auto trk = [&](std::int32_t n) {
        TRK_Samples s;
        s.Channel_Count = n;
        s.Frequencies = freq;
        // The fields share one buffer, which does no harm as the test looks at whether a file is
        // written and not at its contents.
        s.Types = s.Numbers = s.Rain_Flags = bytes10;
        s.Times = times10;
        s.Elevations = s.Azimuths = s.Wet_Delays = s.LWP = floats10;
        s.Attenuations = att;
        return s;
    };
    std::vector<std::uint8_t> raw(30 * 300, 0);
    // The raw records come ready laid out, so the writer has to compare their size with the one
    // its header implies. For 14 channels that is 36 + 16 * 14 = 260, the same rule as the 68
    // bytes for two channels in the older fixture. With a slave type set, the header calls for
    // further fields and 260 no longer fits.
    auto lv0 = [&](std::int32_t recordSize) {
        LV0_Samples s;
        s.Channel_Count = 14;
        s.Frequencies = s.Alpha = s.DelT = freq;
        s.IR_Channel_Count = 1;
        s.IR_Wavelengths = freq;
        s.Raw = raw;
        s.Raw_Record_Size = recordSize;
        return s;
    };
    const struct {
        const char* what;
        std::string tmp;
        // Index of the last sample, so the batch has last + 1 of them: an index of 30 is logged as
        // 31 samples.
        std::int32_t last;
        std::function<void(Files&, std::int32_t*)> store;
        bool written;
    } cases[] = {
        {"30 regular channels", "BRT.TMP", 29,
         [&](Files& f, std::int32_t* l) { f.store_BRT_temporary(l, brt(30)); }, true},
        {"31 regular channels", "BRT.TMP", 0,
         [&](Files& f, std::int32_t* l) { f.store_BRT_temporary(l, brt(31)); }, false},
        {"100 spectrum channels", "SPC.TMP", 0,
         [&](Files& f, std::int32_t* l) { f.store_SPC_temporary(l, brt(100)); }, true},
        {"199 spectrum channels", "SPC.TMP", 0,
         [&](Files& f, std::int32_t* l) { f.store_SPC_temporary(l, brt(199)); }, true},
        {"201 spectrum channels", "SPC.TMP", 0,
         [&](Files& f, std::int32_t* l) { f.store_SPC_temporary(l, brt(201)); }, false},
        {"negative channel count", "BRT.TMP", 0,
         [&](Files& f, std::int32_t* l) { f.store_BRT_temporary(l, brt(-1)); }, false},
        {"last index beyond the row", "BRT.TMP", 30,
         [&](Files& f, std::int32_t* l) { f.store_BRT_temporary(l, brt(14)); }, false},
        {"30 tracking channels", "TRK.TMP", 9,
         [&](Files& f, std::int32_t* l) { f.store_TRK_temporary(l, trk(30)); }, true},
        {"31 tracking channels", "TRK.TMP", 0,
         [&](Files& f, std::int32_t* l) { f.store_TRK_temporary(l, trk(31)); }, false},
        {"more tracking samples than buffered", "TRK.TMP", 10,
         [&](Files& f, std::int32_t* l) { f.store_TRK_temporary(l, trk(7)); }, false},
        {"level-0 records laid out without the slave's fields", "LV0.TMP", 0,
         [&](Files& f, std::int32_t* l) {
             LV0_Samples s = lv0(260);
             s.Slave_Type = 2;
             f.store_LV0_temporary(l, s);
         },
         false},
        {"level-0 records as the header says", "LV0.TMP", 29,
         [&](Files& f, std::int32_t* l) { f.store_LV0_temporary(l, lv0(260)); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the directory and the log are cleared for each case, as the checks below go by
        // whether the file and the log entry exist.
        testsupport::FreshDir("TEMP");
        plat::fs::DeleteFile(filetest::LogPath());
        Files store;
        std::int32_t last = c.last;
        c.store(store, &last);
        // The index is reset whether or not the batch was written: the buffer counts as empty
        // afterwards, and a refused batch is not offered again.
        EXPECT_EQ(last, -1);
        EXPECT_EQ(plat::fs::FileExists(temp + c.tmp), c.written);
        // A refused batch is never dropped unseen: its loss is logged.
        const std::string log = plat::fs::FileExists(filetest::LogPath()) ? filetest::ReadLog() : "";
        // Compares two booleans, so it fails in both directions: a refusal without a log entry,
        // and an entry for a batch that was written.
        EXPECT_EQ(filetest::Contains(log, "File: " + temp + c.tmp + "\r\nNot stored: a batch of " +
                                              std::to_string(c.last + 1) + " samples, because "),
                  !c.written)
            << log;
    }
    {
        Files store;
        std::int32_t last = 29;
        // Checks the full text for one refusal, including the reason with its numbers and the name
        // of the routine that the caller used.
        store.store_SPC_temporary(&last, brt(201));
        EXPECT_TRUE(filetest::Contains(filetest::ReadLog(),
                                       "Not stored: a batch of 30 samples, because its 201 channels are more "
                                       "than the 200 a file's running extremes hold\r\n"
                                       "Routine: Files --> Files::store_SPC_temporary"));
    }
    // Nothing buffered: nothing touched.
    Files store;
    // An index of -1 is no batch at all: it stays -1 and no file with an empty header appears.
    // TEMP was last cleared for a level-0 case, so a BRT.TMP there could come only from this call.
    std::int32_t last = -1;
    store.store_BRT_temporary(&last, brt(14));
    EXPECT_EQ(last, -1);
    EXPECT_FALSE(plat::fs::FileExists(temp + "BRT.TMP"));
}

// Announces three infrared channels and expects a valid file of two. The batch is reduced and not
// refused, unlike one with too many channels in the BRT, SPC or TRK writers.
TEST_F(RadiometricFiles, MoreInfraredChannelsThanTheBufferHoldsAreWrittenAsTwo) {
    Files store;
    std::vector<Sample_Time> times(IRT_Row, T0);
    std::vector<std::uint8_t> flags(IRT_Row, 0);
    std::vector<float> values(3 * IRT_Row, -20.0f), wavelengths{10.5f, 9.6f, 8.7f};
    IRT_Samples s;
    s.IR_Channel_Count = 3;
    s.IR_Wavelengths = wavelengths;
    s.Sample_Times = times;
    s.Flags = flags;
    s.Values = values;
    std::int32_t last = 0;
    store.store_IRT_temporary(&last, s);
    IRT_File_Info info;
    ASSERT_TRUE(store.open_IRT_file(temp + "IRT.TMP", &info));
    EXPECT_EQ(info.IRChannelCount, 2);
    // Time, flag, two temperatures and pointing: 4 + 1 + 8 + 4 = 17. Three channels would have
    // given 21, so the reduced count applies to the records as well as to the header.
    EXPECT_EQ(info.Geometry.RecordSize, 17);
}

}  // namespace
