/*
 * Configures the shared line-profile form for the oxygen line: a constant table carries the layout
 * and scaling choices, and two overrides tell the base form which viewer to read and which
 * frequencies bound the axis.
 */
#include "viewers/TO2LSingle1.h"

#include "viewers/TO2LDisp.h"

plat::Lazy_Form<TO2LSingle1> O2LSingle1{"O2LSingle1"};

namespace {

// Own step list in ascending order; the water vapour twin takes the shared Profile_X_Steps
// instead.
constexpr int X_Steps[] = {1, 2, 3, 4, 5, 8, 10, 15, 20};

const viewer::Profile_Form_Spec O2L_Profile{
    .Caption = "Oxygen Line Profile",
    .Client_W = 531,
    .Client_H = 358,
    .X_Title_Text = 701,
    .X_Title = "Frequency [GHz]",
    .Readout_Label = "Frequency:",
    .Readout_Format = "%5.1f GHz",
    .Fallback_Low = 50,
    .Fallback_High = 60,
    .Least_X_Span = 2,
    .X_Steps = X_Steps,
    .BT_Steps = viewer::Profile_BT_Steps,
    .BT_Divisor = 10,
    .Least_BT_Span = 2,
    .Padding = viewer::Profile_Padding::Two_Kelvin,
    .Search_Low = 0.0f,
    .Curve_Colour = plat::colors::Blue,
    .Curve_Width = 2,
    // Channels outside a kept zoom's range would otherwise run over the axis labels.
    .Clip_Curve = true,
    .Markers = false,
    .Has_Pointing = true,
    .Has_Channel_List = true,
    .Has_WVL_Grade = false,
    .Has_O2L_Grade = true,
};

}  // namespace

TO2LSingle1::TO2LSingle1() : Line_Profile_Form(O2L_Profile) {}

const Spectral_Chart_Viewer* TO2LSingle1::Viewer() const {
    return O2LDisp;
}

// Takes the FileFreq pair of the viewer, whereas the water vapour twin takes FreqLow and FreqHigh.
viewer::Frequency_Range TO2LSingle1::Axis_Range(const Spectral_Chart_Viewer& v) const {
    return {v.FileFreqLow, v.FileFreqHigh};
}
