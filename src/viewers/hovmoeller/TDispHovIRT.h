// The "IRT Hovmoeller Diagram" window.
#pragma once

#include "viewers/hovmoeller/StoredHovmoellerForm.h"

class TDispHovIRT : public hovm::Stored_Hovmoeller_Form {
  public:
    TDispHovIRT();
};

extern TDispHovIRT* DispHovIRT;
