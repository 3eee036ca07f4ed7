/*
 * Turns scan definitions into the list of directions the samples visit, and a direction into the
 * values measured there. Definitions come from comma-separated text or from a frame's tables;
 * Sky_Scan_Plan expands each one through Scan_Positions and joins the results into one sequence,
 * marking the positions that close a scan. The brightness and infrared functions keep no state and
 * share the same slant path and moist sector.
 */
#include "sim/SkyScan.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sim {

namespace {

// How many steps of step fit from lo to hi, the first included: 1 for a step that is not positive.
int Steps(float lo, float hi, float step) {
    // Written as negations so that a NaN limit or step also gives 1.
    if (!(step > 0.0f) || !(hi >= lo)) return 1;
    // The 0.001 absorbs rounding in the division, which could otherwise lose the last step; 9 to
    // 90 by 9 gives 10. The cap comes before the cast because a tiny step could exceed the range
    // of int.
    const double n = std::floor((static_cast<double>(hi) - lo) / step + 0.001) + 1.0;
    return static_cast<int>(std::min<double>(n, static_cast<double>(Max_Scan_Positions)));
}

void Add(std::vector<Scan_Position>& out, float el, float az) {
    if (out.size() < Max_Scan_Positions) out.push_back({el, az, -1});
}

std::vector<Scan_Position> Sky_Map_Positions(const Scan_Definition& s) {
    std::vector<Scan_Position> out;
    const int nEl = Steps(s.ElMin, s.ElMax, s.ElStep), nAz = Steps(s.AzMin, s.AzMax, s.AzStep);
    bool zenithLeft = true;
    float el = s.ElMin, az = s.AzMin, d = 1.0f;
    for (int a = 0; a < nAz && out.size() < Max_Scan_Positions; ++a) {
        for (int j = 0; j < nEl; ++j) {
            const bool zenith = std::fabs(el - 90.0f) < 0.001f;
            if (!zenith || zenithLeft) Add(out, el, az);
            if (zenith) zenithLeft = false;
            // No step after the last row: el stays at the column's end, where the next column
            // starts in the opposite direction. With the default grid, 10 rows by 36 columns give
            // 325 positions, as 35 later visits to the zenith are dropped.
            if (j + 1 < nEl) el += d * s.ElStep;
        }
        d = -d;
        az += s.AzStep;
    }
    return out;
}

std::vector<float> Numbers(const std::string& text) {
    std::vector<float> out;
    std::size_t at = 0;
    // The <= lets an empty text or a trailing comma produce an empty item, which rejects the whole
    // list; callers then see a wrong count.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, comma - at);
        char* end = nullptr;
        const double v = std::strtod(item.c_str(), &end);
        if (item.empty() || *end != '\0' || !std::isfinite(v) || std::fabs(v) > 1000.0) return {};
        out.push_back(static_cast<float>(v));
        at = comma + 1;
    }
    return out;
}

}  // namespace

std::vector<Scan_Position> Scan_Positions(const Scan_Definition& s) {
    if (s.Kind == Scan_Kind::Sky_Map) return Sky_Map_Positions(s);
    std::vector<Scan_Position> out;
    if (s.Kind == Scan_Kind::Azimuth) {
        const int n = Steps(s.AzMin, s.AzMax, s.AzStep);
        for (int i = 0; i < n; ++i) Add(out, s.ElMin, s.AzMin + static_cast<float>(i) * s.AzStep);
    } else {
        const int n = Steps(s.ElMin, s.ElMax, s.ElStep);
        for (int i = 0; i < n; ++i) Add(out, s.ElMin + static_cast<float>(i) * s.ElStep, s.AzMin);
    }
    return out;
}

Sky_Scan_Plan::Sky_Scan_Plan(std::vector<Scan_Definition> scans) : Scans_(std::move(scans)) {
    for (std::size_t i = 0; i < Scans_.size(); ++i) {
        std::vector<Scan_Position> p = Scan_Positions(Scans_[i]);
        // Pushed even for an empty scan, so that Counts_ keeps the same indices as Scans_.
        Counts_.push_back(static_cast<int>(p.size()));
        if (p.empty()) continue;
        // Elevation scans keep Closes at -1, so their last sample closes nothing.
        if (Scans_[i].Kind != Scan_Kind::Elevation) p.back().Closes = static_cast<int>(i);
        Positions_.insert(Positions_.end(), p.begin(), p.end());
    }
}

std::optional<Scan_Definition> Parse_Sky_Scan(const std::string& text) {
    const std::vector<float> v = Numbers(text);
    if (v.size() != 6) return std::nullopt;
    return Scan_Definition{Scan_Kind::Sky_Map, v[0], v[1], v[2], v[3], v[4], v[5]};
}

std::optional<Scan_Definition> Parse_Azimuth_Scan(const std::string& text) {
    const std::vector<float> v = Numbers(text);
    if (v.size() != 4) return std::nullopt;
    // "30,0,350,10" becomes ElMin = ElMax = 30 with an elevation step of 0, and 36 azimuths.
    return Scan_Definition{Scan_Kind::Azimuth, v[0], v[0], 0.0f, v[1], v[2], v[3]};
}

Scan_Definition Scan_From_Table(float elStart, float elStop, float elIncr, float azStart, float azStop,
                                float azIncr, std::int32_t samples) {
    Scan_Definition s{Scan_Kind::Sky_Map,
                      std::min(elStart, elStop),
                      std::max(elStart, elStop),
                      elIncr,
                      std::min(azStart, azStop),
                      std::max(azStart, azStop),
                      azIncr};
    // A negative samples value keeps Sky_Map; otherwise elevations less than 0.01 degrees apart
    // make an azimuth scan.
    if (samples >= 0)
        s.Kind = std::fabs(elStop - elStart) < 0.01f ? Scan_Kind::Azimuth : Scan_Kind::Elevation;
    return s;
}

namespace {

// 0 … 1: how much of the moist sector round azimuth 120 a direction sees.
double Moist_Sector(double azimuth) {
    // The remainder takes the shorter way round the circle: azimuth 350 lies -130 degrees from the
    // centre, not 230.
    const double d = std::remainder(azimuth - 120.0, 360.0);
    return std::exp(-(d * d) / (2.0 * 40.0 * 40.0));
}

double Slant(double elevation) {
    // The floor of 0.17 holds the path below about 5.9 near and under the horizon, where the sine
    // reaches zero or less.
    return 1.0 / std::max(0.17, std::sin(elevation * 3.14159265358979 / 180.0));
}

}  // namespace

double Scan_Brightness_Factor(double elevation, double azimuth) {
    return Slant(elevation) * (1.0 + 0.4 * Moist_Sector(azimuth));
}

float Scanned_Brightness(float tb, double elevation, double azimuth) {
    constexpr double Radiating = 285.0;
    // Staying below 285 keeps the logarithm finite. A tb of 20 K at elevation 30, away from the
    // moist sector, has its depth doubled and comes out near 38.6 K.
    const double t = std::clamp<double>(tb, 0.0, Radiating - 0.5);
    const double depth = -std::log(1.0 - t / Radiating) * Scan_Brightness_Factor(elevation, azimuth);
    return static_cast<float>(Radiating * (1.0 - std::exp(-depth)));
}

double Scan_Infrared_Celsius(double elevation, double azimuth) {
    // Runs from -45 at a path of 1 to -20 at 5 or more, plus up to 12 in the moist sector.
    return -45.0 + 25.0 * (std::min(5.0, Slant(elevation)) - 1.0) / 4.0 + 12.0 * Moist_Sector(azimuth);
}

}  // namespace sim
