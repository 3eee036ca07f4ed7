/*
 * Keeps temperatures in kelvin and converts them only for display; any unit code other than 2 or 3
 * means kelvin in all three functions.
 */
#include "live/charts/TemperatureUnit.h"

#include "base/TextFormat.h"

double Temperature_In_Unit(double kelvin, std::int32_t unit) {
    if (unit == 2) return kelvin - 273.15;
    // For example, 300 K becomes 26.85 °C, then 80.33 °F.
    if (unit == 3) return (kelvin - 273.15) * 1.8 + 32.0;
    return kelvin;
}

const char* Temperature_Unit_Title(std::int32_t unit) {
    return unit == 2 ? " [°C]" : unit == 3 ? " [°F]" : " [K]";
}

std::string Temperature_Readout(std::int32_t height, float kelvin, std::int32_t unit) {
    const char* suffix = unit == 2 ? "°C" : unit == 3 ? "°F" : " K";
    // Number and suffix must branch on the same unit codes, or the label would misstate the value.
    return Sprintf(" %d m: %6.2f%s", height, Temperature_In_Unit(kelvin, unit), suffix);
}
