// The texts both temperature time-series windows write: the axis title and the read-out.
#pragma once

#include <string>

namespace viewer {

// The main window's "Temperature" followed by " [K]".
std::string Temperature_Title();
// The whole kelvin of a temperature, "%d K".
std::string Kelvin_Text(double v);

}  // namespace viewer
