// The way from a stored scanning file (IWV, LWP, BRT or IRT) to the maps of the sky-map windows:
// the file read record by record (its sample count bounded by the records it holds whole), its
// stream of pointing directions cut into maps by the scan pattern the user chose, and one map
// built: its values, their range and mean, the smallest angle steps and what it is drawn as.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/MessageTexts.h"
#include "viewers/maps2d/SkyGrid.h"

namespace skymap {

enum class File_Kind { IWV, LWP, BRT, IRT };
enum class Scan_Pattern { Map_2D = 1, Azimuth = 2, Elevation = 3 };
enum class Display { None = 0, Polar_Map = 1, Azimuth_Chart = 2, Elevation_Chart = 3 };

inline constexpr int Max_Channels = 100;
// The maps of one file the store keeps; the analysis stops there with Too_Many_Maps_Text.
inline constexpr std::size_t Max_Maps = 5000;
inline constexpr std::int32_t IRT_File_Code = 671112496;

struct Sky_File {
    File_Kind Kind = File_Kind::IWV;
    int Channels = 1;
    std::vector<float> Frequencies;  // BRT: GHz per channel
    std::vector<std::int32_t> Time;
    std::vector<float> Values;  // Channels per record
    std::vector<float> Angle;   // the raw angle code per record
    std::vector<float> El, Az;  // decoded, degrees
    std::size_t Records() const { return Time.size(); }
    const float* Channels_Of(std::size_t record) const {
        return Values.data() + record * static_cast<std::size_t>(Channels);
    }
};

// Reads a stored file of the given kind. Empty when read; "-" when it cannot be opened (the file
// store logs that); otherwise the message to show. An IRT file must carry the current file code;
// a file of more than Max_Channels channels is refused. A record whose angle code gives no
// direction (hovm::Is_Direction) is passed over.
std::string Read_Sky_File(const std::string& context, const std::string& path, File_Kind kind, Sky_File& out);

struct Map_Entry {
    std::size_t First = 0, Count = 0;  // records of the map
    std::int32_t Start_Time = 0;
    maps::Sky_Grid Grid;  // two-dimensional maps only
};

struct Map_Store {
    std::vector<Map_Entry> Maps;
    std::string Message;  // the pattern or capacity message that stopped the analysis, if any
};

// The text-table entry of the message that stops the analysis at the store's last map.
inline constexpr int Too_Many_Maps_Text = message_text::Sky_Too_Many_Maps;

// Cuts the records into maps. Two-dimensional: elevation sweeps at one azimuth, the azimuth
// advancing, a new map when it falls back by more than 0.2 degree (the last record closes the
// last map). Azimuth (elevation) scans: a map ends when the angle reverses or rests. A map still
// open at the end of the file is not counted. The grid of a two-dimensional map spans the angles
// its samples reached, with the steps taken most often within its sweeps (return jumps between
// sweeps are no steps).
Map_Store Analyse_Maps(const Sky_File& f, Scan_Pattern pattern);

struct Map_Options {
    // IWV, LWP: to the zenith, times sin(elevation); a BRT sample at or below the horizon, whose
    // retrieval took air mass 35, is divided by 35.
    bool Normalise = false;
    // BRT files: the product of a record's channels, its raw angle code and its time.
    std::function<float(const float* channels, float angle, std::int32_t time)> Retrieval;
};

struct Built_Map {
    // Per sample in file order; a value that is not a number is missing (a normalised sample at
    // or below the horizon, a retrieval that gave none).
    std::vector<float> Value, El, Az;
    bool Any = false;  // some value is not missing
    float Min = 0, Max = 0, Mean = 0;
    float El_Step = 0, Az_Step = 0;
    maps::Sky_Grid Grid;
    Display Shown = Display::None;
};

// Builds map e of the file: its values, their extremes (from the first value on, so that maps
// below 0 get theirs), the mean of the samples above the horizon, and the smallest steps of at
// least 0.1 degree (azimuth jumps of 179.9 or more are none); both steps give a polar map, only
// the azimuth step an azimuth chart, only the elevation step an elevation chart.
Built_Map Build_Map(const Sky_File& f, const Map_Entry& e, const Map_Options& o);

// The cell values of a polar map (Max_Cells long, Empty_Cell where no sample fell): the first
// zenith sample fills its row in every column, any other sample its own cell (a later one in the
// same cell wins); empty cells are then filled from their neighbours. obstructed: cell flags.
std::vector<float> Grid_Values(const Built_Map& m, float zenith_tolerance,
                               const std::vector<std::int32_t>& obstructed);

// The read-outs beside the map. Variation: the range of the unmasked samples and (IWV) its share
// of their mean in per cent; IRT gives the range only. Cloud coverage: the share of the unmasked
// sky area (each sample weighted by its cell's area) whose LWP exceeds 30 g/m^2. Empty when no
// sample counts.
std::string Variation_Text(const Built_Map& m, const std::vector<std::int32_t>& obstructed, bool percent);
std::string Cloud_Coverage_Text(const Built_Map& m, const std::vector<std::int32_t>& obstructed);

}  // namespace skymap
