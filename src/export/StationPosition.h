// The station position an export writes. The Local Settings hold a typed-in position (a default
// until the user changes it); an instrument with a GPS receiver reports where it really stands.
// Where the master's GPS has reported a position, the exports carry that one, so that an export
// never places the data at a site the instrument is not at.
#pragma once

#include <string>

class Files;

namespace export_file {

// The station's longitude (latitude when latitude is set) as the exports write it: the master's
// GPS position when it has reported one, else the Local Settings' text. UTF-8, as the settings.
std::string Station_Coordinate(const Files& store, bool latitude);

// Whether the master's GPS has reported a position, which the exports then carry; and that
// position as "latitude, longitude" (degrees, minutes and seconds).
bool GPS_Position_Known();
std::string GPS_Position_Text();

}  // namespace export_file
