/*
 * Sets up the shared time-series form for the water-vapour line, with WVLDisp as its source.
 */
#include "viewers/spectral/TWVLSingle2.h"

#include "viewers/spectral/TWVLDisp.h"

plat::Lazy_Form<TWVLSingle2> WVLSingle2{"WVLSingle2"};

namespace {

constexpr double BT_Steps[] = {1, 2, 5, 10, 15, 20, 30, 40, 100};

// Unlike the brightness-temperature series, this one has no zoom; its temperature steps are the
// same, 1 to 100.
const viewer::Series_Form_Spec WVL_Series{
    .Caption = "Water Vapour Line Time Series",
    .Client_W = 519,
    .Client_H = 303,
    .Context = "WVLSing2 --> TWVLSingle2::FormActivate",
    .BT_Steps = BT_Steps,
    .Has_Zoom = false,
    .Clip_Curve = true,
    .Font_Name = "MS Sans Serif",
    .Bold = false,
};

}  // namespace

TWVLSingle2::TWVLSingle2() : Line_Series_Form(WVL_Series) {}

const Spectral_Chart_Viewer* TWVLSingle2::Viewer() const {
    return WVLDisp;
}
