// The "IRT Hovmoeller Diagram" window.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/hovmoeller/StoredHovmoellerForm.h"

class TDispHovIRT : public hovm::Stored_Hovmoeller_Form {
  public:
    TDispHovIRT();
};

extern plat::Lazy_Form<TDispHovIRT> DispHovIRT;
