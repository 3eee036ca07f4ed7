/*
 * Sets up the boundary-layer temperature series from a fixed specification and the viewer
 * TempProfB, leaving all further behaviour to the shared temperature series form.
 */
#include "viewers/profiles/TTPBSingle2.h"

#include "viewers/profiles/TTempProfB.h"

plat::Lazy_Form<TTPBSingle2> TPBSingle2{"TPBSingle2"};

namespace {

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

// The function fetches TempProfB when it is called, so this window holds no pointer to a viewer of
// its own.
TTPBSingle2::TTPBSingle2()
    : Boundary_Layer_Series_Names(Temperature_Series, []() -> Time_Height_Viewer* { return TempProfB; }) {}
