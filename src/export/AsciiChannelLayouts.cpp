// ASCII layouts of the files that carry values per channel: brightness temperatures and spectra,
// attenuations, the water-vapour-line and oxygen-line files, boundary-layer scans and tracking.
// The degree sign of the column headers is the code-page byte 0xB0.
#include <cstdint>
#include <string>
#include <vector>

#include "export/AsciiLayouts.h"

namespace ascii {

namespace {

constexpr const char* TimeReferenceLine = "%d   # Time Reference (1=UTC, 0=Local)\r\n";
// Both formats print an int, so the 64-bit channel count is narrowed by the callers before it
// reaches Printf.
constexpr const char* FrequencyCountLine = "%d   # Number of Frequencies\r\n";

// A per-channel record: time, flag byte, n values and the packed angle field.
struct Channel_Record {
    Sample_Time Time = 0;
    std::uint8_t Flag = 0;
    float Angle = 0;
};

// Takes the fields in the order of their bytes, 4 + 1 + 4n + 4 per record, so 14 channels make 65
// bytes. The size of values decides n, and the caller must set it to the channel count beforehand.
// Each_Record fails the file if the view is not used up exactly.
void Read_Channel_Record(Record_View& view, Channel_Record& record, std::vector<float>& values) {
    record.Time = view.i32();
    record.Flag = view.u8();
    view.f32_list(values.data(), values.size());
    record.Angle = view.f32();
}

// "%02d , ... , %d " with the rain bit, ", %6.2f " per channel value, then ", %6.2f , %6.2f" of
// the decoded angle and ending.
void Channel_Line(Output& out, const Channel_Record& record, const std::vector<float>& values,
                  const char* ending) {
    // Only bit 0 of the flag byte reaches the column: a byte of 5 is written as 1.
    Record_Start(out, record.Time, record.Flag & 1);
    for (float v : values) out.Text(", ").Fixed(v, 6, 2).Text(" ");
    out.Text(", ");
    Angle_Pair(out, record.Angle);
    out.Text(ending);
}

// Must come after the last header read, because Each_Record closes the header reader. The channel
// count has to be the one Floats accepted: a negative count fails there, so the cast to an
// unsigned size is never reached with one. The record and the value list are allocated once and
// overwritten for each record.
bool Channel_Records(Input& in, Output& out, std::int64_t channels, const char* ending) {
    std::vector<float> values(static_cast<std::size_t>(channels));
    Channel_Record record;
    return in.Each_Record([&](Record_View& view) {
        Read_Channel_Record(view, record, values);
        Channel_Line(out, record, values, ending);
    });
}

}  // namespace

// Stands outside the unnamed namespace so that other layout files can link to it. The flag is
// written as given, so masking it is up to the caller. The closing blank comes before the comma
// that starts the next value.
void Record_Start(Output& out, Sample_Time time, int flag) {
    out.Date_Columns(time).Text(" , ").Int(flag).Text(" ");
}

// Both angles are stored in one float, which has to be split before it can be shown. Elevation
// comes first, as in the column headers.
void Angle_Pair(Output& out, float angle) {
    float elevation = 0, azimuth = 0;
    Decode_Pointing_Angle(angle, elevation, azimuth);
    out.Fixed(elevation, 6, 2).Text(" , ").Fixed(azimuth, 6, 2);
}

namespace {

// What tells brightness temperatures and attenuations apart in their common layout.
struct Per_Channel_Text {
    bool Retrieval;  // the header carries the retrieval method
    int Frequency_Width;
    // The extremes' texts hold only what follows the numbers; Value_List writes the numbers
    // themselves.
    const char* Minimum_Line;
    const char* Maximum_Line;
    const char* Column_Header;  // %d: the channel count
};

constexpr Per_Channel_Text Brightness_Text{
    false, 6, "  # Minimum BRT Values in File [K]\r\n", "  # Maximum BRT Values in File [K]\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , TB(F1) [K] , ... , TB(F%d) [K] , Elev. Ang [\xB0] , "
    "Azi. Ang [\xB0]\r\n"};
constexpr Per_Channel_Text Attenuation_Text{
    true, 5, "  # Minimum ATN Values in File [dB]\r\n", "  # Maximum ATN Values in File [dB]\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , Attn F1 [dB] , ... , Attn F%d [dB] , Elev. Ang [\xB0] , "
    "Azi. Ang [\xB0]\r\n"};

// Reads the header to its end before the first line is written, since the fields have no tags and
// only their order tells them apart. The records of both kinds have the same form, so the text
// table alone decides how the two exports differ.
bool Per_Channel_Layout(Input& in, Output& out, const Per_Channel_Text& text) {
    FieldReader& h = in.Header();
    const std::int32_t timeReference = h.i32();
    // Only the attenuation header has this field. Reading it for brightness temperatures would
    // take the channel count for the method and shift each later field by 4 bytes.
    const std::int32_t retrieval = text.Retrieval ? h.i32() : 0;
    const std::int64_t n = h.count();
    const std::vector<float> frequencies = in.Floats(n);
    const std::vector<float> minima = in.Floats(n);
    const std::vector<float> maxima = in.Floats(n);
    // One check stands for all the reads above, as Floats returns an empty list once the reader
    // has failed.
    if (!in.Header_Ok()) return false;
    out.Printf(TimeReferenceLine, timeReference);
    if (text.Retrieval) out.Printf("%d   # Retrieval Algorithm (0=LR, 1=QR, 2=NN, 3=Tmr)\r\n", retrieval);
    out.Printf(FrequencyCountLine, static_cast<int>(n));
    out.Value_List(frequencies, text.Frequency_Width, 2, "  # Frequencies\r\n");
    out.Value_List(minima, 6, 2, text.Minimum_Line);
    out.Value_List(maxima, 6, 2, text.Maximum_Line);
    // The header is itself a format string: with 14 channels its last value column reads F14.
    out.Printf(text.Column_Header, static_cast<int>(n));
    return Channel_Records(in, out, n, "\r\n");
}

}  // namespace

bool Brightness_Layout(Input& in, Output& out) {
    return Per_Channel_Layout(in, out, Brightness_Text);
}

bool Attenuation_Layout(Input& in, Output& out) {
    return Per_Channel_Layout(in, out, Attenuation_Text);
}

bool Spectral_Line_Layout(Input& in, Output& out) {
    FieldReader& h = in.Header();
    // Here a single pair of extremes covers the whole file and comes before the time reference,
    // unlike the per-channel lists of the brightness files.
    const float minimum = h.f32();
    const float maximum = h.f32();
    const std::int32_t timeReference = h.i32();
    const std::int64_t n = h.count();
    const std::vector<float> frequencies = in.Floats(n);
    if (!in.Header_Ok()) return false;
    out.Printf("%5.1f   # Minimum Brightness Temp. in File\r\n", Or_Missing(minimum));
    out.Printf("%5.1f   # Maximum Brightness Temp. in File\r\n", Or_Missing(maximum));
    out.Printf(TimeReferenceLine, timeReference);
    out.Printf(FrequencyCountLine, static_cast<int>(n));
    out.Value_List(frequencies, 5, 2, "  # Frequencies\r\n");
    out.Text(
        "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , BT(F1) [K] , BT(F2) [K] , ... , BT(Fn) , Elev. Ang "
        "[\xB0], "
        "Azi. Ang [\xB0]\r\n");
    // These record lines end in a blank before CR LF, which the brightness and attenuation lines
    // do not have.
    return Channel_Records(in, out, n, " \r\n");
}

// The header order depends on the file version up to the channel count and is common from the
// frequencies on. Each record becomes a block of text: its own column header, a time line, a
// second column header and one line per frequency.
bool Scan_Layout(Input& in, Output& out) {
    // The older version keeps extremes of 14 channels whatever the channel count.
    constexpr std::int64_t OlderExtremes = 14;
    FieldReader& h = in.Header();
    std::int64_t n = 0;
    // The older header starts with 28 floats (112 bytes) of extremes, then the time reference and
    // the count. The newer one starts with the count, which gives the length of its extremes, and
    // puts the time reference behind them.
    if (in.Code() == FileCode::BLB_V1) {
        const std::vector<float> minima = in.Floats(OlderExtremes);
        const std::vector<float> maxima = in.Floats(OlderExtremes);
        const std::int32_t timeReference = h.i32();
        n = h.count();
        if (!in.Header_Ok()) return false;
        // The separator is left out after the last value because the comment text brings two
        // blanks of its own. The newer branch writes a blank after each value and one in the text,
        // so the lines look alike.
        for (std::size_t i = 0; i < minima.size(); ++i)
            out.Fixed(minima[i], 6, 2).Text(i + 1 < minima.size() ? " " : "");
        out.Text("  # Minimum Temperatures in File\r\n");
        for (std::size_t i = 0; i < maxima.size(); ++i)
            out.Fixed(maxima[i], 6, 2).Text(i + 1 < maxima.size() ? " " : "");
        out.Text("  # Maximum Temperatures in File\r\n");
        out.Printf(TimeReferenceLine, timeReference);
    } else {
        n = h.count();
        const std::vector<float> minima = in.Floats(n);
        const std::vector<float> maxima = in.Floats(n);
        const std::int32_t timeReference = h.i32();
        if (!in.Header_Ok()) return false;
        for (float v : minima) out.Fixed(v, 6, 2).Text(" ");
        out.Text(" # Minimum Temperatures in File\r\n");
        for (float v : maxima) out.Fixed(v, 6, 2).Text(" ");
        out.Text(" # Maximum Temperatures in File\r\n");
        out.Printf(TimeReferenceLine, timeReference);
    }
    out.Printf(FrequencyCountLine, static_cast<int>(n));
    const std::vector<float> frequencies = in.Floats(n);
    const std::int64_t m = h.count();
    const std::vector<float> angles = in.Floats(m);
    // Lines have already been written at this point. Returning false is enough, because the caller
    // discards the unfinished export.
    if (!in.Header_Ok()) return false;
    for (float f : frequencies) out.Fixed(f, 5, 2).Text(" ");
    out.Text("  # Frequencies [GHz]\r\n");
    out.Printf("%d   # Number of Elevation Angles\r\n", static_cast<int>(m));
    std::vector<float> elevations(angles.size());
    // A scan without angles has no azimuth to show; it is shown as 0.
    float azimuth = 0;
    // Each decode overwrites the azimuth, so the one shown for the scan is that of the last angle.
    for (std::size_t i = 0; i < angles.size(); ++i) Decode_Pointing_Angle(angles[i], elevations[i], azimuth);
    for (float e : elevations) out.Fixed(e, 4, 1).Text(" ");
    out.Text("  # Elevation Angles [\xB0]\r\n");
    out.Fixed(azimuth, 4, 1).Text("   # Azimuth Angle [\xB0]\r\n");
    out.Text("# F [GHz] ");
    for (float e : elevations) out.Text(", TB[").Fixed(e, 4, 1).Text("\xB0] ");
    out.Text(", TB[0\xB0]\r\n");

    // Each channel has one value more than there are angles, the one headed TB[0]. The values lie
    // channel by channel: with 14 frequencies and 10 angles there are 14 * 11 = 154, and value 3
    // of channel 2 is at 2 * 11 + 3 = 25, both counted from 0.
    const std::size_t perChannel = angles.size() + 1;
    std::vector<float> values(frequencies.size() * perChannel);
    return in.Each_Record([&](Record_View& view) {
        const Sample_Time time = view.i32();
        const std::uint8_t flag = view.u8();
        view.f32_list(values.data(), values.size());
        out.Text(
            "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , BLB Mode   # BLBMode: 0=1st quadrant, 1=2nd "
            "quadrant, 2=Averaged over both quadrants\r\n");
        // Bit 0 is the rain flag and the bits above it are the scan mode: a byte of 5 gives rain 1
        // and mode 2, averaged over both quadrants.
        out.Date_Columns(time).Text(" , ").Int(flag & 1).Text(" , ").Int(flag >> 1).Text(" \r\n");
        out.Text("# F [GHz] , TB(90\xB0) , ... , TB(0\xB0)\r\n");
        for (std::size_t j = 0; j < frequencies.size(); ++j) {
            out.Fixed(frequencies[j], 5, 2).Text(" ");
            for (std::size_t k = 0; k < perChannel; ++k)
                out.Text(", ").Fixed(values[j * perChannel + k], 6, 2).Text(" ");
            out.Text("\r\n");
        }
    });
}

bool Tracking_Layout(Input& in, Output& out) {
    FieldReader& h = in.Header();
    const std::int64_t n = h.count();
    const std::vector<float> frequencies = in.Floats(n);
    if (!in.Header_Ok()) return false;
    out.Printf(FrequencyCountLine, static_cast<int>(n));
    out.Value_List(frequencies, 6, 2, "  # Frequencies\r\n");
    out.Text("Type|No|Ye Mo Da Ho Mi Se|Elev.|Azim.|RF|W.Del.|  LWP  |");
    for (float f : frequencies) out.Fixed(f, 6, 2).Text(" |");
    out.Text("\r\n");
    out.Text("    |  |                 | [\xB0] | [\xB0] |  | [mm] |[g/m^2]|");
    // One unit cell per channel, to match the frequency cells of the line above.
    for (std::int64_t j = 0; j < n; ++j) out.Text("Atn[dB]|");
    out.Text("\r\n");
    out.Text(std::string(80, '-')).Text("\r\n");

    std::vector<float> attenuations(frequencies.size());
    return in.Each_Record([&](Record_View& view) {
        // Three single bytes come first and the time follows without padding, so a record takes 23
        // + 4n bytes, 79 for 14 channels. The fields must therefore be read one by one and not
        // copied into a struct.
        const char type = static_cast<char>(view.u8());
        const auto number = static_cast<std::int8_t>(view.u8());
        // Number and flag are signed bytes: a stored 255 becomes -1. The flag is written whole
        // here, not cut down to bit 0.
        const auto flag = static_cast<std::int8_t>(view.u8());
        const Sample_Time time = view.i32();
        const float elevation = view.f32();
        const float azimuth = view.f32();
        const float wetDelay = view.f32();
        const float lwp = view.f32();
        view.f32_list(attenuations.data(), attenuations.size());
        // The type is one character without a terminating zero, hence the view with an explicit
        // length of 1.
        out.Text(" ").Text(std::string_view(&type, 1)).Text("   ");
        out.Zero_Padded(number, 2).Text(" ");
        out.Date_Columns(time, " ").Text(" ");
        out.Fixed(elevation, 5, 1).Text(" ").Fixed(azimuth, 5, 1).Text(" ").Int(flag).Text("  ");
        out.Fixed(wetDelay, 6, 1).Text(" ").Fixed(lwp, 7, 1).Text(" ");
        for (float a : attenuations) out.Fixed(a, 6, 2).Text("  ");
        out.Text("\r\n");
    });
}

}  // namespace ascii
