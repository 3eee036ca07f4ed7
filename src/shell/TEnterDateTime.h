// The "Enter Date and Time" window.
#pragma once

#include "platform/Form.h"

class TEnterDateTime : public plat::Form {
public:
    TEnterDateTime();
};

extern TEnterDateTime* EnterDateTime;
