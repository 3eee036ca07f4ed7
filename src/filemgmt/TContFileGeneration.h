// The "Continuous File Generation of Current Samples" window.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Form.h"

class TContFileGeneration : public plat::Form {
  public:
    TContFileGeneration();

    // Settings of the current-sample files, mirrored from the window's controls.
    std::int32_t CSEnabled = 0;
    std::int32_t MaxAltitude = 10000;  // m
    std::int32_t OneSamplePerFile = 0;
    std::int32_t GenASCII = 0;
    std::int32_t FileOverwrite = 1;
    std::int32_t AltitudeASL = 0;
    std::int32_t GenNetCDF = 0;
    std::int32_t GenBUFR = 0;
    std::int32_t AppendRH = 0;
    std::int32_t SplineLowLimit = 1200;  // m
    std::int32_t StationAltitude = 500;  // m
    std::string StationName = "Observatory Site";
    std::int32_t ConcatArchived = 0;
    std::int32_t ArchiveCSFiles = 0;
    // Samples of the shifting average per product: 0 LWP, 1 IWV, 2 ATN, 3 BRT, 4 spare, 5 HPC,
    // 6 TPB, 7 TPC, 8 spare, 9 BLB, 10 MET, 11 IRT.
    std::array<std::int32_t, 12> ShiftSamples{1, 5, 5, 5, 1, 60, 20, 60, 3, 1, 1, 1};

    // Restarts the current-sample accumulation of the live products (measurement launch, replay
    // start).
    void Reset_CS_Files();
    // Puts the chosen intervals and shifting-average lengths into effect in the live products.
    void Apply_CS_Settings();
};

extern TContFileGeneration* ContFileGeneration;
