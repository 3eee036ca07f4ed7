// A simple radiative model of the sky above the simulated instrument, so that its brightness
// temperatures look like a real atmosphere's: per channel a zenith opacity made of a dry term
// (the oxygen band at 50-60 GHz and its 118.75 GHz line, and a weak continuum), a water-vapour
// term (the lines at 22.235 and 183.31 GHz and their continuum) proportional to the water-vapour
// column, and a cloud-liquid term rising with the square of the frequency; the sky then radiates
// as a slab at its mean radiating temperature in front of the cosmic background, along the air
// mass of the elevation.
#pragma once

namespace sim {

// The water vapour's scale height (m): the column holds the surface's density times this.
constexpr double Vapour_Scale_Height = 2300.0;

struct Sky_State {
    double AirTemp = 283.15;    // K at the surface
    double Pressure = 1013.25;  // mbar at the surface
    double WaterVapour = 15.0;  // integrated water vapour, kg/m2
    double LiquidWater = 0.0;   // liquid water path, g/m2
};

// The opacity (nepers) of the whole atmosphere at the zenith.
double Zenith_Opacity(double frequencyGHz, const Sky_State& sky);
// The brightness temperature (K) at an elevation (degrees above the horizon).
double Sky_Brightness(double frequencyGHz, double elevation, const Sky_State& sky);

}  // namespace sim
