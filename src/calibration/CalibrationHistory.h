// Calibration history files (".HIS", file codes 39583209 and 39583210): the radiometer's
// absolute calibrations, one entry per calibration with both receivers' halves; and the
// absolute calibration file (".CLB", file code 458094850) written from two such halves. The
// history window lists and reads entries, appends combined ones, truncates the file and writes
// the calibration file; every entry is checked against its length before anything is taken.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr std::int32_t History_Code_Old = 39583209;  // seven values per receiver
constexpr std::int32_t History_Code = 39583210;      // as many values as channels
constexpr std::int32_t Clb_Code = 458094850;
constexpr int History_Max_Channels = 100;

// One receiver's half of a history entry.
struct Calibration_Record {
    std::int32_t Model = 0, Type = 0, Time = 0, Channels = 0;
    std::array<std::int32_t, History_Max_Channels> Flags{};
    float EnvTemp = 0, Pressure = 0, HotTemp = 0, ColdTemp = 0;
    std::array<float, History_Max_Channels> Frequencies{}, Gain{}, NoiseDiode{}, Tsys{}, Alpha{};
};

// What the list shows of an entry.
struct History_Line {
    std::int32_t Model = 0;
    std::array<std::int32_t, 2> Type{}, Time{};
};

// A whole entry, both receivers.
struct History_Entry {
    std::int32_t Model = 0;
    std::array<std::int32_t, 2> Type{}, Time{};
    std::array<float, 2> EnvTemp{}, Pressure{}, HotTemp{}, ColdTemp{};
    std::array<std::vector<float>, 2> Frequencies;
    // Five arrays (flags as int32 bits, gain, noise diode, system temperature, alpha), each with
    // receiver 1's values then receiver 2's: 7 + 7 in the old layout, K1 + K2 in the newer.
    std::vector<std::int32_t> Flags;
    std::vector<float> Gain, NoiseDiode, Tsys, Alpha;
    int Receiver2_Offset() const;  // where receiver 2's values start in the arrays
    int code = History_Code;
};

struct History_File {
    std::int32_t Code = 0;
    std::int32_t Count = 0;  // N of the header
    std::vector<History_Line> Lines;
    bool Damaged = false;  // an entry that does not hold what its length claims ended the walk
};

// The file code of a history file; 0 when it cannot be read.
std::int32_t History_File_Code(const std::string& path, const std::string& context);
// The entries: to the end of the file (allEntries) or exactly the N of the header.
History_File List_History(const std::string& path, bool allEntries, const std::string& context);
// Entry k (1-based); false when the file holds no such sound entry.
bool Read_History_Entry(const std::string& path, int k, History_Entry& entry, std::int32_t& code,
                        const std::string& context);
// Receiver r's (1 or 2) half of entry k.
bool fill_Calibration_Record(const std::string& path, Calibration_Record& record, int k, int r,
                             const std::string& context);
// Appends the entry combined from r1 (receiver 1) and r2 (receiver 2) after the file's sound
// entries, and N becomes their number with it (bytes after them are kept in a copy and left
// out). False, with the file as it was, when it could not be written whole.
bool Append_Combined_Entry(const std::string& path, const Calibration_Record& r1,
                           const Calibration_Record& r2, const std::string& context);
// Writes the absolute calibration file; historyCode decides its layout. False when it could not
// be written whole (no partial file is left).
bool Write_Absolute_Calibration(const std::string& path, std::int32_t historyCode,
                                const Calibration_Record& r1, const Calibration_Record& r2,
                                const std::string& context);
// Keeps the first keep entries; false when nothing was changed.
bool Truncate_History(const std::string& path, int keep, const std::string& context);
