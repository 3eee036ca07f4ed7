// Kinds of the background file jobs that callers hand to the job hub. A kind is a value, not a
// set of bits: one job does one thing to one file.
#pragma once

#include <cstdint>

enum File_Job_Kind : std::uint8_t {
    JOB_ASCII_BUFR = 1,       // automatic: ASCII, then BUFR, as the data-format settings ask
    JOB_ASCII = 2,            // ASCII export
    JOB_NETCDF = 4,           // netCDF export; one at a time in the whole program
    JOB_BUFR = 8,             // BUFR export
    JOB_SPLIT_BRT = 16,       // brightness temperatures split into water-vapour and oxygen lines
    JOB_ARCHIVE_CONCAT = 32,  // an archived hourly file into its daily file
    JOB_MULTI_CONCAT = 64,    // an hourly file into its daily file, for the concatenation window
};

// Whether the job goes to a concatenation slot (else to a conversion slot).
constexpr bool Is_Concat_Job(std::uint8_t kind) {
    return kind == JOB_ARCHIVE_CONCAT || kind == JOB_MULTI_CONCAT;
}
