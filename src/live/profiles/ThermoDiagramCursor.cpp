// The cursor read-out of the thermodynamic diagram: temperature, pressure and height at the
// pointer in the fixed panels, the same beside the pointer, and with Shift held the dry adiabat
// and the saturation mixing ratio through the point.
#include <cmath>

#include "base/TextFormat.h"
#include "link/Radiometer.h"
#include "live/profiles/TPCMonitor.h"
#include "live/profiles/ThermoDiagramDrawing.h"
#include "platform/Control.h"
#include "products/profiles/TPCWindow.h"
#include "shell/Diagrams.h"
#include "shell/TForm1.h"

// Positions outside the diagram leave every read-out as it was. The range test is half-open, so a
// box of zero width or height rejects every position before the conversion below uses its size.
bool TPC_Monitor::MoveMouse_Skew_T(std::int32_t x, std::int32_t y, const plat::ShiftState& shift) {
    if (!Form1) return true;
    TForm1& f = *Form1;
    const thermo::Size size{f.SkewPB.Width(), f.SkewPB.Height()};
    if (x < 0 || y < 0 || x >= size.W || y >= size.H) return true;

    thermo::Mark_Log(60);
    const thermo::Air air = thermo::From_Pixel(f.ThermoDiagramType, x, y, size);
    thermo::Mark_Log(61);
    // Height above the level of RAD.Pressure[0], where it is 0; lower pressures give positive
    // heights. With 1000 there and 500 at the pointer, 18400 * 0.30103 gives about 5539 m.
    const double h = 18400.0 * std::log10(RAD.Pressure[0] / air.p);
    // Tested before any caption changes, so a failed conversion leaves the previous read-out
    // whole.
    if (!std::isfinite(air.T) || !std::isfinite(air.p) || !std::isfinite(air.Theta) || !std::isfinite(h))
        return thermo::Fault(thermo::Fault_MoveMouse);

    const double celsius = air.T - 273.15;
    const int pressure = thermo::Trunc(air.p);
    f.CurTemp.SetCaption(Sprintf("%5.1f °C", celsius));
    f.CurPress.SetCaption(Sprintf("%d mbar", pressure));
    f.CurAlt.SetCaption(Sprintf("%d m", thermo::Trunc(h)));
    for (plat::Control* panel : {&f.CurTemp, &f.CurPress, &f.CurAlt}) panel->Invalidate();

    // A repeated position still refreshes the fixed panels above, but not the labels beside the
    // pointer.
    if (x == CursorLastX && y == CursorLastY) return true;
    const int left = f.SkewTBox.Left() + x + 60;
    f.SkewCursor.SetCaption(Sprintf("%5.1f °C / %d mbar", celsius, pressure));
    f.SkewCursor.SetBounds(left, f.SkewTBox.Top() + y + 19, f.SkewCursor.Width(), f.SkewCursor.Height());
    f.SkewCursor.Show();
    f.SkewCursor.Invalidate();
    if (shift.Shift) {
        const double e = TPCWin.Es_of_T(static_cast<float>(air.T));
        // The factor 622 is 0.622 times 1000, for g/kg: e = 10 at 1000 hPa gives 6220 / 990, shown
        // as 6.3.
        f.SkewCursor2.SetCaption(
            Sprintf("DryAd:%5.1f°C, MRs:%4.1f g/kg", air.Theta - 273.15, 622.0 * e / (air.p - e)));
        f.SkewCursor2.SetBounds(left, f.SkewTBox.Top() + y + 32, f.SkewCursor2.Width(),
                                f.SkewCursor2.Height());
        f.SkewCursor2.Show();
        f.SkewCursor2.Invalidate();
    } else {
        f.SkewCursor2.Hide();
    }
    readout::Mark_Shown(TForm1::SkewCursorSlot);
    // Stored last, so a position that returned early does not count as shown.
    CursorLastX = x;
    CursorLastY = y;
    return true;
}
