// The "Normalized IWV Map" window.
#pragma once

#include "platform/Form.h"

class TIWV3D : public plat::Form {
public:
    TIWV3D();
};

extern TIWV3D* IWV3D;
