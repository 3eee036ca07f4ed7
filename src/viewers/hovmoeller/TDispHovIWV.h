// The "IWV Hovmoeller Diagram" window.
#pragma once

#include "platform/LazyForm.h"
#include "viewers/hovmoeller/StoredHovmoellerForm.h"

class TDispHovIWV : public hovm::Stored_Hovmoeller_Form {
  public:
    TDispHovIWV();
};

extern plat::Lazy_Form<TDispHovIWV> DispHovIWV;
