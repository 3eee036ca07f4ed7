/*
 * Hooks up the package and position views of the instrument in one call.
 */
#include "acquisition/windows/AcquisitionViews.h"

#include "acquisition/windows/PackageDisplay.h"
#include "acquisition/windows/PositionDisplay.h"
#include "shell/WindowInstrumentEvents.h"

void Register_Acquisition_Views() {
    Register_Package_Views();
    Register_Position_Views();
}
