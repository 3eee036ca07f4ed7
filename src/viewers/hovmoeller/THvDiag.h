// The "Hovmoeller Cuts" window.
#pragma once

#include "platform/Form.h"
#include "platform/LazyForm.h"

class THvDiag : public plat::Form {
  public:
    THvDiag();
};

extern plat::Lazy_Form<THvDiag> HvDiag;
