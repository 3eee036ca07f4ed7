// One replayed sample time as the master's data package: the replay hands stored records to the
// data-package thread in the package layout a measurement receives, so that they reach RAD, the
// live displays and the level-2 cycle through the very parse and hand-over a measured sample
// takes, and the hourly files are written by the same writers.
//
// The package's channel layout is the one RAD is configured with (n channels of the receivers,
// m scan angles). The values of a file are placed by frequency: each configured channel takes the
// file channel within 0.1 GHz of its frequency, searched among the file's own channels only; a
// channel without one is sent as missing (0 K). A block that does not fit the configuration is
// left out, the sample's other blocks go on.
//
// Each sample's header carries the surface sensors' values, as a measured sample's header does:
// those of the sample's own surface-sensor record, else of the record that follows it (the mean
// over the interval the sample lies in), else of the last one; the level-2 cycle takes them as
// the retrievals' and the stability indices' surface inputs.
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
    float Scan_Azimuth = 0;             // where the file's scans pointed
    const MET_Record* Meteo = nullptr;
    std::int32_t Meteo_Quantities = 3;
    const IRT_Record* Infrared = nullptr;
    std::int32_t Infrared_Channels = 1;
    // The surface-sensor values in force at this time (none: the header carries none), and the
    // free flash memory last recorded.
    const MET_Record* Surface = nullptr;
    std::int32_t Surface_Quantities = 3;
    std::int32_t Flash_Free = 0;
};

// The configured layout the package must follow.
struct Package_Layout {
    std::span<const float> Frequencies;  // the n configured channels in the receivers' order
    std::int32_t Angle_Count = 0;        // m
};

// The package bytes; empty when the sample has nothing to hand on. *left_out receives the
// contents bits of the blocks that do not fit the layout.
std::vector<std::uint8_t> Encode_Sample_Package(const Replay_Sample& sample, const Package_Layout& layout,
                                                std::uint16_t* left_out = nullptr);

// The package carries the surface-sensor and infrared values in steps of 0.01 to 0.1; a stored
// record holds a mean between the steps. Writes the sample's values as its files hold them over
// what the parse of its package left in RAD and the live objects, so that the replayed files
// hold them unchanged.
void Put_Back_Stored_Values(const Replay_Sample& sample);

// Contents bits of the package's blocks.
constexpr std::uint16_t Contents_Housekeeping = 0x0008;
constexpr std::uint16_t Contents_Brightness = 0x0020;
constexpr std::uint16_t Contents_Infrared = 0x0040;
constexpr std::uint16_t Contents_Scan = 0x0800;
constexpr std::uint16_t Contents_Meteo = 0x1000;

}  // namespace replay
