// The "Radiosonde File Format" window.
#pragma once

#include <cstdint>

#include "platform/Form.h"

class TRS : public plat::Form {
  public:
    TRS();

    // Entry of the radiosonde format database selected in CurrentEntry (from 0).
    std::int32_t CurrentEntryIndex = 0;
    // The temperature viewer that asked for the import: 1 full troposphere, 2 boundary layer.
    std::int32_t RequestingViewer = 0;
};

extern TRS* RS;
