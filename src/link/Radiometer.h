// The radiometer object: connection state and settings per radiometer slot (0 master, 1 slave).
#pragma once

#include <cstdint>

class Radiometer {
public:
    Radiometer();

    // The serial link is up; every radiometer command does nothing while it is 0.
    std::uint8_t Connected = 0;
    // Item index of the status panels' temperature unit list (0 K, 1 °C, 2 °F).
    std::int32_t StatusTempScale = 1;
};

extern Radiometer RAD;
