// Small probes of stored level-1 files for the transformation: the file code, the channel
// frequencies, the scan angles of a boundary-layer file, existence, and the two matching tests
// of a file against a loaded retrieval. The lists are bounded: a file that declares more
// channels or angles than they hold is refused with a message, never read beyond them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace probes {

constexpr int Max_Channels = 100;
constexpr int Max_Angles = 40;

// The outcome of a list probe: the values, or why the file was refused.
struct List_Probe {
    std::vector<float> Values;
    std::string Refusal;  // empty when the list was read (an absent file gives an empty list)
    bool Ok() const { return Refusal.empty(); }
};

std::int32_t Get_Id(const std::string& fileName);
// The channel frequencies (GHz) of a level-1 file: by the name for BRT, by the code for the
// boundary-layer layouts, else the line-file layout. slot and scanFlag choose the line layout
// for the water-vapour and oxygen-line products as the window does.
List_Probe Get_Frequencies(const std::string& fileName, std::int32_t code, int slot, bool scanFlag);
// The elevations of a boundary-layer file's scan (whole hundreds of the angle words removed).
List_Probe Get_Scan_Angles(const std::string& fileName);
bool Check_For_File(const std::string& fileName);
// The file exists and carries the expected code; a BRT or SPC file passes for any code.
bool Check_File_Existence(const std::string& fileName, std::int32_t expected);

// Pairs (retrieval value, file value) closer than the tolerance; a file fits a retrieval when the
// count equals the retrieval's number of values exactly.
int Count_Matches(std::span<const float> retrieval, std::span<const float> file, float tolerance);
constexpr float Frequency_Tolerance = 0.001f;  // GHz
constexpr float Angle_Tolerance = 0.4f;        // degrees

// An angle word's elevation: the remainder after whole hundreds, sign kept (190 gives 90).
float Without_Hundreds(float angle);

}  // namespace probes
