/*
 * Sets up the shared line-profile form for the water-vapour line and borrows its grade from
 * BRTSingle1.
 */
#include "viewers/spectral/TWVLSingle1.h"

#include "viewers/spectral/TBRTSingle1.h"
#include "viewers/spectral/TWVLDisp.h"

plat::Lazy_Form<TWVLSingle1> WVLSingle1{"WVLSingle1"};

namespace {

const viewer::Profile_Form_Spec WVL_Profile{
    .Caption = "Water Vapour Line Profile",
    .Client_W = 531,
    .Client_H = 359,
    .Padding = viewer::Profile_Padding::Ten_Percent,
    .Curve_Colour = plat::colors::Black,
    .Has_WVL_Grade = true,
};

}  // namespace

TWVLSingle1::TWVLSingle1() : Line_Profile_Form(WVL_Profile) {}

const Spectral_Chart_Viewer* TWVLSingle1::Viewer() const {
    return WVLDisp;
}

viewer::Frequency_Range TWVLSingle1::Axis_Range(const Spectral_Chart_Viewer& v) const {
    return {v.FreqLow, v.FreqHigh};
}

// Without the brightness-temperature window the base class grades. Otherwise the evaluation also
// updates that window's WVLQuality and CheckCount, and may change the stored values.
std::int32_t TWVLSingle1::Grade_WVL() {
    if (!BRTSingle1) return Sample_Profile_Form::Grade_WVL();
    BRTSingle1->evaluate_WVL_Quality();
    return BRTSingle1->WVLQuality;
}
