/*
 * Configures the shared line-profile form for the water vapour line. The table fixes layout and
 * scaling, the overrides name WVLDisp as the source viewer and its frequency limits as the axis,
 * and grading is handed to BRTSingle1 when that window exists.
 */
#include "viewers/TWVLSingle1.h"

#include "viewers/TBRTSingle1.h"
#include "viewers/TWVLDisp.h"

plat::Lazy_Form<TWVLSingle1> WVLSingle1{"WVLSingle1"};

namespace {

const viewer::Profile_Form_Spec WVL_Profile{
    .Caption = "Water Vapour Line Profile",
    .Client_W = 531,
    .Client_H = 359,
    .X_Title_Text = 701,
    .X_Title = "Frequency [GHz]",
    .Readout_Label = "Frequency:",
    .Readout_Format = "%5.1f GHz",
    .Fallback_Low = 22,
    .Fallback_High = 32,
    .Least_X_Span = 2,
    .X_Steps = viewer::Profile_X_Steps,
    .BT_Steps = viewer::Profile_BT_Steps,
    .BT_Divisor = 10,
    .Least_BT_Span = 1,
    .Padding = viewer::Profile_Padding::Ten_Percent,
    .Search_Low = 0.0f,
    .Curve_Colour = plat::colors::Black,
    .Curve_Width = 2,
    .Clip_Curve = true,
    .Markers = false,
    .Has_Pointing = true,
    .Has_Channel_List = true,
    .Has_WVL_Grade = true,
    .Has_O2L_Grade = false,
};

}  // namespace

TWVLSingle1::TWVLSingle1() : Line_Profile_Form(WVL_Profile) {}

const Spectral_Chart_Viewer* TWVLSingle1::Viewer() const {
    return WVLDisp;
}

// Uses FreqLow and FreqHigh, not the FileFreq pair that the oxygen line form reads.
viewer::Frequency_Range TWVLSingle1::Axis_Range(const Spectral_Chart_Viewer& v) const {
    return {v.FreqLow, v.FreqHigh};
}

// The evaluation must come first, because it is followed by reading WVLQuality from the same
// window. Without that window the base class does the grading.
std::int32_t TWVLSingle1::Grade_WVL() {
    if (!BRTSingle1) return Sample_Profile_Form::Grade_WVL();
    BRTSingle1->evaluate_WVL_Quality();
    return BRTSingle1->WVLQuality;
}
