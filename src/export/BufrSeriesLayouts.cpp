// BUFR layouts of the files with one quantity, or a few scalar quantities, per sample: water
// vapour and liquid water path, cloud base height, infrared temperatures, surface sensors and
// stability indices.
#include <array>
#include <cmath>

#include "base/TextFormat.h"
#include "export/BufrLayouts.h"

namespace bufr {

namespace {

constexpr auto D = Descriptor;
constexpr Element Kelvin{2, 0, 16};            // 0 12 101, 0 12 104: temperatures in 0.01 K
constexpr Element Relative_Humidity{0, 0, 8};  // 0 13 003 widened by one bit

// Water vapour and liquid water path (kg/m2 in 0.01) may be slightly negative: their reference
// value is moved to -10 kg/m2 once per message (operator 2 03 016, whose new reference is the
// fixed datum of 16 bits, sign in the leftmost bit).
constexpr std::int64_t Column_Reference = -1000;
constexpr Element Column_Value{2, Column_Reference, 16};

// The angle fields of the block group: elevation widened by one bit, then azimuth.
constexpr std::array<std::uint16_t, 4> Angle_Group = {D(2, 1, 129), D(0, 2, 135), D(2, 1, 0), D(0, 2, 134)};

// Element by element: GCC 12 at -O3 misreads a range inserted into a vector that has just grown
// as an overflow of the new block.
template <typename Descriptors>
void Append(std::vector<std::uint16_t>& to, const Descriptors& descriptors) {
    to.reserve(to.size() + descriptors.size());
    for (const std::uint16_t d : descriptors) to.push_back(d);
}
void Append(std::vector<std::uint16_t>& to, std::initializer_list<std::uint16_t> descriptors) {
    Append<std::initializer_list<std::uint16_t>>(to, descriptors);
}

// Four twelve-bit values in six octets, most significant bit first.
void Put_Twelve_Bit_Pairs(const std::array<std::uint32_t, 4>& values, unsigned char* out) {
    for (std::size_t j = 0; j < values.size(); j += 2) {
        out = Put8(out, values[j] >> 4);
        out = Put8(out, (values[j] & 0xF) << 4 | values[j + 1] >> 8);
        out = Put8(out, values[j + 1] & 0xFF);
    }
}
void Put_Twelve_Bit_Pairs(const std::array<std::uint32_t, 4>& values, std::vector<unsigned char>& out) {
    std::array<unsigned char, 6> octets{};
    Put_Twelve_Bit_Pairs(values, octets.data());
    out.insert(out.end(), octets.begin(), octets.end());
}

}  // namespace

bool Read_Column_Layout(FieldReader& h, Source& source, File_Frame& frame, Layout& layout, std::string&) {
    h.skip(8);  // minimum, maximum
    source.Time_Reference = h.i32();
    h.skip(4);  // retrieval type
    const bool vapour = source.Code == FileCode::IWV || source.Code == FileCode::IWV_V1;
    const bool withAngle = source.Code == FileCode::IWV || source.Code == FileCode::LWP;
    const std::uint16_t value = vapour ? D(0, 13, 96) : D(0, 13, 97);
    frame = {24, withAngle ? 13 : 9};

    Append(layout.Fixed_Descriptors, {D(2, 3, 16), value, D(2, 3, 255)});
    const std::uint32_t negativeReference = 0x8000u | static_cast<std::uint32_t>(-Column_Reference);
    layout.Fixed_Data = {static_cast<unsigned char>(negativeReference >> 8),
                         static_cast<unsigned char>(negativeReference)};
    Series s;
    Append(s.Values, {D(2, 1, 130), value, D(2, 1, 0)});
    Append(s.Values, Angle_Group);
    s.First_Record = frame.Header_Size;
    s.Record_Size = frame.Record_Size;
    s.Value_Octets = 6;
    // IWV in kg/m2; LWP in g/m2, carried in kg/m2.
    const double toKilograms = vapour ? 1.0 : 0.001;
    s.Encode = [toKilograms, withAngle](const unsigned char* fields, unsigned char* out) {
        out = Put16(out, Code(Record_F32(fields) * toKilograms, Column_Value));
        Put_Angle(out, withAngle ? Record_F32(fields + 4) : Zenith_Angle);
    };
    layout.Series_List.push_back(std::move(s));
    return true;
}

bool Read_Cloud_Base_Layout(FieldReader& h, Source& source, File_Frame& frame, Layout& layout, std::string&) {
    h.skip(8);
    source.Time_Reference = h.i32();
    frame = {20, 9};
    Series s;
    Append(s.Values, {D(2, 1, 133), D(0, 20, 13), D(2, 1, 0)});
    s.First_Record = frame.Header_Size;
    s.Record_Size = frame.Record_Size;
    s.Value_Octets = 2;
    s.Encode = [](const unsigned char* fields, unsigned char* out) {
        constexpr Element Height{-1, -40, 16};  // 0 20 013 widened by five bits
        Put16(out, Code(Record_F32(fields), Height));
    };
    layout.Series_List.push_back(std::move(s));
    return true;
}

bool Read_Infrared_Layout(FieldReader& h, Source& source, File_Frame& frame, Layout& layout,
                          std::string& refusal) {
    // Channels a block group can hold beside the time group and the angles.
    constexpr std::int64_t Max_Channels = 50;
    constexpr float Older_Wavelength = 11.5f;  // µm, the one channel of the older files
    h.skip(8);
    source.Time_Reference = h.i32();
    const bool older = source.Code == FileCode::IRT_V1;
    std::int64_t n = 1;
    std::array<float, Max_Channels> wavelengths{Older_Wavelength};
    if (!older) {
        n = h.count();
        if (!h.ok()) return true;
        if (n < 1 || n > Max_Channels) {
            refusal = Sprintf("its header gives %lld infrared channels (1 to %lld can be written)",
                              static_cast<long long>(n), static_cast<long long>(Max_Channels));
            return false;
        }
        h.f32_list(wavelengths.data(), n, Max_Channels);
    }
    frame = older ? File_Frame{20, 9} : File_Frame{24 + 4 * n, 9 + 4 * n};

    if (n > 1) layout.Fixed_Descriptors.push_back(D(1, 2, static_cast<int>(n)));
    Append(layout.Fixed_Descriptors, {D(2, 6, 8), D(0, 14, 192)});  // local: wavelength in 0.1 µm
    for (std::int64_t c = 0; c < n; ++c)
        layout.Fixed_Data.push_back(static_cast<unsigned char>(Code(wavelengths[c], {1, 0, 8})));

    Series s;
    s.Values.assign(static_cast<std::size_t>(n), D(0, 12, 101));
    Append(s.Values, Angle_Group);
    s.First_Record = frame.Header_Size;
    s.Record_Size = frame.Record_Size;
    s.Value_Octets = 2 * n + 4;
    s.Encode = [n, older](const unsigned char* fields, unsigned char* out) {
        for (std::int64_t c = 0; c < n; ++c)
            out = Put16(out, Code(Record_F32(fields + 4 * c) + 273.15, Kelvin));
        Put_Angle(out, older ? Zenith_Angle : Record_F32(fields + 4 * n));
    };
    layout.Series_List.push_back(std::move(s));
    return true;
}

bool Read_Meteo_Layout(FieldReader& h, Source& source, File_Frame& frame, Layout& layout, std::string&) {
    const bool configured = source.Code == FileCode::MET;
    const std::uint8_t configuration = configured ? h.u8() : 0;
    // With wind sensors the records also carry wind speed and direction, which are not written.
    const std::int64_t quantities = (configuration & 3) == 3 ? 5 : 3;
    h.skip(8 * quantities);  // minima and maxima
    source.Time_Reference = h.i32();
    frame = {(configured ? 9 : 8) + 8 * quantities + 4, 5 + 4 * quantities};
    Series s;
    Append(s.Values,
           {D(2, 1, 130), D(0, 10, 4), D(2, 1, 0), D(0, 12, 104), D(2, 1, 129), D(0, 13, 3), D(2, 1, 0)});
    s.First_Record = frame.Header_Size;
    s.Record_Size = frame.Record_Size;
    s.Value_Octets = 5;
    s.Encode = [](const unsigned char* fields, unsigned char* out) {
        constexpr Element Pressure{-1, 0, 16};                         // 0 10 004 in Pa, widened by two bits
        out = Put16(out, Code(Record_F32(fields) * 100.0, Pressure));  // mbar
        out = Put16(out, Code(Record_F32(fields + 4), Kelvin));
        Put8(out, Code(Record_F32(fields + 8), Relative_Humidity));
    };
    layout.Series_List.push_back(std::move(s));
    return true;
}

bool Read_Stability_Layout(FieldReader& h, Source& source, File_Frame& frame, Layout& layout, std::string&) {
    enum { LI, KOI, TTI, KI, SI, CAPE, Indices };
    h.skip(8);
    // The records carry the enabled indices only, in this order.
    std::array<int, Indices> offset{};
    std::int64_t enabled = 0;
    for (int j = 0; j < Indices; ++j) offset[j] = h.i32() != 0 ? static_cast<int>(4 * enabled++) : -1;
    source.Time_Reference = h.i32();
    frame = {44, 5 + 4 * enabled};
    // The indices in tenths of a kelvin, twelve bits each: once per message the four elements get
    // reference values in tenths (operator 2 03 012, sign in the leftmost bit), and each record
    // raises their scale by one (2 02 129) and widens them to twelve bits (2 01).
    Append(layout.Fixed_Descriptors,
           {D(2, 3, 12), D(0, 13, 42), D(0, 13, 44), D(0, 13, 45), D(0, 13, 47), D(2, 3, 255)});
    constexpr std::uint32_t Negative = 0x800;
    const std::array<std::uint32_t, 4> references = {Negative | 200, Negative | 300, Negative | 300,
                                                     Negative | 600};
    Put_Twelve_Bit_Pairs(references, layout.Fixed_Data);
    Series s;
    Append(s.Values, {D(2, 2, 129), D(2, 1, 134), D(0, 13, 42), D(2, 1, 132), D(0, 13, 44), D(0, 13, 45),
                      D(2, 1, 134), D(0, 13, 47), D(2, 1, 0), D(2, 2, 0)});
    s.First_Record = frame.Header_Size;
    s.Record_Size = frame.Record_Size;
    s.Value_Octets = 6;
    s.Encode = [offset](const unsigned char* fields, unsigned char* out) {
        // An index not recorded is missing.
        struct Index_Element {
            int index;
            Element element;
        };
        constexpr Index_Element Written[] = {
            {LI, {1, -200, 12}}, {KI, {1, -300, 12}}, {KOI, {1, -300, 12}}, {SI, {1, -600, 12}}};
        std::array<std::uint32_t, 4> code{};
        for (std::size_t j = 0; j < code.size(); ++j) {
            const int at = offset[Written[j].index];
            code[j] = Code(at >= 0 ? Record_F32(fields + at) : NAN, Written[j].element);
        }
        Put_Twelve_Bit_Pairs(code, out);
    };
    layout.Series_List.push_back(std::move(s));
    return true;
}

}  // namespace bufr
