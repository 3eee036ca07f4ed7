// The current-sample settings the live products read at each sample: the global switch, the
// naming, the conversions queued for each finished file, the station's altitude and the profile
// files' content. The window "Continuous File Generation of Current Samples" edits them (it keeps
// references of the same names) and the configuration file keeps them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cs_shift {
// Entries of the shifting-average lengths (Current_Sample_Settings::ShiftSamples).
enum Entry : std::size_t {
    LWP = 0,
    IWV = 1,
    ATN = 2,
    BRT = 3,
    HPC = 5,
    TPB = 6,
    TPC = 7,
    BLB = 9,
    MET = 10,
    IRT = 11
};
}  // namespace cs_shift

struct Current_Sample_Settings {
    std::int32_t CSEnabled = 0;        // current-sample files on: read by every writer for every sample
    std::int32_t MaxAltitude = 10000;  // m, highest level kept in the profile files
    std::int32_t OneSamplePerFile = 0;
    std::int32_t GenASCII = 0;       // conversions queued for each finished current-sample file
    std::int32_t FileOverwrite = 1;  // the fixed name "CS." + extension
    std::int32_t AltitudeASL = 0;    // altitudes above sea level (station altitude added)
    std::int32_t GenNetCDF = 0;
    std::int32_t GenBUFR = 0;
    std::int32_t StationAltitude = 500;  // m
    // The relative-humidity block of the humidity-profile file, as chosen and as in use since the
    // last start of a run.
    std::int32_t AppendRH = 0;
    std::int32_t AppendRHActive = 0;
    // Samples of the shifting average per product as chosen: 0 LWP, 1 IWV, 2 ATN, 3 BRT, 4 HKD
    // (always 1), 5 HPC, 6 TPB, 7 TPC, 8 a reserved setting nothing reads, 9 BLB (always 1),
    // 10 MET, 11 IRT. A run puts them into use when it starts.
    std::array<std::int32_t, 12> ShiftSamples{1, 5, 5, 5, 1, 60, 20, 60, 3, 1, 1, 1};
};

extern Current_Sample_Settings CSSettings;
