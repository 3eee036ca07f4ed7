// A GPS position in degrees, minutes and seconds ("12°30'00\" S"), as the main window, the
// connection and diagnostics windows and the level-0 export show it. A coordinate that is not a
// number, or lies beyond the globe (a garbled reply, a damaged file), has no such form and shows
// as missing.
#pragma once

#include <string>

namespace position_text {

// What a coordinate without a position shows.
constexpr const char* Missing = "---------";

// Whether the coordinate is a place on the globe: a latitude within 90 degrees of the equator,
// a longitude within 360 degrees of the meridian.
bool Valid(float angle, bool latitude);

// One coordinate: degrees, minutes and seconds with the hemisphere letter, the degree sign as
// given (UTF-8 for windows, the 8-bit code page for files); Missing when it is not valid.
std::string Part(float angle, bool latitude, const char* degreeSign = "\xC2\xB0");

// "latitude, longitude", each as Part gives it; Missing when either is not valid.
std::string Both(float latitude, float longitude);

}  // namespace position_text
