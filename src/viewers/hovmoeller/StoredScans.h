// The way into the stored-file Hovmoeller windows: a stored IWV, LWP or IRT file read record by
// record (the file code checked, the sample count bounded by what the file holds) and its stream
// of samples cut into azimuth scans, each with its own elevation, in rising azimuth order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "viewers/maps2d/HovmoellerHistory.h"

namespace hovm {

// 5000 scans, the last one started stops the reading.
inline constexpr int Max_Stored_Scans = 5000;

struct Stored_Record {
    std::int32_t Time = 0;
    float Value = 0;
    float Azimuth = 0, Elevation = 0;
};

// The angle code 1000 x azimuth + elevation (azimuth in tenths of a degree; a negative code
// carries a negative elevation), each angle rounded to the nearest tenth half away from zero,
// so that -5.0 stays -5.0 (truncating after adding 0.4 would make it -4.9).
void Decode_Angle(float code, float& azimuth, float& elevation);
// Whether decoded angles are a direction: numbers, the azimuth within the circle (0 .. 360
// degrees) and the elevation within -90 .. 180. A damaged code (the files' missing value, or a
// changed byte that makes the azimuth 9e12 degrees) gives none.
bool Is_Direction(float azimuth, float elevation);

enum class Cut_Stop { None, Inconsistent, Too_Many };

struct Stored_Scans {
    Scan_View View;  // oldest first; each scan's time the middle of its first and last sample
    Cut_Stop Stop = Cut_Stop::None;
};

// Cuts the records into azimuth scans, passing over the records that point in no direction: a
// scan runs while the azimuth keeps stepping in one direction by its first step (within 0.1
// degree) at its first elevation (within 0.6); a step back (or a repeated azimuth) starts the next
// scan. A step that breaks the rule, or a scan longer than a row holds, stops with Inconsistent;
// the start of scan 4999 with Too_Many. The scan being filled at a stop is closed with what it
// holds once it has a step (so every scan counted has its time and azimuths); a file of a single
// record, or one stopped at its second, gives no scan.
Stored_Scans Cut_Azimuth_Scans(std::span<const Stored_Record> records);

// The products' current file codes.
enum class Stored_Product { IWV = 1, LWP = 2, IRT = 3 };
std::int32_t File_Code(Stored_Product p);

// Reads the records of a stored file of product p. Empty when read; otherwise the message (a
// file of another code: "This file does not have the correct file ID!|..."; a file that cannot be
// opened: "-" for no message). The sample count is taken only as far as whole records fit the
// file; an IRT file of more than 100 channels is refused as of the wrong kind.
std::string Read_Stored_File(const std::string& path, Stored_Product p, std::vector<Stored_Record>& out);

}  // namespace hovm
