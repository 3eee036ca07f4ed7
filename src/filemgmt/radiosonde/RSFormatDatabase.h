// "RS.FMT", the database of radiosonde text layouts in the program directory: the code 6449, the
// entry count N, then N entries of 67 bytes (little-endian, no padding): a name of 30 characters
// and its zero, the three columns, the three unit indexes, header lines x 10 + reverse flag, the
// station and the radiometer altitude. The first entry is never deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Unit indexes as the window's lists hold them.
enum RS_Altitude_Unit : std::int32_t {
    RS_Metres = 0,
    RS_Kilometres = 1,
    RS_HectoPascal = 2,
    RS_Pascal = 3,
    RS_NoUnit = 4
};
enum RS_Temperature_Unit : std::int32_t {
    RS_Celsius = 0,
    RS_Kelvin = 1,
    RS_Fahrenheit = 2,
    RS_Celsius10 = 3,
    RS_Celsius100 = 4
};
enum RS_Humidity_Unit : std::int32_t { RS_Percent = 0, RS_Fraction = 1, RS_DewPoint = 2, RS_Percent100 = 3 };

struct RS_Format {
    static constexpr std::size_t Max_Name = 30;
    static constexpr std::int32_t Max_Column = 64;  // the numbers a sonde line may hold
    std::string Name = "Wyoming";
    std::int32_t AltColumn = 2, TempColumn = 3, HumColumn = 5;  // from 1
    std::int32_t AltUnit = RS_Metres, TempUnit = RS_Celsius, HumUnit = RS_Percent;
    std::int32_t IgnoreReverse = 0;  // header lines x 10 + 1 when the levels run downwards
    std::int32_t StationAltitude = 160, RadiometerAltitude = 160;  // m

    std::int32_t Header_Lines() const { return IgnoreReverse > 0 ? IgnoreReverse / 10 : 0; }
    bool Reversed() const { return IgnoreReverse > 0 && IgnoreReverse % 2 == 1; }
    // Columns, units and the header count brought within what the lists and the import take.
    void Clamp();
};

namespace rs_format {
constexpr std::int32_t File_Code = 6449;
constexpr std::int64_t Header_Size = 8;
constexpr std::int64_t Entry_Size = 67;
}  // namespace rs_format

// The entries of a database file, or why it cannot be read ("" when read). A missing file is
// created with the default entry. Entries past what the file holds are not read, names end at
// their 30th character, and every field is clamped.
struct RS_Format_List {
    std::vector<RS_Format> Entries;
    std::string Error;
};
RS_Format_List Read_RS_Formats(const std::string& path);

// Writes the database anew with only the default entry (a damaged file is replaced this way).
bool Create_RS_Formats(const std::string& path);
// Appends an entry after the counted ones and only then raises the count; false when a write
// failed (the file's count is then unchanged).
bool Add_RS_Format(const std::string& path, RS_Format entry);
// Removes entry index (1 .. N-1) through a copy "RS.TMP" beside it that replaces the file.
bool Delete_RS_Format(const std::string& path, std::int32_t index);
