// The product and profile data files as the tests write them (LWP, IWV, CBH, ATN, ATS, STA, TPC,
// CMP.TPC, TPB, LPR, HPC): one row per format, known samples, the live buffers each writer takes
// them from, and the exact bytes each file must hold. The expected files are built from the rows
// alone, not from the code under test.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/Files.h"
#include "support/TempDir.h"

namespace product_test {

using testsupport::Bytes;

// Both settings are fixed for the whole suite: ExpectedFile writes them into the headers and Store
// hands the same constants to the writers, so the two sides agree on them.
constexpr std::int32_t TimeRef = 1;
constexpr std::int32_t Retrieval = 2;
constexpr Sample_Time T0 = 760000000;  // 2025
// Times rise strictly with the sample index: sample 0 is at T0, sample 2 at T0 + 122.
constexpr Sample_Time Step = 61;

// Selects the header, the record, the base value and the buffer layout. A new shape needs a case
// in HeaderSize, RecordSize, Base, ExpectedFile and Store; without one, the first three return 0
// and the last two skip the shape-specific part.
enum class Shape { Column, CloudBase, Attenuation, Stability, Profile };

// One file format as the layouts describe it; the expected files below are built from these
// rows alone, not from the code under test.
struct Row {
    // Key for RowNamed, so it has to be unique: a second row with the same name would never be
    // found.
    const char* name;
    DataFileType reader;  // whose header reader views the file
    Viewer_File_Type viewer;
    Shape shape;
    // First four bytes of the file. It tells apart variants that share a reader, such as ATN and
    // ATS.
    std::int32_t code;
    int width;  // values per record: 1, channels, enabled indices or levels
    // The pair starts inverted or at zero so that real samples replace it. With startMax 0, the
    // maximum moves only once a positive value arrives.
    float startMin, startMax;
    int tmpType;        // -1: only read here (older versions, files written elsewhere)
    // Also the length of the buffers Store allocates and, for profiles, the stride between levels,
    // so a batch must not exceed it.
    int batchLimit;     // samples the live buffer holds per batch
    std::int32_t lone;  // profiles: seconds before a lone sample where the time axis starts
    bool angle = true;  // column products: the records carry the pointing angle
    // Stability only: all six flags go into the header, but a record holds only the enabled
    // indices, so width must equal the number of ones. {1, 0, 0, 0, 0, 1} goes with width 2.
    std::array<std::int32_t, 6> staFlags{1, 1, 1, 1, 1, 1};
    // When set, ExpectedFile appends a second block after the records: two floats, then one more
    // time, flag and values record per sample.
    bool rhBlock = false;
};

using DT = DataFileType;
// Rows are filled by position, so a row that sets a late field must spell out the defaults before
// it, as the last one does to reach rhBlock.
inline const Row Rows[] = {
    {"LWP", DT::LWP, VFT_LWP, Shape::Column, 934501978, 1, 100000, -100000, TMP_LWP, 201, 0},
    {"LWP old", DT::LWP, VFT_LWP, Shape::Column, 934501977, 1, 100000, -100000, -1, 201, 0, false},
    {"IWV", DT::IWV, VFT_IWV, Shape::Column, 594811068, 1, 100000, -100000, TMP_IWV, 201, 0},
    {"IWV old", DT::IWV, VFT_IWV, Shape::Column, 594811067, 1, 100000, -100000, -1, 201, 0, false},
    {"CBH", DT::CBH, VFT_CBH, Shape::CloudBase, 67777499, 1, 100000, -100000, TMP_CBH, 200, 0},
    {"ATN", DT::ATN, VFT_ATN, Shape::Attenuation, 7757564, 14, 100000, 0, TMP_ATN, 30, 0},
    {"ATS", DT::ATN, VFT_ATN, Shape::Attenuation, 7757565, 7, 100000, 0, TMP_ATS, 30, 0},
    {"STA", DT::STA, VFT_STA, Shape::Stability, 454532, 6, 10000, -10000, TMP_STA, 10, 0},
    {"STA LI and CAPE",
     DT::STA,
     VFT_STA,
     Shape::Stability,
     454532,
     2,
     10000,
     -10000,
     -1,
     10,
     0,
     true,
     {1, 0, 0, 0, 0, 1}},
    {"TPC", DT::TPC, VFT_TPC, Shape::Profile, 780798065, 50, 100000, 0, TMP_TPC, 10, 30},
    {"CMP.TPC", DT::TPC, VFT_TPC, Shape::Profile, 780798065, 60, 10000, 0, TMP_CMP_TPC, 1, 30},
    {"TPB", DT::TPB, VFT_TPB, Shape::Profile, 459769847, 25, 100000, 0, TMP_TPB, 10, 600},
    {"LPR", DT::LPR, VFT_LPR, Shape::Profile, 4567, 40, 10000, 0, TMP_LPR, 30, 600},
    {"HPC", DT::HPC, VFT_HPC, Shape::Profile, 117343672, 30, 100000, 0, TMP_HPC, 10, 30},
    {"HPC with RH",
     DT::HPC,
     VFT_HPC,
     Shape::Profile,
     117343673,
     30,
     100000,
     0,
     -1,
     10,
     30,
     true,
     {1, 1, 1, 1, 1, 1},
     true},
};

// The reference stays valid for the whole run because it points into the static table. A misspelt
// name throws instead of falling back to another row.
inline const Row& RowNamed(const std::string& name) {
    for (const Row& r : Rows)
        if (name == r.name) return r;
    throw std::logic_error("no row " + name);
}

// Bytes before the first record, counted in four-byte fields as ExpectedFile writes them. A
// profile has seven fixed fields plus one altitude per level, so TPC with 50 levels gives 28 + 200
// = 228.
inline std::int64_t HeaderSize(const Row& r) {
    switch (r.shape) {
        case Shape::Column:
            return 24;
        case Shape::CloudBase:
            return 20;
        case Shape::Attenuation:
            // Three arrays per channel follow the five fixed fields: frequencies, minima and
            // maxima. With 14 channels that is 20 + 168 = 188.
            return 20 + 12 * r.width;
        case Shape::Stability:
            return 44;
        case Shape::Profile:
            return 28 + 4 * r.width;
    }
    return 0;
}

// Bytes per sample: four for the time, one for the flag, four per value, and four more where an
// angle is stored. A second block, if the row has one, is not counted here or in HeaderSize.
inline std::int64_t RecordSize(const Row& r) {
    switch (r.shape) {
        case Shape::Column:
            return r.angle ? 13 : 9;
        case Shape::CloudBase:
            return 9;
        case Shape::Attenuation:
            return 9 + 4 * r.width;
        case Shape::Stability:
        case Shape::Profile:
            return 5 + 4 * r.width;
    }
    return 0;
}

// Used for both the expected header and the writer's input, so the float bits match without any
// rounding tolerance.
inline float Frequency(int j) {
    return 22.24f + 0.75f * static_cast<float>(j);
}
// Gives unevenly spaced, strictly rising levels: 10, 35, 110, 235.
inline std::int32_t Altitude(int j) {
    return 10 + 25 * j * j;
}

struct Sample {
    Sample_Time time;
    std::uint8_t flag;
    std::vector<float> values;
    float angle;
};

// SomeNaN blanks all of sample 1 and only the first value of sample 0. For rows of width 1, that
// leaves both samples without a number.
enum class Fill { Plain, SomeNaN, AllNaN };

inline float Base(Shape s) {
    switch (s) {
        case Shape::Column:
            return 120.5f;
        case Shape::CloudBase:
            return 850.0f;
        case Shape::Attenuation:
            return -0.5f;  // below the start maximum 0: a channel that stays negative keeps it
        case Shape::Stability:
            return -3.0f;
        case Shape::Profile:
            return 270.0f;
    }
    return 0;
}

// Samples first .. first + count - 1. Flags use all eight bits.
inline std::vector<Sample> MakeSamples(const Row& r, int first, int count, Fill fill = Fill::Plain) {
    std::vector<Sample> out;
    for (int i = first; i < first + count; ++i) {
        Sample s{T0 + Step * i,
                 static_cast<std::uint8_t>((i * 37 + 5) & 0xFF),
                 {},
                 1090.5f + static_cast<float>(i)};
        for (int j = 0; j < r.width; ++j) {
            // Values rise with time and fall with the column, so a swapped index shows up. For
            // TPC, sample 2 at level 4 is 270 + 3 - 1 = 272.
            float v = Base(r.shape) + 1.5f * static_cast<float>(i) - 0.25f * static_cast<float>(j);
            if (fill == Fill::AllNaN || (fill == Fill::SomeNaN && (i == 1 || (i == 0 && j == 0)))) v = NAN;
            s.values.push_back(v);
        }
        out.push_back(s);
    }
    return out;
}

// Both comparisons are false for NaN, so missing values leave the extremes alone and an all-NaN
// series keeps the start values. The two tests are independent because the first number may have
// to replace both inverted bounds.
inline void Widen(float v, float& lo, float& hi) {
    if (v < lo) lo = v;
    if (v > hi) hi = v;
}

// The whole file the layouts prescribe for these samples, extremes from the row's start values.
inline std::string ExpectedFile(const Row& r, const std::vector<Sample>& samples) {
    const auto n = static_cast<std::int32_t>(samples.size());
    float lo = r.startMin, hi = r.startMax;
    // Per-channel extremes end up only in the attenuation header; the other shapes with extremes
    // use the overall pair.
    std::vector<float> los(r.width, r.startMin), his(r.width, r.startMax);
    for (const Sample& s : samples)
        for (int j = 0; j < r.width; ++j) {
            Widen(s.values[j], lo, hi);
            Widen(s.values[j], los[j], his[j]);
        }
    Bytes b;
    b.i32(r.code).i32(n);
    switch (r.shape) {
        case Shape::Column:
            b.f32(lo).f32(hi).i32(TimeRef).i32(Retrieval);
            break;
        case Shape::CloudBase:
            b.f32(lo).f32(hi).i32(TimeRef);
            break;
        case Shape::Attenuation:
            b.i32(TimeRef).i32(Retrieval).i32(r.width);
            for (int j = 0; j < r.width; ++j) b.f32(Frequency(j));
            // All minima come before all maxima, not in pairs per channel.
            for (float v : los) b.f32(v);
            for (float v : his) b.f32(v);
            break;
        case Shape::Stability:
            b.f32(lo).f32(hi);
            for (std::int32_t f : r.staFlags) b.i32(f);
            b.i32(TimeRef);
            break;
        case Shape::Profile:
            b.f32(lo).f32(hi).i32(TimeRef).i32(Retrieval).i32(r.width);
            for (int j = 0; j < r.width; ++j) b.i32(Altitude(j));
            break;
    }
    for (const Sample& s : samples) {
        b.i32(s.time).u8(s.flag);
        for (float v : s.values) b.f32(v);
        // The angle closes the record, after the values. Cloud base, stability and profile records
        // have none.
        if ((r.shape == Shape::Column && r.angle) || r.shape == Shape::Attenuation) b.f32(s.angle);
    }
    if (r.rhBlock) {
        // These two extremes are fixed, not computed from the samples. The values below are the
        // main ones shifted by 200, so 270 becomes 70.
        b.f32(12.5f).f32(97.0f);
        for (const Sample& s : samples) {
            b.i32(s.time).u8(s.flag);
            for (float v : s.values) b.f32(v - 200.0f);
        }
    }
    return b.data;
}

// The running state the live objects keep between batches.
struct Live {
    std::array<float, 30> atnMin{}, atnMax{};
    std::array<float, 100> atsMin{}, atsMax{};
    std::array<std::int32_t, 6> staEnabled{};
    float cmpMin = 0, cmpMax = 0;
};

// Hands one batch to the type's writer, laid out in buffers as the live object keeps them.
inline void Store(Files& store, const Row& r, Live& live, const std::vector<Sample>& batch) {
    // Index of the last filled slot, not a count: three samples give 2, an empty batch gives -1.
    std::int32_t last = static_cast<std::int32_t>(batch.size()) - 1;
    const int cap = r.batchLimit;
    const int k = r.width;
    // Buffers have full capacity even for a short batch; slots past last stay zero.
    std::vector<Sample_Time> times(cap);
    std::vector<std::uint8_t> flags(cap);
    std::vector<float> angles(cap);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        times[i] = batch[i].time;
        flags[i] = batch[i].flag;
        angles[i] = batch[i].angle;
    }
    std::vector<float> frequencies;
    std::vector<std::int32_t> altitudes;
    for (int j = 0; j < k; ++j) {
        frequencies.push_back(Frequency(j));
        altitudes.push_back(Altitude(j));
    }
    switch (r.shape) {
        case Shape::Column:
        case Shape::CloudBase: {
            std::vector<float> values(cap);
            for (std::size_t i = 0; i < batch.size(); ++i) values[i] = batch[i].values[0];
            if (r.shape == Shape::CloudBase) {
                store.store_CBH_temporary(
                    &last,
                    {.Sample_Times = times, .Flags = flags, .Values = values, .Time_Reference = TimeRef});
                break;
            }
            const Column_Product_Samples s{.Sample_Times = times,
                                           .Rain_Flags = flags,
                                           .Values = values,
                                           .Angles = angles,
                                           .Time_Reference = TimeRef,
                                           .Retrieval_Method = Retrieval};
            if (r.tmpType == TMP_LWP)
                store.store_LWP_temporary(&last, s);
            else
                store.store_IWV_temporary(&last, s);
            break;
        }
        case Shape::Attenuation: {
            // One row of 30 slots per channel, plus an extra row for the angles. Sample 3 of
            // channel 2 sits at 63, and with 14 channels its angle is at 423.
            std::vector<float> values((k + 1) * 30);
            for (std::size_t i = 0; i < batch.size(); ++i) {
                for (int j = 0; j < k; ++j) values[j * 30 + i] = batch[i].values[j];
                values[k * 30 + i] = batch[i].angle;
            }
            const bool ats = r.tmpType == TMP_ATS;
            const Attenuation_Samples s{
                .Channel_Count = k,
                .Frequencies = frequencies,
                .Time_Reference = TimeRef,
                .Retrieval_Method = Retrieval,
                .Sample_Times = times,
                .Rain_Flags = flags,
                .Values = values,
                .Minima = ats ? std::span<float>(live.atsMin) : std::span<float>(live.atnMin),
                .Maxima = ats ? std::span<float>(live.atsMax) : std::span<float>(live.atnMax)};
            if (ats)
                store.store_ATS_temporary(&last, s);
            else
                store.store_ATN_temporary(&last, s);
            break;
        }
        case Shape::Stability: {
            std::vector<std::array<float, 6>> values(cap);
            for (std::size_t i = 0; i < batch.size(); ++i)
                for (int j = 0; j < 6; ++j) values[i][j] = batch[i].values[j];
            store.store_STA_temporary(&last, {.Sample_Times = times,
                                              .Rain_Flags = flags,
                                              .Index_Values = values,
                                              .Time_Reference = TimeRef,
                                              .Index_Enabled = &live.staEnabled});
            break;
        }
        case Shape::Profile: {
            std::vector<float> values(static_cast<std::size_t>(k) * cap);
            for (std::size_t i = 0; i < batch.size(); ++i)
                for (int j = 0; j < k; ++j) values[j * cap + i] = batch[i].values[j];
            const Profile_Samples s{.Level_Count = k,
                                    .Altitudes = altitudes,
                                    .Time_Reference = TimeRef,
                                    .Retrieval_Method = Retrieval,
                                    .Sample_Times = times,
                                    .Rain_Flags = flags,
                                    .Values = values,
                                    .Row_Length = cap};
            switch (r.tmpType) {
                case TMP_TPC:
                    store.store_TPC_temporary(&last, s);
                    break;
                case TMP_CMP_TPC:
                    store.store_CMP_TPC_temporary(&last, s, live.cmpMin, live.cmpMax);
                    break;
                case TMP_TPB:
                    store.store_TPB_temporary(&last, s);
                    break;
                case TMP_LPR:
                    store.store_LPR_temporary(&last, s);
                    break;
                default:
                    store.store_HPC_temporary(&last, s);
                    break;
            }
            break;
        }
    }
    // Each writer must mark the buffer as empty through the pointer it was given. The check is
    // non-fatal, so the test goes on to compare the file.
    EXPECT_EQ(last, -1);
}

}  // namespace product_test
