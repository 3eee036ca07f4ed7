/*
 * Configures the shared temperature time-series form for the full-troposphere viewer, handing it
 * one constant spec and a function that finds the viewer whose samples it plots.
 */
#include "viewers/profiles/TTPCSingle2.h"

#include "viewers/profiles/TTempProf.h"

plat::Lazy_Form<TTPCSingle2> TPCSingle2{"TPCSingle2"};

namespace {

// The values are positional, so a member inserted or moved in Level_Series_Spec shifts the meaning
// of those after it.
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

// The function reads TempProf whenever the form calls it, so no viewer pointer is stored here.
TTPCSingle2::TTPCSingle2()
    : Temperature_Series_Form(Temperature_Series, []() -> Time_Height_Viewer* { return TempProf; }) {
    Label5.SetBounds(0, 0, 1, 14);
    Label6.SetBounds(514, 286, 1, 14);
}
