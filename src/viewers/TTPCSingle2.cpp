/*
 * Configures the shared level-series form for full-troposphere temperatures, reading its request
 * from TempProf and writing values in kelvin through the same text helpers as the boundary-layer
 * twin.
 */
#include "viewers/TTPCSingle2.h"

#include <cmath>

#include "viewers/AltitudeSeriesRequest.h"
#include "viewers/TTempProf.h"
#include "viewers/TemperatureSeriesTexts.h"

TTPCSingle2* TPCSingle2 = nullptr;

namespace {

// Positional like its twin's table, so a member added to or moved in Level_Series_Spec must be
// followed here.
const viewer::Level_Series_Spec Temperature_Series{"Temperature Time Series (Full Troposphere)",
                                                   515,
                                                   300,
                                                   "TPCSing2 --> TTPCSingle2::FormActivate",
                                                   "Temperature:",
                                                   1.0,
                                                   1.0,
                                                   false,
                                                   2.0,
                                                   2.0,
                                                   false,
                                                   true,
                                                   true};

}  // namespace

TTPCSingle2::TTPCSingle2() : Level_Series_Form(Temperature_Series) {
    // One-pixel-wide labels in opposite corners: the second ends at 514 + 1 = 515 and 286 + 14 =
    // 300, exactly the client size in the table.
    Label5.SetBounds(0, 0, 1, 14);
    Label6.SetBounds(514, 286, 1, 14);
}

// Fails when no request can be made from TempProf, before any title is assigned.
bool TTPCSingle2::Prepare(viewer::Level_Series_Request& r) {
    if (!viewer::Request_From(TempProf, r)) return false;
    r.Title = viewer::Temperature_Title();
    return true;
}

std::string TTPCSingle2::Value_Text(double v) const {
    return viewer::Kelvin_Text(v);
}

TTPCSingle2::Label_Text TTPCSingle2::Axis_Labels(double) const {
    return nullptr;
}
