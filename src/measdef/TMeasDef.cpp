#include "measdef/TMeasDef.h"

TMeasDef* MeasDef = nullptr;

TMeasDef::TMeasDef() {
    SetCaption("Definition of Measurement and Calibration Parameters");
    SetClientSize(692, 594);
}

// The product check boxes and retrieval lists arrive with the measurement definition; until
// then there is nothing to adapt or restore.
void TMeasDef::adapt_to_configuration() {}

void TMeasDef::restore_Retrieval_Selection() {}

void TMeasDef::remember_Retrieval_Selection() {}
