// The "Normalized LWP Map" window.
#pragma once

#include "platform/Form.h"

class TLWP3D : public plat::Form {
public:
    TLWP3D();
};

extern TLWP3D* LWP3D;
