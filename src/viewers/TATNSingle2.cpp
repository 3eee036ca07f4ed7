/*
 * A window with a fixed caption and client size, nothing more.
 */
#include "viewers/TATNSingle2.h"

TATNSingle2* ATNSingle2 = nullptr;

TATNSingle2::TATNSingle2() {
    SetCaption("Attenuation Time Series");
    SetClientSize(517, 299);
}
