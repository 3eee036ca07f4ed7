// Scanning measurements of the simulated radiometer: the positions a general-scan or azimuth-scan
// definition visits, one sample per position, and the block that closes each scan. A 2D scan
// visits its grid azimuth column by azimuth column, sweeping the elevation up and down in turn
// and the zenith only once (the order the host rebuilds from the grid alone); its last sample
// carries the 0x2000 block. An azimuth scan turns at one elevation from the first to the last
// azimuth and its last sample carries the 0x4000 block; the next scan starts at the first azimuth
// again. The values the samples carry depend on the direction, so that a map shows structure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sim {

enum class Scan_Kind { Sky_Map, Azimuth, Elevation };

// One scan of the definition, with the grid its closing block reports (degrees).
struct Scan_Definition {
    Scan_Kind Kind = Scan_Kind::Sky_Map;
    float ElMin = 9, ElMax = 90, ElStep = 9, AzMin = 0, AzMax = 350, AzStep = 10;
};

// Fault settings of the closing blocks: a count other than the positions (-1: the true count), the
// products reported (bits 0 IWV, 1 LWP, 2 infrared).
struct Scan_Block_Faults {
    int Count = -1;
    std::uint8_t Products = 0x07;
};

struct Scan_Position {
    float Elevation = 90, Azimuth = 0;
    // The scan this position closes (its index in the plan), or -1.
    int Closes = -1;
};

// Positions are capped so that a fault grid (tens of thousands of cells, a step of 0) still gives
// a finite plan; the block reports the grid as given all the same.
inline constexpr std::size_t Max_Scan_Positions = 100000;

// The positions of one scan, in the instrument's order.
std::vector<Scan_Position> Scan_Positions(const Scan_Definition& s);

class Sky_Scan_Plan {
  public:
    Sky_Scan_Plan() = default;
    explicit Sky_Scan_Plan(std::vector<Scan_Definition> scans);
    bool Empty() const { return Positions_.empty(); }
    // Where sample k points, the scans running one after another and then over again.
    const Scan_Position& At(std::int64_t k) const {
        return Positions_[static_cast<std::size_t>(k % static_cast<std::int64_t>(Positions_.size()))];
    }
    const Scan_Definition& Scan(int i) const { return Scans_[static_cast<std::size_t>(i)]; }
    // The number of positions of scan i (what its closing block counts).
    int Count(int i) const { return Counts_[static_cast<std::size_t>(i)]; }

  private:
    std::vector<Scan_Definition> Scans_;
    std::vector<int> Counts_;
    std::vector<Scan_Position> Positions_;
};

// "ELMIN,ELMAX,ELSTEP,AZMIN,AZMAX,AZSTEP" (a 2D scan) or "EL,AZMIN,AZMAX,AZSTEP" (an azimuth scan).
std::optional<Scan_Definition> Parse_Sky_Scan(const std::string& text);
std::optional<Scan_Definition> Parse_Azimuth_Scan(const std::string& text);

// A general-scan definition's tables (the frame's scan list, one entry per scan): samples per
// position below 0 mark a 2D scan; otherwise a scan at one elevation over several azimuths is an
// azimuth scan and one at one azimuth an elevation scan.
Scan_Definition Scan_From_Table(float elStart, float elStop, float elIncr, float azStart, float azStop,
                                float azIncr, std::int32_t samples);

// The scan-dependent part of a sample's values: brightness temperatures (K) rise toward the horizon
// as the slant path grows, with a moist sector round azimuth 120; the infrared sky is coldest at the
// zenith and warmer toward the horizon and in the moist sector.
double Scan_Brightness_Factor(double elevation, double azimuth);
// The brightness temperature of a channel of zenith brightness tb seen along the slant path of a
// scanning sample: the same sky, its optical depth grown by the air mass (and toward the moist
// sector), so that it rises toward the mean radiating temperature and never beyond it, whether
// the channel is nearly transparent (K band, some 20 K at the zenith) or nearly opaque (V band).
float Scanned_Brightness(float tb, double elevation, double azimuth);
double Scan_Infrared_Celsius(double elevation, double azimuth);

}  // namespace sim
