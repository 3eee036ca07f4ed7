/*
 * Turns the stored records of one sample time into the bytes of a measured data package.
 * Encode_Sample_Package first settles which blocks fit the configured layout, builds the contents
 * word from those, and then lets the Write_ functions append header and blocks to one Writer. The
 * reader finds values by position, so an added, dropped or reordered field shifts everything
 * behind it. Scaled fields lose precision on the way, which is why Put_Back_Stored_Values must run
 * after the package has been parsed.
 */
#include "filemgmt/replay/ReplayPackage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "link/Radiometer.h"
#include "products/radiometric/METWindows.h"

namespace replay {

namespace {

// The sample header's flags: the environment block follows, it rains.
constexpr std::uint8_t Header_Environment = 0x02;
constexpr std::uint8_t Header_Rain = 0x04;
// Table limits the package thread holds the blocks to.
constexpr int Max_Brightness = 100;
constexpr int Max_Scan_Values = 2500;
constexpr float Frequency_Tolerance = 0.1f;  // GHz

// Appends fields one after the other, so that no structure padding gets between them. Each call
// returns the writer, and a chained line reads in the order of its bytes.
class Writer {
  public:
    Writer& u8(std::uint8_t v) { return put(v); }
    Writer& u16(std::uint16_t v) { return put(v); }
    Writer& i16(std::int16_t v) { return put(v); }
    Writer& i32(std::int32_t v) { return put(v); }
    Writer& f32(float v) { return put(v); }
    // A value the package carries in steps of scale, as an unsigned or a signed 16-bit count.
    Writer& u16_scaled(float v, float scale) {
        return u16(static_cast<std::uint16_t>(Steps(v, scale, 0, 65535)));
    }
    Writer& i16_scaled(float v, float scale) {
        return i16(static_cast<std::int16_t>(Steps(v, scale, -32768, 32767)));
    }
    std::vector<std::uint8_t> bytes;

  private:
    // Rounds to the nearest step and holds the count inside the 16-bit range, so that the casts
    // above cannot wrap. With a scale of 0.02, 1013.26 becomes 50663; a value beyond the range
    // becomes its limit, and NaN or infinity becomes 0.
    static long Steps(float v, float scale, long low, long high) {
        if (!std::isfinite(v)) return 0;
        return std::clamp(std::lround(static_cast<double>(v) / static_cast<double>(scale)), low, high);
    }
    template <class T>
    Writer& put(T v) {
        // The bytes are copied as they lie in memory, so the package has this machine's byte
        // order.
        std::uint8_t b[sizeof v];
        std::memcpy(b, &v, sizeof v);
        bytes.insert(bytes.end(), b, b + sizeof v);
        return *this;
    }
};

// Gives 0 for a channel without a file channel (-1) and also for an index past the end of a record
// shorter than its header says.
float Mapped(std::span<const float> values, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < values.size() ? values[static_cast<std::size_t>(k)] : 0.0f;
}

// Elevation and azimuth of a stored pointing word, as the level-2 cycle decodes it.
void Decode_Pointing(float word, float& elevation, float& azimuth) {
    if (!std::isfinite(word)) {
        elevation = 90.0f;
        azimuth = 0.0f;
        return;
    }
    // The hundreds and above hold the azimuth in tenths of a degree, the rest is the elevation,
    // and the word's sign belongs to the elevation. 18030.5 gives azimuth 18.0 and elevation 30.5;
    // -18030.5 gives azimuth 18.0 and elevation -30.5.
    azimuth = std::fabs(std::trunc(word / 100.0f) * 0.1f);
    elevation = word >= 0.0f ? word - 1000.0f * azimuth : word + 1000.0f * azimuth;
}

// Fields a replay has no value for are still written, as zeros, to keep the later ones in place.
// The contents word must name just the blocks that Encode_Sample_Package appends after the header.
void Write_Header(Writer& w, const Replay_Sample& s, std::uint16_t contents) {
    w.i32(0);         // no request word
    w.u8(0);          // no axis moving
    w.u8(0);          // no activity message
    w.u8(0);          // no status block
    w.i32(s.Time);    // sample time
    w.u8(0);          // GPS status
    w.i32(0).i32(0);  // no time synchronisation, no GPS fix
    const bool rain = (s.Brightness && s.Brightness->RainFlag) || (s.Meteo && s.Meteo->RainFlag);
    // No receiver block; the environment block when a surface-sensor record is in force.
    w.u8(static_cast<std::uint8_t>((rain ? Header_Rain : 0) | (s.Surface ? Header_Environment : 0)));
    if (s.Surface) {
        const MET_Record& m = *s.Surface;
        const bool wind = s.Surface_Quantities >= 5;
        // Temperature goes first here, although the record holds pressure first. Pressure needs
        // the step of 0.02: an unsigned count then reaches 1310.7, while steps of 0.01 would end
        // at 655.35.
        w.u16_scaled(m.Values[1], 0.01f).u16_scaled(m.Values[0], 0.02f).u16_scaled(m.Values[2], 0.01f);
        // A record with fewer than five quantities has no wind; zeros keep the length of the
        // environment block the same.
        w.u16_scaled(wind ? m.Values[3] : 0.0f, 0.01f).u16_scaled(wind ? m.Values[4] : 0.0f, 0.01f);
        w.i32(s.Flash_Free);
    }
    float elevation = 90.0f, azimuth = 0.0f;
    if (s.Brightness)
        Decode_Pointing(s.Brightness->Pointing, elevation, azimuth);
    else if (s.Scan)
        azimuth = s.Scan_Azimuth;
    // The elevation fills two fields. The azimuth has the coarser step because 360 degrees in
    // steps of 0.01 would be 36000, above the signed limit of 32767; in steps of 0.02 it is 18000.
    w.i16_scaled(elevation, 0.01f).i16_scaled(elevation, 0.01f).i16_scaled(azimuth, 0.02f);
    w.u8(0);   // no calibration running
    w.u8(0);   // no calibration times
    w.i32(0);  // trigger time
    w.u8(1);   // measuring
    w.u8(0);   // no termination
    w.u16(contents);
    w.u16(s.New_Measurement ? 0xFFFF : 0);
    w.u16(s.New_File ? 0xFFFF : 0);
    // These three words are also needed when the package thread still expects file information
    // from an earlier period; without them it would take the first bytes of the next block for it.
    if (s.New_File || s.File_Info_Pending) w.i32(0).i32(s.Time).i32(-1);  // duration, start, no stop
}

void Write_Housekeeping(Writer& w, const HKD_Record& r, std::int32_t columns) {
    // The package carries the position, temperatures, stabilities, flash and status groups.
    const std::uint16_t groups = static_cast<std::uint16_t>(columns & 0x2F);
    // The masked group word is sent, not the file's own, so that it announces only what follows: a
    // content word of 0x3F goes out as 0x2F.
    w.i32(r.Time).u8(r.AlarmFlag).u16(groups);
    if (groups & 0x01) w.f32(r.GPS[0]).f32(r.GPS[1]);
    if (groups & 0x02)
        w.f32(r.Temperatures[0])
            .f32(r.Temperatures[1])
            .u16_scaled(r.Temperatures[2], 0.01f)
            .u16_scaled(r.Temperatures[3], 0.01f);
    if (groups & 0x04) w.i16_scaled(r.Stabilities[0], 0.001f).i16_scaled(r.Stabilities[1], 0.001f);
    if (groups & 0x08) w.i32(r.Flash);
    if (groups & 0x20) w.i32(r.Status);
}

// Must hold before Write_Scan runs. Each channel has m + 1 values, so 14 channels with 10 angles
// make 154. The last condition keeps the highest index Write_Scan can form inside the record. Call
// it only with a scan set.
bool Scan_Fits(const Replay_Sample& s, const Package_Layout& layout) {
    const int n = static_cast<int>(layout.Frequencies.size()), m = layout.Angle_Count;
    const int fileChannels = static_cast<int>(s.Scan_Frequencies.size());
    return m == s.Scan_Angle_Count && n * (m + 1) <= Max_Scan_Values &&
           s.Scan->Values.size() >= static_cast<std::size_t>(fileChannels) * static_cast<std::size_t>(m + 1);
}

void Write_Scan(Writer& w, const Replay_Sample& s, const Package_Layout& layout) {
    const int n = static_cast<int>(layout.Frequencies.size()), m = layout.Angle_Count;
    const std::vector<int> map = Channel_Map(layout.Frequencies, s.Scan_Frequencies);
    w.i32(s.Scan->Time).u8(s.Scan->Flag);
    for (int c = 0; c < n; ++c)
        for (int a = 0; a <= m; ++a) {
            const int k = map[static_cast<std::size_t>(c)];
            // The record holds all values of one file channel together: with m = 10, value 3 of
            // file channel 2 is at 2 * 11 + 3 = 25.
            w.u16_scaled(k < 0 ? 0.0f : s.Scan->Values[static_cast<std::size_t>(k * (m + 1) + a)], 0.01f);
        }
}

// One entry is kept free beside the channels, so 99 channels fit and 100 do not.
bool Brightness_Fits(const Package_Layout& layout) {
    return static_cast<int>(layout.Frequencies.size()) + 1 <= Max_Brightness;
}

void Write_Brightness(Writer& w, const Replay_Sample& s, const Package_Layout& layout) {
    const int n = static_cast<int>(layout.Frequencies.size());
    const std::vector<int> map = Channel_Map(layout.Frequencies, s.Brightness_Frequencies);
    w.i32(s.Brightness->Time).u8(s.Brightness->RainFlag);
    // Brightness temperatures go out as full floats, so they need no putting back after the parse.
    for (int c = 0; c < n; ++c) w.f32(Mapped(s.Brightness->Values, map[static_cast<std::size_t>(c)]));
    w.f32(s.Brightness->Pointing);
}

void Write_Meteo(Writer& w, const MET_Record& r, std::int32_t quantities) {
    const bool wind = quantities >= 5;
    // The first byte announces the two wind values. Unlike in the header, they are left out
    // altogether when the record has none, and pressure precedes temperature.
    w.u8(wind ? 0x03 : 0x00).i32(r.Time).u8(r.RainFlag);
    w.u16_scaled(r.Values[0], 0.02f).u16_scaled(r.Values[1], 0.01f).u16_scaled(r.Values[2], 0.01f);
    if (wind) w.u16_scaled(r.Values[3], 0.01f).u16_scaled(r.Values[4], 0.1f);
}

void Write_Infrared(Writer& w, const IRT_Record& r, std::int32_t channels) {
    // The count written is the clamped one, so that it agrees with the number of values that
    // follow.
    const int count = std::clamp(channels, 1, 2);
    w.i32(r.Time).u8(r.RainFlag).u8(static_cast<std::uint8_t>(count));
    for (int i = 0; i < count; ++i) w.i16_scaled(r.IR[static_cast<std::size_t>(i)], 0.01f);
    const float pointing = std::isfinite(r.Pointing) ? r.Pointing : 90.0f;
    std::int32_t word;
    // The pointing travels as the bit pattern of the float, not as a converted integer.
    std::memcpy(&word, &pointing, sizeof word);
    w.i32(word);
}

}  // namespace

std::vector<int> Channel_Map(std::span<const float> configured, std::span<const float> file) {
    std::vector<int> map(configured.size(), -1);
    for (std::size_t c = 0; c < configured.size(); ++c)
        for (std::size_t k = 0; k < file.size(); ++k)
            if (std::fabs(file[k] - configured[c]) <= Frequency_Tolerance) {
                // The first file channel within the tolerance wins, not the nearest. Configured
                // 22.24 and 31.4 against a file with 23.04 and 31.4 give -1 and 1.
                map[c] = static_cast<int>(k);
                break;
            }
    return map;
}

std::vector<std::uint8_t> Encode_Sample_Package(const Replay_Sample& s, const Package_Layout& layout,
                                                std::uint16_t* left_out) {
    // The fit is settled before the header is written, since the contents word stands ahead of the
    // blocks. A refused scan (0x0800) beside a weather record (0x1000) turns 0x1800 into 0x1000.
    std::uint16_t refused = 0;
    if (s.Scan && !Scan_Fits(s, layout)) refused |= Contents_Scan;
    if (s.Brightness && !Brightness_Fits(layout)) refused |= Contents_Brightness;
    if (left_out) *left_out = refused;
    std::uint16_t contents = 0;
    if (s.Housekeeping) contents |= Contents_Housekeeping;
    if (s.Scan) contents |= Contents_Scan;
    if (s.Brightness) contents |= Contents_Brightness;
    if (s.Meteo) contents |= Contents_Meteo;
    if (s.Infrared) contents |= Contents_Infrared;
    contents &= static_cast<std::uint16_t>(~refused);
    // Reached without any record as well as with all blocks refused; left_out tells the two apart.
    // Surface values alone do not make a package.
    if (contents == 0) return {};
    Writer w;
    Write_Header(w, s, contents);
    // In the order the package thread reads the blocks.
    if (contents & Contents_Housekeeping) Write_Housekeeping(w, *s.Housekeeping, s.Housekeeping_Columns);
    if (contents & Contents_Scan) Write_Scan(w, s, layout);
    if (contents & Contents_Brightness) Write_Brightness(w, s, layout);
    if (contents & Contents_Meteo) Write_Meteo(w, *s.Meteo, s.Meteo_Quantities);
    if (contents & Contents_Infrared) Write_Infrared(w, *s.Infrared, s.Infrared_Channels);
    // The bytes are a member of the local writer, so without the move they would be copied.
    return std::move(w.bytes);
}

void Put_Back_Stored_Values(const Replay_Sample& s) {
    if (s.Surface) {
        const MET_Record& m = *s.Surface;
        RAD.Env_Temperature[0] = m.Values[1];
        RAD.Pressure[0] = m.Values[0];
        RAD.Rel_Humidity[0] = m.Values[2];
        if (s.Surface_Quantities >= 5) {
            RAD.Wind_Speed[0] = m.Values[3];
            RAD.Wind_Direction[0] = m.Values[4];
        }
    }
    if (s.Meteo) {
        const MET_Record& m = *s.Meteo;
        // The pointers stand in the order of the record's values; the first three are there in any
        // case, the wind pair only with five quantities.
        float* const values[] = {&METWin.MET_Pressure, &METWin.MET_Temperature, &METWin.MET_Humidity,
                                 &METWin.MET_Wind_Speed, &METWin.MET_Wind_Direction};
        const int n = s.Meteo_Quantities >= 5 ? 5 : 3;
        for (int q = 0; q < n; ++q) *values[q] = m.Values[static_cast<std::size_t>(q)];
    }
    if (s.Infrared) {
        // Bounded by the configured number of sensors and by the two values a record is read for
        // here.
        const int n = std::clamp(RAD.IRR_Count[0], 0, 2);
        for (int i = 0; i < n; ++i)
            RAD.IRT_Temperature[static_cast<std::size_t>(i)] = s.Infrared->IR[static_cast<std::size_t>(i)];
    }
}

}  // namespace replay
