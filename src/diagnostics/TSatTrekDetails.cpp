#include "diagnostics/TSatTrekDetails.h"

TSatTrekDetails* SatTrekDetails = nullptr;

TSatTrekDetails::TSatTrekDetails() {
    SetCaption("Satellite Tracking Details");
    SetClientSize(421, 226);
}
