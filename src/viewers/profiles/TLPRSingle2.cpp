/*
 * Sets up the liquid-water time series by handing the shared series form a fixed specification, a
 * way to find the viewer LWProf and a title function. Only the number formats are decided here,
 * three decimals for both the read-out and the axis.
 */
#include "viewers/profiles/TLPRSingle2.h"

#include "base/TextFormat.h"
#include "live/charts/ChartFrame.h"
#include "viewers/frame/ViewerFrame.h"
#include "viewers/profiles/TLWProf.h"

plat::Lazy_Form<TLPRSingle2> LPRSingle2{"LPRSingle2"};

namespace {

constexpr int Text_LW_Title = 710;

const viewer::Level_Series_Spec Liquid_Water_Series{"LW-Profile Time Series",
                                                    515,
                                                    293,
                                                    "LPRSing2 --> TLPRSingle2::FormActivate",
                                                    "LW-Density:",
                                                    0.1,
                                                    0.1,
                                                    true,
                                                    0.1,
                                                    0.2,
                                                    false,
                                                    false,
                                                    true};

std::string Title() {
    return Chart_Text(Text_LW_Title, "LW-Density [g/m^3]");
}

std::string Thousandths(double v) {
    return Sprintf("%5.3f", v);
}

}  // namespace

// The viewer is passed as a function, not as a pointer, so LWProf is looked up when the function
// is called and not while this window is being built.
TLPRSingle2::TLPRSingle2()
    : Boundary_Layer_Series_Names(
          Liquid_Water_Series, []() -> Time_Height_Viewer* { return LWProf; }, &Title) {
    viewer::Set_Viewer_Font(*this);
}

std::string TLPRSingle2::Value_Text(double v) const {
    return Sprintf("%5.3f g/m^3", v);
}

// The top of the axis is ignored: the labels have the same three decimals on every range, to match
// the read-out.
TLPRSingle2::Label_Text TLPRSingle2::Axis_Labels(double) const {
    return Thousandths;
}
