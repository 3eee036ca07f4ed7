// The simulated profiler's absolute-humidity profile retrieval (HPROFILE/HPT_TEST.RET), in the
// retrieval editor's text layout: one angle, one input channel, one offset and one coefficient
// row per level.
#include <cmath>

#include "sim/AtmosphereFit.h"
#include "sim/RetrievalText.h"
#include "sim/RetrievalWriter.h"

namespace sim {

namespace {

constexpr double Reference_TB = 252.0;     // K, the channel's usual temperature
constexpr double Ground_Humidity = 7.0;    // g/m3 at the reference temperature
constexpr double Scale_Height = 1800.0;    // m
constexpr double Weight_At_Ground = 0.05;  // g/m3 per K

std::string Humidity_Text(const Humidity_Retrieval& r) {
    Retrieval_Text t("HPT", 5);
    t.Line("FR=" + Retrieval_Text::Number(" %6.3f   ", r.Frequency));
    t.Line("AG= 90.0   ");
    t.Line("AL=" + Retrieval_Text::Numbers(r.Altitudes, " %7.1f"));
    t.Line("# >>>>>>>>>>>>>>>>>>Offset<<<<<<<<<<<<<<<<<");
    std::vector<std::string> offsets, weights;
    for (double o : r.Offsets) offsets.push_back(Retrieval_Text::Number("%-12.6e", o));
    for (double w : r.Weights) weights.push_back(Retrieval_Text::Number("%-12.6e", w));
    t.Rows("OS=", offsets);
    t.Line("# >>>>>>>>Brightness Temp. Coefficients<<<<<<");
    t.Rows("TL=", weights);
    return t.Text();
}

const std::vector<double>& Levels() {
    static const std::vector<double> levels = {0.0,    50.0,   100.0,  150.0,  200.0,  300.0,  400.0,
                                               500.0,  600.0,  700.0,  800.0,  1000.0, 1200.0, 1400.0,
                                               1600.0, 1800.0, 2000.0, 2500.0, 3000.0, 3500.0, 4000.0,
                                               5000.0, 6000.0, 7000.0, 8000.0, 10000.0};
    return levels;
}

// The model's column: the water vapour fitted on the channel under clear skies (a cloud's
// liquid then reads as more vapour), spread over the levels by the vapour's scale height (g/m3).
Humidity_Retrieval Atmosphere_Humidity(Humidity_Retrieval r) {
    const Linear_Fit vapour = Fit_On_Channels(
        {r.Frequency}, [](const Sky_State& s) { return s.WaterVapour; }, Clear_Skies());
    for (double h : Levels()) {
        const double density = 1000.0 / Vapour_Scale_Height * std::exp(-h / Vapour_Scale_Height);
        r.Altitudes.push_back(h);
        r.Weights.push_back(density * vapour.Weights[0]);
        r.Offsets.push_back(density * vapour.Offset);
    }
    return r;
}

}  // namespace

Humidity_Retrieval Humidity_Profile_Retrieval(const std::vector<double>& frequencies, Retrieval_Fit fit) {
    Humidity_Retrieval r;
    r.Frequency = Humidity_Channel(frequencies);
    if (fit == Retrieval_Fit::Atmosphere && r.Frequency != 0) return Atmosphere_Humidity(r);
    for (double h : Levels()) {
        const double decay = std::exp(-h / Scale_Height);
        r.Altitudes.push_back(h);
        r.Weights.push_back(Weight_At_Ground * decay);
        r.Offsets.push_back(Ground_Humidity * decay - Weight_At_Ground * decay * Reference_TB);
    }
    return r;
}

bool Write_Humidity_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                              std::string& error, Retrieval_Fit fit) {
    const Humidity_Retrieval r = Humidity_Profile_Retrieval(frequencies, fit);
    if (r.Frequency == 0) {
        error = "the instrument has no water-vapour-line channel for a humidity profile";
        return false;
    }
    return Write_Retrieval_File(root, "HPROFILE", Humidity_Retrieval_Name, Humidity_Text(r), error);
}

}  // namespace sim
