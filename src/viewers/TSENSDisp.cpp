/*
 * Gives the surface sensor window its caption and starting client size.
 */
#include "viewers/TSENSDisp.h"

TSENSDisp* SENSDisp = nullptr;

TSENSDisp::TSENSDisp() {
    SetCaption("Surface Sensor Data");
    SetClientSize(664, 478);
}
