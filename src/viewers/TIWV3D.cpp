/*
 * Gives the normalized IWV map its caption and size, and hides IWV3DHidden and HiddenLegend.
 */
#include "viewers/TIWV3D.h"

TIWV3D* IWV3D = nullptr;

TIWV3D::TIWV3D() {
    SetCaption("Normalized IWV Map");
    SetClientSize(742, 673);
    IWV3DHidden.Hide();
    HiddenLegend.Hide();
}
