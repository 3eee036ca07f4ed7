/*
 * Gives the normalized LWP map its caption and size, and hides LWP3DHidden and HiddenLegend.
 */
#include "viewers/TLWP3D.h"

TLWP3D* LWP3D = nullptr;

TLWP3D::TLWP3D() {
    SetCaption("Normalized LWP Map");
    SetClientSize(742, 673);
    LWP3DHidden.Hide();
    HiddenLegend.Hide();
}
