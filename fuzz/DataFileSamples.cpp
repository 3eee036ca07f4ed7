// Data files of every type with three samples each, grown by the program's own temporary-file
// writers: the seeds of the targets that read data files.
#include "DataFileSamples.h"

#include <array>
#include <vector>

#include "FuzzTarget.h"
#include "files/Files.h"
#include "platform/Files.h"

namespace fuzz {

namespace {

using DT = DataFileType;

// The literal lists below (times, flags, numbers) are written out with three entries each, so a
// change here needs the same change in them; the ramps sized by kSamples follow on their own.
constexpr int kSamples = 3;
constexpr int kChannels = 4;

// Element i is first + step * i: Ramp(4, 22.24, 1.5) gives 22.24, 23.74, 25.24, 26.74. A negative
// step counts down, and n = 0 gives an empty vector.
std::vector<float> Ramp(std::size_t n, float first, float step = 1.0f) {
    std::vector<float> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = first + step * static_cast<float>(i);
    return v;
}

}  // namespace

// Each type follows the same path: build the samples, let the store's writer grow the temporary
// file, then read it, remove it and pass its bytes to `take`. The calls to `take` come one after
// another, before this function returns.
void Write_Data_File_Samples(const Sample_File_Taker& take) {
    // The file a writer grew in TEMP, handed on and removed.
    const auto Seed_From_Temporary = [&take](DT type) {
        const std::string tmp = Temp_Directory() + Temporary_Name_Of(type);
        // The whole file is in memory before it is deleted, so `take` works on the bytes alone.
        // They live in this local string: a taker that needs them later must copy them. A file
        // that reads as empty yields no seed.
        const std::string bytes = fuzz::Read_File(tmp);
        plat::fs::DeleteFile(tmp);
        if (!bytes.empty()) take(type, bytes);
    };
    Files& f = FileStore;
    const std::vector<Sample_Time> times = {760000000, 760000015, 760000025};
    const std::vector<std::uint8_t> flags = {0, 1, 0};
    const std::vector<float> frequencies = Ramp(kChannels, 22.24f, 1.5f);
    // The zero-based index of the last sample, 2 for three samples. The writers get the address of
    // `index`, so it is set anew before each call instead of relying on what the previous one left
    // there.
    auto last = [] { return std::int32_t{kSamples - 1}; };
    std::int32_t index;

    // One row of BRT_Row values for each of the four channels and one row more. The ALN file below
    // uses the same values.
    const std::vector<float> brt = Ramp((kChannels + 1) * BRT_Row, 250.0f, 0.25f);
    for (DT type : {DT::BRT, DT::SPC}) {
        index = last();
        const BRT_Samples s{1, kChannels, frequencies, times, flags, brt};
        type == DT::BRT ? f.store_BRT_temporary(&index, s) : f.store_SPC_temporary(&index, s);
        Seed_From_Temporary(type);
    }
    const int angles = 3;
    // 3 * 4 * (3 + 1) = 48 values, from 270.0 up to 293.5; the angles passed with them are 90, 60
    // and 30.
    const std::vector<float> scans = Ramp(kSamples * kChannels * (angles + 1), 270.0f, 0.5f);
    index = last();
    f.store_BLB_temporary(
        &index, {1, kChannels, angles, frequencies, Ramp(angles, 90.0f, -30.0f), times, flags, scans});
    Seed_From_Temporary(DT::BLB);
    index = last();
    f.store_MET_temporary(&index, {1, 3, times, flags, Ramp(MET_Quantities * MET_Row, 10.0f)});
    Seed_From_Temporary(DT::MET);
    index = last();
    f.store_IRT_temporary(&index, {1, 2, Ramp(2, 10.5f), times, flags, Ramp(3 * IRT_Row, 230.0f)});
    Seed_From_Temporary(DT::IRT);

    const std::vector<float> gps = Ramp(2 * BRT_Row, 7.0f), temperatures = Ramp(4 * BRT_Row, 290.0f),
                             stabilities = Ramp(2 * BRT_Row, 0.01f, 0.001f);
    const std::vector<std::int32_t> words(BRT_Row, 5);
    // The second field is 0x33F: bits 0 to 5 from 0x3F, and bits 8 and 9 from 3 << 8. Both
    // housekeeping writers get this one record.
    const HKD_Samples hk{1,           0x3F | (3 << 8), times, flags, gps, temperatures,
                         stabilities, words,           words, words};
    index = last();
    f.store_HKD_temporary(&index, hk);
    Seed_From_Temporary(DT::HKD);
    index = last();
    f.store_SLHKD_temporary(&index, hk);
    Seed_From_Temporary(DT::SLHKD);

    const int irChannels = 2;
    // With 4 channels and 2 infrared channels a record is 32 + 64 + 8 = 104 bytes, so raw holds
    // 312. Its size must stay a whole number of records.
    const std::int32_t lv0Record = 32 + 16 * kChannels + 4 * irChannels;
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(kSamples * lv0Record));
    // The cast keeps the low byte: i = 36 gives 252, i = 37 gives 259 and so 3.
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<std::uint8_t>(i * 7);
    index = last();
    f.store_LV0_temporary(&index, {3, 0, 1, kChannels, frequencies, irChannels, Ramp(2, 10.5f), 7.25f, 50.5f,
                                   Ramp(kChannels, 0.9f), Ramp(kChannels, 0.1f), raw, lv0Record});
    Seed_From_Temporary(DT::LV0);

    const std::vector<std::uint8_t> numbers = {3, 7, 12};
    const std::vector<float> values = Ramp(kSamples, 1.5f),
                             attenuations = Ramp(kSamples * TRK_Attenuation_Row, 0.2f);
    index = last();
    f.store_TRK_temporary(&index, {kChannels, frequencies, flags, numbers, flags, times, values, values,
                                   values, values, attenuations});
    Seed_From_Temporary(DT::TRK);

    // This type needs its file created before a sample can be stored, and the store takes the
    // index by value. If the creation fails, no ALN seed is handed on.
    if (f.create_ALN_temporary(frequencies, 0, "SIMULATED RADIOMETER")) {
        f.store_ALN_temporary(last(), {kChannels, times, brt, Ramp(BRT_Row, 295.0f)});
        const std::string tmp = Temp_Directory() + Temporary_Name_Of(DT::ALN);
        take(DT::ALN, fuzz::Read_File(tmp));
        plat::fs::DeleteFile(tmp);
    }

    const std::vector<float> column = Ramp(kSamples, 120.0f), pointing = Ramp(kSamples, 90.0f, -10.0f);
    for (DT type : {DT::IWV, DT::LWP}) {
        index = last();
        const Column_Product_Samples s{times, flags, column, pointing, 1, 0};
        type == DT::IWV ? f.store_IWV_temporary(&index, s) : f.store_LWP_temporary(&index, s);
        Seed_From_Temporary(type);
    }
    index = last();
    f.store_CBH_temporary(&index, {times, flags, Ramp(IRT_Row, 800.0f), 1});
    Seed_From_Temporary(DT::CBH);

    std::vector<float> minima(ATS_Max_Channels), maxima(ATS_Max_Channels);
    const std::vector<float> atn = Ramp((kChannels + 1) * ATN_Row_Length, 0.5f, 0.01f);
    for (DT type : {DT::ATN, DT::ATS}) {
        index = last();
        const Attenuation_Samples s{kChannels, frequencies, 1, 0, times, flags, atn, minima, maxima};
        type == DT::ATN ? f.store_ATN_temporary(&index, s) : f.store_ATS_temporary(&index, s);
        Seed_From_Temporary(type);
    }

    std::vector<std::array<float, STA_Index_Count>> indices(kSamples, {1, 2, 3, 4, 5, 600});
    std::array<std::int32_t, STA_Index_Count> enabled{};
    index = last();
    f.store_STA_temporary(&index, {times, flags, indices, 1, &enabled});
    Seed_From_Temporary(DT::STA);

    const std::vector<std::int32_t> altitudes = {0, 250, 500, 1000, 2000};
    const auto levels = static_cast<std::int32_t>(altitudes.size());
    // Five levels of LPR_Row_Length values each; all the profile writers below read from this one
    // block.
    const std::vector<float> profile = Ramp(levels * LPR_Row_Length, 280.0f, -0.5f);
    const Profile_Samples p{levels, altitudes, 1, 0, times, flags, profile};
    index = last();
    f.store_TPC_temporary(&index, p);
    Seed_From_Temporary(DT::TPC);
    index = last();
    f.store_TPB_temporary(&index, p);
    Seed_From_Temporary(DT::TPB);
    index = last();
    f.store_HPC_temporary(&index, p);
    Seed_From_Temporary(DT::HPC);
    // The row length is set on a copy, because p is const and goes unchanged to the CMP_TPC writer
    // afterwards.
    Profile_Samples lpr = p;
    lpr.Row_Length = LPR_Row_Length;
    index = last();
    f.store_LPR_temporary(&index, lpr);
    Seed_From_Temporary(DT::LPR);
    float cmpMin = LPR_Start_Min, cmpMax = LPR_Start_Max;
    // The only writer here that starts from index 0 instead of 2.
    index = 0;
    f.store_CMP_TPC_temporary(&index, p, cmpMin, cmpMax);
    Seed_From_Temporary(DT::CMP_TPC);
}

}  // namespace fuzz
