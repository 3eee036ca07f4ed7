// The text side of the ASCII export: lines are built piece by piece in one large buffer and
// written to the output file in big blocks through the file layer, so that a day of samples
// costs a few dozen writes rather than one per value.
//
// The pieces produce exactly what the C library's printf conversions give for the same formats
// ("%6.2f", "%02d", "%08X" ...); the record values are formatted by hand because a day of
// samples holds millions of them, and printf's parsing of its format costs more than the
// conversion itself. Header lines, written once per file, go through printf itself.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "files/DataFileFrame.h"

class Files;

namespace ascii {

// Formats v as printf's "%<width>.<precision>f" does with a float argument (right-aligned,
// blank-padded) into out, which holds at least Fixed_Capacity characters; returns the length.
// Exact for every float: the decimal digits are those of the float's own binary value, rounded
// half to even as printf rounds.
constexpr std::size_t Fixed_Capacity = 400;
std::size_t Format_Fixed(char* out, float v, int width, int precision);

// What the text exports write for a value that is not a number (NaN, an infinity): the missing
// value their headers name, never "nan" or "inf".
constexpr float Missing_Value = -999.0f;
inline double Or_Missing(double v) {
    return std::isfinite(v) ? v : Missing_Value;
}

class Output {
  public:
    // Writes to handle (opened by the caller) through store, logging failures under routine.
    Output(Files& store, std::string routine, int handle);
    ~Output();
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    Output& Text(std::string_view text);
    // A whole header line or any rare piece, formatted by printf itself.
    Output& Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // "%<width>.<precision>f"; a value that is not a number as Missing_Value.
    Output& Fixed(float v, int width, int precision);
    Output& Int(std::int64_t v);                     // "%d"
    Output& Zero_Padded(std::int64_t v, int width);  // "%0<width>d"
    Output& Hex8(std::uint32_t v);                   // "%08X"
    // The six date and time columns of a sample time: year minus 2000, month, day, hour, minute
    // and second, each "%02d", with separator between them (" , " in most layouts).
    Output& Date_Columns(Sample_Time t, std::string_view separator = " , ");
    // A value list whose first value is printed as "%W.Pf " and every further one as
    // ", %W.Pf ", followed by comment.
    Output& Value_List(std::span<const float> values, int width, int precision, std::string_view comment);

    // Writes what is buffered. False once any write has failed (the file layer logged it).
    bool Flush();
    bool Failed() const { return failed_; }

  private:
    char* Room(std::size_t bytes);

    Files& store_;
    std::string routine_;
    int handle_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
    // The calendar day of the last date written, so that a day of samples costs one date
    // conversion instead of one per sample.
    std::int64_t day_ = INT64_MIN;
    int year_ = 0, month_ = 0, dayOfMonth_ = 0;
};

}  // namespace ascii
