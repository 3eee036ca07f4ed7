// The simulated profiler's boundary-layer temperature retrieval: one oxygen-band channel seen at
// three elevations of the scan, in the retrieval editor's scan layout (per frequency one section
// of levels by angles).
#include <cmath>

#include "sim/AtmosphereFit.h"
#include "sim/RetrievalText.h"
#include "sim/RetrievalWriter.h"

namespace sim {

namespace {

// The scan's brightness temperature the offsets are fitted to.
constexpr double Nominal_TB = 270.0;

std::string Boundary_Text(const Boundary_Retrieval& r) {
    Retrieval_Text t("TPB", 5);
    t.Line("FR=" + Retrieval_Text::Number(" %6.3f   ", r.Frequency));
    t.Line("AG=" + Retrieval_Text::Numbers(r.Angles, " %5.1f"));
    t.Line("AL=" + Retrieval_Text::Numbers(r.Altitudes, " %7.1f"));
    t.Line("# >>>>>>>>>>>>>>>>>>Offset<<<<<<<<<<<<<<<<<");
    std::vector<std::string> offsets, weights;
    for (double o : r.Offsets) offsets.push_back(Retrieval_Text::Number("%-14.7e", o));
    for (const std::vector<double>& w : r.Weights) weights.push_back(Retrieval_Text::Numbers(w, " %-14.7e"));
    t.Rows("OS=", offsets);
    t.Line("# >>>>>>>>Brightness Temp. Coefficients<<<<<<");
    t.Rows("TL=", weights);
    return t.Text();
}

}  // namespace

Boundary_Retrieval Boundary_Profile_Retrieval(const std::vector<double>& frequencies, Retrieval_Fit fit) {
    Boundary_Retrieval r;
    r.Frequency = Temperature_Channel(frequencies);
    r.Angles = {90.0, 19.2, 5.4};
    // The model's air: the surface temperature fitted on the zenith channel, the standard lapse
    // rate above it (the low elevations see the same opaque air and add nothing).
    const bool atmosphere = fit == Retrieval_Fit::Atmosphere && r.Frequency != 0;
    const Linear_Fit surface =
        atmosphere ? Fit_On_Channels({r.Frequency}, [](const Sky_State& s) { return s.AirTemp; })
                   : Linear_Fit{};
    for (double h : {0.0, 50.0, 100.0, 150.0, 200.0, 250.0, 300.0, 400.0, 500.0, 600.0, 700.0, 800.0, 900.0,
                     1000.0, 1200.0, 1400.0, 1600.0, 1800.0, 2000.0}) {
        r.Altitudes.push_back(h);
        if (atmosphere) {
            r.Weights.push_back({surface.Weights[0], 0.0, 0.0});
            r.Offsets.push_back(surface.Offset - 0.0065 * h);
            continue;
        }
        // The low elevations carry the ground, the zenith the top; the weights add up to 0.5.
        const double top = h / 2000.0;
        r.Weights.push_back({0.5 * top, 0.0, 0.5 * (1.0 - top)});
        // 286 K at the ground, 6.5 K less per km, and a 2 K inversion around 400 m.
        const double inversion = 2.0 * std::fmax(0.0, 1.0 - std::fabs(h - 400.0) / 300.0);
        r.Offsets.push_back(286.0 - 0.0065 * h + inversion - 0.5 * Nominal_TB);
    }
    return r;
}

bool Write_Boundary_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                              std::string& error, Retrieval_Fit fit) {
    const Boundary_Retrieval r = Boundary_Profile_Retrieval(frequencies, fit);
    if (r.Frequency == 0) {
        error = "the instrument has no oxygen-band channel for a boundary-layer profile";
        return false;
    }
    return Write_Retrieval_File(root, "TPROFILE_BL", Boundary_Retrieval_Name, Boundary_Text(r), error);
}

}  // namespace sim
