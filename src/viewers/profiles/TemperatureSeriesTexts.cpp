/*
 * Builds both texts on demand and keeps no state.
 */
#include "viewers/profiles/TemperatureSeriesTexts.h"

#include <cmath>

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"

namespace viewer {

std::string Temperature_Title() {
    constexpr int Text_Temperature = 708;
    return Chart_Text(Text_Temperature, "Temperature") + " [K]";
}

// Cuts toward zero instead of rounding: 273.9 gives "273 K".
std::string Kelvin_Text(double v) {
    return Sprintf("%d K", static_cast<int>(std::trunc(v)));
}

}  // namespace viewer
