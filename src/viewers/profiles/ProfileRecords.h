// What the single-profile windows read from and write to files beside the picked profile: the
// record of a profile file (second profiles, the period's humidity file) at or after a time, the
// surface pressure of the period's surface-sensor file at or after a time, and the copy of a
// radiosonde text with its matched values. Every read is bounded by the file's header and length.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace viewer {

// Profiles hold at most this many levels; radiosondes at most Max_Sonde_Levels.
constexpr std::int32_t Max_Profile_Levels = 100;
constexpr std::int32_t Max_Sonde_Levels = 10000;

// ---- Profile files (TPC, CMP.TPC, TPB, LPR, HPC): the record at or after a time.
enum class Profile_Read { Ok, Missing, Wrong_Code, No_Samples, Damaged };
struct Profile_Record {
    std::int32_t Code = 0, Levels = 0, Time = 0;
    std::int32_t Heights[Max_Profile_Levels] = {};
    float Values[Max_Profile_Levels] = {};
};
// codes empty: any code. relative: the relative-humidity block of a humidity file of code
// 117343673 (for another code the first block). A file whose length disagrees with its header,
// or with more than 100 levels, is Damaged. The record is the first not earlier than time, the
// last when all are earlier; a value beyond what a profile has is read as missing.
Profile_Read Read_Profile_At(const std::string& context, const std::string& fileName, std::int32_t time,
                             std::span<const std::int32_t> codes, bool relative, Profile_Record& out);
constexpr std::int32_t HPC_Code = 117343672, HPC_RH_Code = 117343673;
inline constexpr std::int32_t HPC_Codes[2] = {HPC_Code, HPC_RH_Code};
// The surface pressure (hPa) of the surface sensor file at or after a time; false without a
// usable file.
bool Read_Surface_Pressure_At(const std::string& context, const std::string& fileName, std::int32_t time,
                              float& pressure);

// ---- Radiosonde texts: lines of numbers, one level per data line, under any header lines. A
// line is a data line of a format when it holds at least as many numbers as the format's largest
// column number; blank lines are passed over. The import and the matched copies read a text by
// this one rule, so that level j of an import is data line j of its copy.
constexpr int Max_Sonde_Columns = 64;
// Reads a radiosonde text whole; false when it cannot be read or is larger than a text can be.
bool Read_Sonde_Text(const std::string& context, const std::string& sondeFile, std::string& bytes);
// Visits the non-blank lines of a text in order: visit(line, values) with the line's numbers for a
// data line and with an empty span for any other line; visit returns false to stop.
void For_Each_Sonde_Line(
    std::string_view bytes, int largestColumn,
    const std::function<bool(std::string_view line, std::span<const float> values)>& visit);

// ---- The matched-radiosonde copy (".TMOD", ".HMOD"): the radiosonde text with one column of its
// first levels' data lines replaced by the matched values ("%3.1f" of value + offset). Blank lines
// are dropped, every line written ends in CR LF, lines after the last matched level are left
// out. Written under a working name and given its name when complete; false when nothing was
// written.
bool Write_Matched_Sonde(const std::string& context, const std::string& sondeFile, const std::string& target,
                         int largestColumn, int column, std::span<const float> matched, float offset);

}  // namespace viewer
