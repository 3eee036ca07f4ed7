// The "Monitored Housekeeping Data" window.
#pragma once

#include <cstdint>

#include "platform/Form.h"

class THKDetails : public plat::Form {
  public:
    THKDetails();

    // Housekeeping details selected, one bit each: 0 GPS position, 1 system temperatures,
    // 2 receiver stability, 3 flash capacity, 4 product quality, 5 status flags.
    std::int32_t DetailMask = 0x36;
};

extern THKDetails* HKDetails;
