// The "Brightness Temperature Profile" window.
#pragma once

#include <cstdint>

#include "platform/Form.h"

class TBRTSingle1 : public plat::Form {
  public:
    TBRTSingle1();

    // 1 when the viewer's last pick also brought the sister BRT record of a spectrum.
    std::uint8_t BRTDataPresent = 0;
};

extern TBRTSingle1* BRTSingle1;
