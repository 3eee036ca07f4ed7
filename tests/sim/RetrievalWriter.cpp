#include "sim/RetrievalWriter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "sim/AtmosphereFit.h"
#include "sim/RetrievalText.h"

namespace sim {

namespace {

constexpr double Wanted[2] = {23.84, 31.40};

bool Within(double f, double lo, double hi) {
    return f > lo && f < hi;
}

// The channel of the list within lo .. hi nearest to the frequency; 0 when none lies there.
double Nearest(const std::vector<double>& frequencies, double to, double lo, double hi) {
    double best = 0;
    for (double f : frequencies)
        if (Within(f, lo, hi) && (best == 0 || std::fabs(f - to) < std::fabs(best - to))) best = f;
    return best;
}

// Channels that see the air's temperature: the oxygen band and its line at 118.75 GHz.
bool Oxygen(double f) {
    return Within(f, 50.0, 70.0) || Within(f, 112.0, 128.0);
}

// A channel on a water-vapour line: the one nearest 23.84 GHz on the 22.235 GHz line, else the
// one nearest 186.3 GHz on the wing of the 183.31 GHz line; 0 when there is none.
double Vapour_Channel(const std::vector<double>& frequencies) {
    const double line22 = Nearest(frequencies, Wanted[0], 18.0, 26.0);
    return line22 != 0 ? line22 : Nearest(frequencies, 186.3, 175.0, 200.0);
}

// A window channel, where the cloud's liquid shows: below 200 GHz and outside the oxygen lines.
bool Window(double f) {
    return f > 0 && f < 200.0 && !Oxygen(f);
}

const auto Number = Retrieval_Text::Number;

// The text of one linear retrieval at the zenith, laid out as the retrieval editor's template.
std::string Column_Text(const Column_Retrieval& r, int productCode, const std::vector<double>& f) {
    std::string t;
    auto line = [&t](const std::string& s) { t += s + "\r\n"; };
    line("6795005     # Retrieval File ID-Code");
    line("#");
    line(std::string("# Retrieval Product :   ") + r.Product + " (simulated instrument)");
    line("RP=" + std::to_string(productCode));
    line("# Retrieval Type    :   Linear Regression");
    line("RT=0");
    line("# Retrieval based on:   Brightness Temperatures");
    line("RB=0");
    line("# Customer ID       :   SIM");
    line("CC=SIM");
    line("# Data Base");
    line("DB=SIMULATED");
    line("# Version Number");
    line("VN=1");
    line("#");
    line("# >>>>>>>>>>>>>>>>>>>Meteorological Sensors<<<<<<<<<<<<<<<<<<<<<<");
    for (const char* key : {"TS=0", "HS=0", "PS=0", "IS=0"}) line(key);
    line("#");
    line("# >>>>>>>>Brightness Temp. at following Frequencies [GHz]:<<<<<<<");
    line("FR=" + Number(" %6.3f   ", f[0]) + Number(" %6.3f   ", f[1]));
    line("# >>>>>>>>Measurements are performed at following Angles [\xC2\xB0]:<<<<<<");
    line("AG= 90.0   ");
    line("#");
    line("# ---------------------Retrieval Coefficients--------------------");
    line("#");
    line("# >>>>>>>>>>>>>>>>>>Offset<<<<<<<<<<<<<<<<<");
    line("OS=" + Number("%-12.6e  ", r.Offset) + "# Ang= 90.0 degree");
    line("# >>>>>>>>Brightness Temp. Coefficients<<<<<<");
    line("TL=" + Number("%-12.6e  ", r.Weight[0]) + Number("%-12.6e  ", r.Weight[1]) + "# Ang= 90.0 degree");
    return t;
}

// The temperature retrieval's text: one angle, one input channel, one offset and one
// coefficient row per level.
std::string Temperature_Text(const Temperature_Retrieval& r) {
    Retrieval_Text t("TPT", 3);
    t.Line("FR=" + Number(" %6.3f   ", r.Frequency));
    t.Line("AG= 90.0   ");
    t.Line("AL=" + Retrieval_Text::Numbers(r.Altitudes, " %7.1f"));
    t.Line("# >>>>>>>>>>>>>>>>>>Offset<<<<<<<<<<<<<<<<<");
    std::vector<std::string> offsets, weights;
    for (double o : r.Offsets) {
        offsets.push_back(Number("%-12.6e", o));
        weights.push_back(Number("%-12.6e", r.Weight));
    }
    t.Rows("OS=", offsets);
    t.Line("# >>>>>>>>Brightness Temp. Coefficients<<<<<<");
    t.Rows("TL=", weights);
    return t.Text();
}

}  // namespace

Linear_Fit Air_Temperature_Fit(double frequency) {
    return Fit_On_Channels({frequency}, [](const Sky_State& sky) { return sky.AirTemp; });
}

double Temperature_Channel(const std::vector<double>& frequencies) {
    const double band = Nearest(frequencies, 58.0, 50.0, 60.0);
    return band != 0 ? band : Nearest(frequencies, 118.75, 112.0, 128.0);
}

double Humidity_Channel(const std::vector<double>& frequencies) {
    const double line22 = Nearest(frequencies, 22.24, 21.0, 24.0);
    return line22 != 0 ? line22 : Nearest(frequencies, 186.3, 175.0, 200.0);
}

Temperature_Retrieval Temperature_Profile_Retrieval(const std::vector<double>& frequencies,
                                                    Retrieval_Fit fit) {
    Temperature_Retrieval r;
    r.Frequency = Temperature_Channel(frequencies);
    // The model's air cools by the standard lapse rate above the surface the channel sees.
    const Linear_Fit surface = fit == Retrieval_Fit::Atmosphere && r.Frequency != 0
                                   ? Air_Temperature_Fit(r.Frequency)
                                   : Linear_Fit{288.0 - r.Weight * 255.0, {r.Weight}};
    r.Weight = surface.Weights[0];
    // Levels every 50 m in the lowest 250 m, then widening to 1 km steps up to 10 km.
    for (double h : {0.0,    50.0,   100.0,  150.0,  200.0,  250.0,  325.0,  400.0,  475.0,  550.0,
                     625.0,  700.0,  800.0,  900.0,  1000.0, 1150.0, 1300.0, 1450.0, 1600.0, 1800.0,
                     2000.0, 2250.0, 2500.0, 2750.0, 3000.0, 3250.0, 3500.0, 3750.0, 4000.0, 4500.0,
                     5000.0, 5500.0, 6000.0, 7000.0, 8000.0, 9000.0, 10000.0}) {
        r.Altitudes.push_back(h);
        // Fitted: 288 K at the ground for a channel at 255 K; 6.5 K less per km.
        r.Offsets.push_back(surface.Offset - 0.0065 * h);
    }
    return r;
}

bool Write_Temperature_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                                 std::string& error, Retrieval_Fit fit) {
    const Temperature_Retrieval r = Temperature_Profile_Retrieval(frequencies, fit);
    if (r.Frequency == 0) {
        error = "the instrument has no oxygen-band channel for a temperature profile";
        return false;
    }
    return Write_Retrieval_File(root, "TPROFILE_TROP", Temperature_Retrieval_Name, Temperature_Text(r),
                                error);
}

const std::vector<Column_Retrieval>& Column_Retrievals() {
    // Fitted to the simulator's brightness temperatures (about 252 K at 23.84 GHz and 256 K at
    // 31.4 GHz, following the air temperature): about 15 kg/m2 of water vapour and 50 g/m2 of
    // liquid water that move with the simulated day.
    static const std::vector<Column_Retrieval> r = {
        {"IWV", -489.0, {2.0, 0.0}},
        {"LWP", -0.974, {0.0, 0.004}},
    };
    return r;
}

std::vector<Column_Retrieval> Atmosphere_Column_Retrievals(double f23, double f31) {
    const Linear_Fit vapour = Fit_On_Channels({f23, f31}, [](const Sky_State& s) { return s.WaterVapour; });
    // The liquid water path in kg/m2, as the program reads a column retrieval's value.
    const Linear_Fit liquid =
        Fit_On_Channels({f23, f31}, [](const Sky_State& s) { return s.LiquidWater / 1000.0; });
    return {{"IWV", vapour.Offset, {vapour.Weights[0], vapour.Weights[1]}},
            {"LWP", liquid.Offset, {liquid.Weights[0], liquid.Weights[1]}}};
}

std::vector<double> Column_Frequencies(const std::vector<double>& frequencies) {
    // The first: a water-vapour channel, else the lowest window channel.
    const double vapour = Vapour_Channel(frequencies);
    double first = vapour;
    for (double f : frequencies)
        if (vapour == 0 && Window(f) && (first == 0 || f < first)) first = f;
    // The second, another channel nearest 31.4 GHz: a window channel where there is one.
    auto nearest_other = [&](bool windowOnly) {
        double best = 0;
        for (double f : frequencies) {
            if (f <= 0 || f == first || (windowOnly && !Window(f))) continue;
            if (best == 0 || std::fabs(f - Wanted[1]) < std::fabs(best - Wanted[1])) best = f;
        }
        return best;
    };
    double second = nearest_other(true);
    if (second == 0) second = nearest_other(false);
    if (first == 0 || second == 0) return {0, 0};
    return {first, second};
}

Column_Set Column_Retrievals_For(const std::vector<double>& frequencies) {
    const std::vector<double> f = Column_Frequencies(frequencies);
    Column_Set set;
    if (f[0] == 0) return set;
    set.IWV = f[0] == Vapour_Channel(frequencies);
    set.LWP = Window(f[0]) || Window(f[1]);
    return set;
}

bool Write_Column_Retrievals(const std::string& root, const std::vector<double>& frequencies,
                             std::string& error, Retrieval_Fit fit) {
    const std::vector<double> f = Column_Frequencies(frequencies);
    const Column_Set allowed = Column_Retrievals_For(frequencies);
    if (!allowed.IWV && !allowed.LWP) {
        error = "the instrument has no two channels for the column retrievals";
        return false;
    }
    const std::vector<Column_Retrieval> set =
        fit == Retrieval_Fit::Atmosphere ? Atmosphere_Column_Retrievals(f[0], f[1]) : Column_Retrievals();
    for (const Column_Retrieval& r : set) {
        const std::string product = r.Product;
        if (!(product == "LWP" ? allowed.LWP : allowed.IWV)) continue;
        if (!Write_Retrieval_File(root, product, product + "_TEST.RET",
                                  Column_Text(r, product == "LWP" ? 0 : 1, f), error))
            return false;
    }
    return true;
}

bool Write_Retrieval_File(const std::string& root, const std::string& folder, const std::string& name,
                          const std::string& text, std::string& error) {
    const std::filesystem::path dir = std::filesystem::path(root) / folder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / name;
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out.flush()) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace sim
