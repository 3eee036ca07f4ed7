/*
 * Copies the fields of a decoded reply into one slot's elements of the global RAD, taking just
 * those whose bit is set in the group's `read` mask. The housekeeping group goes through two
 * tables, one for float and one for integer members, because a pointer to member fixes the
 * member's type. The GPS state follows the same rule field by field.
 */
#include "link/StatusGroup.h"

#include <array>

#include "link/Radiometer.h"

namespace {

using Slot_Floats = std::array<float, 2> Radiometer::*;
using Slot_Ints = std::array<std::int32_t, 2> Radiometer::*;

struct Float_Field {
    std::uint32_t bit;
    float Status_Group::*from;
    Slot_Floats to;
};

struct Int_Field {
    std::uint32_t bit;
    std::int32_t Status_Group::*from;
    Slot_Ints to;
};

namespace f = status_field;

// A field's bit must have a row here or in kInts to reach RAD; without one it is decoded but never
// stored.
constexpr Float_Field kFloats[] = {
    {f::Rec1, &Status_Group::rec1, &Radiometer::Rec1_Temperature},
    {f::Rec2, &Status_Group::rec2, &Radiometer::Rec2_Temperature},
    {f::Target, &Status_Group::target, &Radiometer::Target_Temperature},
    {f::Target2, &Status_Group::target2, &Radiometer::Target2_Temperature},
    {f::Stab1, &Status_Group::stab1, &Radiometer::Rec1_Stability},
    {f::Stab2, &Status_Group::stab2, &Radiometer::Rec2_Stability},
    {f::Air, &Status_Group::air, &Radiometer::Env_Temperature},
    {f::Pressure, &Status_Group::pressure, &Radiometer::Pressure},
    {f::Humidity, &Status_Group::humidity, &Radiometer::Rel_Humidity},
    {f::WindSpeed, &Status_Group::windSpeed, &Radiometer::Wind_Speed},
    {f::WindDirection, &Status_Group::windDirection, &Radiometer::Wind_Direction},
    {f::Elevation, &Status_Group::elevation, &Radiometer::Elevation},
    {f::Elevation2, &Status_Group::elevation2, &Radiometer::IRR_Elevation},
    {f::Azimuth, &Status_Group::azimuth, &Radiometer::Azimuth},
};

constexpr Int_Field kInts[] = {
    {f::Second, &Status_Group::second, &Radiometer::Second_Target},
    {f::Hkd, &Status_Group::hkd, &Radiometer::HKD_Status},
    {f::Flash, &Status_Group::flash, &Radiometer::Flash_Free},
};

}  // namespace

void Store_Status_Group(int slot, const Status_Group& g) {
    // The slot indexes two-element arrays without a check, so callers must pass 0 or 1.
    const std::size_t s = static_cast<std::size_t>(slot);
    Radiometer& r = RAD;
    // With `read` = 0x5 the rows for bits 0 and 2 match: rec1 and target are stored, and the other
    // arrays keep their values.
    for (const Float_Field& field : kFloats)
        if (g.read & field.bit) (r.*field.to)[s] = g.*field.from;
    for (const Int_Field& field : kInts)
        if (g.read & field.bit) (r.*field.to)[s] = g.*field.from;
}

void Store_Gps_State(int slot, const Gps_State& g) {
    namespace gf = gps_field;
    const std::size_t s = static_cast<std::size_t>(slot);
    Radiometer& r = RAD;
    if (g.read & gf::Status) r.GPS_Status[s] = g.status;
    if (g.read & gf::Clock) r.Time_Sync_Time[s] = g.clock;
    if (g.read & gf::Position) r.GPS_Fix_Time[s] = g.position;
    // Read_Gps_State leaves both coordinate bits clear when the position time is 0, so
    // GPS_Fix_Time becomes 0 while the last coordinates stay.
    if (g.read & gf::Longitude) r.GPS_Longitude[s] = g.longitude;
    if (g.read & gf::Latitude) r.GPS_Latitude[s] = g.latitude;
}
