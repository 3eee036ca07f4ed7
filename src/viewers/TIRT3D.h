// The "IRT Map" window.
#pragma once

#include "platform/Form.h"

class TIRT3D : public plat::Form {
  public:
    TIRT3D();
};

extern TIRT3D* IRT3D;
