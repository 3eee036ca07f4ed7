// The simulated instrument's liquid-water-profile retrieval: one zenith angle, the two channels of
// the column retrievals, a coefficient only on the liquid-water one.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "sim/RetrievalWriter.h"

namespace sim {

namespace {

std::string Format(const char* format, double v) {
    char s[64];
    std::snprintf(s, sizeof s, format, v);
    return s;
}

std::string Liquid_Text(const std::vector<double>& f) {
    std::string t;
    auto line = [&t](const std::string& s) { t += s + "\r\n"; };
    line("6795005     # Retrieval File ID-Code");
    line("#");
    line("# Retrieval Product :   LWM (simulated instrument)");
    line("RP=0");
    line("# Retrieval Type    :   Linear Regression");
    line("RT=0");
    line("RB=0");
    line("CC=SIM");
    line("DB=SIMULATED");
    line("VN=1");
    for (const char* key : {"TS=0", "HS=0", "PS=0", "IS=0"}) line(key);
    line("FR=" + Format(" %6.3f   ", f[0]) + Format(" %6.3f   ", f[1]));
    line("AG= 90.0   ");
    line("# >>>>>>>>>>>>>>>>>>Offset<<<<<<<<<<<<<<<<<");
    line("OS=" + Format("%-12.6e  ", Liquid_Retrieval_Offset) + "# Ang= 90.0 degree");
    line("# >>>>>>>>Brightness Temp. Coefficients<<<<<<");
    line("TL=" + Format("%-12.6e  ", 0.0) + Format("%-12.6e  ", Liquid_Retrieval_Weight) +
         "# Ang= 90.0 degree");
    return t;
}

}  // namespace

bool Write_Liquid_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                            std::string& error) {
    const std::vector<double> f = Column_Frequencies(frequencies);
    if (f[0] == 0 || f[0] == f[1]) {
        error = "the instrument has no two channels for the liquid-water retrieval";
        return false;
    }
    return Write_Retrieval_File(root, "LWP", Liquid_Retrieval_Name, Liquid_Text(f), error);
}

}  // namespace sim
