// The history of azimuth scans behind the live Hovmoeller (azimuth-time) diagrams: up to 5760
// scans of the last 24 hours, each with its time, elevation, azimuth grid and one row of at most
// 400 values per product (IWV, LWP, infrared). A product a scan did not carry is stored as the
// missing marker. The level-2 hand-over appends on the main thread while the plot threads take
// copies of what they draw, so every access holds the history's lock.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Sync.h"
#include "products/common/ZeroedArray.h"

namespace hovm {

// A day of scans every 15 s (the shortest azimuth scan a day is kept for).
inline constexpr int Max_Scans = 5760;
inline constexpr int Max_Positions = 400;
inline constexpr float Missing = -1000.0f;
inline constexpr std::int32_t Day_Seconds = 86400;

struct Scan_Info {
    std::int32_t Time = 0;  // seconds since 2001-01-01
    float Elevation = 0, AzMin = 0, AzMax = 0, AzStep = 0;
    int Positions = 0;
};

// The scans a diagram draws, oldest first, with one product's values (Positions of each scan,
// one scan after another).
struct Scan_View {
    std::vector<Scan_Info> Scans;
    std::vector<float> Values;
    std::vector<std::size_t> Offsets;  // where each scan's values start
};

// The positions of an azimuth grid (first, last, step): trunc((last - first) / step + 0.001) + 1;
// 0 for a grid that gives none or more than a row holds.
int Azimuth_Positions(float first, float last, float step);

class History {
  public:
    // Appends a scan: its grid (first, last azimuth, step), which products it carries, and their
    // values one block of the scan's positions after another (count values in all). Empty when
    // taken; otherwise why not (the history is unchanged). Scans more than a day older than the
    // new one are dropped, and the oldest when the ring is full; a scan older than the newest (a
    // clock set back) starts the history anew.
    std::string Append(std::int32_t time, float elevation, const float grid[3],
                       const std::array<std::int32_t, 3>& present, const float* values, int count);
    // The scans within range seconds of the newest (at least the newest), for product p.
    Scan_View Take(int product, std::int32_t range) const;
    int Stored() const;
    // The memory the rows take now (the pages written so far).
    std::size_t Resident_Bytes() const;
    void Clear();

  private:
    mutable plat::CriticalSection lock_;
    std::vector<Scan_Info> scans_ = std::vector<Scan_Info>(Max_Scans);
    // Taken at the first scan as fresh pages: a page takes memory once a scan's row is written
    // into it, so a few hours of scans cost a few hours' rows, not the day's ring.
    std::array<live::Zeroed_Array<float>, 3> rows_;
    long first_ = 0, last_ = -1;  // scan numbers; scan i lives in slot i mod Max_Scans
};

}  // namespace hovm
