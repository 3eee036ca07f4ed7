/*
 * Titles and sizes the boundary-layer viewer and fills AngCB with its own default temperature
 * contours.
 */
#include "viewers/TTempProfB.h"

#include "files/Configuration.h"

TTempProfB* TempProfB = nullptr;

TTempProfB::TTempProfB() {
    SetCaption("Temperature Profiles (Boundary Layer)");
    SetClientSize(672, 479);
    Fill_Default_Contours(AngCB, Contour_Default::BoundaryLayerTemperature);
}
