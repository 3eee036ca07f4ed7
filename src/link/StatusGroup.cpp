#include "link/StatusGroup.h"

#include "link/Radiometer.h"

void Store_Status_Group(int slot, const Status_Group& g) {
    const std::size_t s = static_cast<std::size_t>(slot);
    Radiometer& r = RAD;
    r.Rec1_Temperature[s] = g.rec1;
    r.Rec2_Temperature[s] = g.rec2;
    r.Target_Temperature[s] = g.target;
    r.Second_Target[s] = g.second;
    if (g.second) r.Target2_Temperature[s] = g.target2;
    r.Rec1_Stability[s] = g.stab1;
    r.Rec2_Stability[s] = g.stab2;
    r.HKD_Status[s] = g.hkd;
    r.Env_Temperature[s] = g.air;
    r.Pressure[s] = g.pressure;
    r.Rel_Humidity[s] = g.humidity;
    r.Wind_Speed[s] = g.windSpeed;
    r.Wind_Direction[s] = g.windDirection;
    r.Flash_Free[s] = g.flash;
    r.Elevation[s] = g.elevation;
    r.IRR_Elevation[s] = g.elevation2;
    r.Azimuth[s] = g.azimuth;
}

void Store_Gps_State(int slot, const Gps_State& g) {
    const std::size_t s = static_cast<std::size_t>(slot);
    Radiometer& r = RAD;
    r.GPS_Status[s] = g.status;
    r.Time_Sync_Time[s] = g.clock;
    r.GPS_Fix_Time[s] = g.position;
    if (g.position) {
        r.GPS_Longitude[s] = g.longitude;
        r.GPS_Latitude[s] = g.latitude;
    }
}
