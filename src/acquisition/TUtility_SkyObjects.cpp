// Sky object positions of the utility worker (code 3): the Sun, the Moon, the planets and a fixed
// star for the azimuth adjustment window, with the radiometer's clock as the moment shown.
#include "acquisition/AstroPositions.h"
#include "acquisition/TUtility.h"
#include "link/InstrumentEvents.h"
#include "link/Radiometer.h"
#include "tcp/EthernetCom.h"

void TUtility::Get_Sky_Object_Positions() {
    const std::size_t s = static_cast<std::size_t>(ms);
    // The radiometer's clock is the moment shown; the positions themselves are for the host's
    // clock. When the clock cannot be read over the serial link (error countdown, failed "A3"),
    // the host's time is shown rather than a stale radiometer time.
    if (RAD.Connected || ETHCOM.Use_TCP[s]) {
        const bool read = Get_Radiometer_Time();
        PositionTime = read || ETHCOM.Use_TCP[s] ? RAD.Radiometer_Time[s] : Get_UTC_Seconds();
    } else {
        PositionTime = Get_UTC_Seconds();
    }
    Sun_Position(&ObjElevation[0], &ObjAzimuth[0]);
    Moon_Position(&ObjElevation[1], &ObjAzimuth[1]);
    for (int k = 0; k < astro::PlanetCount; ++k) Planet_Position(k, &ObjElevation[2 + k], &ObjAzimuth[2 + k]);
    RAD.Sun_Elevation = ObjElevation[0];
    RAD.Sun_Azimuth = ObjAzimuth[0];
    Synchronize([this] { Show_Sky_Object_Positions(); });
}

// The window reads the positions (and adds the fixed star's from its own edits) while this
// thread waits.
void TUtility::Show_Sky_Object_Positions() {
    Events().Show(Instrument_View::Sky_Object_Positions, ms);
}
