// The "Auto Viewer Setup" window.
#pragma once

#include "platform/Form.h"

class TAutoViewer : public plat::Form {
public:
    TAutoViewer();
};

extern TAutoViewer* AutoViewer;
