/*
 * Titles and sizes the liquid water viewer and fills AngCB with the liquid-water default contours.
 */
#include "viewers/TLWProf.h"

#include "files/Configuration.h"

TLWProf* LWProf = nullptr;

TLWProf::TLWProf() {
    SetCaption("Liquid Water Profiles");
    SetClientSize(671, 435);
    Fill_Default_Contours(AngCB, Contour_Default::LiquidWater);
}
