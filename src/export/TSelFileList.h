// The "Select File List" window.
#pragma once

#include "platform/Form.h"

class TSelFileList : public plat::Form {
public:
    TSelFileList();
};

extern TSelFileList* SelFileList;
