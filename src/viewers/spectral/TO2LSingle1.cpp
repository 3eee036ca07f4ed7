/*
 * Gives the shared line-profile form its oxygen-line settings, its viewer and its frequency axis.
 */
#include "viewers/spectral/TO2LSingle1.h"

#include "viewers/spectral/TO2LDisp.h"

plat::Lazy_Form<TO2LSingle1> O2LSingle1{"O2LSingle1"};

namespace {

constexpr int X_Steps[] = {1, 2, 3, 4, 5, 8, 10, 15, 20};

const viewer::Profile_Form_Spec O2L_Profile{
    .Caption = "Oxygen Line Profile",
    .Client_W = 531,
    .Client_H = 358,
    .Fallback_Low = 50,
    .Fallback_High = 60,
    .X_Steps = X_Steps,
    .Least_BT_Span = 2,
    .Padding = viewer::Profile_Padding::Two_Kelvin,
    .Has_O2L_Grade = true,
};

}  // namespace

TO2LSingle1::TO2LSingle1() : Line_Profile_Form(O2L_Profile) {}

const Spectral_Chart_Viewer* TO2LSingle1::Viewer() const {
    return O2LDisp;
}

// Uses the file limits, not FreqLow and FreqHigh as the water-vapour profile does, so a change to
// those two alone leaves this axis as it is.
viewer::Frequency_Range TO2LSingle1::Axis_Range(const Spectral_Chart_Viewer& v) const {
    return {v.FileFreqLow, v.FileFreqHigh};
}
