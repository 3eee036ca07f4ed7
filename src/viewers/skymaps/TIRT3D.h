// The "IRT Map" window.
#pragma once

#include "platform/Form.h"
#include "platform/LazyForm.h"

class TIRT3D : public plat::Form {
  public:
    TIRT3D();
};

extern plat::Lazy_Form<TIRT3D> IRT3D;
