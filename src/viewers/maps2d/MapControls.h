// The rules behind the controls of the "2D-Maps" page: the ordering of a map's or diagram's
// colour limits and their texts, the obstacle azimuth ranges of the Hovmoeller diagrams, the
// obstacle pattern file of the sky maps, and the read-out and cuts of a Hovmoeller diagram under
// the pointer. Map and diagram n are 1 IWV, 2 LWP, 3 IRT.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "viewers/maps2d/HovmoellerHistory.h"
#include "viewers/maps2d/SkyGrid.h"

namespace maps {

// A minimum not below its maximum becomes the maximum less 1 (IWV, LWP) or 2 (IRT); a maximum not
// above its minimum the minimum plus as much.
double Ordered_Min(int n, double lo, double hi);
double Ordered_Max(int n, double lo, double hi);
// A limit as its edit shows it: " %7.3f", " %6.1f", " %5.1f°C".
std::string Limit_Text(int n, double v);
// A value as the read-out beside the pointer shows it: "%7.3f kg/m2", "%6.1f g/m2", "%5.1f°C".
std::string Readout_Text(int n, double v);

// Obstacle azimuth range edits (whole degrees): a lower end not below the upper becomes the upper
// less 1, an upper end not above the lower the lower plus 1; both are then kept within 0 .. 359.
int Obstacle_Range_Min(int lo, int hi);
int Obstacle_Range_Max(int lo, int hi);

// The obstacle pattern file: no file code, little-endian, six float32 (the grid's angles), then
// 2500 int32 cell flags (cell iAz x nEl + iEl, 1 obstructed), all of them whatever the grid.
inline constexpr std::size_t Obstacle_File_Bytes = 6 * 4 + Max_Cells * 4;
struct Obstacle_Pattern {
    std::array<float, 6> Grid{};
    std::array<std::int32_t, Max_Cells> Cells{};
};
// False unless the bytes are one whole pattern whose grid can be drawn.
bool Decode_Obstacle_Pattern(std::span<const std::uint8_t> bytes, Obstacle_Pattern& out);
std::vector<std::uint8_t> Encode_Obstacle_Pattern(const Obstacle_Pattern& p);
// The pattern of a file through the file store: false unless it was read whole and decodes.
bool Read_Obstacle_File(const std::string& context, const std::string& path, Obstacle_Pattern& out);
// Writes the pattern; false when the file could not be created, written whole or closed cleanly.
bool Write_Obstacle_File(const std::string& context, const std::string& path, const Obstacle_Pattern& p);

}  // namespace maps

namespace hovm {

// Where the pointer at (x, y) of a W x H diagram of view v (range seconds) lies: the time there,
// whether it lies above the newest strip, the scan nearest in time (ties to the later), and the
// azimuth. Not Valid off the plot area or without a scan.
struct Pointer_Place {
    bool Valid = false;
    bool Above = false;
    std::size_t Scan = 0;
    std::int32_t Time = 0;
    double Azimuth = 0;
};
Pointer_Place Place_Pointer(const Scan_View& v, int W, int H, std::int32_t range, int x, int y);

// The position of scan s nearest to azimuth a, within 0 .. positions - 1; -1 when a lies more
// than half a step beyond the scan's first or last azimuth.
int Nearest_Position(const Scan_Info& s, double a, bool clamp);

// The read-out of diagram n at the place: the value there (times sin(elevation) of its scan when
// normalised), "NAN" above the data, beside the scan's azimuths or for a product the scan did
// not carry.
std::string Readout(int n, const Scan_View& v, const Pointer_Place& p, bool normalise);

// A cut: points in order, x in seconds since 2001 (a time series, kept in double: single precision
// would move a point by up to half a minute) or in degrees (an azimuth scan). Values the scans
// did not carry, and scans that did not reach the azimuth of a time series, are left out.
struct Cut {
    std::vector<double> X;
    std::vector<double> Y;
};
Cut Time_Series_Cut(const Scan_View& v, double azimuth, bool normalise);
Cut Azimuth_Scan_Cut(const Scan_View& v, std::size_t scan, bool normalise);

}  // namespace hovm
