/*
 * Gives the window its caption and its starting client size.
 */
#include "viewers/TIRT3D.h"

TIRT3D* IRT3D = nullptr;

TIRT3D::TIRT3D() {
    SetCaption("IRT Map");
    SetClientSize(742, 680);
}
