// Retrieval files that fit the simulated instrument: linear water-vapour and liquid-water-path
// retrievals on two of its channels and the profiles its channels allow, in the editor's text
// layout, under the names the instrument reports in its measurement status. With them in the program's
// RETRIEVALS folder the column products of a simulated measurement can be seen live.
#pragma once

#include <string>
#include <vector>

namespace sim {

// What the retrievals are fitted to: the easy-to-check brightness temperatures of the default
// samples (about 250 K + channel, following the air temperature), or the radiative model's sky of
// the changing scene (VaryingSensors, Atmosphere.h), whose water vapour, liquid water and air
// temperature they then give back.
enum class Retrieval_Fit { Ladder, Atmosphere };

// Writes a retrieval's text to <root>/<folder>/<name>, making the folder; false with a reason
// when the file cannot be written.
bool Write_Retrieval_File(const std::string& root, const std::string& folder, const std::string& name,
                          const std::string& text, std::string& error);

// The column retrievals an instrument's channels allow, on the two channels of
// Column_Frequencies: water vapour when the first lies on a water-vapour line, the liquid water
// path when one of them is a window channel (below 200 GHz and outside the oxygen lines).
struct Column_Set {
    bool IWV = false, LWP = false;
};
Column_Set Column_Retrievals_For(const std::vector<double>& frequencies);

// Writes <root>/IWV/IWV_TEST.RET and <root>/LWP/LWP_TEST.RET, those that the channel frequencies
// (GHz) allow. False with a reason when a file cannot be written or the channels allow neither.
bool Write_Column_Retrievals(const std::string& root, const std::vector<double>& frequencies,
                             std::string& error, Retrieval_Fit fit = Retrieval_Fit::Ladder);

// The coefficients, so that a test can evaluate them on its own: value = Offset + Weight[0] x TB
// of the channel at Frequency[0] + Weight[1] x TB of the channel at Frequency[1], in kg/m2.
struct Column_Retrieval {
    const char* Product;  // "IWV" or "LWP"
    double Offset;
    double Weight[2];
};
const std::vector<Column_Retrieval>& Column_Retrievals();
// The same two retrievals fitted (least squares) to the radiative model's skies over the range
// of the scene, on the channels at f23 and f31 GHz.
std::vector<Column_Retrieval> Atmosphere_Column_Retrievals(double f23, double f31);
// The two channels the retrievals take: a water-vapour channel (the one nearest 23.84 GHz on the
// 22 GHz line, else one on the 183 GHz line's wing) or else the lowest window channel, and another
// nearest 31.4 GHz, a window channel where there is one (23.84 and 31.4 GHz where the instrument
// has them); 0, 0 when the channels give no pair.
std::vector<double> Column_Frequencies(const std::vector<double>& frequencies);

// The channel a temperature profile takes: the oxygen band's nearest 58 GHz, else the 118.75 GHz
// line's nearest it; 0 when there is none.
double Temperature_Channel(const std::vector<double>& frequencies);
// The channel a humidity profile takes: the 22 GHz line's nearest 22.24 GHz, else one on the
// 183 GHz line's wing; 0 when there is none.
double Humidity_Channel(const std::vector<double>& frequencies);

// A linear temperature-profile retrieval for a profiler (an instrument with an oxygen-band or
// 118.75 GHz line channel): temperature (K) at level h = Offset(h) + Weight x TB of the channel at Frequency,
// a standard lapse rate that follows the channel. The program loads it for the tropospheric
// temperature profile from <root>/TPROFILE_TROP/TPT_TEST.RET.
struct Temperature_Retrieval {
    double Frequency = 0;           // GHz, 0 when the instrument has no oxygen-band channel
    std::vector<double> Altitudes;  // m
    std::vector<double> Offsets;    // K, one per altitude
    double Weight = 0.5;
};
Temperature_Retrieval Temperature_Profile_Retrieval(const std::vector<double>& frequencies,
                                                    Retrieval_Fit fit = Retrieval_Fit::Ladder);
// The file's name as the measurement status reports it.
constexpr const char* Temperature_Retrieval_Name = "TPT_TEST.RET";
// Writes the file; false with a reason when it cannot be written or no channel fits.
bool Write_Temperature_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                                 std::string& error, Retrieval_Fit fit = Retrieval_Fit::Ladder);

// A linear boundary-layer temperature retrieval for a scanning profiler: temperature (K) at level
// h = Offset(h) + the sum over the angles of Weights[h][angle] x TB of the channel at Frequency at
// that elevation; the lowest levels follow the low elevations, the upper ones the zenith. The
// program loads it for the boundary-layer profile from <root>/TPROFILE_BL/TPB_TEST.RET; the
// scan must hold the angles in this order.
struct Boundary_Retrieval {
    double Frequency = 0;                      // GHz, 0 when there is no oxygen-band channel
    std::vector<double> Angles;                // degrees of elevation, in the scan's order
    std::vector<double> Altitudes;             // m
    std::vector<double> Offsets;               // K, one per altitude
    std::vector<std::vector<double>> Weights;  // per altitude, one per angle
};
Boundary_Retrieval Boundary_Profile_Retrieval(const std::vector<double>& frequencies,
                                              Retrieval_Fit fit = Retrieval_Fit::Ladder);
constexpr const char* Boundary_Retrieval_Name = "TPB_TEST.RET";
bool Write_Boundary_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                              std::string& error, Retrieval_Fit fit = Retrieval_Fit::Ladder);

}  // namespace sim

namespace sim {

// A linear liquid-water-profile retrieval (the largest liquid-water content of a cloud, g/m3,
// unscaled) on the liquid-water-path channel: content = Offset + Weight x TB of the channel nearest
// 31.4 GHz, about 0.5 g/m3. The program loads it for the liquid-water profile from
// <root>/LWP/LWM_TEST.RET when the measurement status names it.
constexpr const char* Liquid_Retrieval_Name = "LWM_TEST.RET";
constexpr double Liquid_Retrieval_Offset = 0.244;
constexpr double Liquid_Retrieval_Weight = 0.001;
// Writes the file; false with a reason when it cannot be written or no channel fits.
bool Write_Liquid_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                            std::string& error);

}  // namespace sim

namespace sim {

// A linear absolute-humidity profile retrieval for a profiler (an instrument with a channel in
// the 22 GHz water-vapour line): humidity (g/m3) at level h = Offset(h) + Weight(h) x TB of the
// channel at Frequency, decreasing with height (scale height 1800 m, 7 g/m3 at the ground for a
// channel at 252 K). The program loads it for the humidity profile from
// <root>/HPROFILE/HPT_TEST.RET; with a temperature profile it derives the relative humidity.
struct Humidity_Retrieval {
    double Frequency = 0;           // GHz, 0 when the instrument has no water-vapour-line channel
    std::vector<double> Altitudes;  // m
    std::vector<double> Offsets;    // g/m3, one per altitude
    std::vector<double> Weights;    // g/m3 per K, one per altitude
};
Humidity_Retrieval Humidity_Profile_Retrieval(const std::vector<double>& frequencies,
                                              Retrieval_Fit fit = Retrieval_Fit::Ladder);
// The file's name as the measurement status reports it.
constexpr const char* Humidity_Retrieval_Name = "HPT_TEST.RET";
// Writes the file; false with a reason when it cannot be written or no channel fits.
bool Write_Humidity_Retrieval(const std::string& root, const std::vector<double>& frequencies,
                              std::string& error, Retrieval_Fit fit = Retrieval_Fit::Ladder);

}  // namespace sim
