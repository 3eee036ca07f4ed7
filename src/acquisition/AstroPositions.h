// Apparent horizontal positions of the Sun, the Moon, the planets Mercury to Neptune and a fixed
// star for the azimuth adjustment: low-precision positions from mean orbital elements (a few
// arcminutes), good enough to point a radiometer beam at the Sun.
//
// Elevation is in degrees above the horizon with a simple refraction term; azimuth is in degrees
// counted counter-clockwise from north (0 north, 90 west, 180 south, 270 east), in [0, 360).
//
// The four plain functions compute for the current UTC of the host clock at the master's station
// (GPS_Longitude[0], GPS_Latitude[0] of RAD). They keep no state and may run on any thread.
#pragma once

#include "platform/Clock.h"

void Sun_Position(float* elevation, float* azimuth);
void Moon_Position(float* elevation, float* azimuth);
// planet: 0 Mercury, 1 Venus, 2 Mars, 3 Jupiter, 4 Saturn, 5 Uranus, 6 Neptune. Any other index
// gives the nadir (elevation -90, azimuth 0), which no caller asks for.
void Planet_Position(int planet, float* elevation, float* azimuth);
// right_ascension and declination in degrees, taken as they are (no precession or proper motion).
void Sky_Object_Position(float right_ascension, float declination, float* elevation, float* azimuth);

namespace astro {

// Where and when a position is computed: UTC (milliseconds ignored) and the station in degrees,
// east and north positive.
struct Observation {
    plat::DateTimeParts utc;
    double longitude = 0.0;
    double latitude = 0.0;
};

struct Horizontal {
    float elevation = 0.0f;
    float azimuth = 0.0f;
};

constexpr int PlanetCount = 7;

Horizontal Sun_At(const Observation& o);
Horizontal Moon_At(const Observation& o);
Horizontal Planet_At(int planet, const Observation& o);
Horizontal Sky_Object_At(float right_ascension, float declination, const Observation& o);

// Day number of a UTC date, 1 on 2000-01-01.
int Day_Number(int year, int month, int day);
// The time argument of a moment: day number plus day fraction.
double Day_Argument(const plat::DateTimeParts& utc);
// Elevation with the refraction term added (objects below 10 degrees get the term of 10 degrees).
double Refracted(double elevation);

}  // namespace astro
