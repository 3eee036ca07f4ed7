#include "link/Radiometer.h"

Radiometer RAD;

Radiometer::Radiometer() = default;
