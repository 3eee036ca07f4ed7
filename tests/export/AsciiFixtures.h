// Data files for the export tests, written by the program's own live writers: each helper lays
// its samples out in the live buffer form the writer reads, lets the writer grow the type's
// temporary file by one batch and moves that file to the path asked for. Samples are given per
// sample (one value list each), so a test reads like the file it makes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/Files.h"
#include "platform/Files.h"

namespace ascii_fixture {

// 2025-01-31 07:06:40.
constexpr Sample_Time T0 = 760000000;

// Moves the temporary file the writer grew to path.
template <class Write>
void Written(Files& store, int tmpType, const std::string& path, Write write) {
    // The directory is made before write() runs, so the writer has a place to create its file.
    plat::fs::ForceDirectories(Temp_Directory());
    const std::string temporary = store.temporary_path(tmpType);
    // The writers grow an existing file, so a leftover from an earlier call would put its samples
    // ahead of the new ones. Deleting it also means that a file found after write() was made by
    // this call.
    plat::fs::DeleteFile(temporary);
    write();
    // ASSERT_TRUE needs a function returning void, and on failure it leaves only Written. The
    // Write_ helper and the test that called it carry on, with the failure recorded.
    ASSERT_TRUE(plat::fs::MoveFile(temporary, path, true)) << "the writer left no " << temporary;
}

// One sample of a per-channel file: its time, flag byte, channel values and packed angle.
struct Channel_Sample {
    Sample_Time Time;
    std::uint8_t Flag;
    // The required length depends on the helper: one value per channel, level or index, a single
    // value for column products and cloud base, or a whole scan for BLB.
    std::vector<float> Values;
    // Read only by the brightness, attenuation, column and infrared helpers; the others ignore it.
    float Angle;
};

// Rows of row samples per channel, then one row of angles: value c of sample i at [c * row + i].
inline std::vector<float> Channel_Rows(const std::vector<Channel_Sample>& samples, std::size_t channels,
                                       std::size_t row) {
    // The extra row holds the angles, and slots that no sample fills stay zero. row must be at
    // least samples.size(), or one channel's samples would run into the next channel's row. With 2
    // channels and row 3 the buffer has 9 floats: channel 1 of sample 1 lands at 1 * 3 + 1 = 4,
    // and its angle at 2 * 3 + 1 = 7.
    std::vector<float> rows((channels + 1) * row);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The index is unchecked, so each sample must bring at least `channels` values; extra ones
        // are ignored.
        for (std::size_t c = 0; c < channels; ++c) rows[c * row + i] = samples[i].Values[c];
        rows[channels * row + i] = samples[i].Angle;
    }
    return rows;
}

// Keeps the order of the samples, so entry i here belongs to column i of the value rows. Callers
// hold the result in a named local that lives until the writer has run, which keeps it valid even
// where a buffer field only refers to it.
inline std::vector<Sample_Time> Times_Of(const std::vector<Channel_Sample>& samples) {
    std::vector<Sample_Time> times;
    for (const Channel_Sample& s : samples) times.push_back(s.Time);
    return times;
}

// Same order and length as Times_Of, so time i and flag i describe the same sample.
inline std::vector<std::uint8_t> Flags_Of(const std::vector<Channel_Sample>& samples) {
    std::vector<std::uint8_t> flags;
    for (const Channel_Sample& s : samples) flags.push_back(s.Flag);
    return flags;
}

// BRT or SPC.
inline void Write_Brightness(Files& store, DataFileType type, const std::string& path,
                             const std::vector<float>& frequencies,
                             const std::vector<Channel_Sample>& samples, std::int32_t timeReference = 1) {
    const auto row = static_cast<std::int32_t>(samples.size());
    // The row length is the sample count, so the rows are packed without gaps; s.Row below must
    // carry the same number for the writer to find each channel.
    const std::vector<float> values = Channel_Rows(samples, frequencies.size(), samples.size());
    const std::vector<Sample_Time> times = Times_Of(samples);
    const std::vector<std::uint8_t> flags = Flags_Of(samples);
    BRT_Samples s;
    s.Time_Reference = timeReference;
    s.Channel_Count = static_cast<std::int32_t>(frequencies.size());
    s.Frequencies = frequencies;
    s.Sample_Times = times;
    s.Rain_Flags = flags;
    s.Values = values;
    s.Row = row;
    // The writer gets the zero-based index of the newest sample, not a count: 3 samples give 2,
    // and an empty list gives -1. It is passed by address, hence a local variable.
    std::int32_t last = row - 1;
    // Every type other than SPC is written as BRT.
    const bool spectrum = type == DataFileType::SPC;
    // The same flag picks the temporary file and the writer. The two must agree, because Written
    // deletes and moves the file of the type it is given, whichever writer the lambda calls.
    // Capturing by reference works since write() runs before Written returns.
    Written(store, spectrum ? TMP_SPC : TMP_BRT, path,
            [&] { spectrum ? store.store_SPC_temporary(&last, s) : store.store_BRT_temporary(&last, s); });
}

// ATN or ATS.
inline void Write_Attenuation(Files& store, DataFileType type, const std::string& path,
                              const std::vector<float>& frequencies,
                              const std::vector<Channel_Sample>& samples, std::int32_t timeReference,
                              std::int32_t retrieval) {
    // Unlike the brightness buffer, this one has the fixed stride ATN_Row_Length and no row field
    // is set below. There may be at most that many samples, and the unused end of each row stays
    // zero.
    const std::vector<float> values = Channel_Rows(samples, frequencies.size(), ATN_Row_Length);
    const std::vector<Sample_Time> times = Times_Of(samples);
    const std::vector<std::uint8_t> flags = Flags_Of(samples);
    // Sized for ATS_Max_Channels whatever the number of frequencies, and zeroed, so both start
    // from known values for either file type.
    std::array<float, ATS_Max_Channels> minima{}, maxima{};
    Attenuation_Samples s;
    s.Channel_Count = static_cast<std::int32_t>(frequencies.size());
    s.Frequencies = frequencies;
    s.Time_Reference = timeReference;
    s.Retrieval_Method = retrieval;
    s.Sample_Times = times;
    s.Rain_Flags = flags;
    s.Values = values;
    s.Minima = minima;
    s.Maxima = maxima;
    std::int32_t last = static_cast<std::int32_t>(samples.size()) - 1;
    // Every type other than ATS is written as ATN.
    const bool spectrum = type == DataFileType::ATS;
    Written(store, spectrum ? TMP_ATS : TMP_ATN, path,
            [&] { spectrum ? store.store_ATS_temporary(&last, s) : store.store_ATN_temporary(&last, s); });
}

// BLB: each sample's values channel after channel, m angle values and the 0-degree value each.
inline void Write_Scan(Files& store, const std::string& path, const std::vector<float>& frequencies,
                       const std::vector<float>& angles, const std::vector<Channel_Sample>& samples) {
    std::vector<float> values;
    // Here the samples follow one another whole, with no row per channel. With 2 channels and 3
    // angles each sample needs 2 * (3 + 1) = 8 values, so sample 1 starts at index 8. A sample of
    // another length would shift all those after it.
    for (const Channel_Sample& s : samples) values.insert(values.end(), s.Values.begin(), s.Values.end());
    const std::vector<Sample_Time> times = Times_Of(samples);
    const std::vector<std::uint8_t> flags = Flags_Of(samples);
    BLB_Samples s;
    s.Time_Reference = 1;
    s.Channel_Count = static_cast<std::int32_t>(frequencies.size());
    // Counts only the listed angles; the additional 0-degree value in each channel's block is not
    // included.
    s.Angle_Count = static_cast<std::int32_t>(angles.size());
    s.Frequencies = frequencies;
    s.Angles = angles;
    s.Sample_Times = times;
    s.Scan_Flags = flags;
    s.Scan_Values = values;
    std::int32_t last = static_cast<std::int32_t>(samples.size()) - 1;
    Written(store, TMP_BLB, path, [&] { store.store_BLB_temporary(&last, s); });
}

// LWP or IWV (the current versions, with angle).
inline void Write_Column(Files& store, DataFileType type, const std::string& path,
                         const std::vector<Channel_Sample>& samples) {
    std::vector<float> values, angles;
    for (const Channel_Sample& s : samples) {
        // Only the first value is used, and at() throws if a sample has none. The angles go into a
        // list of their own instead of a last row behind the values.
        values.push_back(s.Values.at(0));
        angles.push_back(s.Angle);
    }
    const std::vector<Sample_Time> times = Times_Of(samples);
    const std::vector<std::uint8_t> flags = Flags_Of(samples);
    Column_Product_Samples s;
    s.Sample_Times = times;
    s.Rain_Flags = flags;
    s.Values = values;
    s.Angles = angles;
    s.Time_Reference = 1;
    s.Retrieval_Method = 2;
    std::int32_t last = static_cast<std::int32_t>(samples.size()) - 1;
    // Every type other than LWP is written as IWV.
    const bool lwp = type == DataFileType::LWP;
    Written(store, lwp ? TMP_LWP : TMP_IWV, path,
            [&] { lwp ? store.store_LWP_temporary(&last, s) : store.store_IWV_temporary(&last, s); });
}

// IRT with one or two infrared channels (the values of each sample).
inline void Write_Infrared(Files& store, const std::string& path, const std::vector<float>& wavelengths,
                           const std::vector<Channel_Sample>& samples) {
    const std::size_t row = samples.size();
    // Always three rows, two for channels and one for angles, even with a single wavelength. One
    // wavelength and 4 samples give values at 0 to 3, zeros at 4 to 7 and angles at 8 to 11.
    std::vector<float> values(3 * row);
    for (std::size_t i = 0; i < row; ++i) {
        // wavelengths may hold at most two entries, since row 2 belongs to the angles. Each sample
        // needs one value per wavelength.
        for (std::size_t k = 0; k < wavelengths.size(); ++k) values[k * row + i] = samples[i].Values[k];
        values[2 * row + i] = samples[i].Angle;
    }
    const std::vector<Sample_Time> times = Times_Of(samples);
    const std::vector<std::uint8_t> flags = Flags_Of(samples);
    IRT_Samples s;
    s.IR_Channel_Count = static_cast<std::int32_t>(wavelengths.size());
    s.IR_Wavelengths = wavelengths;
    s.Sample_Times = times;
    s.Flags = flags;
    s.Values = values;
    s.Row = static_cast<std::int32_t>(row);
    std::int32_t last = static_cast<std::int32_t>(row) - 1;
    Written(store, TMP_IRT, path, [&] { store.store_IRT_temporary(&last, s); });
}

// CBH: the first value of each sample is its height, and at() throws if it is missing.
inline void Write_Cloud_Base(Files& store, const std::string& path,
                             const std::vector<Channel_Sample>& samples) {
    std::vector<float> heights;
    for (const Channel_Sample& s : samples) heights.push_back(s.Values.at(0));
    const std::vector<Sample_Time> times = Times_Of(samples);
    const std::vector<std::uint8_t> flags = Flags_Of(samples);
    Cloud_Base_Samples s;
    s.Sample_Times = times;
    s.Flags = flags;
    s.Values = heights;
    s.Time_Reference = 1;
    std::int32_t last = static_cast<std::int32_t>(samples.size()) - 1;
    Written(store, TMP_CBH, path, [&] { store.store_CBH_temporary(&last, s); });
}

// MET: pressure, temperature, humidity (and wind speed and direction with configuration 3).
inline void Write_Meteo(Files& store, const std::string& path, std::uint8_t configuration,
                        const std::vector<Channel_Sample>& samples) {
    const std::size_t row = samples.size();
    // There is a row for every quantity whatever the configuration, so the rows of quantities a
    // sample does not give stay zero.
    std::vector<float> values(MET_Quantities * row);
    // The sample's own list sets how many rows are filled, not the configuration, so the caller
    // matches the two and gives at most MET_Quantities values. With 2 samples, quantity 2 of
    // sample 1 goes to 2 * 2 + 1 = 5.
    for (std::size_t i = 0; i < row; ++i)
        for (std::size_t q = 0; q < samples[i].Values.size(); ++q) values[q * row + i] = samples[i].Values[q];
    const std::vector<Sample_Time> times = Times_Of(samples);
    const std::vector<std::uint8_t> flags = Flags_Of(samples);
    MET_Samples s;
    s.Sensor_Config = configuration;
    s.Sample_Times = times;
    s.Rain_Flags = flags;
    s.Values = values;
    s.Row = static_cast<std::int32_t>(row);
    std::int32_t last = static_cast<std::int32_t>(row) - 1;
    Written(store, TMP_MET, path, [&] { store.store_MET_temporary(&last, s); });
}

// STA: the live writer records all six indices.
inline void Write_Stability(Files& store, const std::string& path,
                            const std::vector<Channel_Sample>& samples) {
    // One array per sample, not one row per index as in the profile and meteo buffers.
    std::vector<std::array<float, STA_Index_Count>> values;
    for (const Channel_Sample& s : samples) {
        std::array<float, STA_Index_Count> v{};
        // at() throws when a sample has fewer than STA_Index_Count values, so an incomplete sample
        // cannot pass as zeros; values beyond that count are ignored.
        for (std::size_t j = 0; j < v.size(); ++j) v[j] = s.Values.at(j);
        values.push_back(v);
    }
    const std::vector<Sample_Time> times = Times_Of(samples);
    const std::vector<std::uint8_t> flags = Flags_Of(samples);
    // All flags stay zero, and the index values are filled in regardless of them. The buffer takes
    // a pointer to this array, so it must outlive the writer call.
    std::array<std::int32_t, STA_Index_Count> enabled{};
    Stability_Samples s;
    s.Sample_Times = times;
    s.Rain_Flags = flags;
    s.Index_Values = values;
    s.Time_Reference = 1;
    s.Index_Enabled = &enabled;
    std::int32_t last = static_cast<std::int32_t>(samples.size()) - 1;
    Written(store, TMP_STA, path, [&] { store.store_STA_temporary(&last, s); });
}

// A profile file (TMP_TPC, TMP_TPB, TMP_LPR or TMP_HPC): one value per altitude level per sample.
inline void Write_Profile(Files& store, int tmpType, const std::string& path,
                          const std::vector<std::int32_t>& altitudes,
                          const std::vector<Channel_Sample>& samples) {
    const std::size_t row = samples.size();
    // One row per altitude and no angle row. With 3 levels and 2 samples there are 6 floats, and
    // level 2 of sample 1 is the last, at 2 * 2 + 1 = 5.
    std::vector<float> values(altitudes.size() * row);
    for (std::size_t i = 0; i < row; ++i)
        for (std::size_t j = 0; j < altitudes.size(); ++j) values[j * row + i] = samples[i].Values.at(j);
    const std::vector<Sample_Time> times = Times_Of(samples);
    const std::vector<std::uint8_t> flags = Flags_Of(samples);
    // Designated initializers must follow the declaration order of Profile_Samples, so a field
    // added here goes at its declared place.
    const Profile_Samples s{.Level_Count = static_cast<std::int32_t>(altitudes.size()),
                            .Altitudes = altitudes,
                            .Time_Reference = 1,
                            .Retrieval_Method = 2,
                            .Sample_Times = times,
                            .Rain_Flags = flags,
                            .Values = values,
                            .Row_Length = static_cast<std::int32_t>(row)};
    std::int32_t last = static_cast<std::int32_t>(row) - 1;
    Written(store, tmpType, path, [&] {
        // At most one branch runs. For any other type no writer is called, and as Written has
        // already deleted the temporary file, its move finds nothing and the assertion reports it.
        if (tmpType == TMP_TPC) store.store_TPC_temporary(&last, s);
        if (tmpType == TMP_TPB) store.store_TPB_temporary(&last, s);
        if (tmpType == TMP_LPR) store.store_LPR_temporary(&last, s);
        if (tmpType == TMP_HPC) store.store_HPC_temporary(&last, s);
    });
}

// HKD: one sample with every group's values (only those of the groups in the content word are
// written).
struct Housekeeping_Values {
    // Every field has a default, so a test sets only the groups its content word selects.
    Sample_Time Time = T0;
    std::uint8_t Alarm = 0;
    std::array<float, 2> GPS{};
    std::array<float, 4> Temperatures{};
    std::array<float, 2> Stabilities{};
    std::int32_t Flash = 0, Quality = 0, Status = 0;
};

inline void Write_Housekeeping(Files& store, const std::string& path, std::int32_t contentWord,
                               const Housekeeping_Values& sample) {
    // The buffer takes lists over samples, so each single value is wrapped in a list of one
    // element.
    const std::vector<Sample_Time> times{sample.Time};
    const std::vector<std::uint8_t> alarms{sample.Alarm};
    const std::vector<std::int32_t> flash{sample.Flash}, quality{sample.Quality}, status{sample.Status};
    HKD_Samples s;
    s.Time_Reference = 1;
    s.Content_Word = contentWord;
    s.Sample_Times = times;
    s.Alarm_Flags = alarms;
    // The group arrays go in as they are: with a row length of 1, quantity q of sample 0 sits at q
    // * 1 + 0 = q, which is already the array's own order.
    s.GPS = sample.GPS;
    s.Temperatures = sample.Temperatures;
    s.Stabilities = sample.Stabilities;
    s.Flash = flash;
    s.Quality = quality;
    s.Status = status;
    s.Row = 1;
    // Index of the one and only sample.
    std::int32_t last = 0;
    Written(store, TMP_HKD, path, [&] { store.store_HKD_temporary(&last, s); });
}

// TRK: one tracking sample.
struct Tracking_Sample {
    std::uint8_t Type, Number, Flag;
    Sample_Time Time;
    float Elevation, Azimuth, Wet_Delay, LWP;
    // Holds the values for the channels whose frequencies are passed to Write_Tracking, in the
    // same order.
    std::vector<float> Attenuations;
};

inline void Write_Tracking(Files& store, const std::string& path, const std::vector<float>& frequencies,
                           const Tracking_Sample& sample) {
    const std::vector<std::uint8_t> types{sample.Type}, numbers{sample.Number}, flags{sample.Flag};
    const std::vector<Sample_Time> times{sample.Time};
    const std::vector<float> elevations{sample.Elevation}, azimuths{sample.Azimuth}, delays{sample.Wet_Delay},
        lwp{sample.LWP};
    TRK_Samples s;
    s.Channel_Count = static_cast<std::int32_t>(frequencies.size());
    s.Frequencies = frequencies;
    s.Types = types;
    s.Numbers = numbers;
    s.Rain_Flags = flags;
    s.Times = times;
    s.Elevations = elevations;
    s.Azimuths = azimuths;
    s.Wet_Delays = delays;
    s.LWP = lwp;
    s.Attenuations = sample.Attenuations;
    // The row length comes from the sample's own list while Channel_Count comes from frequencies,
    // so the caller keeps the two lists the same length.
    s.Attenuation_Row = static_cast<std::int32_t>(sample.Attenuations.size());
    std::int32_t last = 0;
    Written(store, TMP_TRK, path, [&] { store.store_TRK_temporary(&last, s); });
}

}  // namespace ascii_fixture
