// BUFR layouts of the files with a list of values per sample: profiles over altitude levels
// (temperature, boundary-layer temperature, liquid water, humidity with its relative-humidity
// series) and values per frequency channel (brightness temperatures, attenuations). The levels
// or the channel frequencies are written once per message.
#include <vector>

#include "base/TextFormat.h"
#include "export/BufrLayouts.h"

namespace bufr {

namespace {

constexpr auto D = Descriptor;

// A level or channel count that a fixed replication can carry.
bool Count_Fits(std::int64_t count, const char* what, std::string& refusal) {
    if (count >= 1 && count <= Max_Replicated) return true;
    refusal = Sprintf("its header gives %lld %s (1 to %lld can be written)", static_cast<long long>(count),
                      what, static_cast<long long>(Max_Replicated));
    return false;
}

// A list of 16-bit codes of one element, one per level or channel.
template <class Value>
unsigned char* Put_List(unsigned char* out, const unsigned char* fields, std::int64_t n, const Element& e,
                        Value toUnit) {
    for (std::int64_t j = 0; j < n; ++j) out = Put16(out, Code(toUnit(Record_F32(fields + 4 * j)), e));
    return out;
}

Series Profile_Series(const File_Frame& frame, std::int64_t first, std::vector<std::uint16_t> values) {
    Series s;
    s.Values = std::move(values);
    s.First_Record = first;
    s.Record_Size = frame.Record_Size;
    return s;
}

constexpr auto Same = [](double v) { return v; };

}  // namespace

bool Read_Profile_Layout(FieldReader& h, Source& source, File_Frame& frame, Layout& layout,
                         std::string& refusal) {
    h.skip(8);  // minimum, maximum
    source.Time_Reference = h.i32();
    h.skip(4);  // retrieval type
    const std::int64_t k = h.count();
    if (!h.ok()) return true;
    if (!Count_Fits(k, "altitude levels", refusal)) return false;
    std::vector<std::int32_t> altitudes(static_cast<std::size_t>(k));
    h.i32_list(altitudes.data(), k, k);
    const bool rhSeries = source.Code == FileCode::HPC_RH;
    frame = {28 + 4 * k, 5 + 4 * k, rhSeries ? 2 : 1, rhSeries ? 8 : 0};

    const int y = static_cast<int>(k);
    layout.Fixed_Descriptors = {D(1, 1, y), D(0, 10, 2)};
    for (std::int32_t altitude : altitudes) {
        // 0 10 002: height in 10 m above a reference of -400 m, in integer arithmetic.
        const std::int64_t code = altitude / 10 + 40;
        const std::uint32_t written = code >= 0 && code < 0xFFFF ? static_cast<std::uint32_t>(code) : 0xFFFFu;
        layout.Fixed_Data.push_back(static_cast<unsigned char>(written >> 8));
        layout.Fixed_Data.push_back(static_cast<unsigned char>(written));
    }

    Series first;
    switch (source.Code) {
        case FileCode::LPR:  // local element: liquid water content in 0.001 g/m3
            first = Profile_Series(frame, frame.Header_Size, {D(1, 2, y), D(2, 6, 16), D(0, 21, 192)});
            first.Encode = [k](const unsigned char* fields, unsigned char* out) {
                Put_List(out, fields, k, {3, 0, 16}, Same);
            };
            break;
        case FileCode::HPC:
        case FileCode::HPC_RH:  // 0 13 005 in kg/m3, 16 bits and five decimals: g/m3 in 0.01
            first =
                Profile_Series(frame, frame.Header_Size,
                               {D(1, 5, y), D(2, 1, 137), D(2, 2, 130), D(0, 13, 5), D(2, 2, 0), D(2, 1, 0)});
            first.Encode = [k](const unsigned char* fields, unsigned char* out) {
                Put_List(out, fields, k, {5, 0, 16},
                         [](double gramsPerCubicMetre) { return gramsPerCubicMetre / 1000; });
            };
            break;
        default:  // temperatures
            first = Profile_Series(frame, frame.Header_Size, {D(1, 1, y), D(0, 12, 101)});
            first.Encode = [k](const unsigned char* fields, unsigned char* out) {
                Put_List(out, fields, k, {2, 0, 16}, Same);
            };
            break;
    }
    first.Value_Octets = 2 * k;
    layout.Series_List.push_back(std::move(first));

    if (rhSeries) {  // after the N records, two bounds, then N records of relative humidity
        Series rh = Profile_Series(frame, frame.Header_Size + source.Samples * frame.Record_Size + 8,
                                   {D(1, 3, y), D(2, 1, 129), D(0, 13, 3), D(2, 1, 0)});
        rh.Value_Octets = k;
        rh.Encode = [k](const unsigned char* fields, unsigned char* out) {
            for (std::int64_t j = 0; j < k; ++j) out = Put8(out, Code(Record_F32(fields + 4 * j), {0, 0, 8}));
        };
        layout.Series_List.push_back(std::move(rh));
    }
    return true;
}

bool Read_Spectrum_Layout(FieldReader& h, Source& source, File_Frame& frame, Layout& layout,
                          std::string& refusal) {
    const bool attenuation = source.Code == FileCode::ATN || source.Code == FileCode::ATS;
    source.Time_Reference = h.i32();
    if (attenuation) h.skip(4);  // retrieval type
    const std::int64_t n = h.count();
    if (!h.ok()) return true;
    if (!Count_Fits(n, "channels", refusal)) return false;
    std::vector<float> frequencies(static_cast<std::size_t>(n));
    h.f32_list(frequencies.data(), n, n);
    frame = {(attenuation ? 20 : 16) + 12 * n, 9 + 4 * n};

    // Local element: the channel frequencies in 10 MHz.
    const int y = static_cast<int>(n);
    layout.Fixed_Descriptors = {D(1, 2, y), D(2, 6, 16), D(0, 13, 193)};
    for (float f : frequencies) {
        const std::uint32_t code = Code(f, {2, 0, 16});
        layout.Fixed_Data.push_back(static_cast<unsigned char>(code >> 8));
        layout.Fixed_Data.push_back(static_cast<unsigned char>(code));
    }

    Series s = attenuation  // local element: attenuation in 0.01 dB above -100 dB
                   ? Profile_Series(frame, frame.Header_Size, {D(1, 2, y), D(2, 6, 16), D(0, 21, 193)})
                   : Profile_Series(frame, frame.Header_Size, {D(1, 1, y), D(0, 12, 163)});
    for (std::uint16_t d : {D(2, 1, 129), D(0, 2, 135), D(2, 1, 0), D(0, 2, 134)}) s.Values.push_back(d);
    s.Value_Octets = 2 * n + 4;
    const Element value = attenuation ? Element{2, -10000, 16} : Element{2, 0, 16};
    s.Encode = [n, value](const unsigned char* fields, unsigned char* out) {
        out = Put_List(out, fields, n, value, Same);
        Put_Angle(out, Record_F32(fields + 4 * n));
    };
    layout.Series_List.push_back(std::move(s));
    return true;
}

}  // namespace bufr
