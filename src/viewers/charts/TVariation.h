// The "Offset and RMS" window.
#pragma once

#include "platform/Form.h"
#include "platform/LazyForm.h"

class TVariation : public plat::Form {
  public:
    TVariation();
};

extern plat::Lazy_Form<TVariation> Variation;
