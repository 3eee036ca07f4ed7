// The about box, also shown as the splash window while the program starts.
#pragma once

#include "platform/Controls.h"
#include "platform/Form.h"

class TVT9KAboutBox : public plat::Form {
public:
    TVT9KAboutBox();

    // Adapts pictures and texts to the edition found in the program directory.
    void Apply_Edition();

    plat::Label ProductName;
};

extern TVT9KAboutBox* VT9KAboutBox;
