// The "Transfer Data and System Files" window.
#pragma once

#include "platform/Form.h"

class TTransData : public plat::Form {
public:
    TTransData();
};

extern TTransData* TransData;
