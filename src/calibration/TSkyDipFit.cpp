#include "calibration/TSkyDipFit.h"

TSkyDipFit* SkyDipFit = nullptr;

TSkyDipFit::TSkyDipFit() {
    SetCaption("Sky Tipping Fit");
    SetClientSize(696, 437);
}
