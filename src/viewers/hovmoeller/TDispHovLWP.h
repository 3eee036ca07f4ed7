// The "LWP Hovmoeller Diagram" window.
#pragma once

#include "viewers/hovmoeller/StoredHovmoellerForm.h"

class TDispHovLWP : public hovm::Stored_Hovmoeller_Form {
  public:
    TDispHovLWP();
};

extern TDispHovLWP* DispHovLWP;
