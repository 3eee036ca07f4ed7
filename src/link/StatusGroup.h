// The status fields that several replies carry in one layout, read and stored by one routine
// whichever link brought them: the housekeeping group (receiver and target temperatures, their
// stabilities, the housekeeping status, the meteorological values, the free flash memory and
// the three angles) and the GPS state. The configuration record holds both; so does the group
// status over the network, in another order around them.
#pragma once

#include <cstdint>

struct Status_Group {
    float rec1 = 0, rec2 = 0, target = 0, target2 = 0;
    std::int32_t second = 0;  // a second target is fitted (its temperature follows)
    float stab1 = 0, stab2 = 0;
    std::int32_t hkd = 0;
    float air = 0, pressure = 0, humidity = 0, windSpeed = 0, windDirection = 0;
    std::int32_t flash = 0;
    float elevation = 0, elevation2 = 0, azimuth = 0;
};

struct Gps_State {
    std::int32_t status = 0;
    std::int32_t clock = 0;     // seconds since 2001 of the last clock synchronisation, 0: never
    std::int32_t position = 0;  // seconds since 2001 of the last position, 0: none
    float longitude = 0, latitude = 0;
};

// Both read with any reader of little-endian fields (U8, U16, I16, I32, F32) that notes by
// itself when the reply ends before a field; the caller tests the reader afterwards.
template <class Reader>
void Read_Status_Group(Reader& r, Status_Group& g) {
    g.rec1 = static_cast<float>(r.U16()) * 0.01f;
    g.rec2 = static_cast<float>(r.U16()) * 0.01f;
    g.target = static_cast<float>(r.U16()) * 0.01f;
    g.second = static_cast<std::int32_t>(r.U8());
    if (g.second) g.target2 = static_cast<float>(r.U16()) * 0.01f;
    g.stab1 = static_cast<float>(r.I16()) * 0.001f;
    g.stab2 = static_cast<float>(r.I16()) * 0.001f;
    g.hkd = r.I32();
    g.air = static_cast<float>(r.U16()) * 0.01f;
    g.pressure = static_cast<float>(r.U16()) * 0.02f;
    g.humidity = static_cast<float>(r.U16()) * 0.01f;
    g.windSpeed = static_cast<float>(r.U16()) * 0.01f;
    g.windDirection = static_cast<float>(r.U16()) * 0.01f;
    g.flash = r.I32();
    g.elevation = static_cast<float>(r.I16()) * 0.01f;
    g.elevation2 = static_cast<float>(r.I16()) * 0.01f;
    g.azimuth = static_cast<float>(r.I16()) * 0.02f;
}

template <class Reader>
void Read_Gps_State(Reader& r, Gps_State& g) {
    g.status = static_cast<std::int32_t>(r.U8());
    g.clock = r.I32();
    g.position = r.I32();
    if (g.position) {
        g.longitude = r.F32();
        g.latitude = r.F32();
    }
}

// Into the slot's members of RAD; the second target's temperature and the GPS position only
// when the group carries them, so that the last ones known stay.
void Store_Status_Group(int slot, const Status_Group& g);
void Store_Gps_State(int slot, const Gps_State& g);
