// The "IWV Hovmoeller Diagram" window.
#pragma once

#include "viewers/hovmoeller/StoredHovmoellerForm.h"

class TDispHovIWV : public hovm::Stored_Hovmoeller_Form {
  public:
    TDispHovIWV();
};

extern TDispHovIWV* DispHovIWV;
