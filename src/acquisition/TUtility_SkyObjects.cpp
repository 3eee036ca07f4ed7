// Sky object positions of the utility worker (code 3): the Sun, the Moon, the planets and a fixed
// star for the azimuth adjustment window, with the radiometer's clock as the moment shown.
#include <cmath>
#include <string>

#include "acquisition/TUtility.h"
#include "base/TextFormat.h"
#include "diagnostics/AstroPositions.h"
#include "diagnostics/TAzimuthAdjustment.h"
#include "files/Configuration.h"
#include "link/Radiometer.h"
#include "shell/TForm1.h"
#include "tcp/EthernetCom.h"

namespace {

constexpr int kObjects = 10, kFixedStar = 9;

// An edit's leading decimal number; a text without one (also "inf" or "nan") reads as 0.
float Leading_Degrees(const plat::Edit& edit) {
    const double v = Leading_Number(edit.Text());
    return std::isfinite(v) ? static_cast<float>(v) : 0.0f;
}

}  // namespace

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
    if (AzimuthAdjustment) {
        AzimuthAdjustment->Sun_Elevation = ObjElevation[0];
        AzimuthAdjustment->Sun_Azimuth = ObjAzimuth[0];
    }
    Synchronize([this] { Show_Sky_Object_Positions(); });
}

void TUtility::Show_Sky_Object_Positions() {
    if (!AzimuthAdjustment) return;
    TAzimuthAdjustment& w = *AzimuthAdjustment;
    Sky_Object_Position(Leading_Degrees(w.AstroRA), Leading_Degrees(w.AstroDecl), &ObjElevation[kFixedStar],
                        &ObjAzimuth[kFixedStar]);
    plat::Panel* const panels[kObjects] = {&w.SolarPos,   &w.MoonPos,     &w.MercuryPos, &w.VenusPos,
                                           &w.MarsPos,    &w.JupiterPos,  &w.SaturnPos,  &w.UranusPos,
                                           &w.NeptunePos, &w.FixedStarPos};
    for (int i = 0; i < kObjects; ++i)
        panels[i]->SetCaption(Sprintf(" %5.2f\xC2\xB0 / %6.2f\xC2\xB0", ObjElevation[i], ObjAzimuth[i]));
    // A code still waiting when the window was closed must not start the timer of the hidden
    // window again: it would ask the radiometer every second from then on.
    if (w.Visible()) w.SunPos.SetEnabled(true);
    int year, month, day, hour, minute, second;
    TForm1::Sec2001_to_DateTime(PositionTime, year, month, day, hour, minute, second);
    w.Time.SetCaption(Sprintf("%02d:%02d:%02d", hour, minute, second));
    w.Date.SetCaption(Sprintf("%02d-%02d-%d", day, month, year));
}
