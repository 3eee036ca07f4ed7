// One replayed sample time as the master's data package: the replay hands stored records to the
// data-package thread in the package layout a measurement receives, so that they reach RAD, the
// live displays and the level-2 cycle through the very parse and hand-over a measured sample
// takes, and the hourly files are written by the same writers.
//
// The package's channel layout is the one RAD is configured with (n channels of the receivers,
// m scan angles). The values of a file are placed by frequency: each configured channel takes the
// file channel within 0.1 GHz of its frequency, searched among the file's own channels only; a
// channel without one is sent as missing (0 K).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "files/RadiometricFiles.h"

namespace replay {

// Where each configured channel finds its value in a file: the file's channel index, or -1.
// At most configured.size() entries; only indexes below file.size() are given.
std::vector<int> Channel_Map(std::span<const float> configured, std::span<const float> file);

// The records of one sample time, with the headers that say how to read them.
struct Replay_Sample {
    Sample_Time Time = 0;
    // The replay's first sample: level 2 and the live displays start afresh, as at a
    // measurement's start.
    bool New_Measurement = false;
    // Opens a new hourly file period with this sample.
    bool New_File = false;
    // Announces the file information the package carries when the package thread still counts
    // an earlier period as new (RAD.New_File_Flags == -1 as the package is parsed).
    bool File_Info_Pending = false;
    const HKD_Record* Housekeeping = nullptr;
    std::int32_t Housekeeping_Columns = 0;  // the file's content word, groups 0-5
    const BRT_Record* Brightness = nullptr;
    std::span<const float> Brightness_Frequencies;
    const BLB_Record* Scan = nullptr;
    std::span<const float> Scan_Frequencies;
    std::int32_t Scan_Angle_Count = 0;  // the file's m
    const MET_Record* Meteo = nullptr;
    std::int32_t Meteo_Quantities = 3;
    const IRT_Record* Infrared = nullptr;
    std::int32_t Infrared_Channels = 1;
};

// The configured layout the package must follow.
struct Package_Layout {
    std::span<const float> Frequencies;  // the n configured channels in the receivers' order
    std::int32_t Angle_Count = 0;        // m
};

// The package bytes; empty when the sample has nothing to hand on or a block does not fit.
std::vector<std::uint8_t> Encode_Sample_Package(const Replay_Sample& sample, const Package_Layout& layout);

}  // namespace replay
