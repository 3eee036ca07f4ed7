// ASCII layouts of three instrument files: level-0 data (LV0: the raw detector voltages with the
// calibration quantities and housekeeping of every sample), the absolute-calibration history
// (HIS: calibration entries back to back, without a sample count) and the sky-dip averages
// (noise-diode temperatures and their running averages per channel).
#include <cstdint>
#include <string>
#include <vector>

#include "base/PositionText.h"
#include "base/ProductSettings.h"
#include "base/SampleTime.h"
#include "base/TextFormat.h"
#include "export/AsciiLayouts.h"
#include "files/ProductFiles.h"
#include "platform/Text1252.h"

namespace ascii {

namespace {

// The older level-0 files have no infrared channel list: one channel.
constexpr std::size_t Older_Infrared_Channels = 1;

// The model name of an instrument code, in the file's 8-bit code page; false (with the input's
// failure set) for a code outside the model table.
bool Model_Name(Input& in, std::int32_t code, std::string& name) {
    // The table size is the upper bound: with 20 names, codes 0 to 19 pass. The negative test must
    // stay ahead of the cast, which would turn -1 into a huge unsigned number.
    if (code < 0 || static_cast<std::size_t>(code) >= Instrument().Model_Name().size())
        return in.Fail(Sprintf("its instrument code %d is not in the model table", code));
    name = plat::Utf8ToCp1252(Instrument().Model_Name()[static_cast<std::size_t>(code)]);
    return true;
}

// "%W.Pf " for the first value and ", %W.Pf " for each further one, then comment; the values
// scaled by factor.
void Scaled_List(Output& out, const float* values, std::size_t n, float factor, int width, int precision,
                 const char* comment) {
    // An empty list still gets its comment, so the number of lines does not depend on the channel
    // count.
    for (std::size_t i = 0; i < n; ++i)
        out.Text(i == 0 ? "" : ", ").Fixed(values[i] * factor, width, precision).Text(" ");
    out.Text(comment);
}

// A coordinate that is not a place on the globe is written as missing.
void Position_Line(Output& out, const char* name, float value, bool latitude) {
    // Only the number is replaced by the missing value; the text part is still formed from the
    // coordinate as read.
    const bool valid = position_text::Valid(value, latitude);
    out.Printf("%-.6f   # GPS %s: %s\r\n",
               valid ? static_cast<double>(value) : static_cast<double>(Missing_Value), name,
               position_text::Part(value, latitude, "\xB0").c_str());
}

// One level-0 record as read.
struct Level0_Record {
    Sample_Time Time = 0;
    float Elevation = 0, Azimuth = 0, Ambient[2]{}, Env_T = 0, Env_P = 0, Env_H = 0;
    // The second ambient temperature and flag word are filled only for dual instruments and
    // otherwise stay 0.
    std::int32_t Flags[2]{};
    // Level0_Layout sizes these lists once from the header. Their sizes then tell the reading code
    // how many floats to take, so they must not change between records.
    std::vector<float> Voltages, Gains, Noise, Diode, Infrared;
};

// The order of the reads is the record format. A single instrument has 32 + 16n + 4i bytes for n
// channels and i infrared channels, a dual one 8 more: 14 channels and 2 infrared channels give
// 264 or 272. A read left out or added makes Each_Record refuse the file.
void Read_Level0_Record(Record_View& r, Level0_Record& rec, bool dual) {
    rec.Time = r.i32();
    r.f32_list(rec.Voltages.data(), rec.Voltages.size());
    rec.Elevation = r.f32();
    rec.Azimuth = r.f32();
    // In the file each unit's temperature is followed at once by its flags. The text line
    // separates them again, with the temperatures near the front and the flags at the end.
    for (int unit = 0; unit < (dual ? 2 : 1); ++unit) {
        rec.Ambient[unit] = r.f32();
        rec.Flags[unit] = r.i32();
    }
    r.f32_list(rec.Gains.data(), rec.Gains.size());
    r.f32_list(rec.Noise.data(), rec.Noise.size());
    r.f32_list(rec.Diode.data(), rec.Diode.size());
    rec.Env_T = r.f32();
    rec.Env_P = r.f32();
    rec.Env_H = r.f32();
    r.f32_list(rec.Infrared.data(), rec.Infrared.size());
}

void Write_Level0_Record(Output& out, const Level0_Record& rec, bool dual) {
    const bool oneInfrared = rec.Infrared.size() == 1;
    // The literals are broken after \xB0 because C is a hexadecimal digit: written in one piece,
    // the escape would swallow it and no longer be one byte.
    if (oneInfrared && !dual)
        out.Text(
            "# Ye , Mo , Da , Ho , Mi , Se , Elev[\xB0] , Azi[\xB0] , Tamb[K] , Tenv[K] , P[mbar] , RH[%] , "
            "IRT[\xB0"
            "C] , Dig.Flags \r\n");
    else if (oneInfrared)
        out.Text(
            "# Ye , Mo , Da , Ho , Mi , Se , Elev[\xB0] , Azi[\xB0] , Tamb1[K] , Tamb2[K] , Tenv[K] , "
            "P[mbar] , "
            "RH[%] , IRT[\xB0"
            "C] , Dig.Flags1 , Dig.Flags2 \r\n");
    else if (!dual)
        out.Text(
            "# Ye , Mo , Da , Ho , Mi , Se , Elev[\xB0] , Azi[\xB0] , Tamb[K] , Tenv[K] , P[mbar] , RH[%] , "
            "IRT1[\xB0"
            "C] , IRT2[\xB0"
            "C] , Dig.Flags \r\n");
    else
        out.Text(
            "# Ye , Mo , Da , Ho , Mi , Se , Elev[\xB0] , Azi[\xB0] , Tamb1[K] , Tamb2[K] , Tenv[K] , "
            "P[mbar] , "
            "RH[%] , IRT1[\xB0"
            "C] , IRT2[\xB0"
            "C] , Dig.Flags1 , Dig.Flags2 \r\n");
    out.Date_Columns(rec.Time).Text(" , ").Fixed(rec.Elevation, 5, 1).Text(" , ").Fixed(rec.Azimuth, 5, 1);
    // The loop has to run as often as the chosen header names Tamb columns, once or twice, or the
    // later values slip under the wrong headings.
    for (int unit = 0; unit < (dual ? 2 : 1); ++unit) out.Text(" , ").Fixed(rec.Ambient[unit], 6, 2);
    out.Text(" , ")
        .Fixed(rec.Env_T, 6, 2)
        .Text(" , ")
        .Fixed(rec.Env_P, 6, 1)
        .Text(" , ")
        .Fixed(rec.Env_H, 5, 1);
    // The two-value forms serve any count of infrared channels but 1.
    for (std::size_t c = 0; c < (oneInfrared ? 1 : 2) && c < rec.Infrared.size(); ++c)
        out.Text(" , ").Fixed(rec.Infrared[c], 6, 1);
    // The flags close the line, as in all four headers; the single form keeps a blank before CR
    // LF.
    out.Text(" , ").Int(rec.Flags[0]);
    if (dual)
        out.Text(" , ").Int(rec.Flags[1]).Text("\r\n");
    else
        out.Text(" \r\n");
    // The size of the voltages serves for all four lists, which Level0_Layout gives the same
    // length.
    const std::size_t n = rec.Voltages.size();
    Scaled_List(out, rec.Voltages.data(), n, 1.0f, 6, 4, "  # Detector Voltages Ud[V]\r\n");
    // The factor 1000 turns the stored gain into mV/K: 0.0025 is written as 2.5000.
    Scaled_List(out, rec.Gains.data(), n, 1000.0f, 6, 4, "  # Channel Gain G[mV/K]\r\n");
    Scaled_List(out, rec.Noise.data(), n, 1.0f, 6, 1, "  # Channel System Noise Temp. Tsys[K]\r\n");
    Scaled_List(out, rec.Diode.data(), n, 1.0f, 6, 1, "  # Channel Noise Diode Temp. Tn[K]\r\n");
}

// ---- Calibration history

// Bytes of an entry before its receiver-1 channel count, and of one without channel lists.
constexpr std::int64_t History_Count_Offset = 76;
// Made up of the 76 bytes before the first count, 8 for the two counts and 56 for each of the five
// lists of 14 values: 76 + 8 + 5 * 56 = 364. It has to change together with the reads in
// Write_History_Entry.
constexpr std::int64_t History_Fixed_Bytes = 364;
// The flag, gain, noise and alpha lists have 14 places in each entry, whatever the two receiver
// counts say.
constexpr int History_Channels = 14;

// Counts the entries from byte 8 to the end of the file; false (with the failure set) when the
// last one is cut short or a channel count is damaged.
bool Count_History_Entries(Input& in, int& entries) {
    FieldReader& r = in.Header();
    const std::int64_t length = r.length();
    entries = 0;
    // The position advances by whole entries, so the loop either ends exactly at the file length
    // or fails. A file of 8 bytes has no entries and is accepted.
    for (std::int64_t at = 8; at < length; ++entries) {
        r.seek(at + History_Count_Offset);
        const std::int64_t c1 = r.count();
        // The second count lies behind the first receiver's frequencies, so these are passed over
        // to reach it.
        r.skip(4 * c1);
        const std::int64_t c2 = r.count();
        // Two receivers with 7 channels each give 364 + 4 * 14 = 420 bytes.
        const std::int64_t size = History_Fixed_Bytes + 4 * (c1 + c2);
        // The entry must end inside the file before the position moves on. The message adds 1
        // because entries counts only those already passed.
        if (!r.ok() || c1 > length || c2 > length || at + size > length)
            return in.Fail(Sprintf("its calibration entry %d is cut short", entries + 1));
        at += size;
    }
    // Back to the first entry, since Write_History_Entry reads on from wherever the reader stands.
    r.seek(8);
    return true;
}

// Writes the raw seconds and the same moment as a date: 86400 is followed by 00:00:00 --
// 02.01.2001.
void Time_Line(Output& out, std::int32_t seconds, int receiver) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    Sec2001_to_DateTime(seconds, year, month, day, hour, minute, second);
    out.Printf(
        "%d   # Calibration Time Receiver %d, no. of seconds since 1.1.2001, %02d:%02d:%02d -- "
        "%02d.%02d.%04d\r\n",
        seconds, receiver, hour, minute, second, day, month, year);
}

// Writes while it reads, as Count_History_Entries has already measured the entry. It has to use up
// exactly the entry's bytes, skipped ones included, because the next entry is read from where this
// one stops.
bool Write_History_Entry(Input& in, Output& out, int number) {
    FieldReader& r = in.Header();
    out.Printf("# Calibration Number: %d\r\n", number);
    // The first four bytes of an entry are not exported.
    r.skip(4);
    const std::int32_t id = r.i32();
    std::string model;
    // An unknown code ends the export even when earlier entries have been written.
    if (!Model_Name(in, id, model)) return false;
    out.Printf("%d   # Radiometer ID: %s\r\n", id, model.c_str());
    const std::int32_t type1 = r.i32();
    const std::int32_t type2 = r.i32();
    out.Printf("%d   # Calibration Type Receiver 1\r\n", type1);
    out.Printf("%d   # Calibration Type Receiver 2\r\n", type2);
    const std::int32_t time1 = r.i32();
    const std::int32_t time2 = r.i32();
    Time_Line(out, time1, 1);
    Time_Line(out, time2, 2);
    // The table is in the file's field order, with receivers 1 and 2 alternating. Each line takes
    // the next float, so moving a line would put its label on another value.
    static constexpr const char* Conditions[] = {
        "%5.1f   # Environmental Temperature Receiver 1 Calibration [K]\r\n",
        "%5.1f   # Environmental Temperature Receiver 2 Calibration [K]\r\n",
        "%6.1f   # Barometric Pressure Receiver 1 Calibration [mbar]\r\n",
        "%6.1f   # Barometric Pressure Receiver 2 Calibration [mbar]\r\n",
        "%5.1f   # Hot Load Temperature Receiver 1 Calibration [K]\r\n",
        "%5.1f   # Hot Load Temperature Receiver 2 Calibration [K]\r\n",
        "%5.1f   # Cold Load Temperature Receiver 1 Calibration [K]\r\n",
        "%5.1f   # Cold Load Temperature Receiver 2 Calibration [K]\r\n"};
    for (const char* line : Conditions) out.Printf(line, Or_Missing(r.f32()));
    // These 20 bytes are not exported; passing over them leads from byte 56 of the entry to the
    // count at byte 76.
    r.skip(20);
    for (int receiver = 1; receiver <= 2; ++receiver) {
        // The count is read as the argument, just ahead of the values it announces. A receiver
        // without channels gets its count line but no frequency line.
        const std::vector<float> frequencies = in.Floats(r.count());
        out.Printf("%d   # Number of Receiver %d Channels\r\n", static_cast<int>(frequencies.size()),
                   receiver);
        if (!frequencies.empty())
            out.Value_List(
                frequencies, 5, 2,
                receiver == 1 ? "  # Receiver 1 Frequencies\r\n" : "  # Receiver 2 Frequencies\r\n");
    }
    for (int c = 0; c < History_Channels; ++c) out.Text(c == 0 ? "" : ", ").Int(r.i32()).Text(" ");
    out.Text("  # calibration flags\r\n");
    const std::vector<float> gains = in.Floats(History_Channels);
    out.Value_List(gains, 6, 4, "  # Channel Gains [mV/K]\r\n");
    const std::vector<float> diodes = in.Floats(History_Channels);
    out.Value_List(diodes, 7, 2, "  # Channel Noise Diode Temperatures [K]\r\n");
    const std::vector<float> systems = in.Floats(History_Channels);
    out.Value_List(systems, 7, 2, "  # Channel System Noise Temperatures [K]\r\n");
    const std::vector<float> alphas = in.Floats(History_Channels);
    out.Value_List(alphas, 6, 4, "  # Channel Alpha Factors\r\n");
    out.Text("\r\n");
    // Covers all the reads of the entry, those made directly on the reader as well as the lists.
    return in.Header_Ok();
}

// ---- Sky-dip averages

constexpr int Sky_Dip_Channels = 14;

}  // namespace

// Reads and checks the complete header, names included, before the first line is written. The
// channel count and the slave code found here then fix the form of all records.
bool Level0_Layout(Input& in, Output& out) {
    FieldReader& h = in.Header();
    const std::int32_t master = h.i32();
    const std::int32_t slave = h.i32();
    const std::int32_t timeReference = h.i32();
    const std::vector<float> frequencies = in.Floats(h.count());
    const bool older = in.Code() == FileCode::LV0_V1;
    // The older header goes straight on to the longitude, so reading a count there would take the
    // coordinate for a number of channels.
    const std::vector<float> wavelengths = older ? std::vector<float>{} : in.Floats(h.count());
    const float longitude = h.f32();
    const float latitude = h.f32();
    const std::size_t n = frequencies.size();
    // Neither list has a count of its own; both have one value per frequency.
    const std::vector<float> alpha = in.Floats(static_cast<std::int64_t>(n));
    const std::vector<float> deltaT = in.Floats(static_cast<std::int64_t>(n));
    if (!in.Header_Ok()) return false;
    std::string masterName, slaveName;
    // Both codes are looked up, a slave code of 0 too, so entry 0 of the table must exist.
    if (!Model_Name(in, master, masterName) || !Model_Name(in, slave, slaveName)) return false;

    out.Printf("%d   # Master ID: %s\r\n", master, masterName.c_str());
    out.Printf("%d   # Slave ID: %s\r\n", slave, slaveName.c_str());
    out.Printf("%d   # Time Reference (1=UTC, 0=Local)\r\n", timeReference);
    out.Printf("%d   # Number of Frequencies\r\n", static_cast<int>(n));
    out.Value_List(frequencies, 5, 2, "  # Frequencies [GHz]\r\n");
    if (!older) {
        out.Printf("%d   # Number of IR Channels\r\n", static_cast<int>(wavelengths.size()));
        out.Value_List(wavelengths, 4, 1, "  # IR Wavelengths [um]\r\n");
    }
    Position_Line(out, "Longitude", longitude, false);
    Position_Line(out, "Latitude", latitude, true);
    out.Value_List(alpha, 6, 4, "  # Alpha[]: Nonlinearity Factors or Dicke Switch Leakage\r\n");
    out.Value_List(
        deltaT, 5, 2,
        "  # DelT[]: Difference [K] of Dicke Switch Physical and Radiometric Temperature (Tr-Tp)\r\n");

    // A slave code other than 0 means a second ambient temperature and flag word in each record.
    const bool dual = slave != 0;
    Level0_Record rec;
    // The lists must have their size before the first record, because the reading code takes its
    // counts from them.
    for (auto* list : {&rec.Voltages, &rec.Gains, &rec.Noise, &rec.Diode}) list->resize(n);
    rec.Infrared.resize(older ? Older_Infrared_Channels : wavelengths.size());
    return in.Each_Record([&](Record_View& view) {
        Read_Level0_Record(view, rec, dual);
        Write_Level0_Record(out, rec, dual);
    });
}

// Goes through the entries twice, since their number is written ahead of the first one: three
// entries give 0003.
bool History_Layout(Input& in, Output& out) {
    int entries = 0;
    if (!Count_History_Entries(in, entries)) return false;
    out.Printf("%04d   # Number of Entries\r\n", entries);
    for (int number = 1; number <= entries; ++number)
        if (!Write_History_Entry(in, out, number)) return false;
    return true;
}

bool Sky_Dip_Layout(Input& in, Output& out) {
    FieldReader& r = in.Header();
    const std::int64_t depth = r.count();
    std::vector<std::int32_t> flags(Sky_Dip_Channels);
    // The list has 14 flags in every file. With the file code and the depth before it, the header
    // ends at byte 64.
    r.i32_list(flags.data(), Sky_Dip_Channels, Sky_Dip_Channels);
    // The file must be exactly the header and D times, temperatures and averages per flagged channel.
    std::int64_t flagged = 0;
    for (std::int32_t f : flags) flagged += f != 0 ? 1 : 0;
    if (!in.Header_Ok()) return false;
    // Each flagged channel takes 12 bytes per step of depth, 4 each for time, temperature and
    // average: depth 100 with 3 flagged channels needs 64 + 3 * 1200 = 3664 bytes. The depth is
    // compared with the file length first, so a damaged one cannot overflow the product.
    if (depth > r.length() || 8 + 4 * Sky_Dip_Channels + flagged * 12 * depth != r.length())
        return in.Fail(
            Sprintf("its length of %lld bytes is not that of its header and an averager depth of %lld",
                    static_cast<long long>(r.length()), static_cast<long long>(depth)));
    out.Printf("%d   # Averager Depth\r\n", static_cast<int>(depth));
    for (int c = 0; c < Sky_Dip_Channels; ++c)
        out.Text(c == 0 ? "" : ", ").Int(flags[static_cast<std::size_t>(c)]);
    out.Text("  # Entry Flags\r\n");
    // Sized only after the length check, so a damaged depth is not used for an allocation.
    std::vector<std::int32_t> times(static_cast<std::size_t>(depth));
    std::vector<float> temperatures(times.size()), averages(times.size());
    for (int c = 0; c < Sky_Dip_Channels; ++c) {
        // A channel without a flag has no data in the file, so nothing has to be skipped in the
        // reader.
        if (flags[static_cast<std::size_t>(c)] == 0) continue;
        out.Printf("#\r\n\r\n Channel #%d\r\n", c + 1);
        out.Text("# Ye , Mo , Da , Ho , Mi , Se , Tnd [K] , Averaged Tnd [K] \r\n");
        // The three lists follow one another in full, so all must be read before a line can join
        // the values of one time.
        r.i32_list(times.data(), depth, depth);
        r.f32_list(temperatures.data(), depth, depth);
        r.f32_list(averages.data(), depth, depth);
        for (std::size_t e = 0; e < times.size(); ++e) {
            out.Date_Columns(times[e]).Text(" , ").Fixed(temperatures[e], 6, 1).Text(" , ");
            out.Fixed(averages[e], 6, 1).Text(" \r\n");
        }
    }
    return in.Header_Ok();
}

}  // namespace ascii
