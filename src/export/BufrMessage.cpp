#include "export/BufrMessage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

#include "files/DataFileSupport.h"
#include "files/Files.h"
#include "platform/CalendarTime.h"

namespace bufr {

namespace {

// Octets composed before they go to the disk in one write.
constexpr std::size_t Output_Octets = std::size_t(1) << 20;
constexpr std::int64_t Station_Octets = 32;
constexpr std::int64_t Time_Octets = 5;
constexpr std::int64_t Frame_Octets = 8 + 18 + 4;  // sections 0, 1 and 5
constexpr std::uint16_t Max_Group = 63;            // descriptors a replication descriptor can span

// The time group, and the rain flag that follows it. The year is one bit narrower than Table B's
// so that the day keeps its full six bits (day 31 in five bits would be all ones, missing) and
// the group with the rain flag still fills 40 bits.
const std::uint16_t Time_Group[] = {Descriptor(2, 1, 127), Descriptor(0, 4, 1), Descriptor(2, 1, 0),
                                    Descriptor(0, 4, 2),   Descriptor(0, 4, 3), Descriptor(0, 4, 4),
                                    Descriptor(0, 4, 5),   Descriptor(0, 4, 6), Descriptor(0, 20, 29)};
constexpr int Year_Bits = 11;

double Power_Of_Ten(int scale) {
    double p = 1;
    for (int i = 0; i < std::abs(scale); ++i) p *= 10;
    return p;
}

// Composes the message into a buffer and writes it in large pieces.
class Output {
  public:
    Output(Files& store, const std::string& routine, const std::string& path)
        : store_(store),
          routine_(routine),
          buffer_(std::make_unique_for_overwrite<unsigned char[]>(Output_Octets)) {
        handle_ = store_.safe_open(routine_, path, "w+b");
        ok_ = handle_ >= 0;
    }
    ~Output() { store_.safe_close(handle_); }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    // Room for n octets (n at most the buffer's size).
    unsigned char* Reserve(std::size_t n) {
        if (used_ + n > Output_Octets) Flush();
        return buffer_.get() + used_;
    }
    void Commit(std::size_t n) { used_ += n; }
    void Put(const void* bytes, std::size_t n) {
        std::memcpy(Reserve(n), bytes, n);
        Commit(n);
    }
    bool Ok() const { return ok_; }
    // Writes what is composed; false once any write failed.
    bool Flush() {
        if (ok_ && used_ > 0) ok_ = store_.safe_write(routine_, buffer_.get(), 1, used_, handle_);
        used_ = 0;
        return ok_;
    }

  private:
    Files& store_;
    std::string routine_;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t used_ = 0;
    int handle_ = -1;
    bool ok_ = false;
};

unsigned char* Put24(unsigned char* out, std::int64_t v) {
    out[0] = static_cast<unsigned char>(v >> 16);
    out[1] = static_cast<unsigned char>(v >> 8);
    out[2] = static_cast<unsigned char>(v);
    return out + 3;
}

// The 40 bits of a sample's time group and rain flag. Consecutive samples mostly share their
// day, whose date is worked out once.
class Time_Coder {
  public:
    void Put(Sample_Time t, std::uint8_t flag, unsigned char* out) {
        const std::int64_t seconds = t;
        const std::int64_t day = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
        if (day != day_) {
            const plat::DateTimeParts date = plat::DateTimeSince2001(day * 86400);
            day_ = day;
            const std::uint64_t yearMissing = (std::uint64_t{1} << Year_Bits) - 1;
            const std::uint64_t year = date.Year >= 0 && static_cast<std::uint64_t>(date.Year) < yearMissing
                                           ? static_cast<std::uint64_t>(date.Year)
                                           : yearMissing;
            dateBits_ = year << 29 | static_cast<std::uint64_t>(date.Month) << 25 |
                        static_cast<std::uint64_t>(date.Day) << 19;
        }
        const auto secondOfDay = static_cast<std::uint64_t>(seconds - day * 86400);
        const std::uint64_t bits = dateBits_ | secondOfDay / 3600 << 14 | secondOfDay / 60 % 60 << 8 |
                                   secondOfDay % 60 << 2 | (flag & 1u);
        for (int i = 0; i < 5; ++i) out[i] = static_cast<unsigned char>(bits >> (8 * (4 - i)));
    }

  private:
    std::int64_t day_ = INT64_MIN;
    std::uint64_t dateBits_ = 0;
};

std::int64_t Blocks_Of(std::int64_t samples) {
    return (samples + Block_Samples - 1) / Block_Samples;
}

std::int64_t Group_Size(const Series& s) {
    return static_cast<std::int64_t>(std::size(Time_Group) + s.Values.size());
}

// Section 3: the common head, the fixed descriptors, and per series its blocks' replication
// descriptor, count descriptor and block group.
void Put_Section3(Output& out, const Message_Size& size, std::int64_t samples, const Layout& layout) {
    unsigned char head[7];
    Put24(head, size.Section3);
    head[3] = 0;
    Put16(head + 4, 1);  // one subset
    head[6] = 0x80;      // observed, not compressed
    out.Put(head, sizeof head);
    auto put = [&out](std::uint16_t d) {
        Put16(out.Reserve(2), d);
        out.Commit(2);
    };
    for (std::uint16_t d : {Descriptor(0, 1, 19), Descriptor(0, 8, 25), Descriptor(0, 26, 3)}) put(d);
    for (std::uint16_t d : layout.Fixed_Descriptors) put(d);
    const std::int64_t blocks = Blocks_Of(samples);
    for (const Series& s : layout.Series_List)
        for (std::int64_t b = 0; b < blocks; ++b) {
            put(Descriptor(1, static_cast<int>(Group_Size(s)), 0));
            put(Descriptor(0, 31, 2));
            for (std::uint16_t d : Time_Group) put(d);
            for (std::uint16_t d : s.Values) put(d);
        }
    out.Put("", 1);  // fill octet: 7 + 2 * descriptors is always odd
}

// The blocks of one series: each block's count, then per record its time piece and value piece.
bool Put_Series(Files& store, const std::string& routine, const std::string& dataFile, Output& out,
                std::int64_t samples, const Series& s) {
    datafile::Record_Blocks blocks(store, routine, dataFile, {s.First_Record, s.Record_Size}, 0, samples);
    if (!blocks.Ok()) return false;
    const auto recordSize = static_cast<std::size_t>(s.Record_Size);
    const auto sampleOctets = static_cast<std::size_t>(Time_Octets + s.Value_Octets);
    Time_Coder time;
    std::int64_t written = 0, leftInBlock = 0;
    for (auto block = blocks.Next(); !block.empty(); block = blocks.Next()) {
        for (std::size_t at = 0; at + recordSize <= block.size(); at += recordSize) {
            if (leftInBlock == 0) {
                leftInBlock = std::min(Block_Samples, samples - written);
                Put16(out.Reserve(2), static_cast<std::uint32_t>(leftInBlock));
                out.Commit(2);
            }
            const unsigned char* record = block.data() + at;
            unsigned char* piece = out.Reserve(sampleOctets);
            time.Put(Record_I32(record), record[4], piece);
            s.Encode(record + 5, piece + Time_Octets);
            out.Commit(sampleOctets);
            --leftInBlock;
            ++written;
        }
    }
    return blocks.Ok() && written == samples;
}

}  // namespace

std::uint32_t Code(double value, const Element& e) {
    const std::uint64_t missing = (std::uint64_t{1} << e.Bits) - 1;
    if (!std::isfinite(value)) return static_cast<std::uint32_t>(missing);
    const double scaled = e.Scale >= 0 ? value * Power_Of_Ten(e.Scale) : value / Power_Of_Ten(e.Scale);
    const double x = scaled - static_cast<double>(e.Reference);
    // A float carries about seven digits: 0.29f times 100 is 28.9999992, which is 29.
    const double nearest = std::round(x);
    const double whole =
        std::fabs(x - nearest) <= std::fabs(scaled) * 0x1p-21 + 1e-9 ? nearest : std::trunc(x);
    if (!(whole >= 0 && whole < static_cast<double>(missing))) return static_cast<std::uint32_t>(missing);
    return static_cast<std::uint32_t>(whole);
}

std::int32_t Record_I32(const unsigned char* at) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
        static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24);
}

float Record_F32(const unsigned char* at) {
    return std::bit_cast<float>(Record_I32(at));
}

unsigned char* Put_Angle(unsigned char* out, float packedAngle) {
    constexpr Element Elevation{2, -9000, 16};  // 0 02 135 widened by one bit
    constexpr Element Azimuth{2, 0, 16};        // 0 02 134
    float elevation = NAN, azimuth = NAN;
    if (std::isfinite(packedAngle)) Decode_Pointing_Angle(packedAngle, elevation, azimuth);
    out = Put16(out, Code(elevation, Elevation));
    return Put16(out, Code(azimuth, Azimuth));
}

Message_Size Size_Of(std::int64_t samples, const Layout& layout) {
    Message_Size size;
    const std::int64_t blocks = Blocks_Of(samples);
    std::int64_t descriptors = 3 + static_cast<std::int64_t>(layout.Fixed_Descriptors.size());
    std::int64_t pieces = 4 + Station_Octets + 2 + static_cast<std::int64_t>(layout.Fixed_Data.size());
    for (const Series& s : layout.Series_List) {
        if (Group_Size(s) > Max_Group) size.Describable = false;
        descriptors += blocks * (2 + Group_Size(s));
        pieces += 2 * blocks + samples * (Time_Octets + s.Value_Octets);
    }
    size.Section3 = 8 + 2 * descriptors;
    size.Fill = pieces % 2 != 0;
    size.Section4 = pieces + (size.Fill ? 1 : 0);
    size.Total = Frame_Octets + size.Section3 + size.Section4;
    return size;
}

Outcome Write_Message(Files& store, const std::string& routine, const std::string& dataFile,
                      const std::string& target, const Source& source, const Layout& layout,
                      const Stamp& stamp) {
    const Message_Size size = Size_Of(source.Samples, layout);
    if (!size.Describable) return Outcome::Not_Describable;
    if (size.Total > Max_Message_Octets) return Outcome::Too_Long;
    Output out(store, routine, target);
    if (!out.Ok()) return Outcome::Write_Failed;

    // Sections 0 and 1.
    unsigned char frame[26] = {'B', 'U', 'F', 'R'};
    Put24(frame + 4, size.Total);
    frame[7] = 3;  // edition
    unsigned char* s1 = frame + 8;
    Put24(s1, 18);
    s1[8] = 2;   // data category
    s1[10] = 9;  // master table version
    s1[11] = 1;  // local table version
    s1[12] = static_cast<unsigned char>(stamp.Year - 2000);
    s1[13] = static_cast<unsigned char>(stamp.Month);
    s1[14] = static_cast<unsigned char>(stamp.Day);
    s1[15] = static_cast<unsigned char>(stamp.Hour);
    s1[16] = static_cast<unsigned char>(stamp.Minute);
    out.Put(frame, sizeof frame);

    Put_Section3(out, size, source.Samples, layout);

    // Section 4: its head, the station name, the time difference pair and the fixed data.
    unsigned char head[4 + Station_Octets + 2] = {};
    Put24(head, size.Section4);
    std::memcpy(head + 4, stamp.Station.data(), std::min<std::size_t>(stamp.Station.size(), Station_Octets));
    // Qualifier 0 (UTC) or 1 (local time) in 4 bits, then a difference of 0 minutes (1440 - 1440).
    Put16(head + 4 + Station_Octets, (source.Time_Reference != 0 ? 0x0000u : 0x1000u) | 1440u);
    out.Put(head, sizeof head);
    if (!layout.Fixed_Data.empty()) out.Put(layout.Fixed_Data.data(), layout.Fixed_Data.size());
    for (const Series& s : layout.Series_List)
        if (!Put_Series(store, routine, dataFile, out, source.Samples, s)) return Outcome::Read_Failed;
    if (size.Fill) out.Put("", 1);
    out.Put("7777", 4);
    return out.Flush() ? Outcome::Written : Outcome::Write_Failed;
}

}  // namespace bufr
