// The "Help" window.
#pragma once

#include "platform/Form.h"

class THelpWin : public plat::Form {
public:
    THelpWin();
};

extern THelpWin* HelpWin;
