/*
 * Ties the shared time-series form to BRTDisp through a settings table and the Viewer override.
 */
#include "viewers/spectral/TBRTSingle2.h"

#include "viewers/spectral/TBRTDisp.h"

plat::Lazy_Form<TBRTSingle2> BRTSingle2{"BRTSingle2"};

namespace {

// Ascending steps in static storage, so the table lives as long as the settings that use it.
constexpr double BT_Steps[] = {1, 2, 5, 10, 15, 20, 30, 40, 100};

const viewer::Series_Form_Spec BRT_Series{
    .Caption = "Brightness Temperature Time Series",
    .Client_W = 519,
    .Client_H = 296,
    .Context = "BRTSing2 --> TBRTSingle2::FormActivate",
    .BT_Steps = BT_Steps,
    .Has_Zoom = true,
    .Clip_Curve = true,
};

}  // namespace

TBRTSingle2::TBRTSingle2() : Line_Series_Form(BRT_Series) {}

const Spectral_Chart_Viewer* TBRTSingle2::Viewer() const {
    return BRTDisp;
}
