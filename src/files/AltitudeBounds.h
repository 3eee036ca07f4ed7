// Heights an atmosphere has. A profile level, a retrieval level or a sounding's top outside these
// is damage, not weather: the lowest dry land lies about 430 m below the sea, and above 100 km
// (where space begins) no instrument on the ground retrieves anything. Heights are taken as
// metres above the sea; a station's own altitude lies well inside the band either way.
#pragma once

namespace altitude {

constexpr double Lowest_Metres = -500.0;
constexpr double Highest_Metres = 100000.0;

// False for a height outside the band, and for a value that is not a number.
constexpr bool Plausible(double metres) {
    return metres >= Lowest_Metres && metres <= Highest_Metres;
}

}  // namespace altitude
