// The hidden job window of the background file jobs.
#pragma once

#include <cstdint>

#include "platform/Form.h"

class THiddenVT9K : public plat::Form {
public:
    THiddenVT9K();

    // Break request of the list conversions and of the archiving (set by the break buttons).
    std::uint8_t BreakRequested = 0;
};

extern THiddenVT9K* HiddenVT9K;
