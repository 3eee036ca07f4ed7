/*
 * Converts the physical values of a ConfigReply into scaled integers and appends them to the
 * caller's Packer. The order of the calls is the wire layout, so a reader has to take the fields
 * in exactly this order.
 */
#include "sim/StatusGroup.h"

#include <cmath>

namespace sim {

namespace {
unsigned Unsigned(double v, double unit) {
    // Rounds to the nearest count, because a bare cast would cut off: 1.999 at 0.01 gives 200, not
    // 199.
    return static_cast<unsigned>(std::lround(v / unit));
}
int Signed(double v, double unit) {
    return static_cast<int>(std::lround(v / unit));
}
}  // namespace

void Pack_Status_Group(Packer& p, const ConfigReply& c) {
    p.u16(Unsigned(c.Rec1Temp, 0.01)).u16(Unsigned(c.Rec2Temp, 0.01)).u16(Unsigned(c.TargetTemp, 0.01));
    p.u8(c.SecondTarget);
    if (c.SecondTarget) p.u16(Unsigned(c.Target2Temp, 0.01));
    p.i16(Signed(c.Rec1Stability, 0.001)).i16(Signed(c.Rec2Stability, 0.001));
    p.i32(static_cast<std::int32_t>(c.HKDStatus));
    p.u16(Unsigned(c.AirTemp, 0.01)).u16(Unsigned(c.Pressure, 0.02)).u16(Unsigned(c.Humidity, 0.01));
    p.u16(Unsigned(c.WindSpeed, 0.01)).u16(Unsigned(c.WindDirection, 0.01));
    p.i32(c.FlashFree);
    p.i16(Signed(c.Elevation, 0.01)).i16(Signed(c.IRRElevation, 0.01)).i16(Signed(c.Azimuth, 0.02));
}

void Pack_Gps_State(Packer& p, const ConfigReply& c) {
    p.u8(static_cast<unsigned>(c.GPSStatus)).i32(c.SyncTime).i32(c.GPSFixTime);
    // A fix time of 0 leaves both coordinates out, which shortens the record by eight bytes.
    if (c.GPSFixTime) p.f32(c.Longitude).f32(c.Latitude);
}

}  // namespace sim
