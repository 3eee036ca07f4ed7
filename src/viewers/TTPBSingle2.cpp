/*
 * Configures the shared level-series form for boundary-layer temperatures. The table supplies the
 * fixed settings, Prepare builds the request from TempProfB, and the text overrides format values
 * in kelvin.
 */
#include "viewers/TTPBSingle2.h"

#include <cmath>

#include "viewers/AltitudeSeriesRequest.h"
#include "viewers/TTempProfB.h"
#include "viewers/TemperatureSeriesTexts.h"

TTPBSingle2* TPBSingle2 = nullptr;

namespace {

// Filled by position, so the entries must stay in the member order of Level_Series_Spec. The
// second pair of numbers is 1.0 here and 2.0 in the full-troposphere twin.
const viewer::Level_Series_Spec Temperature_Series{"Temperature Time Series (Boundary Layer)",
                                                   515,
                                                   300,
                                                   "TPBSing2 --> TTPBSingle2::FormActivate",
                                                   "Temperature:",
                                                   1.0,
                                                   1.0,
                                                   false,
                                                   1.0,
                                                   1.0,
                                                   false,
                                                   true,
                                                   true};

}  // namespace

TTPBSingle2::TTPBSingle2() : Level_Series_Form(Temperature_Series) {}

// The title is set only once the viewer has yielded a request; on false the title in r is not set
// here.
bool TTPBSingle2::Prepare(viewer::Level_Series_Request& r) {
    if (!viewer::Request_From(TempProfB, r)) return false;
    r.Title = viewer::Temperature_Title();
    return true;
}

std::string TTPBSingle2::Value_Text(double v) const {
    return viewer::Kelvin_Text(v);
}

// Null whatever the axis top is: this form supplies no label function of its own.
TTPBSingle2::Label_Text TTPBSingle2::Axis_Labels(double) const {
    return nullptr;
}
