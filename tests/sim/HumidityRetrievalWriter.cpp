// The simulated profiler's absolute-humidity profile retrieval (HPROFILE/HPT_TEST.RET), in the
// retrieval editor's text layout: one angle, one input channel, one offset and one coefficient
// row per level.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "sim/RetrievalWriter.h"

namespace sim {

namespace {

constexpr double Reference_TB = 252.0;     // K, the channel's usual temperature
constexpr double Ground_Humidity = 7.0;    // g/m3 at the reference temperature
constexpr double Scale_Height = 1800.0;    // m
constexpr double Weight_At_Ground = 0.05;  // g/m3 per K

std::string Format(const char* format, double v) {
    char s[64];
    std::snprintf(s, sizeof s, format, v);
    return s;
}

std::string Humidity_Text(const Humidity_Retrieval& r) {
    std::string t;
    auto line = [&t](const std::string& s) { t += s + "\r\n"; };
    line("6795005     # Retrieval File ID-Code");
    line("#");
    line("# Retrieval Product :   HPT (simulated instrument)");
    line("RP=5");
    line("# Retrieval Type    :   Linear Regression");
    line("RT=0");
    line("RB=0");
    line("CC=SIM");
    line("DB=SIMULATED");
    line("VN=1");
    for (const char* key : {"TS=0", "HS=0", "PS=0", "IS=0"}) line(key);
    line("FR=" + Format(" %6.3f   ", r.Frequency));
    line("AG= 90.0   ");
    std::string altitudes = "AL=";
    for (double a : r.Altitudes) altitudes += Format(" %7.1f", a);
    line(altitudes);
    line("# >>>>>>>>>>>>>>>>>>Offset<<<<<<<<<<<<<<<<<");
    for (std::size_t i = 0; i < r.Offsets.size(); ++i)
        line((i == 0 ? "OS=" : "   ") + Format("%-12.6e", r.Offsets[i]));
    line("# >>>>>>>>Brightness Temp. Coefficients<<<<<<");
    for (std::size_t i = 0; i < r.Weights.size(); ++i)
        line((i == 0 ? "TL=" : "   ") + Format("%-12.6e", r.Weights[i]));
    return t;
}

}  // namespace

Humidity_Retrieval Humidity_Profile_Retrieval(const std::vector<double>& frequencies) {
    Humidity_Retrieval r;
    for (double f : frequencies)
        if (f > 21.0 && f < 24.0 &&
            (r.Frequency == 0 || std::fabs(f - 22.24) < std::fabs(r.Frequency - 22.24)))
            r.Frequency = f;
    for (double h : {0.0,    50.0,   100.0,  150.0,  200.0,  300.0,  400.0,  500.0,  600.0,
                     700.0,  800.0,  1000.0, 1200.0, 1400.0, 1600.0, 1800.0, 2000.0, 2500.0,
                     3000.0, 3500.0, 4000.0, 5000.0, 6000.0, 7000.0, 8000.0, 10000.0}) {
        const double decay = std::exp(-h / Scale_Height);
        r.Altitudes.push_back(h);
        r.Weights.push_back(Weight_At_Ground * decay);
        r.Offsets.push_back(Ground_Humidity * decay - Weight_At_Ground * decay * Reference_TB);
    }
    return r;
}

bool Write_Humidity_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                              std::string& error) {
    const Humidity_Retrieval r = Humidity_Profile_Retrieval(frequencies);
    if (r.Frequency == 0) {
        error = "the instrument has no water-vapour-line channel for a humidity profile";
        return false;
    }
    return Write_Retrieval_File(root, "HPROFILE", Humidity_Retrieval_Name, Humidity_Text(r), error);
}

}  // namespace sim
