// Models of the radiometric and sensor data files for the tests: known sample values, the live
// buffers each writer takes them from, the exact bytes each file must hold, and the read-back
// through the type's readers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "files/Files.h"
#include "support/TempDir.h"

namespace datafile_test {

using testsupport::Bytes;

// ---- Known sample values: sample k, channel (or field) c.

constexpr Sample_Time T0 = 760000000;
// Gives 760000000, 760000015 and 760000025 for k = 0, 1, 2. The longer first step matters to
// OriginOf, which repeats that step backwards: a reader that used a later interval would be 5 s
// off and fail.
inline Sample_Time TimeOf(int k) {
    return T0 + 10 * k + (k > 0 ? 5 : 0);  // the first interval is 15 s, then 10 s
}
// Set for k = 1, 4, 7 and so on, a period of three that does not line up with the seven-sample NaN
// period of ValueOf.
inline std::uint8_t FlagOf(int k) {
    return k % 3 == 1 ? 1 : 0;
}
// Goes up and down with k; channel 0 of every seventh sample is NaN.
inline float ValueOf(int k, int c, float base = 250.0f) {
    // The first NaN falls at k = 3, then 10, 17 and so on. Sample 0 is therefore a number in each
    // channel, so extremes taken from sample 0 on have a real value to start with.
    if (c == 0 && k % 7 == 3) return NAN;
    // 37 modulo 11 is 4, so the factor runs 0, 4, 8, 1, 5, 9, 2, 6, 10, 3, 7 and repeats: the
    // added part stays between 0 and 5. With the default base, channel 1 gives 251, 253, 255 and
    // 251.5 for k = 0 to 3. Neither the first nor the last sample is reliably an extreme, so a
    // writer has to look at all of them.
    return base + static_cast<float>(c) + 0.5f * static_cast<float>((k * 37) % 11);
}
// The first argument cycles through 5 to 84 and the second through 0 to 359.9 in steps of 0.1, so
// neighbouring samples differ in both parts of the encoded angle.
inline float PointingOf(int k) {
    return Encode_Pointing_Angle(static_cast<float>(5 + k % 80), 0.1f * static_cast<float>(k % 3600));
}
// Filler of the buffer entries outside the batch, so that a writer reading the wrong entry shows.
constexpr float Unused = -777.0f;

// Compares bit patterns because NaN is unequal to itself under ==, and the samples hold NaN on
// purpose. It is also stricter than ==, as 0.0 and -0.0 count as different.
inline bool Same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Running extremes as the files keep them: NaN moves neither, and the start values stay unless
// a value passes them.
struct Range {
    // The creator supplies the start values, and they differ by type: most models start at
    // {100000, 0}, the infrared one at {100000, -100000}. With a start of 0 the maximum can never
    // come out negative.
    float min, max;
    void add(float v) {
        // Leaving early keeps the NaN rule independent of argument order: std::min and std::max
        // return their first argument when a comparison with NaN is false, so swapping the
        // arguments below would otherwise let NaN in.
        if (std::isnan(v)) return;
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

// Reports an offset instead of printing two binary strings. The offset can be set against H() and
// R() to find the record and field: with H() = 184 and R() = 65, byte 253 is byte 4 of record 1,
// its flag.
inline ::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // If one string is the beginning of the other, the loop stops at the shorter length, so a
    // truncated file reports its own size as the first difference.
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return ::testing::AssertionFailure()
           << "sizes " << actual.size() << " / " << expected.size() << ", first difference at byte " << at;
}

// Steps of 0.75 from the default start are exact in binary: 14 channels run from 22 to 31.75. The
// level 0 model also uses it with other start values to fill its per-channel header arrays.
inline std::vector<float> Frequencies(int n, float first = 22.0f) {
    std::vector<float> f(n);
    for (int j = 0; j < n; ++j) f[j] = first + 0.75f * static_cast<float>(j);
    return f;
}

// The time-axis origin of a viewer that draws one: the first interval repeated backwards, or the
// type's default interval for a single record.
inline Sample_Time OriginOf(int n, std::int32_t defaultInterval) {
    // With two or more samples this is 1520000000 - 760000015 = 759999985, 15 s before the first
    // sample. The doubled time still fits a signed 32-bit integer. A single record has no interval
    // to repeat, hence the default.
    return n == 1 ? TimeOf(0) - defaultInterval : 2 * TimeOf(0) - TimeOf(1);
}

// The caller passes either OriginOf or TimeOf(0) as first, depending on whether the type's reader
// moves the start back. For three samples the span is 25 s from the first sample and 40 s from the
// origin. n must be at least 1, since the last sample is n - 1.
inline void ExpectTimeExtent(const Data_File_Info& info, int n, Sample_Time first) {
    EXPECT_EQ(info.SampleCount, n);
    EXPECT_EQ(info.FirstTime, first);
    EXPECT_EQ(info.LastTime, TimeOf(n - 1));
    EXPECT_EQ(info.TimeSpan, TimeOf(n - 1) - first);
    EXPECT_EQ(info.LastDate, Sample_Time_To_Date(TimeOf(n - 1)));
}

// ---- One writable type and version: its live buffers, its layout and its readers.

class Model {
  public:
    // Models() hands out the objects as unique_ptr<Model>, so they are destroyed through this base
    // and the destructor has to be virtual.
    virtual ~Model() = default;
    virtual std::string Name() const = 0;
    virtual DataFileType Type() const = 0;
    // Samples a full live buffer holds.
    virtual int Capacity() const = 0;
    // Stores samples first .. first + count - 1 as one batch through the type's writer.
    virtual void Store(Files& store, int first, int count) = 0;
    // The whole file after samples 0 .. n - 1.
    virtual std::string Expected(int n) const = 0;
    // Header size in bytes. Together with R() it fixes the file size: Expected(n) is H() + n * R()
    // bytes long, so a change to a layout has to be made in all three.
    virtual std::int64_t H() const = 0;
    // Size of one record in bytes. It is constant within a file, though it can depend on the
    // channel count or the content flags the model was built with.
    virtual std::int64_t R() const = 0;
    // Reads the file back through the type's header and record readers.
    virtual void ReadBack(Files& store, const std::string& path, int n) const = 0;
};

// BRT and SPC.
class BrightnessModel : public Model {
  public:
    // One class serves both types because only the file code and the store function differ; the
    // layout depends on the channel count alone.
    BrightnessModel(DataFileType type, int n) : type_(type), n_(n), freq_(Frequencies(n)) {}
    std::string Name() const override { return Data_File_Kind(type_).Name + std::to_string(n_); }
    DataFileType Type() const override { return type_; }
    int Capacity() const override { return BRT_Row; }
    // Four 32-bit integers, then a frequency, a minimum and a maximum per channel: 16 + 168 = 184
    // bytes for 14 channels.
    std::int64_t H() const override { return 16 + 12 * n_; }
    // Time (4), flag (1), one float per channel and the pointing angle (4): 65 bytes for 14
    // channels.
    std::int64_t R() const override { return 9 + 4 * n_; }
    float Tb(int k, int j) const { return ValueOf(k, j); }

    // Builds fresh buffers for each batch. Entries always start at index 0, while the sample
    // numbers start at first, so a second batch reuses the same places with new values. count must
    // not exceed BRT_Row, the length of a row.
    void Store(Files& store, int first, int count) override {
        std::vector<Sample_Time> times(BRT_Row, 0);
        std::vector<std::uint8_t> flags(BRT_Row, 0);
        // The layout is one row of BRT_Row entries per channel, with sample i of channel j at j *
        // BRT_Row + i. The extra row after the last channel holds the pointing angles.
        std::vector<float> values((n_ + 1) * BRT_Row, Unused);
        for (int i = 0; i < count; ++i) {
            times[i] = TimeOf(first + i);
            flags[i] = FlagOf(first + i);
            for (int j = 0; j < n_; ++j) values[j * BRT_Row + i] = Tb(first + i, j);
            values[n_ * BRT_Row + i] = PointingOf(first + i);
        }
        BRT_Samples s;
        s.Time_Reference = 1;
        s.Channel_Count = n_;
        s.Frequencies = freq_;
        s.Sample_Times = times;
        s.Rain_Flags = flags;
        s.Values = values;
        // The writers take the index of the last filled entry, not a count: five samples give 4,
        // and an empty buffer would be -1.
        std::int32_t last = count - 1;
        if (type_ == DataFileType::BRT)
            store.store_BRT_temporary(&last, s);
        else
            store.store_SPC_temporary(&last, s);
        // The writer marks the live buffer as empty again through the pointer, so that the next
        // batch does not store these samples twice.
        EXPECT_EQ(last, -1);
    }

    // Recomputed from sample 0 on, whatever the batches were. Expected extremes after several
    // Store calls therefore cover the whole file, and a writer that kept only those of its latest
    // batch would differ.
    std::vector<Range> Ranges(int n) const {
        std::vector<Range> r(n_, Range{100000.0f, 0.0f});
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < n_; ++j) r[j].add(Tb(k, j));
        return r;
    }

    // Writes the fields in file order from the sample functions alone, without using the live
    // buffers, so an indexing error in a writer cannot cancel out.
    std::string Expected(int n) const override {
        Bytes b;
        // The code comes from the type's table entry because BRT and SPC differ here; the models
        // with a single type use a FileCode constant.
        b.i32(Data_File_Kind(type_).WrittenCode).i32(n).i32(1).i32(n_);
        for (float f : freq_) b.f32(f);
        const auto ranges = Ranges(n);
        // All the minima come before all the maxima, unlike the MET header, which pairs them per
        // quantity.
        for (const Range& r : ranges) b.f32(r.min);
        for (const Range& r : ranges) b.f32(r.max);
        for (int k = 0; k < n; ++k) {
            b.i32(TimeOf(k)).u8(FlagOf(k));
            for (int j = 0; j < n_; ++j) b.f32(Tb(k, j));
            b.f32(PointingOf(k));
        }
        return b.data;
    }

    // Returns void because the ASSERT macros leave the function with a plain return. They guard
    // the steps the rest depends on: without a valid header or record table the later checks would
    // read meaningless data.
    void ReadBack(Files& store, const std::string& path, int n) const override {
        // Starts at a value the test does not expect, so the check for 0 also proves that the call
        // wrote to it.
        std::uint8_t spectrum = 9;
        EXPECT_TRUE(store.test_for_BRT_file(path, &spectrum));
        EXPECT_EQ(spectrum, 0);  // "BRT.TMP" / "SPC.TMP" end in "TMP"
        BRT_File_Info info;
        ASSERT_TRUE(store.open_BRT_file(path, &info)) << static_cast<int>(info.Status);
        // This reader reports the origin as the first time, so one record gives TimeOf(0) - 30 and
        // longer files TimeOf(0) - 15.
        const Sample_Time origin = OriginOf(n, 30);
        ExpectTimeExtent(info, n, origin);
        EXPECT_EQ(info.FirstDate, Sample_Time_To_Date(origin));
        EXPECT_EQ(info.TimeReference, 1);
        EXPECT_EQ(info.ChannelCount, n_);
        EXPECT_FLOAT_EQ(info.Frequencies[n_ - 1], freq_.back());
        const auto ranges = Ranges(n);
        // The file keeps extremes per channel, but the info holds one pair for the whole file, so
        // the expected pair is folded over all channels. Range never takes in a NaN, so plain min
        // and max are enough here.
        float lowest = ranges[0].min, highest = ranges[0].max;
        for (const Range& r : ranges) {
            lowest = std::min(lowest, r.min);
            highest = std::max(highest, r.max);
        }
        EXPECT_EQ(info.Minimum, lowest);
        EXPECT_EQ(info.Maximum, highest);
        // SPC files are checked under the VFT_BRT index too, as they go through the same reader.
        EXPECT_EQ(store.HeaderSize[VFT_BRT], H());
        EXPECT_EQ(store.RecordSize[VFT_BRT], R());

        Record_Table<BRT_Record> records;
        ASSERT_TRUE(store.read_BRT_records(path, info, 0, n, records));
        ASSERT_EQ(records.size(), static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(records[k].Time, TimeOf(k));
            EXPECT_EQ(records[k].RainFlag, FlagOf(k));
            // Channel 0 of sample 3 is NaN, so EXPECT_EQ would fail here even on a perfect read.
            for (int j = 0; j < n_; ++j) EXPECT_TRUE(Same(records[k].Values[j], Tb(k, j))) << k << " " << j;
            EXPECT_TRUE(Same(records[k].Pointing, PointingOf(k)));
        }
    }

  private:
    DataFileType type_;
    int n_;
    std::vector<float> freq_;
};

// A scan file with two channels and three angles. A sample is a block of n * (m + 1) = 8 values,
// grouped by channel, with the 0-degree value last in each group. The live buffer and the file use
// the same order within a sample.
class ScanModel : public Model {
  public:
    static constexpr int n = 2, m = 3;
    std::string Name() const override { return "BLB"; }
    DataFileType Type() const override { return DataFileType::BLB; }
    // A very small buffer, chosen by the model itself: Store sizes its vectors from this, so four
    // samples already need two batches.
    int Capacity() const override { return 3; }
    // Five 32-bit integers, then frequency, minimum and maximum per channel and one float per
    // angle: 20 + 24 + 12 = 56 bytes.
    std::int64_t H() const override { return 20 + 12 * n + 4 * m; }
    // Time and flag take 5 bytes and the eight values 32, so 37 in all. The m + 1 counts the
    // 0-degree value, which the header's angle list leaves out.
    std::int64_t R() const override { return 5 + 4 * n * (m + 1); }
    // Value a (0 .. m, m = 0 degrees) of channel j; the 0-degree value of channel 1 in sample 1 is
    // the highest of all, so that the extremes must include the 0-degree values.
    float Tb(int k, int j, int a) const {
        // The other values stay at or below 290 + 3 + 1 + 5 = 299, so 399 is the maximum of
        // channel 1 as soon as the file has two samples.
        if (j == 1 && a == m && k == 1) return 399.0f;
        // Only the first angle of channel 0 is passed on as channel 0, so NaN appears in that one
        // place. The rest use channel 1, which adds 1: sample 2, channel 1, angle 2 gives 292 + 1
        // + 4 = 297.
        return ValueOf(k, j == 0 && a == 0 ? 0 : 1,
                       280.0f + 10.0f * static_cast<float>(j) + static_cast<float>(a));
    }
    // Bit 0 is the flag of FlagOf and bits 1 and 2 hold k % 3; the shift binds tighter than the
    // OR. The cycle is 0, 3, 4, so a reader or writer that kept only the lowest bit would be
    // noticed.
    std::uint8_t ScanFlag(int k) const { return static_cast<std::uint8_t>(FlagOf(k) | (k % 3) << 1); }

    void Store(Files& store, int first, int count) override {
        // Values per sample, and so the stride between samples. For i = 1, j = 1, a = 3 the index
        // is 8 + 4 + 3 = 15, the last entry of the second sample.
        const int v = n * (m + 1);
        std::vector<Sample_Time> times(Capacity(), 0);
        std::vector<std::uint8_t> flags(Capacity(), 0);
        std::vector<float> values(Capacity() * v, Unused);
        for (int i = 0; i < count; ++i) {
            times[i] = TimeOf(first + i);
            flags[i] = ScanFlag(first + i);
            for (int j = 0; j < n; ++j)
                for (int a = 0; a <= m; ++a) values[i * v + j * (m + 1) + a] = Tb(first + i, j, a);
        }
        BLB_Samples s;
        s.Time_Reference = 0;
        s.Channel_Count = n;
        s.Angle_Count = m;
        s.Frequencies = freq_;
        s.Angles = angles_;
        s.Sample_Times = times;
        s.Scan_Flags = flags;
        s.Scan_Values = values;
        std::int32_t last = count - 1;
        store.store_BLB_temporary(&last, s);
    }

    // The angle loop includes a = m, so the 0-degree value counts towards the extremes of its
    // channel.
    std::vector<Range> Ranges(int count) const {
        std::vector<Range> r(n, Range{100000.0f, 0.0f});
        for (int k = 0; k < count; ++k)
            for (int j = 0; j < n; ++j)
                for (int a = 0; a <= m; ++a) r[j].add(Tb(k, j, a));
        return r;
    }

    // The field order differs from BRT: the extremes come straight after the channel count, ahead
    // of the time reference and the frequencies.
    std::string Expected(int count) const override {
        Bytes b;
        b.i32(FileCode::BLB).i32(count).i32(n);
        const auto ranges = Ranges(count);
        for (const Range& r : ranges) b.f32(r.min);
        for (const Range& r : ranges) b.f32(r.max);
        // The time reference that Store passes, 0 here where the other models that have the field
        // use 1.
        b.i32(0);
        for (float f : freq_) b.f32(f);
        // The angle count is m, although each channel stores m + 1 values per record.
        b.i32(m);
        for (float a : angles_) b.f32(a);
        for (int k = 0; k < count; ++k) {
            b.i32(TimeOf(k)).u8(ScanFlag(k));
            for (int j = 0; j < n; ++j)
                for (int a = 0; a <= m; ++a) b.f32(Tb(k, j, a));
        }
        return b.data;
    }

    void ReadBack(Files& store, const std::string& path, int count) const override {
        EXPECT_TRUE(store.test_for_BLB_file(path));
        BLB_File_Info info;
        ASSERT_TRUE(store.open_BLB_file(path, &info));
        // A file with one scan is given an origin 600 s back, against 30 s for BRT; from two scans
        // on, the first interval decides.
        const Sample_Time origin = OriginOf(count, 600);
        ExpectTimeExtent(info, count, origin);
        EXPECT_EQ(info.FirstDate, Sample_Time_To_Date(origin));
        EXPECT_EQ(info.ChannelCount, n);
        EXPECT_EQ(info.AngleCount, m);
        EXPECT_FLOAT_EQ(info.Angles[m - 1], angles_[m - 1]);
        const auto ranges = Ranges(count);
        // Unlike the BRT info, this one keeps the extremes of each channel apart.
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(info.Minima[j], ranges[j].min);
            EXPECT_EQ(info.Maxima[j], ranges[j].max);
        }
        EXPECT_EQ(store.HeaderSize[VFT_BLB], H());
        Record_Table<BLB_Record> records;
        ASSERT_TRUE(store.read_BLB_records(path, info, 0, count, records));
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(records[k].Flag, ScanFlag(k));
            for (int j = 0; j < n; ++j)
                for (int a = 0; a <= m; ++a)
                    EXPECT_TRUE(Same(records[k].Values[j * (m + 1) + a], Tb(k, j, a)));
        }
    }

  private:
    std::vector<float> freq_ = Frequencies(n);
    // Must hold exactly m entries, since Expected writes them all after the count m. They are
    // stored in encoded form.
    std::vector<float> angles_{Encode_Pointing_Angle(30, 90), Encode_Pointing_Angle(15, 90),
                               Encode_Pointing_Angle(5.4f, 90)};
};

// The sensor configuration byte decides how many quantities a record has, three or five, and with
// that both sizes.
class MeteoModel : public Model {
  public:
    // Five quantities need both low bits: 3 and 7 give 5, while 1 gives 3. Higher bits do not
    // change the count.
    explicit MeteoModel(std::uint8_t config) : config_(config), q_((config & 3) == 3 ? 5 : 3) {}
    std::string Name() const override { return "MET config " + std::to_string(config_); }
    DataFileType Type() const override { return DataFileType::MET; }
    int Capacity() const override { return MET_Row; }
    // Two integers, the one-byte configuration, a minimum and maximum per quantity and the time
    // reference: 37 bytes for three quantities, 53 for five.
    std::int64_t H() const override { return 13 + 8 * q_; }
    std::int64_t R() const override { return 5 + 4 * q_; }
    // The base rises by 10 per quantity and the index adds one more, so the ranges do not overlap:
    // quantity 0 lies in 10 to 15, quantity 1 in 21 to 26. Mixed-up rows therefore show.
    float Value(int k, int j) const { return ValueOf(k, j, 10.0f * static_cast<float>(j + 1)); }

    void Store(Files& store, int first, int count) override {
        std::vector<Sample_Time> times(MET_Row, 0);
        std::vector<std::uint8_t> flags(MET_Row, 0);
        std::vector<float> values(5 * MET_Row, Unused);
        for (int i = 0; i < count; ++i) {
            times[i] = TimeOf(first + i);
            flags[i] = FlagOf(first + i);
            // All five rows are filled even when the configuration has only three quantities. A
            // writer that ignored the configuration would put plausible values into the file, and
            // the byte comparison would catch it.
            for (int j = 0; j < 5; ++j) values[j * MET_Row + i] = Value(first + i, j);
        }
        MET_Samples s;
        s.Time_Reference = 1;
        s.Sensor_Config = config_;
        s.Sample_Times = times;
        s.Rain_Flags = flags;
        s.Values = values;
        std::int32_t last = count - 1;
        store.store_MET_temporary(&last, s);
    }

    std::vector<Range> Ranges(int n) const {
        std::vector<Range> r(q_, Range{100000.0f, 0.0f});
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < q_; ++j) r[j].add(Value(k, j));
        return r;
    }

    std::string Expected(int n) const override {
        Bytes b;
        b.i32(FileCode::MET).i32(n).u8(config_);
        // Minimum and maximum are written side by side for each quantity, and the time reference
        // follows them.
        for (const Range& r : Ranges(n)) b.f32(r.min).f32(r.max);
        b.i32(1);
        for (int k = 0; k < n; ++k) {
            b.i32(TimeOf(k)).u8(FlagOf(k));
            for (int j = 0; j < q_; ++j) b.f32(Value(k, j));
        }
        return b.data;
    }

    void ReadBack(Files& store, const std::string& path, int n) const override {
        EXPECT_TRUE(store.test_for_MET_file(path));
        MET_File_Info info;
        ASSERT_TRUE(store.open_MET_file(path, &info));
        // The extent begins at the first sample itself; this reader does not step back by an
        // interval as the BRT and BLB readers do.
        ExpectTimeExtent(info, n, TimeOf(0));
        EXPECT_EQ(info.FirstDate, Sample_Time_To_Date(TimeOf(0)));
        EXPECT_EQ(info.QuantityCount, q_);
        const auto r = Ranges(n);
        EXPECT_EQ(info.PressureMin, r[0].min);
        EXPECT_EQ(info.TemperatureMax, r[1].max);
        EXPECT_EQ(info.HumidityMin, r[2].min);
        // With three quantities the file has no such field and the info must report 0. The test on
        // q_ also keeps r[4] from being read past the end of a three-entry vector.
        EXPECT_EQ(info.WindDirectionMax, q_ == 5 ? r[4].max : 0.0f);
        EXPECT_EQ(store.HeaderSize[VFT_MET], H());
        Record_Table<MET_Record> records;
        ASSERT_TRUE(store.read_MET_records(path, info, 0, n, records));
        for (int k = 0; k < n; ++k)
            for (int j = 0; j < q_; ++j) EXPECT_TRUE(Same(records[k].Values[j], Value(k, j)));
    }

  private:
    std::uint8_t config_;
    int q_;
};

// One or two infrared channels, all sharing a single pair of extremes. The values are negative,
// which is what sets this model's start values and flag checks apart from the rest.
class InfraredModel : public Model {
  public:
    // p must be 1 or 2: there are two wavelengths, and the live buffer has two channel rows.
    explicit InfraredModel(int p) : p_(p) {}
    std::string Name() const override { return "IRT " + std::to_string(p_) + " channels"; }
    DataFileType Type() const override { return DataFileType::IRT; }
    int Capacity() const override { return IRT_Row; }
    // Six 4-byte fields plus one wavelength per channel: 28 or 32 bytes.
    std::int64_t H() const override { return 24 + 4 * p_; }
    std::int64_t R() const override { return 9 + 4 * p_; }
    float Value(int k, int c) const { return ValueOf(k, c, -40.0f + 15.0f * static_cast<float>(c)); }
    // The live flag bytes and what the file gets: the byte taken as signed, modulo 2.
    static std::uint8_t LiveFlag(int k) {
        constexpr std::uint8_t cycle[] = {0, 1, 2, 3, 0x81, 0x80};
        return cycle[k % 6];
    }
    // Matches LiveFlag entry by entry. C++ division truncates towards zero, so the remainder keeps
    // the sign: 0x81 is -127 as a signed byte, its remainder is -1, and that is stored as 0xFF.
    // 0x80 is -128 and gives 0; an unsigned reading would turn 0x81 into 1.
    static std::uint8_t FileFlag(int k) {
        constexpr std::uint8_t cycle[] = {0, 1, 0, 1, 0xFF, 0};
        return cycle[k % 6];
    }

    void Store(Files& store, int first, int count) override {
        std::vector<Sample_Time> times(IRT_Row, 0);
        std::vector<std::uint8_t> flags(IRT_Row, 0);
        // Three rows whatever p_ is: two channels, then the pointing angle.
        std::vector<float> values(3 * IRT_Row, Unused);
        for (int i = 0; i < count; ++i) {
            times[i] = TimeOf(first + i);
            flags[i] = LiveFlag(first + i);
            values[i] = Value(first + i, 0);
            // Channel 2 holds the lowest values: a one-channel file must not take them in.
            values[IRT_Row + i] = Value(first + i, 1) - 100.0f;
            // The angle stays in the third live row even with one channel, while in the file it
            // follows the last channel written. A writer that took row p_ would pick up channel 2
            // in a one-channel file.
            values[2 * IRT_Row + i] = PointingOf(first + i);
        }
        IRT_Samples s;
        s.Time_Reference = 1;
        s.IR_Channel_Count = p_;
        s.IR_Wavelengths = wavelengths_;
        s.Sample_Times = times;
        s.Flags = flags;
        s.Values = values;
        std::int32_t last = count - 1;
        store.store_IRT_temporary(&last, s);
    }

    // The value as Store puts it into the live buffer, including the shift of the second channel.
    // Expected and Extremes go through here, so the shift has to stay the same in both places.
    float Channel(int k, int c) const { return c == 0 ? Value(k, 0) : Value(k, 1) - 100.0f; }

    // One range over the channels the file really has. After one sample it is -40 to -40 with one
    // channel and -124 to -40 with two. The maximum starts at -100000 because a start of 0 would
    // never be replaced by these negative values.
    Range Extremes(int n) const {
        Range r{100000.0f, -100000.0f};
        for (int k = 0; k < n; ++k)
            for (int c = 0; c < p_; ++c) r.add(Channel(k, c));
        return r;
    }

    std::string Expected(int n) const override {
        Bytes b;
        const Range r = Extremes(n);
        b.i32(FileCode::IRT).i32(n).f32(r.min).f32(r.max).i32(1).i32(p_);
        for (int c = 0; c < p_; ++c) b.f32(wavelengths_[c]);
        for (int k = 0; k < n; ++k) {
            b.i32(TimeOf(k)).u8(FileFlag(k));
            for (int c = 0; c < p_; ++c) b.f32(Channel(k, c));
            b.f32(PointingOf(k));
        }
        return b.data;
    }

    // Checks the converted flag, so 0xFF has to come back as it stands in the file and not as a
    // plain 1.
    void ReadBack(Files& store, const std::string& path, int n) const override {
        EXPECT_TRUE(store.test_for_IRT_file(path));
        IRT_File_Info info;
        ASSERT_TRUE(store.open_IRT_file(path, &info));
        ExpectTimeExtent(info, n, TimeOf(0));
        EXPECT_EQ(info.FileCode, FileCode::IRT);
        // The store keeps the file code beside the info structure, and both must agree after
        // opening.
        EXPECT_EQ(store.IRTFileCode, FileCode::IRT);
        EXPECT_EQ(info.IRChannelCount, p_);
        EXPECT_FLOAT_EQ(info.IRWavelengths[p_ - 1], wavelengths_[p_ - 1]);
        EXPECT_EQ(info.Minimum, Extremes(n).min);
        EXPECT_EQ(info.Maximum, Extremes(n).max);
        Record_Table<IRT_Record> records;
        ASSERT_TRUE(store.read_IRT_records(path, info, 0, n, records));
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(records[k].RainFlag, FileFlag(k));
            for (int c = 0; c < p_; ++c) EXPECT_TRUE(Same(records[k].IR[c], Channel(k, c)));
            EXPECT_TRUE(Same(records[k].Pointing, PointingOf(k)));
        }
    }

  private:
    int p_;
    // Always two entries, even for p_ = 1, so the writer must go by the channel count it is given
    // and not by the length of this list.
    std::vector<float> wavelengths_{10.5f, 9.6f};
};

// HKD and SLHKD with a content word.
class HousekeepingModel : public Model {
  public:
    // The low six bits of word choose the field groups of a record. Higher bits are kept in the
    // header but add no bytes.
    HousekeepingModel(DataFileType type, std::int32_t word) : type_(type), word_(word) {}
    std::string Name() const override {
        return std::string(Data_File_Kind(type_).Name) + " content " + std::to_string(word_);
    }
    DataFileType Type() const override { return type_; }
    int Capacity() const override { return BRT_Row; }
    std::int64_t H() const override { return 16; }
    // Starts from time and flag (5 bytes) and adds the width of each group whose bit is set.
    // 0x0306 has bits 1 and 2 among the low six, so 5 + 16 + 8 = 29; 0x003F gives 49, 0x0529 gives
    // 21, and 0 leaves the bare 5.
    std::int64_t R() const override {
        constexpr int widths[6] = {8, 16, 8, 4, 4, 4};
        std::int64_t r = 5;
        for (int g = 0; g < 6; ++g)
            if (word_ & (1 << g)) r += widths[g];
        return r;
    }
    bool slave() const { return type_ == DataFileType::SLHKD; }
    // Rows number the float fields across groups: 0 and 1 are GPS, 2 to 5 temperatures, 6 and 7
    // stabilities. Passing channel 1 keeps NaN out of the samples, so a NaN in ReadBack can only
    // mean an absent group.
    static float F(int k, int row) { return ValueOf(k, 1, 270.0f + 3.0f * static_cast<float>(row)); }
    // The group number gives the thousands: group 4 of sample 2 is 4002, so a value in the wrong
    // field names its source.
    static std::int32_t I(int k, int group) { return 1000 * group + k; }

    // Fills all the groups regardless of the content word, so that choosing what goes into the
    // file is left to the writer under test.
    void Store(Files& store, int first, int count) override {
        std::vector<Sample_Time> times(BRT_Row, 0);
        std::vector<std::uint8_t> alarms(BRT_Row, 0);
        std::vector<float> gps(2 * BRT_Row, Unused), temps(4 * BRT_Row, Unused), stab(2 * BRT_Row, Unused);
        std::vector<std::int32_t> flash(BRT_Row, -1), quality(BRT_Row, -1), status(BRT_Row, -1);
        for (int i = 0; i < count; ++i) {
            const int k = first + i;
            times[i] = TimeOf(k);
            // Runs through 1 to 4 and is never 0, so a real alarm flag cannot be mistaken for the
            // 0 that a slave file holds.
            alarms[i] = static_cast<std::uint8_t>(1 + k % 4);
            for (int f = 0; f < 2; ++f) gps[f * BRT_Row + i] = F(k, f);
            for (int f = 0; f < 4; ++f) temps[f * BRT_Row + i] = F(k, 2 + f);
            for (int f = 0; f < 2; ++f) stab[f * BRT_Row + i] = F(k, 6 + f);
            flash[i] = I(k, 3);
            quality[i] = I(k, 4);
            status[i] = I(k, 5);
        }
        HKD_Samples s;
        s.Time_Reference = 1;
        s.Content_Word = word_;
        s.Sample_Times = times;
        // For the slave type the member keeps its default, and the file must then hold 0 in the
        // flag byte, as Alarm() states.
        if (!slave()) s.Alarm_Flags = alarms;
        s.GPS = gps;
        s.Temperatures = temps;
        s.Stabilities = stab;
        s.Flash = flash;
        s.Quality = quality;
        s.Status = status;
        std::int32_t last = count - 1;
        if (slave())
            store.store_SLHKD_temporary(&last, s);
        else
            store.store_HKD_temporary(&last, s);
    }

    std::uint8_t Alarm(int k) const { return slave() ? 0 : static_cast<std::uint8_t>(1 + k % 4); }

    std::string Expected(int n) const override {
        Bytes b;
        // The slave type is written with the same file code, so code and layout alone do not tell
        // the two types apart.
        b.i32(FileCode::HKD).i32(n).i32(1).i32(word_);
        for (int k = 0; k < n; ++k) {
            b.i32(TimeOf(k)).u8(Alarm(k));
            if (word_ & 1) b.f32(F(k, 0)).f32(F(k, 1));
            if (word_ & 2) b.f32(F(k, 2)).f32(F(k, 3)).f32(F(k, 4)).f32(F(k, 5));
            if (word_ & 4) b.f32(F(k, 6)).f32(F(k, 7));
            // Groups 3 to 5 are single integers, written in bit order after the float groups.
            for (int g = 3; g < 6; ++g)
                if (word_ & (1 << g)) b.i32(I(k, g));
        }
        return b.data;
    }

    void ReadBack(Files& store, const std::string& path, int n) const override {
        EXPECT_TRUE(store.test_for_HKD_file(path));
        HKD_File_Info info;
        ASSERT_TRUE(store.open_HKD_file(path, &info));
        ExpectTimeExtent(info, n, TimeOf(0));
        EXPECT_EQ(info.ContentWord, word_);
        EXPECT_EQ(store.RecordSize[VFT_HKD], R());
        Record_Table<HKD_Record> records;
        ASSERT_TRUE(store.read_HKD_records(path, info, 0, n, records));
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(records[k].AlarmFlag, Alarm(k));
            // Only groups present in the word are compared. Row 5 is the last temperature, so a
            // shifted start or a wrong group width would show up in it.
            if (word_ & 2) {
                EXPECT_TRUE(Same(records[k].Temperatures[3], F(k, 5)));
            }
            if (word_ & 4) {
                EXPECT_TRUE(Same(records[k].Stabilities[0], F(k, 6)));
            }
            if (word_ & 32) {
                EXPECT_EQ(records[k].Status, I(k, 5));
            }
            // A group missing from the file must come back as NaN, not as 0, which could be taken
            // for a real coordinate.
            if (!(word_ & 1)) {
                EXPECT_TRUE(std::isnan(records[k].GPS[0]));
            }
        }
    }

  private:
    DataFileType type_;
    std::int32_t word_;
};

// Level 0: the live object lays out whole records; the test builds them field by field.
class Level0Model : public Model {
  public:
    static constexpr int n = 14, p = 1;
    explicit Level0Model(std::int32_t slave) : slave_(slave) {}
    std::string Name() const override { return "LV0 slave " + std::to_string(slave_); }
    DataFileType Type() const override { return DataFileType::LV0; }
    int Capacity() const override { return BRT_Row; }
    // Nine 4-byte fields, three arrays of n floats and the wavelengths: 36 + 168 + 4 = 208 bytes.
    std::int64_t H() const override { return 36 + 12 * n + 4 * p; }
    // 32 + 224 + 4 = 260 bytes, or 268 with a slave, which adds one float and one integer to the
    // record.
    std::int64_t R() const override { return 32 + 16 * n + 4 * p + (slave_ ? 8 : 0); }

    // Store and Expected both use these bytes, so the byte test shows that the writer copies
    // records unchanged. Whether the fields lie where the reader looks for them is checked
    // separately in ReadBack.
    std::string Record(int k) const {
        Bytes b;
        b.i32(TimeOf(k));
        for (int j = 0; j < n; ++j) b.f32(ValueOf(k, j, 0.1f));
        b.f32(30.0f + static_cast<float>(k)).f32(180.5f).f32(290.25f).i32(0x10 + k);
        // The slave's two fields sit in the middle of the record. All that follows moves by 8
        // bytes, so a reader that ignored the slave type would go wrong from here on.
        if (slave_) b.f32(291.5f).i32(0x20 + k);
        for (int j = 0; j < n; ++j) b.f32(5.0f + static_cast<float>(j));
        for (int j = 0; j < n; ++j) b.f32(400.0f + static_cast<float>(j));
        for (int j = 0; j < n; ++j) b.f32(150.0f + static_cast<float>(j));
        b.f32(288.0f).f32(1013.25f).f32(55.5f);
        for (int c = 0; c < p; ++c) b.f32(-25.0f - static_cast<float>(k));
        return b.data;
    }

    void Store(Files& store, int first, int count) override {
        std::string raw;
        for (int i = 0; i < count; ++i) raw += Record(first + i);
        // Fills the rest of the buffer with a recognisable byte, so a writer that stored more than
        // count records would add visible garbage. count must not exceed BRT_Row: a negative
        // difference would become a huge unsigned length.
        raw.append(static_cast<std::size_t>(R()) * (BRT_Row - count), '\x55');
        LV0_Samples s;
        s.Master_Type = 3;
        s.Slave_Type = slave_;
        s.Time_Reference = 1;
        s.Channel_Count = n;
        s.Frequencies = freq_;
        s.IR_Channel_Count = p;
        s.IR_Wavelengths = wavelengths_;
        s.GPS_Longitude = 7.25f;
        s.GPS_Latitude = 50.5f;
        s.Alpha = alpha_;
        s.DelT = delT_;
        // The span only points into raw, so it is taken after the last append, which may move the
        // string's memory, and raw has to live until the store call returns.
        s.Raw = std::span(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
        s.Raw_Record_Size = static_cast<std::int32_t>(R());
        std::int32_t last = count - 1;
        store.store_LV0_temporary(&last, s);
    }

    std::string Expected(int count) const override {
        Bytes b;
        // The 3 and the 1 are the master type and time reference set in Store; the slave type
        // between them also tells a reader which record size applies.
        b.i32(FileCode::LV0).i32(count).i32(3).i32(slave_).i32(1).i32(n);
        for (float f : freq_) b.f32(f);
        b.i32(p).f32(wavelengths_[0]).f32(7.25f).f32(50.5f);
        for (float a : alpha_) b.f32(a);
        for (float d : delT_) b.f32(d);
        for (int k = 0; k < count; ++k) b.raw(Record(k));
        return b.data;
    }

    void ReadBack(Files& store, const std::string& path, int count) const override {
        LV0_File_Info info;
        ASSERT_TRUE(store.open_LV0_file(path, &info));
        ExpectTimeExtent(info, count, TimeOf(0));
        EXPECT_EQ(info.SlaveType, slave_);
        EXPECT_EQ(info.IRChannelCount, p);
        EXPECT_FLOAT_EQ(info.DelT[n - 1], delT_[n - 1]);
        EXPECT_FLOAT_EQ(info.GPSLatitude, 50.5f);
        Record_Table<LV0_Record> records;
        ASSERT_TRUE(store.read_LV0_records(path, info, 0, count, records));
        for (int k = 0; k < count; ++k) {
            EXPECT_TRUE(Same(records[k].DetectorVoltages[n - 1], ValueOf(k, n - 1, 0.1f)));
            EXPECT_EQ(records[k].Status1, 0x10 + k);
            // Without a slave the record has no such field, and the reader must deliver 0.
            EXPECT_EQ(records[k].Status2, slave_ ? 0x20 + k : 0);
            // The noise diode block lies after the slave's fields, so its last channel, 150 + 13 =
            // 163, confirms the offsets for both record sizes.
            EXPECT_FLOAT_EQ(records[k].NoiseDiodeTemperatures[n - 1], 150.0f + n - 1);
            EXPECT_FLOAT_EQ(records[k].IRTemperatures[0], -25.0f - static_cast<float>(k));
        }
    }

  private:
    std::int32_t slave_;
    std::vector<float> freq_ = Frequencies(n);
    std::vector<float> wavelengths_{10.5f};
    // Alpha starts at 0.5 and DelT at -1, both different from the frequencies, so exchanging any
    // two of the three header arrays would change the expected bytes.
    std::vector<float> alpha_ = Frequencies(n, 0.5f);
    std::vector<float> delT_ = Frequencies(n, -1.0f);
};

// Tracking records begin with three single bytes, so the time is not the first field. The live
// data is a set of separate arrays, plus one attenuation block per sample.
class TrackingModel : public Model {
  public:
    static constexpr int n = 7;
    std::string Name() const override { return "TRK"; }
    DataFileType Type() const override { return DataFileType::TRK; }
    int Capacity() const override { return 10; }
    std::int64_t H() const override { return 12 + 4 * n; }
    // Three bytes, the time and four floats make 23, and the seven attenuations bring it to 51.
    std::int64_t R() const override { return 23 + 4 * n; }

    void Store(Files& store, int first, int count) override {
        const int cap = Capacity();
        std::vector<std::uint8_t> types(cap, 0), numbers(cap, 0), rain(cap, 0);
        std::vector<Sample_Time> times(cap, 0);
        std::vector<float> elev(cap, Unused), az(cap, Unused), wet(cap, Unused), lwp(cap, Unused);
        // Stored sample by sample with a stride of TRK_Attenuation_Row. Only the first n entries
        // of each row are filled, so a writer that used n as the stride would run into Unused from
        // the second sample on.
        std::vector<float> att(cap * TRK_Attenuation_Row, Unused);
        for (int i = 0; i < count; ++i) {
            const int k = first + i;
            types[i] = 'G';
            // One byte, so it wraps at 256. ReadBack compares it with k itself and therefore needs
            // files of at most 256 samples.
            numbers[i] = static_cast<std::uint8_t>(k);
            rain[i] = FlagOf(k);
            times[i] = TimeOf(k);
            elev[i] = 20.0f + static_cast<float>(k);
            az[i] = 100.0f;
            wet[i] = 150.0f;
            lwp[i] = ValueOf(k, 0, 10.0f);
            for (int j = 0; j < n; ++j) att[i * TRK_Attenuation_Row + j] = ValueOf(k, j, 0.2f);
        }
        TRK_Samples s;
        s.Channel_Count = n;
        s.Frequencies = freq_;
        s.Types = types;
        s.Numbers = numbers;
        s.Rain_Flags = rain;
        s.Times = times;
        s.Elevations = elev;
        s.Azimuths = az;
        s.Wet_Delays = wet;
        s.LWP = lwp;
        s.Attenuations = att;
        std::int32_t last = count - 1;
        store.store_TRK_temporary(&last, s);
    }

    std::string Expected(int count) const override {
        Bytes b;
        b.i32(FileCode::TRK).i32(count).i32(n);
        for (float f : freq_) b.f32(f);
        for (int k = 0; k < count; ++k) {
            // The flag is written before the time here, the other way round from the other record
            // types.
            b.u8('G').u8(static_cast<std::uint8_t>(k)).u8(FlagOf(k)).i32(TimeOf(k));
            b.f32(20.0f + static_cast<float>(k)).f32(100.0f).f32(150.0f).f32(ValueOf(k, 0, 10.0f));
            for (int j = 0; j < n; ++j) b.f32(ValueOf(k, j, 0.2f));
        }
        return b.data;
    }

    void ReadBack(Files& store, const std::string& path, int count) const override {
        TRK_File_Info info;
        ASSERT_TRUE(store.open_TRK_file(path, &info));
        // The time follows the record's three leading bytes.
        ExpectTimeExtent(info, count, TimeOf(0));
        EXPECT_EQ(info.ChannelCount, n);
        Record_Table<TRK_Record> records;
        ASSERT_TRUE(store.read_TRK_records(path, info, 0, count, records));
        for (int k = 0; k < count; ++k) {
            EXPECT_EQ(records[k].Number, k);
            EXPECT_TRUE(Same(records[k].LWP, ValueOf(k, 0, 10.0f)));
            EXPECT_TRUE(Same(records[k].Attenuations[n - 1], ValueOf(k, n - 1, 0.2f)));
        }
    }

  private:
    std::vector<float> freq_ = Frequencies(n);
};

// Builds one object per case to be tested, owned by the returned vector. Adding a type or variant
// means adding it here; the models hold no state that Store changes, so one object can serve
// several files.
inline std::vector<std::unique_ptr<Model>> Models() {
    std::vector<std::unique_ptr<Model>> m;
    m.push_back(std::make_unique<BrightnessModel>(DataFileType::BRT, 14));
    m.push_back(std::make_unique<BrightnessModel>(DataFileType::BRT, 30));
    // Spectrum files of 100 channels (more than the 30 of the regular channel set) and of 199,
    // the largest spectrum channel set an instrument reports.
    m.push_back(std::make_unique<BrightnessModel>(DataFileType::SPC, 100));
    m.push_back(std::make_unique<BrightnessModel>(DataFileType::SPC, 199));
    m.push_back(std::make_unique<ScanModel>());
    // Five quantities, three, and five again with a further bit set that must reach the file
    // without changing the record size.
    for (std::uint8_t config : {3, 1, 7}) m.push_back(std::make_unique<MeteoModel>(config));
    m.push_back(std::make_unique<InfraredModel>(1));
    m.push_back(std::make_unique<InfraredModel>(2));
    // The words cover two groups plus higher bits, all six groups, none at all, and a mix of
    // separate groups (bits 0, 3 and 5), where each gap must be skipped correctly.
    for (std::int32_t word : {0x0306, 0x003F, 0x0000, 0x0529})
        m.push_back(std::make_unique<HousekeepingModel>(DataFileType::HKD, word));
    m.push_back(std::make_unique<HousekeepingModel>(DataFileType::SLHKD, 0x0306));
    // Slave type 0 gives the short record and 2 the one that is 8 bytes longer.
    m.push_back(std::make_unique<Level0Model>(0));
    m.push_back(std::make_unique<Level0Model>(2));
    m.push_back(std::make_unique<TrackingModel>());
    return m;
}

}  // namespace datafile_test
