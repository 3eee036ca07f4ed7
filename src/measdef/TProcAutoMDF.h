// The "Automatic MDF/MBF Processing" window.
#pragma once

#include "platform/Form.h"
#include "platform/Sync.h"

class TProcAutoMDF : public plat::Form {
public:
    TProcAutoMDF();

    // Wakes the automatic processing thread to look for work (auto-reset).
    plat::Event hProcessMDF{false, false};
};

extern TProcAutoMDF* ProcAutoMDF;
