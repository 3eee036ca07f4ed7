/*
 * Turns decimal degrees into display text, checking the range before any conversion.
 */
#include "base/PositionText.h"

#include <cmath>

#include "base/SampleTime.h"
#include "base/TextFormat.h"

namespace position_text {

bool Valid(float angle, bool latitude) {
    return std::fabs(angle) <= (latitude ? 90.0f : 360.0f);  // false for NaN
}

std::string Part(float angle, bool latitude, const char* degreeSign) {
    if (!Valid(angle, latitude)) return Missing;
    int degrees = 0, minutes = 0, seconds = 0, unused = 0;
    // Either coordinate goes through the latitude place, as both are split alike. The sign is lost
    // there, so the letter comes from angle: latitude -12.5 gives 12, 30, 0 and "S".
    DecDeg_to_DegMinSec(angle, 0.0f, degrees, minutes, seconds, unused, unused, unused);
    const char* side = latitude ? (angle >= 0 ? "N" : "S") : (angle >= 0 ? "E" : "W");
    return Sprintf("%02d%s%02d'%02d\" %s", degrees, degreeSign, minutes, seconds, side);
}

std::string Both(float latitude, float longitude) {
    if (!Valid(latitude, true) || !Valid(longitude, false)) return Missing;
    return Part(latitude, true) + ", " + Part(longitude, false);
}

}  // namespace position_text
