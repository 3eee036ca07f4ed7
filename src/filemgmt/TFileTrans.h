// The "File Transfer" window.
#pragma once

#include "platform/Form.h"

class TFileTrans : public plat::Form {
public:
    TFileTrans();
};

extern TFileTrans* FileTrans;
