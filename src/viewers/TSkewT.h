// The "Thermodynamic Diagrams" window.
#pragma once

#include <cstdint>

#include "platform/Form.h"

class TSkewT : public plat::Form {
  public:
    TSkewT();

    // 0 skew-T, 1 tephigram, 2 Stueve, 3 emagram.
    std::int32_t Diagram_Type = 0;
};

extern TSkewT* SkewT;
