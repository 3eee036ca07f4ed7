// The current-sample settings the live products read at each sample: the global switch, the
// naming, the conversions queued for each finished file, the station's altitude and the profile
// files' content. The window "Continuous File Generation of Current Samples" edits them (it keeps
// references of the same names) and the configuration file keeps them.
#pragma once

#include <cstdint>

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
    // The relative-humidity block of the humidity-profile file as in use since the last start of a
    // run.
    std::int32_t AppendRHActive = 0;
};

extern Current_Sample_Settings CSSettings;
