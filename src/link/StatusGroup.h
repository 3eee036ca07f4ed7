// The status fields that several replies carry in one layout, read and stored by one routine
// whichever link brought them: the housekeeping group (receiver and target temperatures, their
// stabilities, the housekeeping status, the meteorological values, the free flash memory and
// the three angles) and the GPS state. The configuration record holds both; so does the group
// status over the network, in another order around them; the serial group status sends the
// receiver and meteorological sections as its mask asks.
//
// Each field read whole sets its bit in `read`, and only those fields are stored: a reader that
// refuses a short reply as a whole stores nothing, one that keeps what came before the end of a
// reply (the serial group status) stores that much and leaves the rest as it was.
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
    std::uint32_t read = 0;  // one bit per field read whole (status_field)
};

struct Gps_State {
    std::int32_t status = 0;
    std::int32_t clock = 0;     // seconds since 2001 of the last clock synchronisation, 0: never
    std::int32_t position = 0;  // seconds since 2001 of the last position, 0: none
    float longitude = 0, latitude = 0;
    std::uint32_t read = 0;  // one bit per field read whole (gps_field)
};

namespace status_field {
enum : std::uint32_t {
    Rec1 = 1u << 0,
    Rec2 = 1u << 1,
    Target = 1u << 2,
    Second = 1u << 3,
    Target2 = 1u << 4,
    Stab1 = 1u << 5,
    Stab2 = 1u << 6,
    Hkd = 1u << 7,
    Air = 1u << 8,
    Pressure = 1u << 9,
    Humidity = 1u << 10,
    WindSpeed = 1u << 11,
    WindDirection = 1u << 12,
    Flash = 1u << 13,
    Elevation = 1u << 14,
    Elevation2 = 1u << 15,
    Azimuth = 1u << 16,
};
// The sections of the group, as the serial group status's mask selects them.
constexpr std::uint8_t Receiver_Section = 0x01, Met_Section = 0x02;
}  // namespace status_field

namespace gps_field {
enum : std::uint32_t {
    Status = 1u << 0,
    Clock = 1u << 1,
    Position = 1u << 2,
    Longitude = 1u << 3,
    Latitude = 1u << 4
};
}

// Takes a value just read and marks its field when the reader still holds (the read failed
// otherwise, and the value is the reader's zero).
template <class Reader, class T, class V>
void Take_Field(Reader& r, std::uint32_t& read, std::uint32_t bit, T& field, V value) {
    field = static_cast<T>(value);
    if (r.Ok()) read |= bit;
}

// All read with any reader of little-endian fields (U8, U16, I16, I32, F32) that notes by
// itself when the reply ends before a field; the caller tests the reader afterwards.
// The receiver and meteorological sections selected by the mask.
template <class Reader>
void Read_Status_Sections(Reader& r, Status_Group& g, std::uint8_t sections) {
    namespace f = status_field;
    if (sections & f::Receiver_Section) {
        Take_Field(r, g.read, f::Rec1, g.rec1, static_cast<float>(r.U16()) * 0.01f);
        Take_Field(r, g.read, f::Rec2, g.rec2, static_cast<float>(r.U16()) * 0.01f);
        Take_Field(r, g.read, f::Target, g.target, static_cast<float>(r.U16()) * 0.01f);
        Take_Field(r, g.read, f::Second, g.second, r.U8());
        if (g.second) Take_Field(r, g.read, f::Target2, g.target2, static_cast<float>(r.U16()) * 0.01f);
        Take_Field(r, g.read, f::Stab1, g.stab1, static_cast<float>(r.I16()) * 0.001f);
        Take_Field(r, g.read, f::Stab2, g.stab2, static_cast<float>(r.I16()) * 0.001f);
        Take_Field(r, g.read, f::Hkd, g.hkd, r.I32());
    }
    if (sections & f::Met_Section) {
        Take_Field(r, g.read, f::Air, g.air, static_cast<float>(r.U16()) * 0.01f);
        Take_Field(r, g.read, f::Pressure, g.pressure, static_cast<float>(r.U16()) * 0.02f);
        Take_Field(r, g.read, f::Humidity, g.humidity, static_cast<float>(r.U16()) * 0.01f);
        Take_Field(r, g.read, f::WindSpeed, g.windSpeed, static_cast<float>(r.U16()) * 0.01f);
        Take_Field(r, g.read, f::WindDirection, g.windDirection, static_cast<float>(r.U16()) * 0.01f);
        Take_Field(r, g.read, f::Flash, g.flash, r.I32());
    }
}

// The three angles that end the group.
template <class Reader>
void Read_Status_Angles(Reader& r, Status_Group& g) {
    namespace f = status_field;
    Take_Field(r, g.read, f::Elevation, g.elevation, static_cast<float>(r.I16()) * 0.01f);
    Take_Field(r, g.read, f::Elevation2, g.elevation2, static_cast<float>(r.I16()) * 0.01f);
    Take_Field(r, g.read, f::Azimuth, g.azimuth, static_cast<float>(r.I16()) * 0.02f);
}

// The whole group: both sections and the angles.
template <class Reader>
void Read_Status_Group(Reader& r, Status_Group& g) {
    Read_Status_Sections(r, g, status_field::Receiver_Section | status_field::Met_Section);
    Read_Status_Angles(r, g);
}

template <class Reader>
void Read_Gps_State(Reader& r, Gps_State& g) {
    namespace f = gps_field;
    Take_Field(r, g.read, f::Status, g.status, r.U8());
    Take_Field(r, g.read, f::Clock, g.clock, r.I32());
    Take_Field(r, g.read, f::Position, g.position, r.I32());
    if (g.position) {
        Take_Field(r, g.read, f::Longitude, g.longitude, r.F32());
        Take_Field(r, g.read, f::Latitude, g.latitude, r.F32());
    }
}

// Into the slot's members of RAD, the fields read whole only: the second target's temperature
// and the GPS position are there only when the group carries them, so that the last ones known
// stay.
void Store_Status_Group(int slot, const Status_Group& g);
void Store_Gps_State(int slot, const Gps_State& g);
