// Stored scan files (IWV, LWP, IRT) for the seeds of the sky-map and Hovmoeller targets, grown by
// the program's own temporary-file writers from a pointing sequence: two-dimensional passes,
// azimuth scans back and forth, elevation scans.
#pragma once

#include <string>
#include <vector>

namespace fuzz {

enum class Scan_Product { IWV, LWP, IRT };

struct Scan_Point {
    float El, Az, Value;
};

// Elevation sweeps from low to 90 degrees at each azimuth of 0 .. 360 - step.
std::vector<Scan_Point> Two_D_Pass(float low, float el_step, float az_step);
// Azimuth scans at one elevation, 0 .. 360 - step, every other one falling.
std::vector<Scan_Point> Azimuth_Scans(int scans, float el, float az_step);
// Elevation scans at one azimuth, low .. 90 degrees, each rising.
std::vector<Scan_Point> Elevation_Scans(int scans, float az, float low, float el_step);

// The file of the product holding the points, one sample every 15 s.
std::string Scan_File(Scan_Product p, const std::vector<Scan_Point>& points);

}  // namespace fuzz
