// ASCII layouts of the files that carry one value or a small fixed group of values per sample:
// liquid water path and water vapour, infrared temperatures, cloud base height, surface sensors,
// stability indices and housekeeping.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "export/AsciiLayouts.h"
#include "files/ProductFiles.h"

namespace ascii {

namespace {

// Shared by the layouts here; it takes one 32-bit integer, which is printed as stored, without a
// check for 0 or 1.
constexpr const char* TimeReferenceLine = "%d   # Time Reference (1=UTC, 0=Local)\r\n";

// The texts and the value format that tell the liquid water path layout from the water vapour
// one; the records with an angle field carry the two newer file codes.
struct Column_Texts {
    // Minimum and Maximum are printf formats that take one double. The two header texts go out
    // through Text, so a percent sign in them would not be interpreted. The tables below fill the
    // fields by position, so the order here must match theirs.
    const char* Minimum;
    const char* Maximum;
    const char* Header_With_Angle;
    const char* Header_Without_Angle;
    // Passed to Fixed for each record's value. Width is a minimum: with 5 and 1, 12.34 becomes "
    // 12.3", while 12345.6 takes seven characters and pushes the later columns right.
    int Width, Precision;
};

// \xB0 is the degree sign as a single Latin-1 byte, so the output is not UTF-8 at these places.
constexpr Column_Texts LWP_Texts{
    "%5.1f   # Minimum LWP in File\r\n",
    "%5.1f   # Maximum LWP in File\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , LWP [g/m^2] , Elev. Ang [\xB0], Azi. Ang [\xB0]\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , LWP [g/m^2]\r\n",
    5,
    1};

constexpr Column_Texts IWV_Texts{
    "%6.2f   # Minimum IWV in File\r\n",
    "%6.2f   # Maximum IWV in File\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , IWV [kg/m^2] , Elev. Ang [\xB0], Azi. Ang [\xB0]\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , IWV [kg/m^2]\r\n",
    6,
    2};

// The housekeeping column mask: one bit per value group of the records.
struct Housekeeping_Group {
    const char* Recorded;  // the header line when the bit is set
    const char* Missing;   // and when it is not
};

// The position in this table is the bit number in the mask. Housekeeping_Layout reads the groups
// of a record in the same order, so an entry can't be moved without changing the reads there too.
constexpr std::array<Housekeeping_Group, 6> Housekeeping_Groups{{
    {"1   # 0=GPS position not recorded, 1=GPS position recorded\r\n",
     "0   # 0=GPS position not recorded, 1=GPS position recorded\r\n"},
    {"1   # 0=receiver / ambient temperatures not recorded, 1=receiver / ambient temperatures recorded\r\n",
     "0   # 0=receiver / ambient temperatures not recorded, 1=receiver / ambient temperatures recorded\r\n"},
    {"1   # 0=receiver stability not recorded, 1=receiver stability recorded\r\n",
     "0   # 0=receiver stability not recorded, 1=receiver stability recorded\r\n"},
    {"1   # 0=Flash Disk capacity not recorded, 1=Flash Disk capacity recorded\r\n",
     "0   # 0=Flash Disk capacity not recorded, 1=Flash Disk capacity recorded\r\n"},
    {"1   # 0=quality flags not recorded, 1=quality flags recorded\r\n",
     "0   # 0=quality flags not recorded, 1=quality flags recorded\r\n"},
    {"1   # 0=instrument status flags not recorded, 1=instrument status flags recorded\r\n",
     "0   # 0=instrument status flags not recorded, 1=instrument status flags recorded\r\n"},
}};

// Receiver stabilities are shown in a field of five characters.
constexpr float Stability_Display_Limit = 9.999f;

// The stability indices in file order: their header flag lines and column names.
struct Stability_Index {
    // A printf format that takes the flag as stored in the header; Column is plain text, written
    // only when that flag is not zero.
    const char* Flag_Line;
    const char* Column;
};

// Indexed in step with the flags Stability_Layout reads, so this order decides both which flag
// gets which text and which column a record value falls under.
constexpr std::array<Stability_Index, STA_Index_Count> Stability_Indices{{
    {"%d   # LI Flag (1=available, 0=not available)\r\n", " LI [K] ,"},
    {"%d   # KOI Flag (1=available, 0=not available)\r\n", " KOI [K] ,"},
    {"%d   # TTI Flag (1=available, 0=not available)\r\n", " TTI [K] ,"},
    {"%d   # KI Flag (1=available, 0=not available)\r\n", " KI [K] ,"},
    {"%d   # SI Flag (1=available, 0=not available)\r\n", " SI [K] ,"},
    {"%d   # CAPE Flag (1=available, 0=not available)\r\n", " CAPE [J/kg]"},
}};

// Minimum, maximum and time reference, the header every single-value file starts with.
struct Range_Header {
    float Minimum = 0, Maximum = 0;
    std::int32_t Time_Reference = 0;
};

// Takes the three fields in file order, and each read moves the reader on. Nothing is checked
// here: the caller tests Header_Ok after its last header read and before it uses the values.
Range_Header Read_Range_Header(FieldReader& h) {
    Range_Header r;
    r.Minimum = h.f32();
    r.Maximum = h.f32();
    r.Time_Reference = h.i32();
    return r;
}

void Write_Range_Header(Output& out, const Range_Header& r, const char* minimum, const char* maximum) {
    // A NaN or an infinity is printed as -999.0, which is six characters and so overruns a "%5.1f"
    // field by one.
    out.Printf(minimum, Or_Missing(r.Minimum));
    out.Printf(maximum, Or_Missing(r.Maximum));
    out.Printf(TimeReferenceLine, r.Time_Reference);
}

}  // namespace

bool Column_Layout(Input& in, Output& out) {
    const std::int32_t code = in.Code();
    // Two separate choices are made from the file code: the quantity picks the texts and number
    // format, the version picks whether an angle is present. LWP_V1, for example, gets LWP_Texts
    // without angle columns. A code that is neither LWP nor LWP_V1 is laid out as water vapour.
    const Column_Texts& texts = code == FileCode::LWP || code == FileCode::LWP_V1 ? LWP_Texts : IWV_Texts;
    const bool withAngle = code == FileCode::LWP || code == FileCode::IWV;
    FieldReader& h = in.Header();
    const Range_Header range = Read_Range_Header(h);
    const std::int32_t retrieval = h.i32();
    // One test after the last header read covers all the reads before it, and comes ahead of the
    // first output, so a bad header adds no lines to the file.
    if (!in.Header_Ok()) return false;
    out.Printf(texts.Minimum, Or_Missing(range.Minimum));
    out.Printf(texts.Maximum, Or_Missing(range.Maximum));
    out.Printf(TimeReferenceLine, range.Time_Reference);
    out.Printf("%d   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)\r\n", retrieval);
    out.Text(withAngle ? texts.Header_With_Angle : texts.Header_Without_Angle);
    return in.Each_Record([&](Record_View& view) {
        const Sample_Time time = view.i32();
        const std::uint8_t flag = view.u8();
        const float value = view.f32();
        // The angle is read only when the file code says the record has one, since reading it from
        // an older record would take bytes that are not part of it. In the other branch the flag
        // byte is printed as signed, so 0xFF shows as -1.
        if (withAngle) {
            const float angle = view.f32();
            // Only the lowest bit counts as rain: a flag byte of 3 prints 1 and a byte of 2 prints
            // 0.
            out.Date_Columns(time).Text(" , ").Int(flag & 1).Text(" , ").Fixed(value, texts.Width,
                                                                               texts.Precision);
            out.Text(" , ");
            Angle_Pair(out, angle);
            out.Text(" \r\n");
        } else {
            // The older files show the whole flag byte.
            out.Date_Columns(time).Text(" , ").Int(static_cast<std::int8_t>(flag)).Text(" , ");
            out.Fixed(value, texts.Width, texts.Precision).Text("\r\n");
        }
    });
}

bool Infrared_Layout(Input& in, Output& out) {
    FieldReader& h = in.Header();
    const Range_Header range = Read_Range_Header(h);
    const bool older = in.Code() == FileCode::IRT_V1;
    std::vector<float> wavelengths;
    // The count is read first and then sets how many wavelengths follow. It also fixes the record
    // size, because each record holds one temperature per wavelength.
    if (!older) wavelengths = in.Floats(h.count());
    if (!in.Header_Ok()) return false;
    Write_Range_Header(out, range, "%6.2f   # Minimum IRT in File\r\n", "%6.2f   # Maximum IRT in File\r\n");
    if (older) {
        // The literal is split because C is a hexadecimal digit: written in one piece, the escape
        // would run on as \xB0C instead of ending after the degree sign.
        out.Text(
            "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , IRT [\xB0"
            "C]\r\n");
        return in.Each_Record([&](Record_View& view) {
            const Sample_Time time = view.i32();
            const std::uint8_t flag = view.u8();
            const float temperature = view.f32();
            out.Date_Columns(time)
                .Text(" , ")
                .Int(flag & 1)
                .Text(" , ")
                .Fixed(temperature, 6, 2)
                .Text("\r\n");
        });
    }
    out.Printf("%d   # Number of IRRs\r\n", static_cast<int>(wavelengths.size()));
    for (float w : wavelengths) out.Fixed(w, 5, 2).Text(" ");
    out.Text("  # Wavelengths [um]\r\n");
    out.Text(
        "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , IRT1 , IRT2 , Elev. Ang [\xB0], Azi. Ang [\xB0]\r\n");
    // One column per infrared channel, whatever their number, ahead of elevation and azimuth.
    std::vector<float> temperatures(wavelengths.size());
    return in.Each_Record([&](Record_View& view) {
        const Sample_Time time = view.i32();
        const std::uint8_t flag = view.u8();
        // The list sits between the flag and the angle, so its length must be the header's channel
        // count or the angle is read from the wrong place. The vector is reused and overwritten
        // for each record.
        view.f32_list(temperatures.data(), temperatures.size());
        const float angle = view.f32();
        out.Date_Columns(time).Text(" , ").Int(flag & 1);
        for (float t : temperatures) out.Text(" , ").Fixed(t, 6, 2);
        out.Text(" , ");
        Angle_Pair(out, angle);
        out.Text(" \r\n");
    });
}

bool Cloud_Base_Layout(Input& in, Output& out) {
    const Range_Header range = Read_Range_Header(in.Header());
    if (!in.Header_Ok()) return false;
    Write_Range_Header(out, range, "%5.1f   # Minimum CBH in File\r\n", "%5.1f   # Maximum CBH in File\r\n");
    out.Text("# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , CBH [m]\r\n");
    return in.Each_Record([&](Record_View& view) {
        const Sample_Time time = view.i32();
        const std::uint8_t flag = view.u8();
        const float height = view.f32();
        out.Date_Columns(time).Text(" , ").Int(flag & 1).Text(" , ").Fixed(height, 5, 1).Text("\r\n");
    });
}

bool Meteo_Layout(Input& in, Output& out) {
    FieldReader& h = in.Header();
    const bool older = in.Code() == FileCode::MET_V1;
    // The older version has no configuration byte, so none is read; zero then selects the layout
    // without wind.
    const std::uint8_t configuration = older ? 0 : h.u8();
    // Both low bits must be set. A configuration of 3 gives ten extremes and five values per
    // record; 0 gives six extremes and three values.
    const bool wind = (configuration & 3) == 3;
    const std::vector<float> extremes = in.Floats(wind ? 10 : 6);
    const std::int32_t timeReference = h.i32();
    if (!in.Header_Ok()) return false;
    if (!older)
        out.Text(wind ? "2    #Number of additional Sensors (Wind Speed and Direction)\r\n"
                      : "0    #Number of additional Sensors (in addition to P, T, H)\r\n");
    // Minimum and maximum pairs in the order of the header's floats; without wind only the first
    // six are used. The wind formats have no effective width, so 3.2 is printed as "3.2" without
    // padding.
    static constexpr std::array<const char*, 10> ExtremeLines{
        "%5.1f   # Minimum Pressure Value in File [mbar]\r\n",
        "%5.1f   # Maximum Pressure Value in File [mbar]\r\n",
        "%5.1f   # Minimum Temperature Value in File [K]\r\n",
        "%5.1f   # Maximum Temperature Value in File [K]\r\n",
        "%5.1f   # Minimum Rel. Humidity in File\r\n",
        "%5.1f   # Maximum Rel. Humidity in File\r\n",
        "%-.1f   # Minimum Wind Speed in File\r\n",
        "%-1.1f   # Maximum Wind Speed in File\r\n",
        "%-.1f   # Minimum Wind Direction in File\r\n",
        "%-1.1f   # Maximum Wind Direction in File\r\n",
    };
    for (std::size_t i = 0; i < extremes.size(); ++i) out.Printf(ExtremeLines[i], Or_Missing(extremes[i]));
    out.Printf(TimeReferenceLine, timeReference);
    out.Text(
        wind ? "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , P[mbar] , T [K] , RH , WS[km/h] , WD[\xB0]\r\n"
             : "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , P [mbar] , T [K] , RH\r\n");
    // Sized for the wind case. Without wind only the first three slots are filled and printed.
    std::array<float, 5> values{};
    const std::size_t quantities = wind ? 5 : 3;
    return in.Each_Record([&](Record_View& view) {
        const Sample_Time time = view.i32();
        const std::uint8_t flag = view.u8();
        view.f32_list(values.data(), quantities);
        // Pressure has a field one wider than the others, as 1013.2 needs six characters and 285.3
        // only five.
        out.Date_Columns(time).Text(" , ").Int(flag & 1).Text(" , ").Fixed(values[0], 6, 1);
        for (std::size_t q = 1; q < quantities; ++q) out.Text(" , ").Fixed(values[q], 5, 1);
        out.Text("\r\n");
    });
}

bool Stability_Layout(Input& in, Output& out) {
    FieldReader& h = in.Header();
    const float minimum = h.f32();
    const float maximum = h.f32();
    std::array<std::int32_t, STA_Index_Count> enabled{};
    // All the flags are stored, even for indices that are switched off; any value but zero means
    // enabled.
    for (std::int32_t& flag : enabled) flag = h.i32();
    const std::int32_t timeReference = h.i32();
    if (!in.Header_Ok()) return false;
    out.Printf("%5.1f   # Minimum Index in File\r\n", Or_Missing(minimum));
    out.Printf("%5.1f   # Maximum Index in File\r\n", Or_Missing(maximum));
    for (std::size_t j = 0; j < enabled.size(); ++j) out.Printf(Stability_Indices[j].Flag_Line, enabled[j]);
    out.Printf(TimeReferenceLine, timeReference);
    out.Text("# Ye , Mo , Da , Ho , Mi , Se , Rain Flag ,");
    // Uses the same test as the record loop below, which keeps names and values in step. Flags 1,
    // 0, 0, 1, 0, 1 give the columns LI, KI and CAPE, and three floats in each record.
    for (std::size_t j = 0; j < enabled.size(); ++j)
        if (enabled[j] != 0) out.Text(Stability_Indices[j].Column);
    out.Text("\r\n");
    // A record holds the values of the enabled indices only, in index order.
    return in.Each_Record([&](Record_View& view) {
        const Sample_Time time = view.i32();
        const std::uint8_t flag = view.u8();
        out.Date_Columns(time).Text(" , ").Int(flag & 1).Text(" ,");
        // Values are read while the line is written. A disabled index must be passed over without
        // a read, or it would use up the value of the next enabled one.
        for (std::int32_t on : enabled)
            if (on != 0) out.Text(" ").Fixed(view.f32(), 5, 1).Text(" ,");
        out.Text("\r\n");
    });
}

bool Housekeeping_Layout(Input& in, Output& out) {
    FieldReader& h = in.Header();
    const std::int32_t timeReference = h.i32();
    const std::int32_t mask = h.i32();
    if (!in.Header_Ok()) return false;
    out.Printf(TimeReferenceLine, timeReference);
    // Bit 0 is the first group. A mask of 5 has bits 0 and 2 set, so the records carry GPS
    // position and receiver stability only.
    const auto recorded = [mask](int group) { return (mask & (1 << group)) != 0; };
    for (std::size_t g = 0; g < Housekeeping_Groups.size(); ++g)
        out.Text(recorded(static_cast<int>(g)) ? Housekeeping_Groups[g].Recorded
                                               : Housekeeping_Groups[g].Missing);
    out.Text(
        "#Ye,Mo,Da,Ho,Mi,Se,AF, GPS Long. , GPS Lat. ,TAmb1,TAmb2,TRec1,TRec2,SRec1,SRec2,Flash D,Quality "
        "Flags,Status Flags\r\n");
    return in.Each_Record([&](Record_View& view) {
        // A group the file does not record shows zeros.
        std::array<float, 2> gps{}, stabilities{};
        std::array<float, 4> temperatures{};
        std::int32_t flash = 0, quality = 0, status = 0;
        const Sample_Time time = view.i32();
        const std::uint8_t alarm = view.u8();
        // These reads must stay in bit order, and a group whose bit is clear takes no bytes. With
        // a mask of 9, the two GPS floats are followed directly by the flash value.
        if (recorded(0)) view.f32_list(gps.data(), gps.size());
        if (recorded(1)) view.f32_list(temperatures.data(), temperatures.size());
        if (recorded(2)) view.f32_list(stabilities.data(), stabilities.size());
        if (recorded(3)) flash = view.i32();
        if (recorded(4)) quality = view.i32();
        if (recorded(5)) status = view.i32();
        // Any nonzero alarm byte shows as 1, unlike the rain flags above, where only the lowest
        // bit is looked at.
        out.Text(" ").Date_Columns(time, ",").Text(alarm != 0 ? ",1 " : ",0 ");
        out.Text(",").Fixed(gps[0], 11, 4).Text(",").Fixed(gps[1], 10, 4);
        for (float t : temperatures) out.Text(",").Fixed(t, 5, 1);
        // Only the upper side is limited: 12.5 is shown as 9.999. A NaN fails the comparison and
        // reaches Fixed, which writes the missing value, -999.000, wider than the field.
        for (float s : stabilities)
            out.Text(",").Fixed(s > Stability_Display_Limit ? Stability_Display_Limit : s, 5, 3);
        // Padded with zeros to seven digits, so 51200 becomes 0051200; a longer number is written
        // in full.
        out.Text(",").Zero_Padded(flash, 7);
        // The cast keeps the bit pattern, so a stored -1 shows as FFFFFFFF. A group that is not
        // recorded shows as 00000000, the same as one with no flag set; the header lines tell the
        // two apart.
        out.Text(",").Hex8(static_cast<std::uint32_t>(quality));
        out.Text(",").Hex8(static_cast<std::uint32_t>(status)).Text("\r\n");
    });
}

}  // namespace ascii
