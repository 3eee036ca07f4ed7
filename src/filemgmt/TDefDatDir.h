// The "Directories and Data Formats" window.
#pragma once

#include "platform/Form.h"

class TDefDatDir : public plat::Form {
public:
    TDefDatDir();
};

extern TDefDatDir* DefDatDir;
