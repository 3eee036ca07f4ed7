// The BUFR message frame (edition 3, one subset, not compressed) that every converted data file
// becomes: sections 0, 1, 3, 4 and 5, the common head of station name and time difference, and
// the samples in replication blocks of at most 60,000, each sample a time group with the rain
// flag followed by the type's value piece. The types' layouts (BufrLayouts.h) say which header
// and record fields become which descriptors and values.
//
// The writer streams: all lengths follow from the header's counts, so section 0 is written
// complete at once; the records are read in large blocks and the message is composed into one
// output buffer that goes to the disk in large pieces. Everything lives in the call, so
// conversions on several workers never share a buffer.
//
// Every element is coded as a standard decoder reads it back: value * 10^scale - reference
// value, in the width the operators in front of it give, and all ones (missing) for a value
// that is not finite or does not fit the field, never a wrapped number.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/DataFileFrame.h"

class Files;

namespace bufr {

// A descriptor: F in the top 2 bits, X in the next 6, Y in the low 8.
constexpr std::uint16_t Descriptor(int f, int x, int y) {
    return static_cast<std::uint16_t>(f << 14 | x << 8 | y);
}

// An element as the message carries it: Table B's scale and reference value, and its width in
// bits after the width operators in front of it.
struct Element {
    int Scale;
    std::int64_t Reference;
    int Bits;
};

// The code of a value: trunc(value * 10^scale - reference), where a product that lies within the
// float's own precision of a whole number counts as that number (15.67 stored as a float is
// 1567, not 1566); all ones when the value is not finite or the code does not fit below all ones.
std::uint32_t Code(double value, const Element& element);

// Big-endian pieces of whole octets.
inline unsigned char* Put16(unsigned char* out, std::uint32_t v) {
    out[0] = static_cast<unsigned char>(v >> 8);
    out[1] = static_cast<unsigned char>(v);
    return out + 2;
}
inline unsigned char* Put8(unsigned char* out, std::uint32_t v) {
    out[0] = static_cast<unsigned char>(v);
    return out + 1;
}

// Little-endian fields of a data-file record.
std::int32_t Record_I32(const unsigned char* at);
float Record_F32(const unsigned char* at);

// The antenna elevation and azimuth of a packed angle field, 16 bits each (4 octets).
unsigned char* Put_Angle(unsigned char* out, float packedAngle);

// The packed-angle value that stands for files whose records have no angle: elevation 90,
// azimuth 0.
constexpr float Zenith_Angle = 90.0f;

// One series of samples: which records it reads and how each becomes its value piece.
struct Series {
    // The block group after the time group and the rain flag.
    std::vector<std::uint16_t> Values;
    // Where the series' records begin in the data file, and their size.
    std::int64_t First_Record = 0;
    std::int64_t Record_Size = 0;
    // Octets of the value piece of one sample.
    std::int64_t Value_Octets = 0;
    // Composes the value piece of one record; fields points behind its time and flag.
    std::function<void(const unsigned char* fields, unsigned char* out)> Encode;
};

// What a type adds to the frame.
struct Layout {
    std::vector<std::uint16_t> Fixed_Descriptors;  // after the time difference
    std::vector<unsigned char> Fixed_Data;         // after the time difference pair
    std::vector<Series> Series_List;               // a second series follows the first's blocks
};

// The header values the frame needs.
struct Source {
    std::int32_t Code = 0;
    std::int64_t Samples = 0;  // N
    std::int32_t Time_Reference = 0;
};

// What is not the data file's: the station name and the moment of the conversion.
struct Stamp {
    std::string Station;  // 8-bit text; its first 32 octets are written
    int Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0;
};

// The largest message the 24-bit length field of section 0 can give.
constexpr std::int64_t Max_Message_Octets = 0xFFFFFF;
constexpr std::int64_t Block_Samples = 60000;

struct Message_Size {
    std::int64_t Section3 = 0;
    std::int64_t Section4 = 0;  // with its fill octet
    bool Fill = false;
    std::int64_t Total = 0;
    bool Describable = true;  // every block group fits a replication descriptor
};
Message_Size Size_Of(std::int64_t samples, const Layout& layout);

enum class Outcome { Written, Too_Long, Not_Describable, Read_Failed, Write_Failed };

// Writes the message of the data file into target (created or emptied). Anything but Written
// leaves target incomplete: the caller removes it.
Outcome Write_Message(Files& store, const std::string& routine, const std::string& dataFile,
                      const std::string& target, const Source& source, const Layout& layout,
                      const Stamp& stamp);

}  // namespace bufr
