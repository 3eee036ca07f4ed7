// Least-squares fits of linear retrievals to the radiative model's skies (Atmosphere.h) over the
// range the changing scene covers, for the retrieval files of the realistic simulator.
#pragma once

#include <functional>
#include <vector>

#include "sim/Atmosphere.h"

namespace sim {

// value = Offset + sum of Weights[i] x input i.
struct Linear_Fit {
    double Offset = 0;
    std::vector<double> Weights;
};

// Clear and cloudy skies of cold, mild and warm days, dry to moist.
const std::vector<Sky_State>& Fit_Skies();
// The clear ones among them: for a retrieval on one channel, which cannot tell liquid from vapour.
const std::vector<Sky_State>& Clear_Skies();

// The fit of wanted(sky) on the zenith brightness temperatures at the frequencies (GHz).
Linear_Fit Fit_On_Channels(const std::vector<double>& frequencies,
                           const std::function<double(const Sky_State&)>& wanted,
                           const std::vector<Sky_State>& skies = Fit_Skies());

}  // namespace sim
