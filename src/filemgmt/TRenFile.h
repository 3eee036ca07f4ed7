// The "Rename Files / Directories" window.
#pragma once

#include "platform/Form.h"

class TRenFile : public plat::Form {
  public:
    TRenFile();
};

extern TRenFile* RenFile;
