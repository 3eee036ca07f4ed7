// The "LWP Hovmoeller Diagram" window.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/hovmoeller/StoredHovmoellerForm.h"

class TDispHovLWP : public hovm::Stored_Hovmoeller_Form {
  public:
    TDispHovLWP();
};

extern plat::Lazy_Form<TDispHovLWP> DispHovLWP;
