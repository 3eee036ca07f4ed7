// The simulated instrument's liquid-water-profile retrieval: one zenith angle, the two channels of
// the column retrievals, a coefficient only on the liquid-water one.
#include "sim/RetrievalText.h"
#include "sim/RetrievalWriter.h"

namespace sim {

namespace {

std::string Liquid_Text(const std::vector<double>& f) {
    const auto Number = Retrieval_Text::Number;
    Retrieval_Text t("LWM", 0);
    t.Line("FR=" + Number(" %6.3f   ", f[0]) + Number(" %6.3f   ", f[1]));
    t.Line("AG= 90.0   ");
    t.Line("# >>>>>>>>>>>>>>>>>>Offset<<<<<<<<<<<<<<<<<");
    t.Line("OS=" + Number("%-12.6e  ", Liquid_Retrieval_Offset) + "# Ang= 90.0 degree");
    t.Line("# >>>>>>>>Brightness Temp. Coefficients<<<<<<");
    t.Line("TL=" + Number("%-12.6e  ", 0.0) + Number("%-12.6e  ", Liquid_Retrieval_Weight) +
           "# Ang= 90.0 degree");
    return t.Text();
}

}  // namespace

bool Write_Liquid_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                            std::string& error) {
    const std::vector<double> f = Column_Frequencies(frequencies);
    if (!Column_Retrievals_For(frequencies).LWP) {
        error = "the instrument has no two channels for the liquid-water retrieval";
        return false;
    }
    return Write_Retrieval_File(root, "LWP", Liquid_Retrieval_Name, Liquid_Text(f), error);
}

}  // namespace sim
