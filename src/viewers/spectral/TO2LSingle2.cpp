/*
 * Sets up the shared time-series form for the oxygen line, with O2LDisp as its source.
 */
#include "viewers/spectral/TO2LSingle2.h"

#include "viewers/spectral/TO2LDisp.h"

plat::Lazy_Form<TO2LSingle2> O2LSingle2{"O2LSingle2"};

namespace {

constexpr double BT_Steps[] = {1, 2, 5, 10, 15, 20, 30, 40, 50};

// Range_From_Window is set because this viewer keeps no channel extremes to take the temperature
// range from; zooming is switched off.
const viewer::Series_Form_Spec O2L_Series{
    .Caption = "Oxygen Line Time Series",
    .Client_W = 515,
    .Client_H = 300,
    .Context = "O2LSing2 --> TO2LSingle2::FormActivate",
    .BT_Steps = BT_Steps,
    .Has_Zoom = false,
    // The records just outside the window would otherwise run over the axis title.
    .Clip_Curve = true,
    .Range_From_Window = true,
    .Font_Name = "MS Sans Serif",
    .Bold = false,
};

}  // namespace

TO2LSingle2::TO2LSingle2() : Line_Series_Form(O2L_Series) {}

const Spectral_Chart_Viewer* TO2LSingle2::Viewer() const {
    return O2LDisp;
}
