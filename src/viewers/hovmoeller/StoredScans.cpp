/*
 * Turns a stored product file into azimuth scans in two steps that the caller chains.
 * Read_Stored_File checks the file code, reads the fixed-size records in one block and has
 * Decode_Angle split each packed angle; Cut_Azimuth_Scans then drops records without a direction
 * and walks the rest once. The walk fills one Open_Scan at a time: Start opens it with a record,
 * later records extend it, and Close appends it to the view. Nothing is kept between calls.
 */
#include "viewers/hovmoeller/StoredScans.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "base/TextTable.h"
#include "files/Files.h"

namespace hovm {

namespace {

// Angles are decoded to tenths: a difference of exactly a tenth (0.1000004 in single precision)
// still lies within the tolerance.
constexpr float Step_Tolerance = 0.1f + 1e-3f, Elevation_Tolerance = 0.6f + 1e-3f;
const char* const Context = "DispHovmIWV --> TDispHovIWV::HvProcess";

float Tenths(double v) {
    return static_cast<float>(std::round(v * 10.0) / 10.0);
}

// The scan being filled while cutting.
struct Open_Scan {
    // Values stay in the order measured; Close turns a falling scan round.
    std::vector<float> Values;
    std::int32_t First_Time = 0, Last_Time = 0;
    float First_Az = 0, Last_Az = 0, Step = 0, Elevation = 0;
    int Direction = 0;  // +1 rising, -1 falling, 0 one value so far
};

// Appends s to the view's parallel lists: Offsets[i] is where the Positions values of Scans[i]
// begin in Values, so the offset must be pushed before the values are.
void Close(const Open_Scan& s, Scan_View& v) {
    Scan_Info info;
    // The sum is taken in 64 bits, since two times past 2^30 would overflow 32.
    info.Time = static_cast<std::int32_t>((static_cast<std::int64_t>(s.First_Time) + s.Last_Time) / 2);
    info.Elevation = s.Elevation;
    // A scan of one value has no step; 1 degree gives it a cell of some width.
    info.AzStep = s.Step > 0 ? s.Step : 1.0f;
    info.Positions = static_cast<int>(s.Values.size());
    v.Offsets.push_back(v.Values.size());
    // A scan measured from 350 down to 10 is stored as 10 to 350 with its values reversed, so that
    // value j belongs to AzMin + j * AzStep either way. The time does not depend on the direction.
    if (s.Direction < 0) {
        info.AzMin = s.Last_Az;
        info.AzMax = s.First_Az;
        v.Values.insert(v.Values.end(), s.Values.rbegin(), s.Values.rend());
    } else {
        info.AzMin = s.First_Az;
        info.AzMax = s.Last_Az;
        v.Values.insert(v.Values.end(), s.Values.begin(), s.Values.end());
    }
    v.Scans.push_back(info);
}

Open_Scan Start(const Stored_Record& r) {
    Open_Scan s;
    s.Values.push_back(r.Value);
    s.First_Time = s.Last_Time = r.Time;
    s.First_Az = s.Last_Az = r.Azimuth;
    s.Elevation = r.Elevation;
    return s;
}

}  // namespace

void Decode_Angle(float code, float& azimuth, float& elevation) {
    const double v = code;
    // The last two digits before the decimal point belong to the elevation. Code 123430 gives
    // trunc(1234.3) = 1234, so azimuth 123.4 and elevation 123430 - 123400 = 30; code -123405
    // gives azimuth 123.4 and elevation -5.
    const double a = std::fabs(std::trunc(0.01 * v) * 0.1);
    const double e = v >= 0 ? v - 1000.0 * a : v + 1000.0 * a;
    azimuth = Tenths(a);
    elevation = Tenths(e);
}

bool Is_Direction(float azimuth, float elevation) {
    // A NaN fails every comparison and so is no direction.
    return azimuth >= 0.0f && azimuth <= 360.0f && elevation >= -90.0f && elevation <= 180.0f;
}

Stored_Scans Cut_Azimuth_Scans(std::span<const Stored_Record> all) {
    // A record without a direction has no place on the azimuth axis, nor a step to the next.
    std::vector<Stored_Record> records;
    records.reserve(all.size());
    std::copy_if(all.begin(), all.end(), std::back_inserter(records),
                 [](const Stored_Record& r) { return Is_Direction(r.Azimuth, r.Elevation); });
    Stored_Scans out;
    if (records.empty()) return out;
    Open_Scan s = Start(records[0]);
    for (std::size_t i = 1; i < records.size(); ++i) {
        const Stored_Record& r = records[i];
        // Measured from the last record taken, not from the scan's start. Azimuths 0, 10, 20, 0,
        // 10 give +10, +10, -20, +10: the -20 closes the first scan, and the second opens at 0.
        const float d = r.Azimuth - s.Last_Az;
        const int direction = d > Step_Tolerance ? 1 : -d > Step_Tolerance ? -1 : 0;
        const bool single = s.Values.size() == 1;
        // With one value there is no direction yet that a repeated azimuth could end, so the cut
        // stops here.
        if (direction == 0 && single) {
            out.Stop = Cut_Stop::Inconsistent;
            break;
        }
        if (direction != 0 && (single || direction == s.Direction)) {
            // Elevation and step are compared with the scan's first ones, so a slow drift cannot
            // add up unnoticed. The record that breaks the rule is not taken.
            const float step = std::fabs(d);
            if (std::fabs(s.Elevation - r.Elevation) > Elevation_Tolerance ||
                (!single && std::fabs(step - s.Step) > Step_Tolerance) ||
                s.Values.size() >= static_cast<std::size_t>(Max_Positions)) {
                out.Stop = Cut_Stop::Inconsistent;
                break;
            }
            if (single) {
                s.Direction = direction;
                s.Step = step;
            }
            s.Values.push_back(r.Value);
            s.Last_Time = r.Time;
            s.Last_Az = r.Azimuth;
            continue;
        }
        // A reversal or a repeated azimuth ends the scan; this record starts the next.
        Close(s, out.View);
        s = Start(r);
        // One place is left for the scan just started, which is closed after the loop even with
        // its single value.
        if (static_cast<int>(out.View.Scans.size()) >= Max_Stored_Scans - 1) {
            out.Stop = Cut_Stop::Too_Many;
            break;
        }
    }
    // A stop keeps the scan being filled once it holds a step; a file of one record makes none.
    if (s.Values.size() >= 2 || (out.Stop == Cut_Stop::None && records.size() >= 2) ||
        out.Stop == Cut_Stop::Too_Many)
        Close(s, out.View);
    return out;
}

std::int32_t File_Code(Stored_Product p) {
    return p == Stored_Product::IWV ? 594811068 : p == Stored_Product::LWP ? 934501978 : 671112496;
}

std::string Read_Stored_File(const std::string& path, Stored_Product p, std::vector<Stored_Record>& out) {
    out.clear();
    const int h = FileStore.safe_open(Context, path, "rb");
    if (h < 0) return "-";
    const std::int64_t size = FileStore.safe_size(h);
    // One channel is the record layout of IWV and LWP; for IRT the file's own number replaces it.
    std::int32_t code = 0, count = 0, channels = 1;
    bool ok = FileStore.safe_read(Context, &code, 4, 1, h) && code == File_Code(p) &&
              FileStore.safe_read(Context, &count, 4, 1, h);
    std::int64_t header = 24;
    if (ok && p == Stored_Product::IRT) {
        ok = FileStore.safe_seek(h, 20, 0) == 20 && FileStore.safe_read(Context, &channels, 4, 1, h) &&
             channels >= 1 && channels <= 100;
        header = 24 + 4 * static_cast<std::int64_t>(channels);
    }
    if (!ok) {
        FileStore.safe_close(h);
        return Program_Text(368);  // "This file does not have the correct file ID!"
    }
    // Time in 4 bytes, one byte passed over, 4 per channel, then the angle code in 4: 13 bytes
    // with one channel, 17 with two.
    const std::int64_t recordBytes = 9 + 4 * static_cast<std::int64_t>(channels);
    // Only the records the file holds whole are read, whatever its count says.
    const std::int64_t fit = std::max<std::int64_t>(0, (size - header) / recordBytes);
    // A negative count gives no records.
    const std::int64_t n = std::clamp<std::int64_t>(count, 0, fit);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(n * recordBytes));
    if (FileStore.safe_seek(h, header, 0) != header ||
        (!bytes.empty() && !FileStore.safe_read(Context, bytes.data(), 1, bytes.size(), h)))
        bytes.clear();
    FileStore.safe_close(h);
    // Put together byte by byte, low byte first, because fields in records of odd length are not
    // aligned.
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    const std::size_t rb = static_cast<std::size_t>(recordBytes);
    out.reserve(bytes.size() / rb);
    for (std::size_t at = 0; at + rb <= bytes.size(); at += rb) {
        Stored_Record r;
        r.Time = std::bit_cast<std::int32_t>(u32(at));
        // The first channel's value; further IRT channels are passed over, and the angle is found
        // from the record's end.
        r.Value = std::bit_cast<float>(u32(at + 5));
        Decode_Angle(std::bit_cast<float>(u32(at + rb - 4)), r.Azimuth, r.Elevation);
        out.push_back(r);
    }
    return {};
}

}  // namespace hovm
