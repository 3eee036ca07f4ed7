#include "diagnostics/TSatTrekDetails.h"

TSatTrekDetails* SatTrekDetails = nullptr;

TSatTrekDetails::TSatTrekDetails() {
    SetCaption("Satellite Tracking Details");
    SetClientSize(421, 226);
    TrackingPeriod.SetItems({" Continuous", "      1 Min.", "      2 Min.", "      3 Min.", "      4 Min.",
                             "      5 Min.", "     10 Min.", "     15 Min.", "     20 Min.", "     30 Min.",
                             "     60 Min.", "    120 Min.", "    240 Min."});
    TrackingPeriod.SetItemIndex(2);
    Tracking00.SetChecked(true);
    TrackingAll.SetChecked(true);
    GSV.SetChecked(true);
    PeriodLb.SetBounds(8, 8, 130, 20);
    TrackingPeriod.SetBounds(140, 8, 110, 21);
    StartGB.SetBounds(8, 36, 200, 70);
    Tracking1st.SetBounds(8, 18, 188, 20);
    Tracking00.SetBounds(8, 42, 188, 20);
    SatGB.SetBounds(214, 36, 200, 96);
    TrackingAll.SetBounds(8, 18, 188, 20);
    TrackingSingle.SetBounds(8, 42, 150, 20);
    SatNo.SetBounds(8, 66, 60, 21);
    RangeGB.SetBounds(8, 112, 200, 50);
    TrackingLowEl.SetBounds(8, 18, 58, 21);
    TrackingLowAz.SetBounds(70, 18, 58, 21);
    TrackingHighAz.SetBounds(132, 18, 62, 21);
    AltitudeLb.SetBounds(8, 170, 130, 20);
    Altitude.SetBounds(140, 170, 70, 21);
    NavGB.SetBounds(214, 138, 200, 70);
    NavFile.SetBounds(8, 18, 188, 20);
    GSV.SetBounds(8, 42, 188, 20);
}
