// ASCII layout of the profile files: temperature (TPC and the composite CMP.TPC, which shares its
// code), boundary-layer temperature (TPB), liquid water (LPR) and humidity profiles (HPC, whose
// newer code carries a second block of relative-humidity profiles behind the first).
#include <cstdint>
#include <vector>

#include "export/AsciiLayouts.h"
#include "files/ProductFiles.h"

namespace ascii {

namespace {

// The lines that tell the profile types apart.
struct Profile_Texts {
    // Minimum and Maximum are printf formats that Profile_Layout hands over with a single value,
    // so each must keep exactly one floating-point conversion.
    const char* Minimum;
    const char* Maximum;
    const char* Column_Header;
    // Independent of the formats above: liquid water prints its extremes with one decimal but its
    // levels with three.
    int Width, Precision;  // of each level's value
};

constexpr Profile_Texts Temperature_Texts{
    "%5.1f   # Minimum Temperature in File\r\n", "%5.1f   # Maximum Temperature in File\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , T(H1) [K] , T(H2) [K] , ... , T(Hn) [K]\r\n", 5, 1};
constexpr Profile_Texts Liquid_Water_Texts{
    "%5.1f   # Minimum LW-Density in File [g/m^3]\r\n", "%5.1f   # Maximum LW-Density in File [g/m^3]\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , L(H1) [g/m^3] , L(H2) [g/m^3] , ... , L(Hn) [g/m^3]\r\n", 5,
    3};
constexpr Profile_Texts Humidity_Texts{
    "%6.2f g/m^3   # Minimum absolute Humidity in File\r\n",
    "%6.2f g/m^3  # Maximum absolute Humidity in File\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , H(H1) [g/m^3] , H(H2) [g/m^3] , ... , H(Hn) [g/m^3]\r\n", 6,
    2};
constexpr Profile_Texts Relative_Humidity_Texts{
    "%5.1f   # Minimum relative Humidity in File\r\n", "%5.1f   # Maximum relative Humidity in File\r\n",
    "# Ye , Mo , Da , Ho , Mi , Se , Rain Flag , H(H1) , H(H2) , ... , H(Hn)\r\n", 5, 1};

// Any code not named here falls through to the temperature texts, which is how TPC and TPB get
// theirs. A new profile type without its own line would be labelled in kelvin.
const Profile_Texts& Texts_Of(std::int32_t code) {
    if (code == FileCode::LPR) return Liquid_Water_Texts;
    // HPC_RH gets the absolute texts too, because its first block is absolute humidity;
    // Profile_Layout picks the relative texts itself for the second.
    if (code == FileCode::HPC || code == FileCode::HPC_RH) return Humidity_Texts;
    return Temperature_Texts;
}

// The column header and one line per record of k levels.
bool Profile_Records(Input& in, Output& out, const Profile_Texts& texts, std::size_t levels) {
    out.Text(texts.Column_Header);
    // One buffer serves all records. Its size decides how many floats are taken from each, so
    // levels must be the header's altitude count.
    std::vector<float> values(levels);
    return in.Each_Record([&](Record_View& view) {
        // The reads must keep the stored order: time, flag byte, then the level values.
        const Sample_Time time = view.i32();
        const std::uint8_t flag = view.u8();
        view.f32_list(values.data(), values.size());
        // Only the lowest bit is the rain flag: a flag byte of 6 gives 0, one of 7 gives 1.
        Record_Start(out, time, flag & 1);
        for (float v : values) out.Text(", ").Fixed(v, texts.Width, texts.Precision).Text(" ");
        out.Text("\r\n");
    });
}

}  // namespace

bool Profile_Layout(Input& in, Output& out) {
    const Profile_Texts& texts = Texts_Of(in.Code());
    FieldReader& h = in.Header();
    const float minimum = h.f32();
    const float maximum = h.f32();
    const std::int32_t timeReference = h.i32();
    const std::int32_t retrieval = h.i32();
    const std::vector<std::int32_t> altitudes = in.Ints(h.count());
    // One check covers all header reads above and comes before any output, so a bad header adds no
    // line to out. A later false leaves the lines already put there.
    if (!in.Header_Ok()) return false;
    out.Printf(texts.Minimum, Or_Missing(minimum));
    out.Printf(texts.Maximum, Or_Missing(maximum));
    out.Printf("%d   # Time Reference (1=UTC, 0=Local)\r\n", timeReference);
    out.Printf("%d   # Retrieval Algorithm (0=LR, 1=QR, 2=NN)\r\n", retrieval);
    out.Printf("%d   # Number of Altitude Levels\r\n", static_cast<int>(altitudes.size()));
    for (std::size_t i = 0; i < altitudes.size(); ++i) out.Text(i == 0 ? "" : ", ").Int(altitudes[i]);
    out.Text("  # Altitude Levels\r\n");
    if (!Profile_Records(in, out, texts, altitudes.size())) return false;
    // For the other codes the export is complete after the first block.
    if (in.Code() != FileCode::HPC_RH) return true;

    float rhMinimum = 0, rhMaximum = 0;
    if (!in.Second_Block(rhMinimum, rhMaximum)) return false;
    out.Printf(Relative_Humidity_Texts.Minimum, Or_Missing(rhMinimum));
    out.Printf(Relative_Humidity_Texts.Maximum, Or_Missing(rhMaximum));
    // The second block has the same altitude levels as the first, so their count is reused and
    // their line is not repeated.
    return Profile_Records(in, out, Relative_Humidity_Texts, altitudes.size());
}

}  // namespace ascii
